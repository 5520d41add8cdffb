#pragma once

#include "config/Table.h"
#include "config/enums/EffectType.h"

#include <map>
#include <string>

/// One bonus that research, a boost, an office or the like can grant.
struct Buff_Effect_Data {
    /// The `Vtype` of a value in hundredths of a percent.
    static constexpr int kPercentage = 1;

    /// "Effect_<kind>_<target>_<range>" and then each limit's key and value. Built on first request.
    const std::string& getNameTid() const;
    /// "12%" or "1250". Built on first request.
    const std::string& getValueString() const;

    int EffectID = 0;
    EffectType Type = EffectType::None;
    int Value = 0;
    int Vtype = 0;
    EffectTarget Target = EffectTarget::None;
    EffectRange Range = EffectRange::None;
    int Source = 0;
    /// The conditions that a unit must meet, by kind; a value of 0 is no condition.
    std::map<int, int> Limit;
    std::string Icon;

private:
    mutable std::string m_nameTid;
    mutable std::string m_valueText;
};

/// The buff effects by effect id.
class CBuffEffect : public Table<CBuffEffect> {
public:
    CBuffEffect() { loadConfig(); }

    const Buff_Effect_Data* getBuffEffectData(int effectId) const { return findRow(m_effects, effectId); }

    /// Whether two sets of limits exclude each other: both set one condition, and to different values.
    static bool bEffectLimit(const std::map<int, int>& first, const std::map<int, int>& second);

private:
    void loadConfig();

    std::map<int, Buff_Effect_Data> m_effects;
};
