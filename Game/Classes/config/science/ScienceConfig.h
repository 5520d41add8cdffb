#pragma once

#include "config/Table.h"
#include "config/enums/ScienceType.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

struct Science_Lv_Info {
    int Lv = 0;
    /// The level that the research building must have.
    int BuildingLv = 0;
    int EffectID = 0;
    // The prerequisites, the cost and the place in the tree stay as written: the screens parse them.
    std::string Previous;
    std::string Resource;
    std::string Position;
    int Time = 0;
    int64_t Power = 0;
};

struct Science_Info {
    ScienceType category() const { return static_cast<ScienceType>(Type - 1); }

    /// The category as the file numbers it, from 1.
    int Type = 0;
    int ID = 0;
    std::string Tid;
    std::string Info;
    std::string icon;
    /// The percentage of the cost that cancelling gives back.
    int Return = 0;
    std::map<int, Science_Lv_Info> levels;
};

/// The research tree. Every look-up gives null for what is not there.
class ScienceConfig : public Table<ScienceConfig> {
public:
    ScienceConfig() { init(); }

    const Science_Info* getScienceInfoByScienceId(int id) const;
    const Science_Info* getScienceInfo(ScienceType category, int id) const;
    const Science_Lv_Info* getScienceLvInfo(ScienceType category, int id, int level) const;
    const std::map<int, Science_Info>* getScienceInfoByType(ScienceType category) const;

private:
    void init();

    std::array<std::map<int, Science_Info>, kScienceTypeCount> m_categories;
};
