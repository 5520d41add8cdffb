/*
 * The upgrade effect and both store updates log through UNBUILT() and change no view.
 */
#include "UI/equip/HeroEquipLvUp.h"
#include "UI/equip/HeroEquipStore.h"
#include "base/Unbuilt.h"

void HeroEquipLvUp::showUpgradeEffect()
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
