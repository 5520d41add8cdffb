/*
 * Shows a player without a league the leagues to join, the invitations received and a form to
 * create a league, as three tabs of one dialog. doSearch and fillRow send the list requests, and
 * onSyncLeagueInfo takes in each reply and redraws the table. m_inFlight allows one list request
 * at a time, while m_reset decides whether the reply replaces m_leagues or extends it. Invitations
 * are read from LeagueDataManager, which also gets the answers. The dialog closes when the
 * player's own league info arrives or when the manager reports that the player left a league.
 */
#include "UI/league/LeagueJoinSearchUI.h"

#include "Engine/core/Log.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/LeagueInfoUI.h"
#include "UI/league/LeagueRules.h"
#include "UI/league/LeagueViewInviteUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/windows/CLoadingManager.h"
#include "base/Formatting.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

#include <algorithm>

using namespace engine;

namespace {

/// The quest that ends a player's first days.
constexpr unsigned kNewcomerQuest = 27;
constexpr float kTipSeconds = 2;

// Empties the holder first, because table rows are filled again for other leagues and the banners
// would otherwise pile up in the same node.
void showBanner(Node* holder, uint32_t banner)
{
    if (!holder)
        return;
    holder->removeAllChildren();
    IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(static_cast<int>(banner)), holder);
}

// withTemplate chooses between filling the language name into the label's own text and replacing
// that text outright. A language without a config row leaves both the label and the flag as they
// were.
void showLanguage(Text* name, ImageView* flag, uint32_t language, bool withTemplate)
{
    const LanguageData* row = CLanguageConfig::singleton()->getLanguageInfo(static_cast<E_LANGUAGE_TYPE>(language));
    if (!row)
        return;
    const std::string shown = TextConfigManager::singleton()->getText(row->name).AsStdString();
    if (withTemplate)
        fillText(name, shown);
    else
        setString(name, shown);
    if (flag)
        setImageTexture(flag, row->icon);
}

const GoldAsk kCreateShort{"league search: create a league, short of its price",
                           {.textId = "guild_create_insufficent_money", .layoutTitleWithPrice = true}};

// param keeps the addresses of the texts, not copies, so getConfig has to hand back entries that
// live in the table. The null second argument means that nothing here follows the player's
// confirmation.
void showConfirmBox(const char* textId, const char* buttonId)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.content = &texts.getConfig(textId);
    param.buttonText = &texts.getConfig(buttonId);
    CMessageBoxMgr::singleton()->showConfirm(param, nullptr);
}

} // namespace

// m_pLayer is the tap area of the whole row. The callback it runs is set by fillRow, and
// answerWidgetRequest hands out the same node by that name.
void LeagueInfoCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageMark, "m_pImageMark");
    find(m_pLayerPowerLimit, "m_pLayerPowerLimit");
    find(m_pTextGuild_Name, "m_pTextGuild_Name");
    find(m_pTextPresident, "m_pTextPresident");
    find(m_pImageCountry, "m_pImageCountry");
    find(m_pTextCountry_Name, "m_pTextCountry_Name");
    find(m_pTextPopulation_num, "m_pTextPopulation_num");
    find(m_pTextAtk, "m_pTextAtk");
    find(m_pTextAttack_need, "m_pTextAttack_need");
    find(m_pBtnJoin, "m_pBtnJoin");
    find(m_pTextClosed, "m_pTextClosed");
    onClick("m_pLayer", [this] { _onClickedCallback(); });
}

