#include "UI/equip/HeroEquipLvUp.h"
#include "UI/equip/HeroEquipPowerCell.h"
#include "UI/equip/HeroEquipPowerCellSecond.h"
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

HeroEquipPowerCell* HeroEquipPowerCell::createCell()
{
    UNBUILT();
    return nullptr;
}

void HeroEquipPowerCell::initData(int, int, bool, bool)
{
    UNBUILT();
}

HeroEquipPowerCellSecond* HeroEquipPowerCellSecond::createCell()
{
    UNBUILT();
    return nullptr;
}

void HeroEquipPowerCellSecond::initData(int, int, int, bool, bool)
{
    UNBUILT();
}
