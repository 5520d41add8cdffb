/*
 * Turns the league's battle records into cells and sorts them into three tabs by configurable
 * rules. Messages and league events schedule refreshData, which first brings the cell map up to
 * date, then asks warlist::select for each tab's battles, and finally refills the list view
 * through onTabClicked. One cell widget can stand in several tab lists, but the list view holds
 * the cells of one tab at a time. The map and the tab lists share ownership of the cells, so the
 * order in which a refresh replaces and drops them matters. The selection code itself touches no
 * widgets and works only on the records and facts passed in.
 */
#include "UI/league/war/LeagueWarRallyUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/LeagueWarNormalCell.h"
#include "UI/league/war/LeagueWarRallyCell.h"
#include "UI/league/war/LeagueWarRecordUI.h"
#include "app/windows/CLoadingManager.h"
#include "base/SSTimer.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueBattle.h"

#include <algorithm>
#include <string>

namespace warlist {
namespace {

using Rally = ClientLeagueBuildupBattleSyncInfo;
using Normal = ClientLeagueNormalBattleSyncInfo;

// Battles no rule has taken yet. The pointers lead into the caller's maps, which must stay
// unchanged while a selection runs.
struct Candidates {
    std::vector<const Rally*> rallies;
    std::vector<const Normal*> battles;
};

bool sameRealm(const LeagueBattleDetails& record)
{
    return record.attackerSide.serverId == record.defenderSide.serverId;
}

/// Whether a rule of the table takes the rally; rules about normal battles take none.
bool takesRally(int rule, const Rally& rally, const Facts& facts)
{
    // Every kind other than Dominion counts as a city here.
    const bool territory = rally.kind == EDefendType::Dominion;
    const bool city = !territory;
    const bool hasLeader = !rally.attackers.empty();
    const bool hasTarget = !rally.defenders.empty();
    // The first entry of each side stands for the whole side. An empty side gives id 0, and the
    // hasLeader and hasTarget tests keep that 0 from being compared as a player.
    const uint64_t leader = hasLeader ? rally.attackers.front().playerId : 0;
    const uint64_t target = hasTarget ? rally.defenders.front().playerId : 0;
    const bool same = sameRealm(rally);
    // Without an isMember function nobody counts as a member; calling an empty std::function would
    // throw.
    const auto member = [&](uint64_t id) { return facts.isMember && facts.isMember(id); };
    // Rules 1 to 4 and 13 to 15 judge the attacking leader, 5 to 8 the first defender. They can
    // overlap: a member's attack on a territory of another realm fits both 1, which ignores the
    // realm, and 3, which ignores the kind. The rule that comes first in the table then gets it.
    switch (rule) {
    case 1:
        return hasLeader && territory && leader != facts.me && member(leader);
    case 2:
        return hasLeader && city && same && leader != facts.me && member(leader);
    case 3:
        return hasLeader && !same && leader != facts.me && member(leader);
    // The one rule for a leader from outside the league, and it covers territories only.
    case 4:
        return hasLeader && territory && leader != facts.me && !member(leader);
    case 5:
        return hasTarget && city && same && target != facts.me && member(target);
    case 6:
        return hasTarget && !same && target != facts.me && member(target);
    case 7:
        return hasTarget && city && same && target == facts.me;
    case 8:
        return hasTarget && !same && target == facts.me;
    case 13:
        return hasLeader && city && same && leader == facts.me;
    case 14:
        return hasLeader && territory && leader == facts.me;
    case 15:
        return hasLeader && !same && leader == facts.me;
    default:
        return false;
    }
}

// The counterpart for normal battles: 9 to 12 judge the defender, 16 to 19 the attacker. No rule
// number is shared with takesRally, so one rule takes either rallies or normal battles. When the
// player attacks a member, both a defender and an attacker rule fit and table order decides.
bool takesBattle(int rule, const Normal& battle, const Facts& facts)
{
    const bool same = sameRealm(battle);
    const uint64_t attacker = battle.attacker.playerId;
    const uint64_t defender = battle.defender.playerId;
    const auto member = [&](uint64_t id) { return facts.isMember && facts.isMember(id); };
    switch (rule) {
    case 9:
        return same && defender != facts.me && member(defender);
    case 10:
        return !same && defender != facts.me && member(defender);
    case 11:
        return same && defender == facts.me;
    case 12:
        return !same && defender == facts.me;
    case 16:
        return same && attacker == facts.me;
    case 17:
        return !same && attacker == facts.me;
    case 18:
        return same && attacker != facts.me && member(attacker);
    case 19:
        return !same && attacker != facts.me && member(attacker);
    default:
        return false;
    }
}

// A rally still without an arrival time sorts by the end of its gathering: arrivalTime 0 and
// gatherEnd 5000 give 5000. The lookups use at(), which throws for an unknown id, so the maps must
// be keyed by the records' battleId.
uint32_t sortKey(const Battle& battle, const std::map<uint64_t, Rally>& rallies,
                 const std::map<uint64_t, Normal>& battles)
{
    if (battle.rally) {
        const Rally& rally = rallies.at(battle.id);
        return static_cast<uint32_t>(rally.arrivalTime != 0 ? rally.arrivalTime : rally.gatherEnd);
    }
    return static_cast<uint32_t>(battles.at(battle.id).arrivalTime);
}

// Carries out one rule and removes what it takes from the candidates, so a battle appears once per
// tab. Id 0 marks a group, whose sub-rules run recursively; a group without sub-rules adds
// nothing.
void run(const LeagueConfigManager::RallyOrder& order, Candidates& candidates, std::vector<Battle>& out,
         const std::map<uint64_t, Rally>& rallies, const std::map<uint64_t, Normal>& battles, const Facts& facts)
{
    if (order.id == 0) {
        if (!order.subOrders)
            return;
        // The group collects into its own vector so that the sort leaves the results of earlier
        // rules in place.
        std::vector<Battle> group;
        for (const LeagueConfigManager::RallyOrder& sub : *order.subOrders)
            run(sub, candidates, group, rallies, battles, facts);
        // Sub-rules decide which battles join, time decides their order. The stable sort keeps
        // ties in rule order: A at 300, B at 100 and C at 300 come out as B, A, C.
        std::stable_sort(group.begin(), group.end(), [&](const Battle& a, const Battle& b) {
            return sortKey(a, rallies, battles) < sortKey(b, rallies, battles);
        });
        out.insert(out.end(), group.begin(), group.end());
        return;
    }
    // A plain rule keeps the candidates' order, which is the map's ascending key order, and does
    // not sort by time.
    for (auto it = candidates.rallies.begin(); it != candidates.rallies.end();)
        if (takesRally(order.id, **it, facts)) {
            out.push_back({.rally = true, .id = (*it)->battleId});
            it = candidates.rallies.erase(it);
        } else {
            ++it;
        }
    for (auto it = candidates.battles.begin(); it != candidates.battles.end();)
        if (takesBattle(order.id, **it, facts)) {
            out.push_back({.rally = false, .id = (*it)->battleId});
            it = candidates.battles.erase(it);
        } else {
            ++it;
        }
}

} // namespace

// Each call starts with a fresh set of candidates, so a battle taken for one tab is still
// available to the others.
std::vector<Battle> select(const std::vector<LeagueConfigManager::RallyOrder>& orders,
                           const std::map<uint64_t, Rally>& rallies, const std::map<uint64_t, Normal>& battles,
                           const Facts& facts, bool leftovers)
{
    Candidates candidates;
    // Unsigned on purpose: a time of 0 never ends, and a battle whose time is now still counts.
    for (const auto& [id, rally] : rallies)
        if (static_cast<uint32_t>(rally.arrivalTime) - 1 >= facts.now)
            candidates.rallies.push_back(&rally);
    // With now at 1000, an arrival of 1001 gives 1000 and stays, an arrival of 1000 gives 999 and
    // drops out, and 0 wraps to 4294967295 and stays.
    for (const auto& [id, battle] : battles)
        if (static_cast<uint32_t>(battle.arrivalTime) - 1 >= facts.now)
            candidates.battles.push_back(&battle);
    std::vector<Battle> out;
    // All rules draw on the same candidates, so an earlier rule has first claim and the table's
    // order also sets the order of the tab.
    for (const LeagueConfigManager::RallyOrder& order : orders)
        run(order, candidates, out, rallies, battles, facts);
    if (leftovers) {
        // Leftover normal battles belong in the whole list whether or not a rally is left over too.
        for (const Rally* rally : candidates.rallies)
            out.push_back({.rally = true, .id = rally->battleId});
        for (const Normal* battle : candidates.battles)
            out.push_back({.rally = false, .id = battle->battleId});
    }
    return out;
}

} // namespace warlist