// Runs again whenever the table gives the cell another league, so what one league hides another
// must be able to show. The join button is first set from the application state, and the later
// checks can hide it but do not show it again.
void LeagueInfoCell::initData(const SLeagueInfo& league)
{
    showBanner(m_pImageMark, league.banner);
    fillText(m_pTextGuild_Name, league.shortName, league.name);
    runShowLongTextAction(m_pTextGuild_Name);
    showLanguage(m_pTextCountry_Name, m_pImageCountry, league.language, true);
    fillText(m_pTextPresident, league.leaderName);
    runShowLongTextAction(m_pTextPresident);
    fillText(m_pTextPopulation_num, league.memberCount, league.memberLimit);
    fillText(m_pTextAtk, FormateNumber(static_cast<uint64_t>(league.power)));

    LeagueDataManager* const manager = LeagueDataManager::singleton();
    if (m_pBtnJoin) {
        setText(m_pBtnJoin, league.autoEnter ? "guild_check_button5" : "guild_check_button4");
        // Set by the tap handler below through setAllocated, so a league already applied to stays
        // without its button when its row is scrolled away and filled again.
        const bool applied = manager->isAllocated(league.id);
        safeVisible(m_pBtnJoin, !applied);
        // The id is captured by value because league refers to an element of m_leagues, which
        // moves when a further page makes the vector grow.
        m_pBtnJoin->onClick([this, id = league.id] {
            CMSG_APPLY_ENTER_LEAGUE apply;
            apply.leagueId = id;
            sendMessage(apply);
            // Hidden at once, without waiting for a reply, so that a second tap cannot send the
            // same application again.
            safeVisible(m_pBtnJoin, false);
            LeagueDataManager::singleton()->setAllocated(id);
        });
    }
    // A row without its button says why: the league takes no applications.
    safeVisible(m_pTextClosed, league.closed != 0);
    // Closed comes before the power limit, so a closed league shows no limit even if it has one. A
    // minBattlePower of 0 means no limit. With a limit, the figure is shown to all players, and
    // the button goes for those whose battle power does not meet it.
    if (league.closed) {
        safeVisible(m_pLayerPowerLimit, false);
        safeVisible(m_pBtnJoin, false);
    } else if (league.minBattlePower != 0) {
        safeVisible(m_pLayerPowerLimit, true);
        setString(m_pTextAttack_need, FormateNumber(static_cast<uint64_t>(league.minBattlePower)));
        if (!meetsBattlePower(GetMainPlayer()->getValue(AttributeNumber::BattlePower), league.minBattlePower))
            safeVisible(m_pBtnJoin, false);
    } else {
        safeVisible(m_pLayerPowerLimit, false);
    }
}

LeagueJoinInviteCell* LeagueJoinInviteCell::create(const ClientLeagueInviteInfo& invite, int index)
{
    LeagueJoinInviteCell* cell = CellTemplate::create();
    cell->m_index = index;
    cell->initData(invite);
    return cell;
}

void LeagueJoinInviteCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImgPoint, "m_pImgPoint");
    find(m_pBtnIn, "m_pBtnIn");
    find(m_pBtnRefuse, "m_pBtnRefuse");
    // Looked up as optional, so a layout without the box is accepted. Where it exists it is
    // hidden, as these rows are answered one at a time.
    if (auto* box = find.optional<Node>("m_pCheckBoxCheck"))
        safeVisible(box, false);
    onClick("m_pBtnIn", [this] { answer(true); });
    onClick("m_pBtnRefuse", [this] { answer(false); });
}

// Keeps the league's id and not the invitation itself, since the id is all that answer and onClick
// need later. An invitation already answered is shown without its two buttons.
void LeagueJoinInviteCell::initData(const ClientLeagueInviteInfo& invite)
{
    m_leagueId = invite.leagueId;
    const Finder find = finder();
    // The short name goes in brackets directly before the inviter: "ABC" and "Tom" give
    // "(ABC)Tom".
    setString(find.get<Text>("m_pTextMailname"), "(" + invite.shortName + ")" + invite.inviterName);
    fillText(find.get<Text>("m_pTextTopic"), invite.name);
    setString(find.get<Text>("m_pTextTime"), FormateDateFromNow(invite.time));
    safeVisible(m_pImgPoint, !invite.isRead);
    showBanner(find.get<Node>("m_pImageIcon"), invite.banner);
    const bool answered = invite.answer != ClientLeagueInviteInfo::Answer::None;
    safeVisible(m_pBtnIn, !answered);
    safeVisible(m_pBtnRefuse, !answered);
}

