/*
 * Reads the league rules from one table at construction, each section into its own map or public
 * list. Without the league section nothing else is loaded, and the lookups then answer as they do
 * for unknown keys. The lists are appended to and not cleared, so loading relies on running once
 * per object. The ranks form a tree that is held as parent and child ids, not as pointers.
 */
#include "config/league/LeagueConfigManager.h"

#include "base/SSString.h"
#include "config/HexColor.h"
#include "config/TableLists.h"
#include "config/settings/CGlobalConfig.h"

void LeagueConfigManager::initialize()
{
    const TableFile file("xml/league.xml");
    const TableRow root = file.root();
    const TableRow league = root.child("league");
    if (!league) {
        return;
    }
    loadCosts(league);
    loadFlagsAndColors(root);
    loadPermissions(root);
    loadRanks(root);
    for (const TableRow row : root.child("msg").children("item")) {
        m_messageLayouts[row.text("tid")] = row.integer("layout");
    }
    for (const TableRow row : root.child("increase_decrease_value").children("list")) {
        joinConditionSteps.emplace_back(row.get<int64_t>("lower_limit"), row.get<int64_t>("value"));
    }
    const TableRow tabs = root.child("RallyWar");
    initRallyOrder(MyWarTab, tabs.child("MyWarTab"));
    initRallyOrder(DefendTab, tabs.child("DefendTab"));
    initRallyOrder(AllTab, tabs.child("AllTab"));
}

void LeagueConfigManager::loadCosts(TableRow league)
{
    league.read("level", createLevel);
    createCost = readPaddedPair(league, "resource");
    rename_cost = readPaddedPair(league, "rename_cost");
    rename_short_cost = readPaddedPair(league, "rename_short_cost");
    change_flag_cost = readPaddedPair(league, "change_flag_cost");
    color_settings_cost = readPaddedPair(league, "color_settings_cost");
    invite_announce_cost = readPaddedPair(league, "invite_announce_cost");
    // The amount from the global settings replaces the one just read, so only the attribute number
    // of the table's pair remains in use.
    invite_announce_cost.second = CGlobalConfig::singleton()->LeagueInviteBroadcastCost;
}

const NumberValue* LeagueConfigManager::changeCost(ELeagueQualityType permission) const
{
    // The result points into this object's own fields and is valid only as long as the object.
    // Null means that the permission has no price here.
    switch (permission) {
    case ELeagueQualityType::ChangeName:
        return &rename_cost;
    case ELeagueQualityType::ChangeShortName:
        return &rename_short_cost;
    case ELeagueQualityType::ChangeFlag:
        return &change_flag_cost;
    case ELeagueQualityType::ChangeColor:
        return &color_settings_cost;
    default:
        return nullptr;
    }
}

void LeagueConfigManager::loadFlagsAndColors(TableRow root)
{
    for (const TableRow row : root.child("flags").children("flag")) {
        if (row.has("id")) {
            LeagueFlagConfig& flag = m_flags[row.integer("id")];
            row.read("file", flag.effectId);
            row.read("Icon", flag.Icon);
        }
    }
    for (const TableRow row : root.child("color").children("list")) {
        // Checked before m_colors is touched, because the subscript would otherwise add an entry
        // with the default white for a row without a code.
        if (row.has("id") && row.has("code")) {
            ColorInfo& color = m_colors[row.integer("id")];
            color.code = parseHexRgb(row.attribute("code"));
            row.read("symbol", color.symbol);
        }
    }
}

void LeagueConfigManager::loadPermissions(TableRow root)
{
    for (const TableRow row : root.child("power").children("quality")) {
        if (row.has("id")) {
            const auto id = row.get<ELeagueQualityType>("id");
            // The list keeps the file order, which the map, sorted by key, does not. A repeated id
            // is listed twice but has one map entry.
            permissionIds.push_back(id);
            row.read("tid", m_permissions[id].tid);
            row.read("power", m_permissions[id].power);
        }
    }
}

void LeagueConfigManager::loadRanks(TableRow root)
{
    for (const TableRow row : root.child("Lvicon").children("LV")) {
        if (!row.has("id")) {
            continue;
        }
        const auto id = row.get<uint32_t>("id");
        rankIconIds.push_back(id);
        // The entry may exist already, made by a child whose row came earlier. The fields are
        // therefore set one by one and its children are left alone; assigning a fresh record would
        // lose them.
        LvIconInfo& rank = m_rankIcons[id];
        rank.id = id;
        rank.icon = row.text("icon");
        rank.secondIcon = rank.icon;
        rank.tid = row.text("tid");
        rank.parent = 0;
        // The parent's own row may come later in the file.
        if (row.read("parent", rank.parent)) {
            // Rank 5 with parent 9 is added to the children of 9 even before the row of 9 is read.
            // A parent that has no row of its own keeps id 0 and empty texts.
            m_rankIcons[rank.parent].children.push_back(id);
        }
    }
    for (const TableRow row : root.child("p4power").children("list")) {
        uint32_t rank = 0;
        int count = 0;
        // A row that lacks either attribute stores nothing, which getPowerMemberCountLimit reports
        // as 0, no limit.
        if (row.read("power", rank) && row.read("count", count)) {
            m_memberLimits[rank] = count;
        }
    }
}

void LeagueConfigManager::initRallyOrder(std::vector<RallyOrder>& out, TableRow tab)
{
    for (const TableRow row : tab.children()) {
        RallyOrder& order = out.emplace_back();
        // A node named "order" is a single rule with its id in "id". A node of another name is a
        // group, whose id is in "order" and whose "order" children become its rules, one level
        // deep.
        if (row.isNamed("order")) {
            row.read("id", order.id);
            continue;
        }
        row.read("order", order.id);
        // Set even when no children follow, so that an empty group can still be told from a single
        // rule.
        order.subOrders.emplace();
        for (const TableRow member : row.children("order")) {
            order.subOrders->push_back({member.integer("id"), std::nullopt});
        }
    }
}

const char* LeagueConfigManager::getFlagIconPath(int flagId) const
{
    // The returned text belongs to the entry in m_flags and must not outlive it. A known flag
    // without an Icon gives an empty string, not null.
    const LeagueFlagConfig* flag = findRow(m_flags, flagId);
    return flag ? flag->Icon.c_str() : nullptr;
}

std::string LeagueConfigManager::getLeaguePower2OfficeTid(uint32_t rank)
{
    // The rank's index goes into the id, not its bit: an index of 3 gives "guild_leaguer_type_3".
    return SSString("guild_leaguer_type_{1}").format(rankIndexOf(rank)).AsStdString();
}