// Returned by reference on purpose: refreshData holds on to it and sees what onTabClicked writes.
int& LeagueWarRallyUI::currentTab()
{
    static int tab = -1;
    return tab;
}

void LeagueWarRallyUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnRecord", [] { LeagueWarRecordUI::showUI(false); });
    find(m_pListView, "m_pListView");
    find(m_pTextHelp, "m_pTextHelp");
    static constexpr const char* kButtons[] = {"m_pBtnComprehensive", "m_pBtnMy", "m_pBtnDefend"};
    static constexpr const char* kBadges[] = {"Image_2", "Image_3", "Image_4"};
    static constexpr const char* kCounts[] = {"m_pTextComprehensive", "m_pTextMy", "m_pTextDefend"};
    // The three name tables are read with the same index, so their entries must stay in the tab
    // order used by refreshData.
    for (int tab = 0; tab < kTabs; ++tab) {
        find(m_tabs[tab], kButtons[tab]);
        find(m_badges[tab], kBadges[tab]);
        find(m_counts[tab], kCounts[tab]);
        if (m_tabs[tab])
            m_tabs[tab]->setPressedActionEnabled(false);
    }
    // The theme draws the chosen tab dull.
    static constexpr TabRow kTabRows[] = {
        {kButtons[0], nullptr, 0}, {kButtons[1], nullptr, 1}, {kButtons[2], nullptr, 2}};
    m_tabBar.bind(
        find, onClick, kTabRows,
        [this](const TabRow& row) {
            // The jump to the top belongs to the player's tap alone. refreshData calls
            // onTabClicked directly, so a refresh does not move the list.
            onTabClicked(m_tabs[row.tab]);
            showListTop();
        },
        TabBar<TabRow>::Look::DullButton);
    onClick("m_pBtnClose_0", [] { UIManager::singleton()->closeAllAutoCloseDialog(false); });
}

