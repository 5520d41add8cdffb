#include "UI/equip/HeroEquipLvUp.h"
#include "UI/equip/HeroEquipQuality.h"
#include "UI/equip/HeroEquipStore.h"
#include "UI/equip/MakeHeroEquip.h"
#include "base/Unbuilt.h"

void HeroEquipLvUp::showUpgradeEffect()
{
    UNBUILT();
}

void HeroEquipQuality::showUpgradeSuccessEffect()
{
    UNBUILT();
}

void HeroEquipQuality::showFalseEffect()
{
    UNBUILT();
}

void HeroEquipQuality::setHideReplaceVisibal()
{
    UNBUILT();
}

void MakeHeroEquip::setHideReplaceVisibal()
{
    UNBUILT();
}

void HeroEquipStore::updateData(int)
{
    UNBUILT();
}

void HeroEquipStore::updateMaterialData()
{
    UNBUILT();
}