// Both buttons go at once, so one row cannot send two answers. The badge is refreshed last because
// refreshInviteData reads the count back from the manager that has just been given the answer.
void LeagueJoinInviteCell::answer(bool accept)
{
    LeagueDataManager::singleton()->sendInviteResult(m_leagueId, accept);
    safeVisible(m_pBtnIn, false);
    safeVisible(m_pBtnRefuse, false);
    safeVisible(m_pImgPoint, false);
    if (LeagueJoinSearchUI* screen = LeagueJoinSearchUI::_getDialog())
        screen->refreshInviteData();
}

void LeagueJoinInviteCell::onClick()
{
    LeagueViewInviteUI::showUI(false, {.leagueId = m_leagueId});
    safeVisible(m_pImgPoint, false);
}

LeagueJoinSearchUI::LeagueJoinSearchUI() = default;

// The listeners registered in initControls point to this dialog, so they must be gone before it
// is, or the next message would reach a destroyed object.
LeagueJoinSearchUI::~LeagueJoinSearchUI()
{
    LeagueDataManager::singleton()->unregisterListener(this);
    MessageSubject::singleton()->unregisterListener(this);
}

void LeagueJoinSearchUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextCreate, "m_pTextCreate");
    find(m_pTextCreate_gold, "m_pTextCreate_gold");
    find(m_pTextField, "m_pTextField");
    find(m_pList, "m_pList");
    find(m_pTextNoLeague, "m_pTextNoLeague");
    find(m_pTextField_One, "m_pTextField_One");
    find(m_pTextField_Two, "m_pTextField_Two");
    find(m_pBtnCreate, "m_pBtnCreate");
    find(m_pImgPoint, "m_pImgPoint");
    find(m_pTextNum, "m_pTextNum");
    find(m_pListInvite, "m_pListInvite");
    find.get<Button>("m_pBtnCancel");
    for (const char* caption : {"m_pTextInfo", "m_pTextExplanation", "m_pTextDeclaration", "m_pTextCreateBtn"})
        find.get<Text>(caption);
    find.optional<Text>("m_pTextCreate_Title");

    onClick("m_pBtnSearch", [this] { doSearch(m_pTextField ? m_pTextField->getString() : std::string()); });
    onClick("m_pBtnCreate", [this] { onCreateBtnClicked(); });

    // The order of these rows matters: their pages go into m_pages in this order, and showPage
    // finds them by position through kOrder. A new tab has to be added to both arrays at the same
    // place.
    static constexpr TabRow kTabs[] = {
        {"m_pBtnFind", nullptr, "m_pLayerFind", Tab::Find},
        {"m_pBtnInvite", nullptr, "m_pLayerInvite", Tab::Invite},
        {"m_pBtnCreateTitle", nullptr, "m_pLayerCreate", Tab::Create},
    };
    for (const TabRow& tab : kTabs) {
        if (auto* button = find.get<Button>(tab.button))
            button->setPressedActionEnabled(false);
        // Pushed even when the layout has no such page, so that the pages after it keep their
        // positions.
        m_pages.push_back(find.get<Node>(tab.page));
    }
    // The theme draws the chosen tab dull, and the chosen tab takes no taps.
    m_tabBar.bind(
        find, onClick, kTabs, [this](const TabRow& tab) { showPage(tab); }, TabBar<TabRow>::Look::DullButton);
    m_tabBar.setPaint([](Button& button, bool lit) { button.setTouchEnabled(!lit); });

    // The layout stores a text table key as the placeholder, and it is replaced here by the text
    // it stands for.
    for (TextField* field : {m_pTextField, m_pTextField_Two})
        if (field)
            field->setPlaceholder(tableText(field->getPlaceholder()).AsStdString());
    if (m_pTextField_One) {
        m_pTextField_One->setPlaceholder(tableText(m_pTextField_One->getPlaceholder()).AsStdString());
        // m_pTextCreate is visible just while the name field is empty, so it is switched on each
        // insertion and deletion.
        m_pTextField_One->setEventCallback([this](TextField* field, TextField::Event event) {
            if (event == TextField::Event::Insert || event == TextField::Event::Delete)
                safeVisible(m_pTextCreate, field->getString().empty());
        });
    }
}

