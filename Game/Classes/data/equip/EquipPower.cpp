#include "data/equip/EquipPower.h"

#include "base/Saturate.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "net/messages/equip.h"

namespace {

constexpr double kWholeRatio = 10'000;

int powerOfAttribute(int id)
{
    const Stu_Equip_ExtraBuff* const attribute = HeroEquipConfig::singleton()->getEquipExtraBuffConfig(id);
    return attribute ? attribute->Power : 0;
}

} // namespace

int calculateEquipPower(const EquipData& piece)
{
    const Stu_Equip_Cfg* const row =
        piece.configID != 0 ? HeroEquipConfig::singleton()->getEquipConfig(piece.configID) : nullptr;
    if (!row)
        return 0;

    // The order of these operations decides the rounding, which must match the server's.
    const CGlobalConfig* const rules = CGlobalConfig::singleton();
    const double perLevel = rules->EquipPowerLVRatio / kWholeRatio;
    const double levels = rules->getEquipQualityRatio(row->PowerQuality) * piece.level;
    double power = saturate(row->BeginPower + perLevel * levels);

    power += powerOfAttribute(row->Exclusive_ID);
    for (const uint32_t id : piece.extraAttributes)
        power += powerOfAttribute(static_cast<int>(id));
    return saturate(power);
}
