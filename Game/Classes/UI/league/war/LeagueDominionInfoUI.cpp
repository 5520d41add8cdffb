/*
 * Runs the territory screen: its tabs, its league-wide buttons and the text that counts down the
 * activity. The chosen tab is kept as a function, and refreshData replays it before reloading,
 * which sets the row builder and, through onTabClicked, the current table. Messages and member
 * changes end in that same refresh, so the player stays on his tab. The rules in dominionrules
 * work on the league's records and a given time; the button handlers use them to decide whether
 * there is anything to send.
 */
#include "UI/league/war/LeagueDominionInfoUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/MessageBoxParams.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/war/DominionBuildingSpeedUpUI.h"
#include "UI/league/war/DominionBuildingUpgradeUI.h"
#include "UI/league/war/LeagueDominionWarActivityHelpUI.h"
#include "UI/league/war/LeagueDominionWarActivityUI.h"
#include "app/frame/CContinualRunner.h"
#include "base/SSTimer.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/DominionShield.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"

#include <algorithm>
#include <limits>

namespace dominionrules {

int lowestBuildingId(uint32_t dominionId)
{
    // The callers in this code take 0 to mean that the territory has no building.
    return CDominionBuildingConfig::singleton()->getLowestBuildingId(static_cast<int>(dominionId));
}

bool mayShield(const SDominionInfoBase& dominion, uint32_t now)
{
    return mayRaiseShield(dominion.occupationTime, dominion.shieldEndTime, now);
}

int64_t allShieldCost(const std::map<uint32_t, ClientDominionInfo>& dominions, uint32_t now)
{
    // Adds up only the territories whose shield may be raised now. If two of three qualify at 500
    // and 700, the total is 1200; if none does, it is 0, which shieldAll takes as nothing to do.
    int64_t total = 0;
    for (const auto& [id, dominion] : dominions) {
        if (mayShield(dominion, now))
            total += shieldCost(id, dominion.level);
    }
    return total;
}

uint32_t firstUpgradable(const std::map<uint32_t, ClientDominionInfo>& dominions, uint32_t now)
{
    // Goes through the map in ascending id order. Territories without a building or with one still
    // under construction are passed over, and an end equal to now counts as finished.
    for (const auto& [id, dominion] : dominions) {
        const int building = lowestBuildingId(id);
        if (building == 0 || dominion.buildEndTime > static_cast<int64_t>(now))
            continue;
        // The next level must have a config row, so a territory at its highest level does not
        // qualify. At level 4 the row for level 5 is looked up.
        if (CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(static_cast<int>(id), building,
                                                                         dominion.level + 1))
            return id;
    }
    return 0;
}

int64_t productionTotal(const std::map<uint32_t, ClientDominionInfo>& dominions)
{
    // Adds the second value of the profit entry for each territory's current level. A territory
    // without profit data, or without an entry for its level, adds nothing.
    int64_t total = 0;
    for (const auto& [id, dominion] : dominions) {
        const CDominionConfig::ProfitInfo* profit = CDominionConfig::singleton()->getProfitInfo(static_cast<int>(id));
        if (!profit)
            continue;
        if (const auto level = profit->profitByLevel.find(dominion.level); level != profit->profitByLevel.end())
            total += level->second.second;
    }
    return total;
}

} // namespace dominionrules

void LeagueDominionInfoUI::ShowDominionUpgradeOrSpeedUpUI(const SDominionInfoBase& dominion)
{
    const int building = dominionrules::lowestBuildingId(dominion.dominionId);
    if (building == 0)
        return;
    const uint32_t now = SSTimer::getServerTime();
    // A build still running leads to the speed-up dialog, anything else to the upgrade dialog. The
    // time is read again here because the row may have been filled long before the tap.
    if (dominion.buildEndTime > static_cast<int64_t>(now)) {
        const auto* player = LeagueDominionDataManager::singleton()->getBuildPlayerInfo();
        // The remaining seconds are capped before the narrowing cast: 3000000000 becomes
        // 2147483647 instead of turning negative.
        DominionBuildingSpeedUpUI::showUI(
            false, {.dominionId = dominion.dominionId,
                    .buildingId = static_cast<uint32_t>(building),
                    .level = static_cast<uint32_t>(dominion.level),
                    .remaining = static_cast<int32_t>(
                        std::min<int64_t>(dominion.buildEndTime - now, std::numeric_limits<int32_t>::max())),
                    .critical = player->critical});
    } else {
        DominionBuildingUpgradeUI::showUI(false, dominion);
    }
}

void LeagueDominionInfoUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    LeagueDataManager* league = LeagueDataManager::singleton();
    league->reqDominionInfo();
    find(m_pListView, "m_pListView");
    // The warehouse gets no list from the layout: initTableView places both tables where
    // m_pListView is.
    safeVisible(find.get("m_pListViewWarehouse"), false);
    find(m_pBtnBuild, "m_pBtnBuild");
    find(m_pBtnJobs, "m_pBtnJobs");
    find(m_pBtnDefend, "m_pBtnDefend");
    // The layout may have no warehouse button. The pointer then stays null, which the loop below
    // and onTabClicked both allow for.
    m_pBtnWarehouse = find.optional<engine::Button>("m_pBtnWarehouse");
    find(m_pTextActivity, "m_pTextActivity");
    find(m_pTextTerritory_Num, "m_pTextTerritory_Num");
    find(m_pBtnJump, "m_pBtnJump");
    find(m_pBtnBuildup, "m_pBtnBuildup");
    find(m_pBtnShield, "m_pBtnShield");
    find(m_pTextResources_Num, "m_pTextResources_Num");
    safeVisible(m_pTextResources_Num, false);
    for (engine::Button* tab : {m_pBtnBuild, m_pBtnJobs, m_pBtnDefend, m_pBtnWarehouse})
        if (tab)
            tab->setPressedActionEnabled(false);
    fillText(m_pBtnBuild, league->getDominionCount(), league->getMaxDominionCount());
    fillText(m_pTextTerritory_Num, league->getDominionCount(), league->getMaxDominionCount());

    // The theme draws the chosen tab dull. A tap redraws the whole dialog, with that tab.
    static constexpr TabRow kTabs[] = {
        {"m_pBtnBuild", nullptr, &LeagueDominionInfoUI::m_pBtnBuild, &LeagueDominionInfoBaseUI::showBuildInfo},
        {"m_pBtnJobs", nullptr, &LeagueDominionInfoUI::m_pBtnJobs, &LeagueDominionInfoBaseUI::showJobsInfo},
        {"m_pBtnDefend", nullptr, &LeagueDominionInfoUI::m_pBtnDefend, &LeagueDominionInfoBaseUI::showDefendInfo},
        {"m_pBtnWarehouse", nullptr, &LeagueDominionInfoUI::m_pBtnWarehouse, &LeagueDominionInfoBaseUI::showWareHouse},
    };
    m_tabBar.bind(
        find, onClick, kTabs,
        [this](const TabRow& row) {
            engine::Widget* const button = this->*row.widget;
            // Stores the tab operation instead of just running it; refreshData calls it now and on
            // every later refresh, which keeps the chosen tab.
            m_lastTab = [this, button, show = row.show] { (this->*show)(button); };
            refreshData();
        },
        TabBar<TabRow>::Look::DullButton);
    onClick("m_pBtnJump", [this] { jumpToNearest(); });
    onClick("m_pBtnBuildup", [this] { upgradeAll(); });
    onClick("m_pBtnShield", [this] { shieldAll(); });
    onClick("m_pBtnHelp", [] { LeagueDominionWarActivityHelpUI::showUI(false); });
}

void LeagueDominionInfoUI::initControls()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDominionInfoUI::refreshInfo);
    hub->registerListener(this, &LeagueDominionInfoUI::refreshBuildInfo);
    hub->registerListener(this, &LeagueDominionInfoUI::refreshJobInfo);
    // Other events of the league data are ignored. This refresh runs at once, while the message
    // handlers below schedule theirs.
    LeagueDataManager::singleton()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        if (event == LeagueDataManager::eEvent::MembersChanged)
            refreshData();
    });
    // Only remembers the building tab as the starting one; the first refreshData runs it, after
    // the tables below exist.
    m_lastTab = [this] { showBuildInfo(m_pBtnBuild); };
    // The placeholder is measured for the tables and then hidden. It is kept, because refreshData
    // shows it when the league has no territory.
    initTableView(m_pListView);
    safeVisible(m_pListView, false);
    initDominionList();
    if (m_pTextActivity) {
        m_pTextActivity->setTouchEnabled(true);
        m_pTextActivity->onClick([] { LeagueDominionWarActivityUI::showUI(false); });
    }
    refreshActivity();
}

void LeagueDominionInfoUI::refreshInfo(const CMSG_SYNC_DOMINION_INFO&)
{
    // Messages that arrive while a refresh is pending share one run. The id list is rebuilt first,
    // because this class's refreshData, unlike the base version, does not rebuild it.
    scheduleOnce("buildinfo", 0, [this] {
        initDominionList();
        refreshData();
    });
}