// Matches by the tab value and not by address, so a caller may pass its own TabRow, as
// initControls does with kFind.
void LeagueJoinSearchUI::selectTab(const TabRow& tab)
{
    m_tabBar.select(m_tabBar.find([&tab](const TabRow& row) { return row.tab == tab.tab; }));
}

// Called back by m_tabBar with the chosen row. It hides each page and then shows the one at the
// matching position: Tab::Invite is kOrder[1], so m_pages[1], which is m_pLayerInvite, appears.
// kOrder needs at least as many entries as m_pages, or the loop would read past its end.
void LeagueJoinSearchUI::showPage(const TabRow& tab)
{
    static constexpr Tab kOrder[] = {Tab::Find, Tab::Invite, Tab::Create};
    for (Node* page : m_pages)
        safeVisible(page, false);
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (kOrder[i] == tab.tab)
            safeVisible(m_pages[i], true);
}

// The search at the end depends on what comes before it: the query carries m_newcomer, and the
// reply needs the registered listener and the table to show its rows.
void LeagueJoinSearchUI::initControls()
{
    // Stays 1 until the quest is done, then 0. The value is sent with the first query and with
    // every further page, so that all pages of one search are asked for on the same terms.
    m_newcomer = TaskDataManager::singleton()->isQuestDone(kNewcomerQuest) ? 0 : 1;
    static constexpr TabRow kFind{"m_pBtnFind", nullptr, "m_pLayerFind", Tab::Find};
    selectTab(kFind);
    showCost();

    // The table reads the row count from m_leagues whenever it asks, so a change to the vector
    // must be followed by a reload, as onSyncLeagueInfo does.
    m_table = createTable(
        m_pList, [] { return LeagueInfoCell::create(); }, [this] { return m_leagues.size(); },
        [this](LeagueInfoCell& cell, int index) { fillRow(cell, index); });

    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueJoinSearchUI::onSyncLeagueInfo);
    hub->registerListener(this, &LeagueJoinSearchUI::onNotifyLeagueInfo);
    hub->registerListener(this, &LeagueJoinSearchUI::onError);
    LeagueDataManager::singleton()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        if (event == LeagueDataManager::eEvent::Left)
            close();
    });
    LeagueDataManager::singleton()->bindInviteAdded(
        this, [this](const ClientLeagueInviteInfo* invite) { showAddedInvitation(invite); });
    doSearch({});
}

// createCost is a pair: first is the attribute that pays, second is the amount. onCreateBtnClicked
// checks the same pair, so the price shown and the price tested agree.
void LeagueJoinSearchUI::showCost()
{
    const NumberValue& cost = LeagueConfigManager::singleton()->createCost;
    // The plain price is the number alone, whatever words the layout gave the label.
    showPriceText(m_pTextCreate_gold, static_cast<AttributeNumber>(cost.first), cost.second, "ui_show_1",
                  "guild_flag_btn_ok_cost_red");
}

// A league id of 0 means that the player has no league, and only then is the create button
// offered. The invitation rows are built anew so that they match what the manager holds now.
void LeagueJoinSearchUI::initData()
{
    safeVisible(m_pBtnCreate, LeagueDataManager::singleton()->getLeagueId() == 0);
    refreshInviteData();
    rebuildInvitations();
}