void LeagueWarRallyUI::initControls()
{
    // refreshData takes an empty list as the sign of a first showing, so items left here would
    // make it keep the old scroll position.
    if (m_pListView)
        m_pListView->removeAllItems();
    LeagueDataManager* league = LeagueDataManager::singleton();
    league->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        using Event = LeagueDataManager::eEvent;
        // New statuses lead to another request. If reqBattleInfo answers false, the list is
        // redrawn from the data at hand; if true, the refresh is left to the message listeners
        // below.
        if (event == Event::Left)
            close();
        else if (event == Event::NormalBattle || event == Event::RallyBattle)
            scheduleRefresh();
        else if (event == Event::BattleStatuses && !LeagueDataManager::singleton()->reqBattleInfo(0))
            scheduleRefresh();
    });
    if (league->reqBattleInfo(0) && m_pTextHelp)
        CLoadingManager::singleton()->addListener(m_pTextHelp, CMSG_SYNC_LEAGUE_BATTLE_INFO::kId);
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener<CMSG_SYNC_LEAGUE_BATTLE_INFO>(this, [this](const auto&) { scheduleRefresh(); });
    hub->registerListener<CMSG_SYNC_LEAGUE_HALF_BATTLE_INFO>(this, [this](const auto&) { scheduleRefresh(); });
    // A count message triggers no refresh. It switches later ones from rebuilding the tab order to
    // keeping cells in place and adding newcomers at the end.
    hub->registerListener<CMSG_SYNC_LEAGUE_BATTLE_COUNT>(this, [this](const auto&) { m_keepOrder = true; });
    m_keepOrder = false;
}

