/*
 * Turns the JSON text of a battle detail into a list of figures: the two sides, their bonuses, a
 * tip, the tabs and one page that the tabs refill. onFinish passes the text to showInfo, which
 * parses it, builds a sorted Rounds object for the whole battle and for each round, and shows the
 * selected one. m_rounds holds the data behind the tabs and m_selected the index into it. The list
 * items are rebuilt for each report, whereas a change of tab only refills the page.
 */
#include "UI/mail/CMailBattleDetailUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/detail/CBattleDetailPage.h"
#include "UI/mail/detail/CBattleDetailTab.h"
#include "UI/mail/detail/CBattleDetailTip.h"
#include "UI/mail/detail/CBattleDetailUserInfo.h"
#include "UI/mail/detail/CMailBattleAddAttrUI.h"
#include "app/windows/CLoadingManager.h"
#include "base/JsonDocument.h"
#include "base/SSString.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/mail/CBattleReport.h"
#include "data/mail/CMailManager.h"
#include "data/mail/ReportKinds.h"
#include "data/player/PlayerUser.h"

#include <algorithm>

namespace {

/// What the list waits for until the detail has come or failed.
constexpr uint16_t kDetailWait = 1;

std::string tagged(const std::string& league, const std::string& name)
{
    return "(" + league + ")" + name;
}

// A count above 2147483647 wraps to a negative number.
int32_t asInt(uint32_t value)
{
    return static_cast<int32_t>(value);
}

} // namespace

// Each field decides only when the ones before it are equal, and two equal items give false both
// ways, as std::stable_sort requires. Traps and towers leave station and quality at 0, so traps
// are in effect ordered by id and towers by level, then id.
bool sortPlayerItem(const RoundItemInfo* first, const RoundItemInfo* second)
{
    if (first->kind != second->kind)
        return first->kind < second->kind;
    if (first->station != second->station)
        return first->station < second->station;
    if (first->quality != second->quality)
        return first->quality > second->quality;
    if (first->level != second->level)
        return first->level > second->level;
    return first->id > second->id;
}

// The flags are 0 or 1, so "less" puts named players first and "greater" puts the reader first.
// The reader with 10 kills stands before a named player with 500, and a nameless one with 900
// comes after both.
bool sortPlayer(const RoundPlayer* first, const RoundPlayer* second)
{
    if (first->isNpc != second->isNpc)
        return first->isNpc < second->isNpc;
    if (first->isSelf != second->isSelf)
        return first->isSelf > second->isSelf;
    return first->killTotal > second->killTotal;
}

void CMailBattleDetailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find.get<engine::Text>("m_pTextTitle");
    find(m_pListViewAll, "m_pListViewAll");
    onClick("m_pBtnAllClose", [this] { closeAllUI(); });
    if (m_pListViewAll)
        CLoadingManager::singleton()->addListener(m_pListViewAll, kDetailWait);
}

void CMailBattleDetailUI::onClose()
{
    clear();
}

void CMailBattleDetailUI::clear()
{
    if (m_pListViewAll)
        m_pListViewAll->removeAllItems();
    // The page was one of the items just removed, so the pointer is dropped with them; onSelect
    // and updatePage take null to mean that there is no page to fill.
    m_page = nullptr;
    m_rounds.clear();
    m_selected = 0;
}

// Paired with the destructor: the report service must not keep a listener that is gone.
CMailBattleDetailUI::CMailBattleDetailUI()
{
    CBattleReport::singleton()->RegListener(this);
}

CMailBattleDetailUI::~CMailBattleDetailUI()
{
    CBattleReport::singleton()->UnRegListener(this);
}

void CMailBattleDetailUI::onFinish(BattleReportFileType kind, bool ok, int)
{
    // Other kinds of report file are ignored, and a failed download is not handled here.
    if (ok && kind == BattleReportFileType::Detail)
        showInfo(CBattleReport::singleton()->getSource());
}

