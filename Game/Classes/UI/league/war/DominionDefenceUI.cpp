/*
 * Shows the garrison of one territory and lets the player station heroes there, recall their own
 * or dismiss those of others. initData stores the territory and sends three queries; the answers
 * come back separately through the message handlers, which drop those for another territory.
 * refreshData rebuilds the table and picks the buttons, while onSyncSimpleData supplies the hero
 * limit, so the two share the hero counter and must work in either order. A changed garrison
 * version or a changed permission leads to a new query instead of an edit of the rows in place.
 */
#include "UI/league/war/DominionDefenceUI.h"

#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/garrison/DominionDefendBackUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/war/LeagueDominionInfoCell.h"
#include "UI/march/HeroExpeditionUI.h"
#include "app/frame/CContinualRunner.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/garrison.h"

namespace {

/// Sends a question about one territory.
template <class Query>
void askAbout(uint32_t dominionId)
{
    Query query;
    query.dominionId = dominionId;
    sendMessage(query);
}

uint64_t selfId()
{
    // Returns 0 while there is no main player, so callers can compare ids without a null check.
    const PlayerUser* player = GetMainPlayer();
    return player ? static_cast<uint64_t>(player->getJovID()) : 0;
}

} // namespace

DominionDefenceUI::DominionDefenceUI()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &DominionDefenceUI::onSyncSimpleData);
    hub->registerListener(this, &DominionDefenceUI::refreshData);
    hub->registerListener(this, &DominionDefenceUI::onVersion);
    hub->registerListener(this, &DominionDefenceUI::onSyncDetail);
    // The callback captures this, so the destructor has to take the dialog off this manager as
    // well as off the message hub.
    LeagueDataManager::singleton()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData&) {
            onLeagueEvent(static_cast<int>(event));
        });
}

DominionDefenceUI::~DominionDefenceUI()
{
    MessageSubject::singleton()->unregisterListener(this);
    LeagueDataManager::singleton()->unregisterListener(this);
}

bool DominionDefenceUI::hasGarrisonPermission(uint32_t dominionId)
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    // The rank power covers every territory. Without it, a member qualifies just for the territory
    // named in their own league record, and a player without a record does not qualify.
    if (LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::DismissGarrison, league.getSelfRank()))
        return true;
    const SLeagueMemberSynInfo* self = league.getMember(selfId());
    return self && self->dominionId == dominionId;
}

std::vector<DominionDefenceUI::PlayerInfo>
DominionDefenceUI::garrisonRows(const CMSG_SYNC_DOMINION_DEFEND_INFO& message, uint64_t self)
{
    // Two lists put the player's own marches first and keep the message's order within each group:
    // A, self, B, self becomes self, self, A, B. refreshData relies on this when it looks at the
    // first row alone.
    std::vector<PlayerInfo> own;
    std::vector<PlayerInfo> others;
    for (size_t i = 0; i < message.players.size(); ++i) {
        const SLeagueBattlePlayerInfoEx& entry = message.players[i];
        PlayerInfo row;
        // Copies the part that both types share; the fields outside that base are set one by one
        // below.
        static_cast<SLeagueBattlePlayerInfo&>(row) = entry;
        row.queueId = entry.queueId;
        row.arrivalTime = entry.arrivalTime;
        // Start times travel in a separate list matched by index. If it is shorter than the player
        // list, the remaining rows get 0.
        row.startTime = i < message.startTimes.size() ? message.startTimes[i] : 0;
        (entry.playerId == self ? own : others).push_back(std::move(row));
    }
    own.insert(own.end(), std::make_move_iterator(others.begin()), std::make_move_iterator(others.end()));
    return own;
}

void DominionDefenceUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextTitle", "m_pTextGarrison", "m_pTextHeroes"})
        fillText(find.get<engine::Text>(label));
    find(m_pNodeInfo, "m_pNodeInfo");
    find(m_pPanelMarchInfo, "m_pPanelMarchInfo");
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pButtonDefheroinfo, "m_pButtonDefheroinfo");
    find(m_pButton_1, "m_pButton_1");
    find(m_pButton_2, "m_pButton_2");
    find(m_pTextMarchPlayerNum, "m_pTextMarchPlayerNum");
    find(m_pTextMrachLeaderName, "m_pTextMrachLeaderName");
    find(m_pTextMarchNum, "m_pTextMarchNum");
    onClick("m_pButtonDefheroinfo", [this] { onBtnDefender(); });
    onClick("m_pButton_1", [this] { onBtnDefender(); });
    onClick("m_pButton_2", [this] { onBtnCancel(); });
    if (m_pListViewAll) {
        // The table is created at the list view's size and takes this dialog as its source, so the
        // list view must have been found before this point.
        auto* table = engine::create<engine::TableView>(m_pListViewAll->getContentSize(), this);
        m_pListViewAll->addChild(table);
        setHostTableView(table);
    }
}

void DominionDefenceUI::initControls()
{
    if (m_pNodeInfo) {
        m_summary = LeagueDominionInfoCell::create();
        m_summary->setNextButtonVisible(false);
        m_pNodeInfo->addChild(m_summary);
    }
    // All three buttons wait for refreshData, which is the first to know whether the player has
    // heroes stationed here.
    safeVisible(m_pButtonDefheroinfo, false);
    safeVisible(m_pButton_1, false);
    safeVisible(m_pButton_2, false);
    setDeleteCallback([this](engine::Widget*, LeagueWarRallyPlayerCell* cell) { removeMarch(cell); });
}

void DominionDefenceUI::initData(const ShowData& data)
{
    // Must be set before the queries: askForGarrison reads it, and the handlers compare each
    // answer with it.
    m_dominionId = data.dominionId;
    askAbout<CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO>(m_dominionId);
    askForGarrison();
    // Hides what belongs to a previous territory. The summary returns with the simple battle info,
    // the march panel with a garrison that is not empty.
    safeVisible(m_summary, false);
    safeVisible(m_pPanelMarchInfo, false);
    askAbout<CMSG_QUERY_DOMINION_DETAIL_INFO>(m_dominionId);
}

void DominionDefenceUI::askForGarrison() const
{
    askAbout<CMSG_QUERY_DOMINION_DEFEND_INFO>(m_dominionId);
}

bool DominionDefenceUI::isDeletable(PlayerInfo& row, unsigned)
{
    // The player's own marches are excluded here because they are recalled through onBtnCancel.
    // For the others the permission last stored by refreshData or onLeagueEvent decides.
    return row.playerId != selfId() && mayRemoveOthers();
}

void DominionDefenceUI::showHeroCount()
{
    fillText(m_pTextMarchNum, m_heroCount, m_heroLimit);
}

void DominionDefenceUI::onSyncSimpleData(const CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO& message)
{
    // A late answer about another territory is not this garrison's.
    if (static_cast<uint32_t>(message.dominionId) != m_dominionId)
        return;
    // A fresh record carries just what this answer knows. Free places are derived from the config:
    // 10 places with 3 occupied leave 7.
    SDominionInfoBase record;
    record.dominionId = m_dominionId;
    record.freePlaces = static_cast<int16_t>(
        CDominionPlaceConfig::singleton()->getPlaceNum(static_cast<int>(m_dominionId)) - message.occupiedPlaces);
    record.garrisonLimit = message.heroLimit;
    record.garrisonCount = message.heroCount;
    if (m_summary) {
        m_summary->initDefendInfo(record, false);
        m_summary->setVisible(true);
    }
    m_heroCount = message.heroCount;
    // This is where the hero limit comes from. If the garrison arrived earlier, its counter was
    // held back and appears now.
    m_heroLimit = message.heroLimit;
    showHeroCount();
    safeVisible(m_pTextMarchNum, true);
}

void DominionDefenceUI::onSyncDetail(const CMSG_SYNC_DOMINION_DETAIL_INFO& message)
{
    // The reserve arrives in an answer of its own and updates that one number in the summary.
    if (message.dominionId == m_dominionId && m_summary)
        m_summary->updateReservedNum(static_cast<int>(message.reserveTroops));
}