// Draws at once from what the league manager already holds, without waiting for the reply to the
// request in initControls.
void LeagueWarRallyUI::initData()
{
    refreshData(false);
}

void LeagueWarRallyUI::scheduleRefresh()
{
    scheduleOnce("BUILDUP_BATTLE", 0, [this] { refreshData(false); });
}

engine::Widget* LeagueWarRallyUI::cellOf(uint64_t battleId) const
{
    const auto found = m_cells.find(battleId);
    return found == m_cells.end() ? nullptr : found->second.get();
}

void LeagueWarRallyUI::refreshData(bool)
{
    // Position and item count must both be read before the list is emptied below.
    const engine::Vec2 position = m_pListView ? m_pListView->getInnerContainerPosition() : engine::Vec2{};
    // A list shown for the first time starts at its top; one drawn again stays where the player scrolled it.
    const bool firstRows = !m_pListView || m_pListView->getItemCount() == 0;
    if (m_pListView)
        m_pListView->removeAllChildren(false);
    const LeagueDataManager* league = LeagueDataManager::singleton();
    const uint32_t now = SSTimer::getServerTime();
    const auto& rallies = league->getAllRallyBattle();
    const auto& battles = league->getAllNormalBattle();
    // Starts with the id of every cell; each battle met below strikes out its own. Cells 1, 2, 3
    // and battles 2, 3, 4 leave 1 as stale.
    std::set<uint64_t> stale;
    for (const auto& [id, cell] : m_cells)
        stale.insert(id);

    for (const auto& [id, rally] : rallies) {
        // Without an attacker the side cannot be told. The id stays in stale, so a cell it already
        // had leaves the map at the end.
        if (rally.attackers.empty())
            continue;
        stale.erase(id);
        const bool attack = league->isMember(rally.attackers.front().playerId);
        // Gives null both when there is no cell and when the cell belongs to a normal battle;
        // either way a new one is made.
        auto* cached = dynamic_cast<LeagueWarRallyCell*>(cellOf(id));
        // A cell of the other variant is replaced, never redrawn as the other kind.
        const bool fits = cached && (attack ? dynamic_cast<LeagueWarRallyCellAttack*>(cached) != nullptr
                                            : dynamic_cast<LeagueWarRallyCellDefence*>(cached) != nullptr);
        if (fits) {
            cached->initData(rally);
            continue;
        }
        engine::Widget* fresh =
            attack ? static_cast<engine::Widget*>(LeagueWarRallyCell::create<LeagueWarRallyCellAttack>(rally))
                   : LeagueWarRallyCell::create<LeagueWarRallyCellDefence>(rally);
        // The new cell takes the old one's place in each tab list, which matters when the order is
        // kept. This must happen before the map entry is overwritten, as that entry keeps the old
        // cell alive for the comparison.
        if (cached)
            for (auto& tab : m_tabCells)
                std::replace_if(
                    tab.begin(), tab.end(), [cached](const auto& cell) { return cell.get() == cached; },
                    engine::Ref<engine::Widget>(fresh));
        m_cells[id] = fresh;
    }
    // Normal battles have a single cell class, so an existing cell can be refilled whichever side
    // the league is on.
    for (const auto& [id, battle] : battles) {
        stale.erase(id);
        if (auto* cached = dynamic_cast<LeagueWarNormalCell*>(cellOf(id)))
            cached->initData(battle);
        else
            m_cells[id] = LeagueWarNormalCell::create(battle);
    }

    const LeagueConfigManager* config = LeagueConfigManager::singleton();
    const std::vector<LeagueConfigManager::RallyOrder>* orders[kTabs] = {&config->AllTab, &config->MyWarTab,
                                                                         &config->DefendTab};
    const warlist::Facts facts{.now = now,
                               .me = static_cast<uint64_t>(GetMainPlayer()->getJovID()),
                               .isMember = [league](uint64_t id) { return league->isMember(id); }};
    for (int tab = 0; tab < kTabs; ++tab) {
        // Only the first tab takes leftovers, so a battle that fits no rule still shows up there.
        const std::vector<warlist::Battle> result = warlist::select(*orders[tab], rallies, battles, facts, tab == 0);
        auto& cells = m_tabCells[tab];
        if (!m_keepOrder)
            cells.clear();
        else
            std::erase_if(cells, [&](const engine::Ref<engine::Widget>& cell) {
                return std::any_of(stale.begin(), stale.end(), [&](uint64_t id) { return cellOf(id) == cell.get(); });
            });
        // With the order kept, held cells A, B, C and a result D, A, B, C give A, B, C, D. The
        // search for a held cell prevents duplicates, as one widget cannot be in the list twice.
        for (const warlist::Battle& battle : result) {
            engine::Widget* cell = cellOf(battle.id);
            if (cell &&
                std::none_of(cells.begin(), cells.end(), [cell](const auto& held) { return held.get() == cell; }))
                cells.emplace_back(cell);
        }
        safeVisible(m_badges[tab], !result.empty());
        setString(m_counts[tab], std::to_string(result.size()));
    }
    // Must come after the tab loop, which finds the stale cells to remove by looking them up in
    // this map.
    for (const uint64_t id : stale)
        m_cells.erase(id);

    // onTabClicked writes to this same variable and sets it to -1 when the remembered tab has no
    // button; the second test then falls back to the first tab.
    int& current = currentTab();
    if (current < 0 || current >= kTabs) {
        onTabClicked(m_tabs[0]);
    } else {
        onTabClicked(m_tabs[current]);
        if (current == -1)
            onTabClicked(m_tabs[0]);
    }
    // Depends on the first tab whichever one is open, so an empty second or third tab alone does
    // not bring up the help text.
    safeVisible(m_pTextHelp, m_tabCells[0].empty());
    if (firstRows) {
        showListTop();
    } else if (m_pListView) {
        // The layout runs first so that the saved position is applied to a container that already
        // has the size of its new rows.
        m_pListView->forceDoLayout();
        m_pListView->setInnerContainerPosition(position);
    }
}

void LeagueWarRallyUI::showListTop()
{
    if (!m_pListView)
        return;
    m_pListView->forceDoLayout();
    m_pListView->jumpToTop();
}

void LeagueWarRallyUI::onTabClicked(engine::Widget* sender)
{
    int index = -1;
    for (int tab = 0; tab < kTabs; ++tab) {
        // The null test matters because a button missing from the layout is null too and would
        // otherwise match a null sender.
        if (sender && m_tabs[tab] == sender)
            index = tab;
    }
    m_tabBar.light(index < 0 ? TabBar<TabRow>::npos : static_cast<size_t>(index));
    // Stored before the early return, so an unknown sender leaves -1 behind for refreshData to
    // notice, with no tab lit and the list untouched.
    currentTab() = index;
    if (index < 0 || !m_pListView)
        return;
    // Without clean-up: the tab lists still own the cells, and their countdowns go on.
    while (m_pListView->getItemCount() > 0)
        m_pListView->removeItem(m_pListView->getItemCount() - 1);
    for (const auto& cell : m_tabCells[index])
        m_pListView->pushBackItem(cell.get());
}