// With nothing unread the badge is hidden and its number is left alone, to be overwritten when the
// badge next appears.
void LeagueJoinSearchUI::refreshInviteData()
{
    const int unread = LeagueDataManager::singleton()->getUnreadInvites();
    safeVisible(m_pImgPoint, unread >= 1);
    if (unread >= 1)
        setString(m_pTextNum, SSString::of(unread));
}

// index advances just for unanswered invitations, so the rows are numbered without gaps: if the
// first of three is answered, the other two become rows 0 and 1.
void LeagueJoinSearchUI::rebuildInvitations()
{
    if (!m_pListInvite)
        return;
    m_pListInvite->removeAllItems();
    int index = 0;
    for (const ClientLeagueInviteInfo& invite : LeagueDataManager::singleton()->getInvites()) {
        if (invite.answer == ClientLeagueInviteInfo::Answer::None)
            addInvitationRow(invite, index++);
    }
}

// Callers check m_pListInvite for null first. The position is capped at the current row count, so
// index 5 in a list of three rows appends at 3.
void LeagueJoinSearchUI::addInvitationRow(const ClientLeagueInviteInfo& invite, int index)
{
    LeagueJoinInviteCell* row = LeagueJoinInviteCell::create(invite, index);
    m_pListInvite->insertItem(row, std::min(index, m_pListInvite->getItemCount()));
    row->setTouchEnabled(true);
    row->setCellClickedCallback(nullptr);
    // The base class has to be named because LeagueJoinInviteCell declares its own onClick without
    // parameters, which hides the Widget one that takes a callback. The handler belongs to the row
    // it captures.
    row->Widget::onClick([row] { row->onClick(); });
}

void LeagueJoinSearchUI::showAddedInvitation(const ClientLeagueInviteInfo* invite)
{
    refreshInviteData();
    if (!m_pListInvite)
        return;
    // The rows stand for the unanswered invitations, in the manager's order.
    int rows = 0;
    int index = -1;
    for (const ClientLeagueInviteInfo& held : LeagueDataManager::singleton()->getInvites()) {
        // Compares addresses, so invite must point to the manager's own element and not to a copy.
        // Null matches none, index stays -1 and no row is inserted.
        if (&held == invite)
            index = rows;
        rows += held.answer == ClientLeagueInviteInfo::Answer::None ? 1 : 0;
    }
    if (index >= 0)
        addInvitationRow(*invite, index);
    // The oldest invitation, last in the list, made room for the new one.
    while (m_pListInvite->getItemCount() > rows)
        m_pListInvite->removeLastItem();
    m_pListInvite->requestDoLayout();
}

// Ties the wait on the list widget to the message id of the league list reply, so it is called
// after each request that brings such a reply.
void LeagueJoinSearchUI::waitForList()
{
    if (m_pList)
        CLoadingManager::singleton()->addListener(m_pList, CMSG_RESP_LEAGUE_INFO_LIST::kId);
}

// The leagues already listed stay on screen until the reply comes, since m_reset makes
// onSyncLeagueInfo clear them. The search text goes out here alone, and the later page requests
// carry just a page number and the newcomer flag. The first reply counts as page 0.
void LeagueJoinSearchUI::doSearch(const std::string& text)
{
    if (m_inFlight)
        return;
    m_reset = true;
    m_inFlight = true;
    m_lastPage = false;
    m_page = 0;
    CMSG_QUERY_LEAGUE query;
    query.text = text;
    query.language = static_cast<uint8_t>(CSystemEnvironment::singleton()->getCurLanguage());
    query.newcomer = m_newcomer;
    sendMessage(query);
    waitForList();
}

