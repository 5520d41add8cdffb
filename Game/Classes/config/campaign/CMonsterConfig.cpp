/*
 * Reads the monster table into a map by id and, in the same pass, finds the top level among elite
 * monsters and among the others. loadConfig hands each row to readMonster, which fills a record
 * and raises the matching top; the record is stored only when readMonster returns true.
 */
#include "config/campaign/CMonsterConfig.h"

#include "config/TableReader.h"

#include <algorithm>

bool CMonsterConfig::loadConfig()
{
    const TableFile file(getConfigName());
    const TableRow root = file.root("root");
    if (!root) {
        return false;
    }
    // Cleared only once the root is found, so a file without one leaves the earlier rows and tops
    // as they were.
    m_monsters.clear();
    m_maxLevel = 0;
    m_maxEliteLevel = 0;
    for (const TableRow row : root.children("monster")) {
        SMonsterConfigInfo monster;
        if (!row.read("id", monster.id)) {
            continue;
        }
        // Looks at stored rows alone, so an id whose earlier row was left out may come again.
        if (m_monsters.contains(monster.id)) {
            return false;
        }
        if (readMonster(row, monster)) {
            m_monsters[monster.id] = monster;
        }
    }
    return true;
}

bool CMonsterConfig::readMonster(TableRow row, SMonsterConfigInfo& monster)
{
    if (!row.read("area", monster.area) || !row.read("type", monster.type) || !row.read("lv", monster.lv)) {
        return false;
    }
    // The level counts even when the rest of the row is incomplete.
    int& highest = monster.isElite() ? m_maxEliteLevel : m_maxLevel;
    highest = std::max<int>(highest, monster.lv);

    row.read("image", monster.image);
    row.read("icon", monster.icon);
    row.read("name", monster.name);
    row.read("text", monster.text);
    row.read("drop_item", monster.drop_item);
    row.read("power", monster.power);
    return row.read("drop_id", monster.drop_id) && row.read("battle_time", monster.battle_time) &&
           row.read("pve", monster.pve) && row.read("model", monster.model) &&
           row.read("hit_effect", monster.hit_effect) && row.read("drop_item_first", monster.drop_item_first);
}
