/*
 * Fills a table of fight figures for two sides, the player first and the enemy second.
 * bindController finds the rows of both sides by one set of numbered names, and initControls then
 * writes the figures that CWorldTrendManager holds from the fight, so that data has to be in place
 * before the dialog opens.
 */
#include "UI/pve/CPveFightDetailInfo.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/pve/PveResultRules.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/player/PlayerUser.h"

namespace {

/// The enemy of a campaign fight is no player, and has this name.
constexpr const char* kEnemyName = "NPC";

} // namespace

void CPveFightDetailInfo::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_title, "Text_1");
    find(m_playerName, "m_pTextPlay_1");
    find(m_enemyName, "m_pTextPlay_2");
    // The side number fills the name's %d: side 2 finds its loss figure as m_pTextOverNum_2_4 and
    // is kept at index 1.
    for (int side = 1; side <= 2; ++side) {
        Side& rows = m_sides[side - 1];
        const auto name = [side](const char* row) { return numberedName(row, side); };
        find(rows.troopsLabel, name("m_pTextOver_%d_1"));
        find(rows.killsLabel, name("m_pTextOver_%d_2"));
        find(rows.survivorsLabel, name("m_pTextOver_%d_5"));
        find(rows.troops, name("m_pTextOverNum_%d_1"));
        find(rows.kills, name("m_pTextOverNum_%d_2"));
        find(rows.survivors, name("m_pTextOverNum_%d_5"));
        find(rows.lossLabel, name("m_pTextOver_%d_4"));
        find(rows.loss, name("m_pTextOverNum_%d_4"));
    }
}

void CPveFightDetailInfo::initControls()
{
    fillText(m_title);
    if (const PlayerUser* player = GetMainPlayer())
        fillText(m_playerName, player->getName());
    fillText(m_enemyName, kEnemyName, " ");

    // Three figures for the player's side, then the same three for the enemy's.
    const auto& figures = CWorldTrendManager::singleton()->getPveFightData().figures;
    for (size_t side = 0; side < m_sides.size(); ++side) {
        const Side& rows = m_sides[side];
        // A side's loss comes from the other side's kills. With figures 1000, 400, 750, 500, 250,
        // 100 the player's is lossPercent(250, 1000) and the enemy's lossPercent(400, 500).
        const size_t own = side * 3;
        const size_t other = (1 - side) * 3;
        for (engine::Text* label : {rows.troopsLabel, rows.killsLabel, rows.survivorsLabel, rows.lossLabel})
            fillText(label);
        fillText(rows.troops, figures[own]);
        fillText(rows.kills, figures[own + 1]);
        fillText(rows.survivors, figures[own + 2]);
        fillText(rows.loss, lossPercent(figures[other + 1], figures[own]));
    }
}
