#pragma once

#include "config/enums/EffectType.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

/// An effect that reaches a hero or its soldiers.
struct HeroEffectHashKey {
    HeroEffectHashKey(int id, int level = 0) : effectID(id), equipLevel(level) {}

    int effectID;
    /// Of the equipment that carries it; 0 for any other source.
    int equipLevel;
};

/// Adds up what effects do to the attributes of one hero, or of its soldiers.
class EffectTotals {
public:
    enum Attribute { Attack, Defence, Hp, AttackSpeed, MoveSpeed, Load, Level, SoldierCapacity, kAttributeCount };

    /// `unit` is Heroes or Soldiers. An effect whose limits conflict with `limits` changes no attribute.
    EffectTotals(EffectTarget unit, const std::map<int, int>& limits) : m_unit(unit), m_limits(limits) {}

    void add(HeroEffectHashKey key);
    void add(const std::vector<HeroEffectHashKey>& keys);
    /// Null is ignored.
    void add(const std::vector<int>* effectIds);

    /// The base value scaled by the summed rates, plus the summed additions.
    float applyTo(Attribute attribute, float base) const;
    /// The same, rounded up.
    int applyTo(Attribute attribute, int base) const;
    int64_t addition(Attribute attribute) const { return m_additions[attribute]; }

    /// The largest value of each of these two types, whatever its limits.
    int64_t maxEffect121() const { return m_maxEffect121; }
    int64_t maxEffect122() const { return m_maxEffect122; }

private:
    EffectTarget m_unit;
    const std::map<int, int>& m_limits;
    std::array<int64_t, kAttributeCount> m_rates{};
    std::array<int64_t, kAttributeCount> m_additions{};
    int64_t m_maxEffect121 = 0;
    int64_t m_maxEffect122 = 0;
};