void DominionDefenceUI::refreshData(const CMSG_SYNC_DOMINION_DEFEND_INFO& message)
{
    if (message.dominionId != m_dominionId)
        return;
    // The name is taken from the message's first entry, before garrisonRows moves the player's own
    // marches to the front. An empty garrison leaves the label as it was, but the panel around it
    // is hidden below.
    if (!message.players.empty())
        setString(m_pTextMrachLeaderName, message.players.front().name);
    fillText(m_pTextMarchPlayerNum, message.players.size());
    // Remembers which garrison and version the table shows; onVersion compares against both, and
    // removeMarch uses the id.
    m_garrisonDominionId = message.dominionId;
    m_garrisonVersion = message.version;
    // Stored before the table reloads, so that isDeletable answers with the permission that goes
    // with these rows.
    const bool permitted = hasGarrisonPermission(m_garrisonDominionId);
    setOwner(permitted);
    setMayRemoveOthers(permitted);

    const uint64_t self = selfId();
    const std::vector<PlayerInfo> rows = garrisonRows(message, self);
    // Heroes are counted from the rows themselves: marches of 3 and 2 heroes give 5, which
    // replaces the count from the simple battle info.
    int heroes = 0;
    for (const PlayerInfo& row : rows)
        heroes += static_cast<int>(row.heroes.size());
    m_heroCount = static_cast<uint16_t>(heroes);
    initList(rows);
    // One look at the front is enough, since garrisonRows puts own marches first. A stationed
    // player gets the pair for reinforcing and recalling, anyone else the single button for
    // sending heroes.
    const bool stationed = !rows.empty() && rows.front().playerId == self;
    safeVisible(m_pButtonDefheroinfo, !stationed);
    safeVisible(m_pButton_1, stationed);
    safeVisible(m_pButton_2, stationed);
    // A limit of 0 means that no usable limit has arrived yet, so the counter stays hidden until
    // onSyncSimpleData brings one.
    if (m_heroLimit != 0)
        showHeroCount();
    safeVisible(m_pTextMarchNum, m_heroLimit != 0);
    reloadTableView();
    safeVisible(m_pPanelMarchInfo, !rows.empty());
}

void DominionDefenceUI::onVersion(const CMSG_SYNC_DOMINION_DEFEND_VERSION& message)
{
    // The notice carries no rows, so a differing version triggers a new query. Once refreshData
    // has stored the new version, a repeated notice does nothing.
    if (message.dominionId == m_garrisonDominionId && message.version != m_garrisonVersion)
        askForGarrison();
}

void DominionDefenceUI::onLeagueEvent(int event)
{
    using Event = LeagueDataManager::eEvent;
    if (event == static_cast<int>(Event::Left)) {
        // Closing is queued instead of done here, because the league manager is still in the
        // middle of calling its listeners and the destructor unregisters from it.
        CContinualRunner::singleton()->PostUserEvent(guarded([] { closeUI(false); }), eEventPriority::Normal);
    } else if (event == static_cast<int>(Event::MembersChanged)) {
        const bool permitted = hasGarrisonPermission(m_garrisonDominionId);
        // Member changes are frequent and mostly concern others, so the queries go out again just
        // when this player's permission has flipped.
        if (permitted == mayRemoveOthers())
            return;
        setOwner(permitted);
        setMayRemoveOthers(permitted);
        askAbout<CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO>(m_dominionId);
        askForGarrison();
    }
}

void DominionDefenceUI::focusOn(uint32_t dominionId)
{
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(dominionId));
    const PlayerUser* player = GetMainPlayer();
    RurerevMap* map = RurerevMap::getInstance();
    // The map moves only if the territory's config row, the player and the map all exist;
    // otherwise the call has no effect.
    if (row && player && map)
        map->focusFromUI(player->getServerId(), static_cast<float>(row->x), static_cast<float>(row->y), false);
}

