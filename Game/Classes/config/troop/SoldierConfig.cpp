/*
 * Loads the soldier table from an XML file into two maps and answers lookups from them. Loading
 * walks the Soldier rows, fills one entry per id with its fields and levels, then enters those
 * whose first level names a building requirement in a second map by place. That second map holds
 * pointers into the first, so the two are cleared and filled together.
 */
#include "config/troop/SoldierConfig.h"

#include "base/SSString.h"
#include "config/TableLists.h"
#include "config/troop/UnitLimit.h"

namespace {

void readAmounts(TableRow row, const char* name, std::vector<DoubleIDValue>& out)
{
    SoldierConfig::convertStringToIDValue(row.get<SSString>(name), out);
}

SoldierLvCfg readLevel(TableRow row, const std::string& modelPath)
{
    SoldierLvCfg level;
    row.read("LV", level.LV);
    row.read("Name", level.Name);
    row.read("Info", level.Info);
    // The root's ModelPath is put in front as it stands, with no separator added between the two
    // texts.
    level.Model = modelPath + row.text("Model");
    level.Upgrade_Attribute = readIdValues(row, "Upgrade_Attribute");
    // Of the listed items the first is taken; with an empty list the id and count keep their 0.
    if (const std::vector<IDValue> items = readIdValues(row, "Upgrade_Item"); !items.empty()) {
        level.upgradeItemId = items.front().id;
        level.upgradeItemCount = items.front().value;
    }
    level.Upgrade_Build = readIdValues(row, "Upgrade_Build");
    row.read("ATK", level.ATK);
    row.read("DEF", level.DEF);
    row.read("HP", level.HP);
    row.read("ATKOrder", level.ATKOrder);
    row.read("ATKSpeed", level.ATKSpeed);
    row.read("Move_Speed", level.Move_Speed);
    row.read("Load", level.Load);
    row.read("UpKeep", level.UpKeep);
    row.read("Power", level.Power);
    readAmounts(row, "OneProNeed", level.OneProNeed);
    readAmounts(row, "OneDelRestore", level.OneDelRestore);
    readAmounts(row, "OneDieRestore", level.OneDieRestore);
    readAmounts(row, "OneProNeedR", level.OneProNeedR);
    readAmounts(row, "OneDelRestoreR", level.OneDelRestoreR);
    row.read("ModelID", level.ModelID);
    row.read("armyinfo", level.armyinfo);
    return level;
}

/// A repeated id keeps the levels read before.
void readSoldier(TableRow row, const std::string& modelPath, SoldierCfgInfo& soldier)
{
    soldier.ID = row.integer("ID");
    soldier.Race = row.integer("Race");
    soldier.ArmyType = row.integer("ArmyType");
    soldier.MoveType = row.integer("MoveType");
    soldier.Range = row.integer("Range");
    soldier.Place = row.integer("Place");
    soldier.GrowMax = row.integer("GrowMax");
    soldier.AtkEffect = row.integer("AtkEffect");
    soldier.BuildType = row.integer("BuildType");
    soldier.Skill = readIdValues(row, "Skill");
    row.read("march_csb", soldier.march_csb);
    row.read("march_icon", soldier.march_icon);
    soldier.march_scal = row.get<float>("march_scal");
    for (const TableRow level : row.children("List")) {
        soldier.levels.push_back(readLevel(level, modelPath));
    }
    soldier.limits = {{kLimitRace, soldier.Race}, {kLimitArmyType, soldier.ArmyType}, {kLimitRange, soldier.Range}};
}

} // namespace

bool SoldierConfig::initialize()
{
    m_byPlace.clear();
    m_soldiers.clear();
    return _loadSoldierConfig();
}

bool SoldierConfig::_loadSoldierConfig()
{
    const TableFile file(CONFIG_FILE_PATH, "_loadSoldierConfig");
    const std::string modelPath = file.root().text("ModelPath");
    for (const TableRow row : file.rows("Soldier")) {
        int id = 0;
        // A row whose ID cannot be read is skipped here, before the map would make an entry under
        // id 0 for it.
        if (!row.read("ID", id)) {
            continue;
        }
        // A std::map keeps its entries where they are while others are added, so the pointer
        // stored below stays good through later rows.
        SoldierCfgInfo& soldier = m_soldiers[id];
        readSoldier(row, modelPath, soldier);
        // Of two soldiers with one place, the row read later takes it.
        if (!soldier.levels.empty() && !soldier.levels.front().Upgrade_Build.empty()) {
            m_byPlace[soldier.Place] = &soldier;
        }
    }
    return static_cast<bool>(file.root());
}

const SoldierLvCfg* SoldierConfig::getSoldierLvCfgInfo(int id, int level) const
{
    return rowAtLevel(findRowOrEmpty(m_soldiers, id).levels, level);
}

// Example: "1,2.5;7;3,4" gives {1, 2.5} and {3, 4}; the group "7" has one part and adds nothing.
// Whatever the list held before is cleared first.
void SoldierConfig::convertStringToIDValue(const SSString& text, std::vector<DoubleIDValue>& out)
{
    out.clear();
    std::vector<SSString> groups;
    text.splitTo(groups, ';');
    for (const SSString& group : groups) {
        std::vector<SSString> parts;
        group.splitTo(parts, ',');
        if (parts.size() == 2) {
            out.push_back({parts[0].toInteger(), parts[1].toDouble()});
        }
    }
}
