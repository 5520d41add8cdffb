#include "UI/equip/HeroEquipLvUp.h"
#include "UI/equip/HeroEquipQuality.h"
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