void LeagueDominionInfoUI::refreshBuildInfo(const CMSG_DOMINION_BUILD_INFO&)
{
    // Under the same key as the territory list: when that follows a pending building state, the one refresh must
    // still rebuild the list.
    scheduleOnce("buildinfo", 0, [this] {
        initDominionList();
        refreshData();
    });
}

void LeagueDominionInfoUI::refreshJobInfo(const CMSG_SYNC_LEAGUE_MEMBER&)
{
    // The offices are recalculated before the rows are drawn from them. The separate key keeps
    // this refresh, which does not rebuild the id list, from standing in for one that does.
    scheduleOnce("recalcjob", 0, [this] {
        LeagueDataManager::singleton()->recalcDomJobInfo();
        refreshData();
    });
}

void LeagueDominionInfoUI::initData()
{
    refreshData();
    // Scrolls to the first row. The offset is measured from the bottom: a view of 600 over content
    // of 1000 gives -400. It has to follow refreshData, since the reload determines the content
    // height.
    if (engine::TableView* table = m_currentTable.get())
        table->setContentOffset({0, table->getViewSize().height - table->getContainerSize().height});
}

void LeagueDominionInfoUI::onTabClicked(engine::Widget* tab)
{
    // The tab is matched by widget name; a null tab matches no entry. Nothing is reloaded here, as
    // refreshData does that once the tab operation returns.
    m_tabBar.light(m_tabBar.find([tab](const TabRow& row) { return tab && tab->getName() == row.button; }));
    // The null test matters when the layout has no warehouse button: a null tab would otherwise
    // equal the null member and select the warehouse.
    m_wareHouseSelected = tab != nullptr && tab == m_pBtnWarehouse;
    m_currentTable = m_wareHouseSelected ? m_wareHouseTable : m_listTable;
    // The tables lie on top of each other, so both are hidden before the current one is shown.
    safeVisible(m_listTable.get(), false);
    safeVisible(m_wareHouseTable.get(), false);
    safeVisible(m_currentTable.get(), true);
}

void LeagueDominionInfoUI::refreshData()
{
    // Must come first, because the tab operation decides which table is current and how its rows
    // are built.
    if (m_lastTab)
        m_lastTab();
    engine::TableView* table = m_currentTable.get();
    if (!table)
        return;
    // Read before the reload so that the player's scroll position can be restored after it.
    const engine::Vec2 offset = table->getContentOffset();
    LeagueDataManager* league = LeagueDataManager::singleton();
    // The warehouse is shown even when the league holds no territory; the other tabs need at least
    // one.
    if (m_wareHouseSelected || league->getDominionCount() > 0) {
        table->reloadData();
        safeVisible(table, true);
        safeVisible(m_pListView, false);
        // The reloaded content may be shorter, for instance after a territory is lost, so the old
        // offset is brought back into range.
        table->setContentOffset(table->clampContentOffset(offset));
        refreshButton();
        safeVisible(m_pTextResources_Num, true);
        fillText(m_pTextResources_Num, dominionrules::productionTotal(league->getAllDominionInfo(false)));
    } else {
        // With no territory, the placeholder takes the table's place and the jump button is the
        // only one of the three left visible.
        safeVisible(m_pListView, true);
        safeVisible(table, false);
        safeVisible(m_pBtnJump, true);
        safeVisible(m_pBtnShield, false);
        safeVisible(m_pBtnBuildup, false);
        safeVisible(m_pTextResources_Num, false);
        layOutButtons();
    }
}

void LeagueDominionInfoUI::layOutButtons()
{
    // The row closes up round the buttons shown, which change with the league's territories and the rank.
    if (m_pBtnJump && m_pBtnJump->getParent())
        engine::layOut(m_pBtnJump->getParent());
}

void LeagueDominionInfoUI::refreshButton()
{
    const uint32_t rank = LeagueDataManager::singleton()->getSelfRank();
    const LeagueConfigManager* config = LeagueConfigManager::singleton();
    // Reached only while a table is shown, where the jump button has no place. The other two
    // depend on separate rights, so a rank may see one without the other.
    safeVisible(m_pBtnJump, false);
    safeVisible(m_pBtnShield, config->checkPower(ELeagueQualityType::ShieldDominion, rank));
    safeVisible(m_pBtnBuildup, config->checkPower(ELeagueQualityType::UpgradeDominion, rank));
    layOutButtons();
}