void CMailBattleDetailUI::showInfo(const char* source)
{
    if (source == nullptr) {
        _doClose(false);
        return;
    }
    if (!m_pListViewAll)
        return;
    // Parsing goes into a local report before anything is cleared, so an unreadable text leaves
    // the present list and rounds untouched.
    BattleDetailReport report;
    // A text of the wrong shape is as unreadable as one that is no JSON.
    if (!base::loadJson(source, report)) {
        CMailManager::singleton()->onFinish(BattleReportFileType::Detail, false, IBattleReportListener::kCodeBadFile);
        return;
    }
    // Also sets the selection back to 0, so a new report opens on the whole battle whichever tab
    // was chosen before.
    clear();

    const CDominionNpcConfig* const leagues = CDominionNpcConfig::singleton();
    // Both are reset first, or the league of an earlier report would tag the players of this one.
    // They must be settled before addRound runs, because addRoundItem builds the display names
    // from them.
    m_attackerNpc = nullptr;
    m_defenderNpc = nullptr;
    // For this type the attacker's name field carries a number as text, the key of the NPC entry:
    // "12" looks up entry 12. The defender's entry comes from a separate id, where 0 means none.
    if (report.type == battledetail::kGuardsAttack) {
        const int64_t key = SSString::toInteger64(report.attack_side.name.c_str());
        m_attackerNpc = leagues->getinfo(static_cast<uint64_t>(key));
    }
    if (report.defend_side.tf_dominon_id != 0)
        m_defenderNpc = leagues->getinfo(report.defend_side.tf_dominon_id);

    CBattleDetailUserInfo* const sides = CBattleDetailUserInfo::create();
    sides->initUI(report.type, report.attack_side, report.defend_side);
    m_pListViewAll->pushBackItem(sides);

    CMailBattleAddAttrUI* const bonuses = CMailBattleAddAttrUI::create();
    // showInfo decides whether there is a bonus block to show; on false the block is left out of
    // the list.
    if (bonuses->showInfo(report.main_atk_addition, report.main_def_addition))
        m_pListViewAll->pushBackItem(bonuses);

    m_pListViewAll->pushBackItem(CBattleDetailTip::create());

    // The summary goes in first, so index 0 is the whole battle and index n is round n. A report
    // with 3 rounds gives 4 tabs, and tab 2 shows report.rounds[1]. The tabs, onSelect and
    // showSelected all rely on this order.
    auto whole = std::make_unique<Rounds>();
    addRound(*whole, report.summary);
    m_rounds.push_back(std::move(whole));
    for (const BattleDetailReport::BattleRound& round : report.rounds) {
        auto one = std::make_unique<Rounds>();
        addRound(*one, round);
        m_rounds.push_back(std::move(one));
    }

    CBattleDetailTab* const tabs = CBattleDetailTab::create(static_cast<unsigned>(m_rounds.size()));
    tabs->addListener([this](unsigned slot) { onSelect(slot); });
    m_pListViewAll->pushBackItem(tabs);

    m_page = CBattleDetailPage::create();
    m_pListViewAll->pushBackItem(m_page);

    // Sorting comes before the first showSelected, so that the page is filled in the final order.
    sortPlayerInRound();
    showSelected();
}

