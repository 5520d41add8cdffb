#pragma once

#include "config/Table.h"
#include "config/item/RewardThing64.h"

#include <map>
#include <vector>

struct BoxConfigInfo {
    using FixedInfo = RewardThing64;

    /// A box of this type opens only for a member of a league.
    static constexpr int kLeagueBox = 1;

    std::vector<FixedInfo> Fixed;
    int Id = 0;
    int Type = 0;
};

/// What each box item holds, by the item's id.
class BoxConfig : public Table<BoxConfig> {
public:
    static constexpr const char* SC_CONFIG_FILE_PATH = "resource/xml/box.xml";

    BoxConfig() { loadConfig(); }

    /// Replaces every row.
    void initialize();

    const BoxConfigInfo* getBoxInfoByID(int id) const { return findRow(m_boxes, id); }

private:
    void loadConfig();

    std::map<int, BoxConfigInfo> m_boxes;
};
