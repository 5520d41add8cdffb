#pragma once

#include "config/Table.h"

#include <map>
#include <vector>

struct BuffData {
    int ID = 0;
    /// Seconds.
    int Time = 0;
    /// A row of the buff-effect table.
    int EffectID = 0;
    int Class = 0;
    int Priority = 0;
    int TimeRule = 0;
};

/// The timed buffs, such as the city boosts that items give.
class CBuffConfig : public Table<CBuffConfig> {
public:
    CBuffConfig() { init(); }

    const BuffData* getBuff(int id) const { return findRow(m_buffs, id); }
    /// In file order; null when no buff has that class.
    const std::vector<const BuffData*>* getBuffByClass(int buffClass) const { return findRow(m_byClass, buffClass); }

private:
    void init();

    std::map<int, BuffData> m_buffs;
    std::map<int, std::vector<const BuffData*>> m_byClass;
};