void CMailBattleDetailUI::addRoundItem(int side, RoundPlayers& out,
                                       const std::vector<BattleDetailReport::BattlePlayer>& players)
{
    const PlayerUser* const self = GetMainPlayer();
    for (const BattleDetailReport::BattlePlayer& each : players) {
        // A player without heroes, traps or towers gets no block, so a side of a round can end up
        // empty.
        if (each.heros.empty() && each.traps.empty() && each.towers.empty())
            continue;
        auto player = std::make_unique<RoundPlayer>();
        std::string shown = each.name;
        // The flag follows the report's empty name, not the name finally shown: a nameless player
        // tagged with a league below still sorts after the named ones.
        if (shown.empty()) {
            shown = tableText("mail_battlefield_npc").AsStdString();
            player->isNpc = 1;
        }
        // The NPC entry of a side wins over the player's own league. A defender keeps the name and
        // gains the NPC's league tag, while an attacker's name is replaced by that of the NPC's
        // leader. Only without an entry does the report's league count, and with no league the
        // name stands alone.
        if (side == kDefender && m_defenderNpc != nullptr)
            player->displayName = tagged(tableText(m_defenderNpc->LeagueShortName).AsStdString(), shown);
        else if (side == kAttacker && m_attackerNpc != nullptr)
            player->displayName = tagged(tableText(m_attackerNpc->LeagueShortName).AsStdString(),
                                         tableText(m_attackerNpc->LeagueLeader).AsStdString());
        else if (!each.league.empty())
            player->displayName = tagged(each.league, shown);
        else
            player->displayName = shown;
        // An id of 0 never matches, so a player without an id is not taken for the reader; nor is
        // anyone while there is no main player.
        player->isSelf = self != nullptr && each.id != 0 && static_cast<int64_t>(each.id) == self->getJovID() ? 1 : 0;
        // The queue id separates two blocks of one player: "(ABC)Bob" with queue 7 gives
        // "((ABC)Bob)7".
        player->key = tagged(player->displayName, std::to_string(each.queue_id));

        for (const auto& hero : each.heros) {
            auto row = std::make_unique<RoundItemInfo>();
            row->kind = RoundItemInfo::kHero;
            row->id = asInt(hero.id);
            row->level = asInt(hero.level);
            row->star = hero.star;
            row->armyId = asInt(hero.army_id);
            row->armyLevel = asInt(hero.army_level);
            // Quality is not in the report but comes from the hero table. A hero missing there
            // gets 0, which affects its place among heroes of the same station.
            const HeroCfgInfo* const config = HeroConfig::singleton()->getHeroCfgInfoByID(row->id);
            row->quality = config != nullptr ? config->Quality : 0;
            row->station = asInt(hero.station);
            row->alive = asInt(hero.alive);
            row->heroKill = asInt(hero.h_kill);
            row->armyKill = asInt(hero.a_kill);
            row->loss = asInt(hero.loss);
            // Heroes add both kinds of kill, traps and towers their single figure. A hero with 30
            // and 1200 plus a trap with 50 gives 1280, the number sortPlayer compares.
            player->killTotal += hero.h_kill + hero.a_kill;
            player->items.push_back(std::move(row));
        }
        for (const auto& trap : each.traps) {
            auto row = std::make_unique<RoundItemInfo>();
            row->kind = RoundItemInfo::kTrap;
            row->id = asInt(trap.id);
            row->alive = asInt(trap.alive);
            row->armyKill = asInt(trap.kill);
            row->loss = asInt(trap.loss);
            player->killTotal += trap.kill;
            player->items.push_back(std::move(row));
        }
        for (const auto& tower : each.towers) {
            auto row = std::make_unique<RoundItemInfo>();
            row->kind = RoundItemInfo::kTower;
            row->id = asInt(tower.id);
            row->level = asInt(tower.level);
            // Towers get a fixed 1 here, and their loss keeps its default of 0.
            row->alive = 1;
            row->armyKill = asInt(tower.kill);
            player->killTotal += tower.kill;
            player->items.push_back(std::move(row));
        }
        // Items are sorted per player once all three kinds are in; the players themselves wait for
        // sortPlayerInRound, when every round has been built.
        sortItemInPlayer(*player);
        out.push_back(std::move(player));
    }
}

void CMailBattleDetailUI::addRound(Rounds& rounds, const BattleDetailReport::BattleRound& round)
{
    addRoundItem(kAttacker, rounds.attackers, round.attackers);
    addRoundItem(kDefender, rounds.defenders, round.defenders);
}

void CMailBattleDetailUI::sortPlayerInRound()
{
    const auto byOrder = [](const std::unique_ptr<RoundPlayer>& first, const std::unique_ptr<RoundPlayer>& second) {
        return sortPlayer(first.get(), second.get());
    };
    for (const std::unique_ptr<Rounds>& rounds : m_rounds) {
        // The sort is stable, so players equal in all three tests keep the order of the report.
        std::stable_sort(rounds->attackers.begin(), rounds->attackers.end(), byOrder);
        std::stable_sort(rounds->defenders.begin(), rounds->defenders.end(), byOrder);
    }
}

void CMailBattleDetailUI::sortItemInPlayer(RoundPlayer& player)
{
    std::stable_sort(player.items.begin(), player.items.end(),
                     [](const std::unique_ptr<RoundItemInfo>& first, const std::unique_ptr<RoundItemInfo>& second) {
                         return sortPlayerItem(first.get(), second.get());
                     });
}

void CMailBattleDetailUI::onSelect(unsigned index)
{
    // Stored even when there is no page yet. Past the check below, the list is known to exist too,
    // since showInfo creates the page only after testing the list.
    m_selected = index;
    if (m_page == nullptr)
        return;
    // An index beyond the rounds leaves the page as it was; only the layout is requested again.
    if (index < m_rounds.size())
        m_page->initUI(*m_rounds[index]);
    m_pListViewAll->requestDoLayout();
}

// Refills the page with the current selection, and does nothing before a report has been shown or
// after the list was cleared.
void CMailBattleDetailUI::updatePage()
{
    if (m_page != nullptr)
        showSelected();
}

// Uses the page without a test, so the caller must make sure that it exists: showInfo has just
// created it, and updatePage checks it first.
void CMailBattleDetailUI::showSelected()
{
    if (m_selected < m_rounds.size())
        m_page->initUI(*m_rounds[m_selected]);
    m_pListViewAll->requestDoLayout();
}

void CMailBattleDetailUI::closeAllUI()
{
    UIManager::singleton()->closeAllAutoCloseDialog(false);
}
