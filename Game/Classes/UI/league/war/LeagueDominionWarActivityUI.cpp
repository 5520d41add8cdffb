/*
 * Runs the war schedule dialog and the help dialog it opens. Setting up the schedule subscribes it
 * to two territory messages, opens the territory tab and asks for the data; each message then goes
 * through initData, which renews the list and the count and ends in refreshData. The phase itself
 * needs no message: it comes from the configuration and the server time, and delayed calls renew
 * it when it ends. The help dialog has only this phase part.
 */
#include "UI/league/war/LeagueDominionWarActivityUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "UI/league/war/LeagueDominionWarActivityHelpUI.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/league/LeagueWarConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/dominion.h"

void LeagueDominionWarActivityUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    const LeagueWarConfigManager* war = LeagueWarConfigManager::singleton();
    fillText(find.get<engine::Text>("m_pTextStage_1"), FormatUnityTime(static_cast<uint32_t>(war->cycle.activeLength)),
             FormatUnityTime(static_cast<uint32_t>(war->cycle.restLength)));
    find(m_pTextperiod, "m_pTextperiod");
    find(m_battleBar, "m_pLoadingBar_1");
    find(m_peaceBar, "m_pLoadingBar_2");
    find(m_pListView, "m_pListView");
    find(m_phaseTime, "m_pTextTime");
    find(m_pTextHave, "m_pTextHave");
    find(m_pBtnTerritory, "m_pBtnTerritory");
    find(m_pBtnWarehouse, "m_pBtnWarehouse");
    for (engine::Button* tab : {m_pBtnTerritory, m_pBtnWarehouse})
        if (tab)
            tab->setPressedActionEnabled(false);
    // The theme draws the chosen tab dull.
    static constexpr TabRow kTabs[] = {
        {"m_pBtnTerritory", nullptr, &LeagueDominionWarActivityUI::m_pBtnTerritory,
         &LeagueDominionInfoBaseUI::showBuildInfo},
        {"m_pBtnWarehouse", nullptr, &LeagueDominionWarActivityUI::m_pBtnWarehouse,
         &LeagueDominionInfoBaseUI::showWareHouse},
    };
    // The rows hold pointers to members, so one static table serves any instance. The button is
    // looked up at the click and handed to the row's show method as the chosen tab.
    m_tabBar.bind(
        find, onClick, kTabs, [this](const TabRow& row) { (this->*row.show)(this->*row.widget); },
        TabBar<TabRow>::Look::DullButton);
    onClick("m_pBtnHelp", [] { LeagueDominionWarActivityHelpUI::showUI(false); });
}

void LeagueDominionWarActivityUI::initControls()
{
    // The listeners are in place before the request at the end goes out, so its answer finds them
    // registered.
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDominionWarActivityUI::refreshOnMessage<CMSG_SYNC_DOMINION_INFO>);
    hub->registerListener(this, &LeagueDominionWarActivityUI::refreshOnMessage<CMSG_DOMINION_BUILD_INFO>);
    if (m_pListView) {
        // The layout's node is handed to initTableView and then hidden; the tabs switch between
        // m_listTable and m_wareHouseTable instead.
        initTableView(m_pListView);
        safeVisible(m_pListView, false);
    }
    showBuildInfo(m_pBtnTerritory);
    LeagueDataManager::singleton()->reqDominionInfo();
}

void LeagueDominionWarActivityUI::initData()
{
    // The list is renewed before refreshData reloads the current table, so the reload works on the
    // new data.
    initDominionList();
    const LeagueDataManager* league = LeagueDataManager::singleton();
    fillText(m_pTextHave, league->getDominionCount(), league->getMaxDominionCount());
    refreshData();
}

void LeagueDominionWarActivityUI::refreshData()
{
    uint32_t left = 0;
    const bool battle = LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), left);
    if (m_pTextperiod) {
        setText(m_pTextperiod, battle ? "guild_dominion_help_txt1_1" : "guild_dominion_help_txt1_2");
        // Drops the turn-over still pending from an earlier call; otherwise each message would add
        // one more delayed refresh to the text.
        m_pTextperiod->stopAllActions();
        // Turns over a moment after the phase has ended.
        m_pTextperiod->runAction(engine::act::sequence(
            {engine::act::delay(static_cast<double>(left) + 1.5), engine::act::call([this] { refreshData(); })}));
    }
    // The dialog is its own host and keeps a timer apart from the one on the text: with 60 seconds
    // left the bars are redrawn after 61 and the period text after 61.5. Without the period text
    // the bars still turn over.
    refreshInfo(this);
    reloadTableViewAndKeepPos(m_currentTable.get());
}

void LeagueDominionWarActivityUI::onTabClicked(engine::Widget* tab)
{
    // The lit tab is found by the widget's name, while the table below is chosen by comparing
    // pointers.
    m_tabBar.light(m_tabBar.find([tab](const TabRow& row) { return tab && tab->getName() == row.button; }));
    // Only the warehouse button leads to the warehouse; any other widget, or null, gives the
    // territory table. Both tables are hidden before the chosen one is shown, so the previous
    // tab's table cannot stay visible.
    m_currentTable = tab != nullptr && tab == m_pBtnWarehouse ? m_wareHouseTable : m_listTable;
    safeVisible(m_listTable.get(), false);
    safeVisible(m_wareHouseTable.get(), false);
    safeVisible(m_currentTable.get(), true);
    reloadTableViewAndKeepPos(m_currentTable.get());
}

// Binds the inherited phase widgets under this layout's own names; the countdown is called
// m_pTextInfo here and m_pTextTime in the schedule.
void LeagueDominionWarActivityHelpUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    const LeagueWarConfigManager* war = LeagueWarConfigManager::singleton();
    find(m_phaseTime, "m_pTextInfo");
    find(m_battleBar, "m_pLoadingBar_1");
    find(m_peaceBar, "m_pLoadingBar_2");
    if (auto* description = find.get<engine::Text>("m_pTextActivity_Description")) {
        // The size is read before the text is filled in, so the lines wrap to the area the layout
        // gave and not to one changed by the new text.
        const engine::Size area = description->getContentSize();
        fillText(description, FormatUnityTime(static_cast<uint32_t>(war->cycle.activeLength)),
                 FormatUnityTime(static_cast<uint32_t>(war->cycle.restLength)));
        setTextAutoMultiline(description, area);
    }
}

void LeagueDominionWarActivityHelpUI::initControls()
{
    // One call is enough, since refreshInfo schedules its own repetition on the dialog.
    refreshInfo(this);
}