// Fills a row when the table needs it, and also drives the paging: building one of the last two
// rows asks for the next page.
void LeagueJoinSearchUI::fillRow(LeagueInfoCell& cell, int index)
{
    cell.setInterceptScrollView(m_table);
    cell.setCellClickedCallback([this, &cell] {
        // The row shows whichever league its cell holds at the moment of the tap.
        if (auto* holder = dynamic_cast<TableViewCell*>(cell.getParent()); holder && m_table) {
            // Checked against the present size because a newer search may have left m_leagues
            // shorter than it was when the row was filled.
            const int at = holder->getIndex();
            if (at >= 0 && static_cast<size_t>(at) < m_leagues.size())
                LeagueInfoUI::showUI(false, {.league = m_leagues[static_cast<size_t>(at)]});
        }
    });
    cell.initData(m_leagues[static_cast<size_t>(index)]);

    const size_t count = m_leagues.size();
    // With 20 leagues held, row 18 is the first to ask, as 18 + 2 >= 20. The 2 is added to the
    // index and not taken from the unsigned count, which could wrap below zero. m_inFlight is set
    // at once, so row 19 does not ask for the same page again.
    if (!m_lastPage && !m_inFlight && count >= 2 && static_cast<size_t>(index) + 2 >= count) {
        m_inFlight = true;
        CMSG_QUERY_LEAGUE_PAGE page;
        // Raised before use: doSearch leaves m_page at 0, so the first further request asks for
        // page 1.
        page.page = ++m_page;
        page.newcomer = m_newcomer;
        sendMessage(page);
        waitForList();
    }
}

// Takes both the first page of a search and the later ones. A reply that comes while no request is
// pending is dropped, as it could belong to no known place in the list.
void LeagueJoinSearchUI::onSyncLeagueInfo(const CMSG_RESP_LEAGUE_INFO_LIST& message)
{
    if (!m_inFlight) {
        engine::log("league search: dropped a page of %zu leagues that was not asked for", message.leagues.size());
        return;
    }
    // After a reset the old leagues go, so the whole limit is free. Otherwise, with 990 held and
    // 20 received, room is 10, ten are kept and the list stops at 1,000. The inner min keeps the
    // unsigned subtraction from wrapping.
    const size_t room = m_reset ? kMostLeagues : kMostLeagues - std::min(kMostLeagues, m_leagues.size());
    const size_t kept = std::min(room, message.leagues.size());
    if (kept < message.leagues.size())
        engine::log("league search: kept %zu of a page of %zu leagues, the most the list holds", kept,
                    message.leagues.size());
    std::vector<SLeagueInfo> received;
    received.reserve(kept);
    for (size_t i = 0; i < kept; ++i) {
        SLeagueInfo league = message.leagues[i].info;
        // conditions runs parallel to leagues by position and may be shorter. A league without an
        // entry there keeps the limit and closed flag from its own info.
        if (i < message.conditions.size()) {
            league.minBattlePower = message.conditions[i].minBattlePower;
            league.closed = message.conditions[i].closed;
        }
        received.push_back(std::move(league));
    }
    const bool reset = m_reset;
    if (reset)
        m_leagues.clear();
    m_leagues.insert(m_leagues.end(), received.begin(), received.end());
    // New pages are added at the end, so rows already shown keep their indices and an in-place
    // reload will do. A new search changes what every index means and needs the full one.
    if (m_table) {
        if (reset)
            m_table->reloadData();
        else
            m_table->reloadDataInPlace();
    }
    safeVisible(m_pTextNoLeague, m_leagues.empty());
    // Cleared after the reload, so a row filled during it cannot request another page before
    // m_lastPage has been updated from this reply.
    m_inFlight = false;
    m_reset = false;
    // A full list asks for no further page.
    m_lastPage = message.lastPage != 0 || m_leagues.size() >= kMostLeagues;
    // Answered last, when m_leagues and the table already hold the rows that the callback's widget
    // is taken from.
    if (m_pendingWidget)
        answerWidgetRequest();
}