void LeagueDominionInfoUI::refreshActivity()
{
    if (!m_pTextActivity)
        return;
    uint32_t remaining = 0;
    const bool active = LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), remaining);
    const char* textId = active ? "guild_dominion_activity_1" : "guild_dominion_activity_2";
    // The method is called again from the end of its own sequence, so the label's earlier actions
    // are stopped before a new countdown starts.
    m_pTextActivity->stopAllActions();
    setText(m_pTextActivity, textId, "");
    // Counts down the remaining seconds, waits 1.5 seconds and then asks for the state again, so
    // the text changes between active and inactive without a message from the server.
    m_pTextActivity->runAction(
        engine::act::sequence({CTimeTextCounterAction::create(TextConfigManager::singleton()->getText(textId),
                                                              static_cast<int>(remaining), 0, 3),
                               engine::act::delay(1.5), engine::act::call([this] { refreshActivity(); })}));
}

void LeagueDominionInfoUI::jumpToNearest()
{
    RurerevMap* map = RurerevMap::getInstance();
    if (!map)
        return;
    const int nearest = map->findNearestDominion();
    // If no nearest territory with a config row is found, the map stays where it is.
    if (const DominionInfo* row = CDominionConfig::singleton()->getConfig(nearest))
        map->focusFromUI(0, static_cast<float>(row->x), static_cast<float>(row->y), false);
}

void LeagueDominionInfoUI::upgradeAll()
{
    LeagueDataManager* league = LeagueDataManager::singleton();
    // The rank may have changed since the buttons were drawn, so the right is tested again at the
    // tap. On refusal the buttons are redrawn to match the current rank.
    if (!LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::UpgradeDominion, league->getSelfRank())) {
        CSystemTip::showTid("open_permissions_tips");
        refreshButton();
        return;
    }
    // Only whether some territory qualifies matters here; the id found is not sent, because the
    // request covers all territories.
    if (dominionrules::firstUpgradable(league->getAllDominionInfo(false), SSTimer::getServerTime()) == 0) {
        CSystemTip::showTid("operation_failed_tips");
        return;
    }
    sendMessage(CMSG_DOMINION_BUILD_UPGRADE_ALL{});
    // Shown once the request is sent, without waiting for an answer.
    CSystemTip::showTid("successful_operation_tips");
}

void LeagueDominionInfoUI::shieldAll()
{
    LeagueDataManager* league = LeagueDataManager::singleton();
    const int64_t total = dominionrules::allShieldCost(league->getAllDominionInfo(false), SSTimer::getServerTime());
    if (total <= 0) {
        CSystemTip::showTid("no_activate_shield_tips");
        return;
    }
    // The config entry is copied into a member because its text and colour are changed below and
    // the box receives a pointer to it. A fresh copy also drops the red left by an earlier call.
    m_shieldCost = TextConfigManager::singleton()->getConfig("shield_mithril_cost");
    m_shieldCost.text = m_shieldCost.filled(total);
    // Too little money only colours the price; the box still opens, and the funds are tested again
    // on confirmation.
    if (league->getLeagueInfo().money < total) {
        m_shieldCost.color = engine::Color{255, 20, 20, 255};
        m_shieldCost.hasColor = true;
    }
    ConfirmParam param;
    param.reset();
    param.content = &TextConfigManager::singleton()->getConfig("open_shield_all");
    param.iconText = &m_shieldCost;
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(kMithrilIcon);
    // Without an icon entry the box gets a null image.
    param.iconImage = icon ? icon->Icon.c_str() : nullptr;
    param.buttonText = &TextConfigManager::singleton()->getConfig("ui_msg_btn_confirm");
    // The total is captured by value, so confirmation is tested against the price the player was
    // shown. The money is read anew: with a total of 1200, 1500 at opening and 1000 at
    // confirmation lead to the lack of funds box.
    CMessageBoxMgr::singleton()->showConfirm(param, [total](const eMessageBoxEvent& event) {
        if (event != eMessageBoxEvent::Confirm)
            return;
        if (LeagueDataManager::singleton()->getLeagueInfo().money >= total) {
            sendMessage(CMSG_ENABLE_DOMINION_DEFEND{});
            // Sent after the shield request, so the territory data asked for can already include
            // the new shields.
            sendMessage(CMSG_QUERY_DOMINION_INFO{});
            return;
        }
        // Posted instead of opened directly, so the second box does not open inside the callback
        // of the first.
        CContinualRunner::singleton()->PostUserEvent(
            [] { CMessageBoxMgr::singleton()->showConfirm("lack_funds", nullptr, "mesbox_use_gold_check_btn"); });
    });
}
