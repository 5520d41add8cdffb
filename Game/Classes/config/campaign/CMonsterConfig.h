#pragma once

#include "config/Table.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TableRow;

struct SMonsterConfigInfo {
    static constexpr int kEliteType = 2;

    bool isElite() const { return type == kEliteType; }

    uint32_t id = 0;
    int16_t area = 0;
    int16_t lv = 0;
    int drop_id = 0;
    int type = 0;
    int battle_time = 0;
    int model = 0;
    int hit_effect = 0;
    std::string image;
    std::string icon;
    std::string name;
    std::string text;
    std::vector<int> drop_item;
    int drop_item_first = 0;
    int power = 0;
    /// The campaign stage that holds the monster's line-up.
    int pve = 0;
};

/// The monsters that stand on the world map.
class CMonsterConfig : public Table<CMonsterConfig> {
public:
    CMonsterConfig() { loadConfig(); }

    static const char* getConfigName() { return "xml/monster.xml"; }
    /// Replaces every row. A row that lacks a number is left out; a repeated id ends the reading with false.
    bool loadConfig();
    bool init() { return loadConfig(); }
    bool reload() { return loadConfig(); }

    const SMonsterConfigInfo* getMonsterConfigInfo(uint32_t id) const { return findRow(m_monsters, id); }
    const std::map<uint32_t, SMonsterConfigInfo>& getAll() const { return m_monsters; }
    /// The tops of the monster search's level choice.
    int getMaxLevel() const { return m_maxLevel; }
    int getMaxEliteLevel() const { return m_maxEliteLevel; }

private:
    bool readMonster(TableRow row, SMonsterConfigInfo& monster);

    std::map<uint32_t, SMonsterConfigInfo> m_monsters;
    int m_maxLevel = 0;
    int m_maxEliteLevel = 0;
};