// The player now belongs to a league, so the dialog closes either way. The success tip appears
// just when the player leads it, which tells a league they created from one that admitted them.
void LeagueJoinSearchUI::onNotifyLeagueInfo(const CMSG_NOTIFY_OWNER_LEAGUE_INFO& message)
{
    if (message.league.leaderId == static_cast<uint64_t>(GetMainPlayer()->getJovID()))
        CSystemTip::showTid("guild_create_success", message.league.name);
    close();
}

// Gives back the create button that onCreateBtnClicked disabled, whichever league error has come,
// so that the player can try again.
void LeagueJoinSearchUI::onError(const CMSG_LEAGUE_ERROR&)
{
    SetButtonGray(m_pBtnCreate, false);
    safeEnableButton(m_pBtnCreate, true);
}

// Checks the town hall level, the price, the name and the declaration in that order, and stops at
// the first that fails with its own message. Nothing is sent until all four pass.
void LeagueJoinSearchUI::onCreateBtnClicked()
{
    const LeagueConfigManager& rules = *LeagueConfigManager::singleton();
    if (CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall) < rules.createLevel) {
        showConfirmBox("guild_create_too_low_level", "item_pop_btn_01");
        return;
    }
    if (!canPay(rules.createCost)) {
        // The action to follow is empty, so the league is not created from here: the player has to
        // press the button again once the price can be paid.
        askToSpendGold(kCreateShort, {.gold = rules.createCost.second}, [] {});
        return;
    }
    // The name is normalised before it is checked, and the normalised form is what gets sent, so
    // the check applies to exactly the name the server receives.
    const std::string name = normaliseNewLeagueName(m_pTextField_One ? m_pTextField_One->getString() : "");
    if (!isValidNewLeagueName(name)) {
        CSystemTip::showTid("guild_create_failure");
        return;
    }
    const std::string declaration = m_pTextField_Two ? m_pTextField_Two->getString() : "";
    if (utf8Length(declaration) > kMaxDeclarationLength) {
        CSystemTip::showTid("msg_guildinfo_declaration_fail");
        return;
    }
    CMSG_CREATE_LEAGUE create;
    create.name = name;
    create.declaration = declaration;
    sendMessage(create);
    // Blocks a second creation while the first is undecided. onError enables the button again, and
    // on success onNotifyLeagueInfo closes the dialog.
    safeEnableButton(m_pBtnCreate, false);
    SetButtonGray(m_pBtnCreate, true);
}

// Returns true when the request was dealt with at once, and false when it waits in m_pendingWidget
// for the next page. One request is held at a time, so a newer one replaces an older one still
// waiting. Other names go to the base class.
bool LeagueJoinSearchUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    if (name != "_leaguecell")
        return IUniqueDialog::getWidgetAsync(name, callback);
    m_pendingWidget = callback;
    if (m_leagues.empty())
        return false;
    answerWidgetRequest();
    return true;
}

void LeagueJoinSearchUI::answerWidgetRequest()
{
    // The stored callback is taken out before it is called, so it runs at most once and may itself
    // make a new request.
    const WidgetCallback callback = std::exchange(m_pendingWidget, nullptr);
    if (!callback || m_leagues.empty() || !m_table)
        return;
    // Stays 0 when no league has autoEnter set, which makes the first league the fallback. If the
    // third league is the first with it, index becomes 2.
    size_t index = 0;
    for (size_t i = 0; i < m_leagues.size(); ++i) {
        if (m_leagues[i].autoEnter) {
            index = i;
            break;
        }
    }
    // The player may have scrolled the list away from the row, before the guide came or while it pointed at it.
    m_table->bringRowIntoSight(static_cast<int>(index));
    // Looked up after the scroll, as the cell may not exist while its row is out of sight. If
    // there is still no cell, the callback gets null and has to cope with it.
    Widget* widget = nullptr;
    if (auto* cell = m_table->itemAt<LeagueInfoCell>(static_cast<int>(index)))
        widget = cell->findWidget("m_pLayer");
    callback(widget);
}
