/*
 * Keeps the list of reinforcing players in step with the server and lets the player send them
 * back. Showing the dialog sends a query; the answer arrives in refreshInfo, which stores its
 * version and fills the texts and rows. A version message that differs from the stored one asks
 * again. Both ways of sending back go through a confirm box, send a kick request per march and
 * then query once more, so the rows change with the server's answer and not on the tap.
 */
#include "UI/league/war/LeagueReinforcementsUI.h"

#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/MessageBoxParams.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/windows/CLoadingManager.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/leagueBattle.h"

namespace {

uint64_t ownId()
{
    return static_cast<uint64_t>(GetMainPlayer()->getJovID());
}

void kick(uint64_t playerId, uint16_t queueId)
{
    CMSG_KICK_DEFEND_HERO request;
    request.playerId = playerId;
    request.queueId = queueId;
    sendMessage(request);
}

/// Asks before sending back; `confirmed` runs on the confirm only.
void askToSendBack(const SSString& question, std::function<void()> confirmed)
{
    // The parameters hold a pointer to the text, so it is static and outlives this call; a new
    // question overwrites it.
    static TextInfo content;
    content = TextConfigManager::singleton()->getConfig("leave_team_confirm_text");
    content.text = question;
    ConfirmParam param;
    param.reset();
    param.content = &content;
    param.buttonText = &TextConfigManager::singleton()->getConfig("mesbox_use_gold_check_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, [confirmed = std::move(confirmed)](const eMessageBoxEvent& event) {
        if (event == eMessageBoxEvent::Confirm)
            confirmed();
    });
}

} // namespace

void LeagueReinforcementsUI::query()
{
    CMSG_QUERY_DEFEND_HERO_INFO request;
    request.playerId = ownId();
    sendMessage(request);
}

void LeagueReinforcementsUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pTextJoinPlayerNum, "m_pTextJoinPlayerNum");
    find(m_pTextNoarmy, "m_pTextNoarmy");
    onClick("m_pButtonDefout", [this] { kickAllDefender(); });
    if (m_pListViewAll) {
        auto* table = new engine::TableView(m_pListViewAll->getContentSize(), this);
        engine::ReleasePool::add(table);
        table->setDirection(engine::ScrollDirection::Vertical);
        m_pListViewAll->addChild(table);
        setHostTableView(table);
    }
}

void LeagueReinforcementsUI::initControls()
{
    safeVisible(m_pTextJoinPlayerNum, false);
    safeVisible(m_pTextNoarmy, false);
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueReinforcementsUI::refreshInfo);
    // Version 0 stands for no list yet. With 7 stored, a message of 7 does nothing and one of 8
    // asks for the list.
    hub->registerListener<CMSG_SYNC_DEFEND_VERSION>(this, [this](const CMSG_SYNC_DEFEND_VERSION& message) {
        if (m_version != 0 && m_version != message.version)
            query();
    });
    if (m_pListViewAll)
        CLoadingManager::singleton()->addListener(m_pListViewAll, CMSG_SYNC_DEFEND_HERO_INFO::kId);
    setDeleteCallback([this](engine::Widget*, LeagueWarRallyPlayerCell* cell) { sendBackOne(cell); });
    setOwner(true);
}

void LeagueReinforcementsUI::initData()
{
    query();
}

// Says yes for every row, the player's own included; sendBackOne turns that one away.
bool LeagueReinforcementsUI::isDeletable(PlayerInfo&, unsigned)
{
    return true;
}

void LeagueReinforcementsUI::refreshInfo(const CMSG_SYNC_DEFEND_HERO_INFO& message)
{
    // An answer about another player must not replace the rows of this one.
    if (message.playerId != ownId())
        return;
    m_version = message.version;
    const int heroes = message.heroCount();
    safeVisible(m_pTextJoinPlayerNum, true);
    fillText(m_pTextJoinPlayerNum, heroes, message.heroPlaces);
    safeVisible(m_pTextNoarmy, heroes == 0);
    initList(message.players);
    reloadTableView();
}

void LeagueReinforcementsUI::sendBackOne(LeagueWarRallyPlayerCell* cell)
{
    // A negative index would turn into a huge size_t and fail the range check too.
    const auto index = static_cast<size_t>(cell->getIdx());
    if (index >= getRows().size() || getRows()[index].playerId == ownId())
        return;
    // The question is answered later, when a refresh may have replaced the rows, so the handler
    // takes copies of the ids and the name instead of the row.
    const PlayerInfo& row = getRows()[index];
    const std::string name = row.name;
    askToSendBack(TextConfigManager::singleton()->getConfig("leave_team_confirm_text").filled(name),
                  [playerId = row.playerId, queueId = row.queueId, name] {
                      kick(playerId, queueId);
                      CSystemTip::showTid("remove_queue_text", name);
                      query();
                  });
}

void LeagueReinforcementsUI::kickAllDefender()
{
    // Gathered before the question: the confirm sends back the marches listed at the tap, even if
    // the rows change while the box is open.
    std::vector<std::pair<uint64_t, uint16_t>> marches;
    for (const PlayerInfo& row : getRows())
        marches.emplace_back(row.playerId, row.queueId);
    askToSendBack(TextConfigManager::singleton()->getText("leave_team_all_text"), [marches] {
        for (const auto& [playerId, queueId] : marches)
            kick(playerId, queueId);
        CSystemTip::showTid("remove_queue_all_text");
        query();
    });
}
