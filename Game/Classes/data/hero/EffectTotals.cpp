/*
 * Sums the effects on one hero or on its soldiers and applies the sums to base values. Adding an
 * effect looks up its row, maps its type to a set of attribute bits for the chosen unit, and puts
 * its value into the rates or the additions. applyTo then scales and shifts a base, so the effects
 * have to be added before the totals are read. Unknown ids are skipped.
 */
#include "data/hero/EffectTotals.h"

#include "base/Saturate.h"
#include "config/buff/CBuffEffect.h"
#include "config/equip/HeroEquipConfig.h"

#include <algorithm>
#include <cmath>

namespace {

// Rates are in ten-thousandths, so a summed rate of 1500 means 15 percent more.
constexpr int kWholeRate = 10'000;
constexpr int kAddition = 0;
/// The `Source` of an effect whose value goes by the level of its equipment.
constexpr int kFromEquipment = 1;
constexpr EffectType kEffect121{121};
constexpr EffectType kEffect122{122};

// One bit per attribute lets a single type reach several. Attack is 0, Defence 1, Hp 2 and
// AttackSpeed 3, so AllStatsRate yields 1 + 2 + 4 + 8 = 15.
constexpr unsigned bit(EffectTotals::Attribute attribute)
{
    return 1U << attribute;
}

unsigned heroAttributesOf(EffectType type)
{
    using enum EffectType;
    switch (type) {
    case AttackRate:
    case AttackValue:
        return bit(EffectTotals::Attack);
    case AttackSpeedRate:
    case AttackSpeedValue:
        return bit(EffectTotals::AttackSpeed);
    case SoldierCapacityRate:
    case SoldierCapacityValue:
        return bit(EffectTotals::SoldierCapacity);
    default:
        return 0;
    }
}

unsigned soldierAttributesOf(EffectType type)
{
    using enum EffectType;
    switch (type) {
    case HpRate:
    case HpValue:
        return bit(EffectTotals::Hp);
    case AttackRate:
    case AttackValue:
        return bit(EffectTotals::Attack);
    case DefenceRate:
    case DefenceValue:
        return bit(EffectTotals::Defence);
    case AttackSpeedRate:
    case AttackSpeedValue:
        return bit(EffectTotals::AttackSpeed);
    case SoldierMoveSpeed:
        return bit(EffectTotals::MoveSpeed);
    case MarchLoad:
        return bit(EffectTotals::Load);
    case SoldierLevel:
        return bit(EffectTotals::Level);
    case AllStatsRate:
        return bit(EffectTotals::Hp) | bit(EffectTotals::Attack) | bit(EffectTotals::Defence) |
               bit(EffectTotals::AttackSpeed);
    default:
        return 0;
    }
}

} // namespace

void EffectTotals::add(HeroEffectHashKey key)
{
    const Buff_Effect_Data* const effect = CBuffEffect::singleton()->getBuffEffectData(key.effectID);
    if (!effect)
        return;
    const bool forSoldiers = m_unit == EffectTarget::Soldiers;
    // The lord's load bonus is applied to the march as a whole.
    if (forSoldiers && effect->Target == EffectTarget::Lord && effect->Type == EffectType::MarchLoad)
        return;

    const int64_t value = effect->Source == kFromEquipment
                              ? HeroEquipConfig::singleton()->getEquipExtraValueConfig(key.effectID, key.equipLevel)
                              : effect->Value;
    // Recorded ahead of the limit check below, so limits do not hold these values back. The maxima
    // start at 0, so a negative value never shows.
    if (effect->Type == kEffect121)
        m_maxEffect121 = std::max(m_maxEffect121, value);
    else if (effect->Type == kEffect122)
        m_maxEffect122 = std::max(m_maxEffect122, value);

    const unsigned attributes = forSoldiers ? soldierAttributesOf(effect->Type) : heroAttributesOf(effect->Type);
    if (attributes == 0 || CBuffEffect::bEffectLimit(effect->Limit, m_limits))
        return;
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
        if ((attributes & bit(static_cast<Attribute>(attribute))) == 0)
            continue;
        // A row with any other Vtype adds to neither sum.
        if (effect->Vtype == Buff_Effect_Data::kPercentage)
            m_rates[attribute] += value;
        else if (effect->Vtype == kAddition)
            m_additions[attribute] += value;
    }
}

void EffectTotals::add(const std::vector<HeroEffectHashKey>& keys)
{
    for (const HeroEffectHashKey key : keys)
        add(key);
}

void EffectTotals::add(const std::vector<int>* effectIds)
{
    if (!effectIds)
        return;
    for (const int effectId : *effectIds)
        add(effectId);
}

float EffectTotals::applyTo(Attribute attribute, float base) const
{
    float value = base;
    // Rates are summed before scaling and not multiplied one by one, and additions are not scaled.
    // A base of 200 with rates of 1000 and 500 and an addition of 10 gives 200 * 11500 / 10000 +
    // 10 = 240.
    if (m_rates[attribute] != 0)
        value = value * static_cast<float>(kWholeRate + m_rates[attribute]) / kWholeRate;
    return value + static_cast<float>(m_additions[attribute]);
}

int EffectTotals::applyTo(Attribute attribute, int base) const
{
    // Rounding comes last, after rates and additions: 101 with a rate of 500 is 106.05 and becomes
    // 107.
    return saturate(std::ceil(applyTo(attribute, static_cast<float>(base))));
}