void DominionDefenceUI::onBtnDefender()
{
    // Past this check the room left is at least 1, which the heroLimit handed to the dispatch
    // dialog below depends on.
    if (m_heroCount >= m_heroLimit) {
        CSystemTip::showTid("hero_full_tips");
        return;
    }
    // Without the territory's place on the map there is no march to plan.
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(m_dominionId));
    if (!row)
        return;
    const engine::Vec2 castle = RurerevMap::getSelfPos();
    const float distance = castle.distance({static_cast<float>(row->x), static_cast<float>(row->y)});
    // The callback runs after this dialog has been closed, so it captures a copy of the id and not
    // this.
    const uint32_t dominionId = m_dominionId;
    // The dispatch dialog receives the room left, not the full limit: with 7 of 10 heroes
    // stationed the player may pick 3. The request is sent from the callback, once the heroes are
    // chosen.
    const HeroExpeditionUI::ShowData march{.dispatch =
                                               [dominionId](const std::vector<int>& heroIds) {
                                                   CMSG_START_DEFEND station;
                                                   station.marchType = EMarchType::StationInDominion;
                                                   station.targetId = dominionId;
                                                   station.heroIds.assign(heroIds.begin(), heroIds.end());
                                                   sendMessage(station);
                                                   focusOn(dominionId);
                                               },
                                           .marchKind = kGarrisonMarch,
                                           .distance = distance,
                                           .resourceKind = 0,
                                           .heroLimit = m_heroLimit - m_heroCount};
    // The dispatch dialog keeps the callback whole: no address of it travels in a stream.
    HeroExpeditionUI::showUI(false, march);
    closeUI(false);
}

void DominionDefenceUI::onBtnCancel()
{
    const uint64_t self = selfId();
    std::vector<uint16_t> own;
    // A player can have several marches here, and each is recalled by its own queue id.
    for (const PlayerInfo& row : getRows()) {
        if (row.playerId == self)
            own.push_back(row.queueId);
    }
    if (own.empty())
        return;
    // A single march leaves nothing to choose, so it is recalled at once and the dialog closes.
    // With two or more, DominionDefendBackUI opens with the rows and this dialog stays open.
    if (own.size() == 1) {
        CMSG_BACK_DEFEND recall;
        recall.queueIds = own;
        sendMessage(recall);
        focusOn(m_dominionId);
        closeUI(false);
        return;
    }
    DominionDefendBackUI::showUI(false, {.dominionId = m_dominionId, .rows = getRows(), .playerId = self});
}

void DominionDefenceUI::removeMarch(LeagueWarRallyPlayerCell* cell)
{
    // Checked again at the click, since rank or assignment may have changed after the row was
    // drawn.
    if (!hasGarrisonPermission(m_garrisonDominionId)) {
        CSystemTip::showTid("remove_queue_permissions");
        return;
    }
    // The cell's index has to lie within the current rows, which a newer garrison may have
    // shortened.
    if (!cell || cell->getIdx() >= getRows().size())
        return;
    // A copy, because refreshData can replace the rows while the confirmation is open; the answer
    // then still concerns the march that was clicked.
    const PlayerInfo row = getRows()[cell->getIdx()];
    if (row.playerId == selfId())
        return;
    TextInfo content = TextConfigManager::singleton()->getConfig("remove_queue_explain");
    content.text = tableText("remove_queue_explain", row.name);
    ConfirmParam param;
    param.content = &content;
    param.buttonText = &TextConfigManager::singleton()->getConfig("mesbox_use_gold_check_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, guarded([this, row](eMessageBoxEvent answer) {
                                                 if (answer != eMessageBoxEvent::Confirm)
                                                     return;
                                                 CMSG_KICK_DOMINION_DEFEND_HERO kick;
                                                 kick.dominionId = m_garrisonDominionId;
                                                 kick.playerId = row.playerId;
                                                 // The queue id goes along with the player id to
                                                 // single out one march of a player who has several.
                                                 kick.queueId = row.queueId;
                                                 sendMessage(kick);
                                                 CSystemTip::showTid("remove_queue_complete", row.name);
                                                 // The row is not taken out locally; the answer to
                                                 // this query rebuilds the table, the counter and the
                                                 // buttons together in refreshData.
                                                 askForGarrison();
                                             }));
}
