#include "UI/chat/CLeagueBoard.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/league/LeagueMainUI.h"
#include "UI/league/LeagueScrollMsgUI.h"
#include "app/logic/CGameLogic.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/IdTables.h"
#include "base/SSTimer.h"
#include "base/ServerStores.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManagerParts.h"
#include "net/KeptTexts.h"
#include "net/MessageSubject.h"
#include "net/messages/chat.h"
#include "net/messages/leagueLatest.h"

namespace {

constexpr uint64_t kBoardRequestGapSeconds = 10;

/// The kinds of the league's event log that it has words for: those of any other kind are dropped as they arrive.
const IdTables::Registration leagueEventKinds({
    .kind = IdKind::LeagueEvent,
    .name = "the league event log's kinds",
    .holds =
        [](int id) {
            LeagueLatestInfo entry;
            entry.type = static_cast<LeagueLatestType>(id);
            return id >= 0 && entry.hasKnownKind();
        },
});

uint64_t nowSeconds()
{
    return static_cast<uint64_t>(SSTimer::getTimeCountSEC());
}

bool isQuickLogin()
{
    return CGameLogic::singleton()->isQuickLogin();
}

void requestScroll(uint64_t referenceId, CMSG_LEAGUE_LATEST_REQUEST::Mode mode)
{
    CMSG_LEAGUE_LATEST_REQUEST request;
    request.referenceId = referenceId;
    request.mode = mode;
    MessageSubject::singleton()->sendMessage(request);
}

} // namespace

void ChatManager::requestLeagueBoardAll(uint64_t leagueId)
{
    m_board.clear();
    requestLeagueBoardByType(leagueId, 0, LeagueDataRequestType::All);
}

void ChatManager::requestLeaugeBoardNew(uint64_t leagueId)
{
    // The board keeps a cool-down of its own: the league home asks for the event log every few seconds, and a shared
    // one would hold the board's requests back for as long as the home stays open beneath it.
    const uint64_t now = nowSeconds();
    if (m_lastBoardNewTime && now - *m_lastBoardNewTime < kBoardRequestGapSeconds)
        return;
    m_lastBoardNewTime = now;
    requestLeagueBoardByType(leagueId, m_board.empty() ? 0 : m_board.rbegin()->first, LeagueDataRequestType::Newer);
}

void ChatManager::requestLeagueBoardOld(uint64_t leagueId)
{
    requestLeagueBoardByType(leagueId, m_board.empty() ? 0 : m_board.begin()->first, LeagueDataRequestType::Older);
}

void ChatManager::requestLeagueBoardByType(uint64_t leagueId, uint64_t refId, LeagueDataRequestType mode)
{
    const uint64_t now = nowSeconds();
    if (!m_lastBoardRequestTime)
        m_lastBoardRequestTime = now;
    // Requests in the same second pass, so that a page and its neighbour can be asked for together.
    const uint64_t gap = now - *m_lastBoardRequestTime;
    if (mode != LeagueDataRequestType::All && gap >= 1 && gap <= kBoardRequestGapSeconds)
        return;
    if (isQuickLogin())
        return;
    m_lastBoardRequestTime = now;
    CMSG_LEAGUE_BOARD_REQUEST request;
    request.leagueId = leagueId;
    request.referenceId = refId;
    request.mode = mode;
    MessageSubject::singleton()->sendMessage(request);
}

bool ChatManager::sendLeagueBoard(uint64_t leagueId, const std::string& text)
{
    if (refuseInCoolDown())
        return false;
    CMSG_LEAGUE_BOARD_LEAVE_WORD post;
    post.sendKey = static_cast<uint32_t>(m_nextSendKey);
    post.leagueId = leagueId;
    post.content = text;
    post.language = static_cast<int32_t>(CSystemEnvironment::singleton()->getCurLanguage());
    setCoolDownTime();
    MessageSubject::singleton()->sendMessage(post);
    addToCatchInfo(ChatChannel::LeagueBoard, text, 0, {});
    return true;
}

void ChatManager::onSynLeagueBorad(const CMSG_LEAGUE_BOARD_RETURN& reply)
{
    const bool boardShown = CLeagueBoard::_getDialog() != nullptr;
    for (auto post = reply.posts.rbegin(); post != reply.posts.rend(); ++post) {
        if (isPlayerInBlock(post->un64SenderId) || !boardShown)
            continue;
        keepBoardPost(*post);
    }
    if (!reply.posts.empty() && boardShown)
        m_notices.boardPostsArrived.notify();
}

void ChatManager::keepBoardPost(const ChatHistory& post)
{
    // The board keeps the newest posts, their texts as a row shows them, however many pages the server sends: its
    // dialog makes a row of each.
    cutTexts(m_board[post.un64Id] = post);
    while (m_board.size() > kMostBoardPosts) {
        removeTranslate(m_board.begin()->second);
        m_board.erase(m_board.begin());
    }
}

void ChatManager::onSynLeagueBoradReturn(const CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN& reply)
{
    delToCatchInfo(reply.sendKey, reply.sendTime, reply.messageId);
}

void ChatManager::removeLeagueBoard(uint64_t playerId)
{
    for (auto post = m_board.begin(); post != m_board.end();) {
        if (post->second.un64SenderId == playerId) {
            removeTranslate(post->second);
            post = m_board.erase(post);
        } else {
            ++post;
        }
    }
    m_notices.boardPostsRemoved.notify();
}

void ChatManager::requestLeagueScrollNew()
{
    if (isInRequesetTimeCoolDownTime() || isQuickLogin())
        return;
    setRequestCoolDownTime();
    const EventLog& log = m_eventLogs->main;
    if (log.empty())
        requestScroll(0, CMSG_LEAGUE_LATEST_REQUEST::Mode::All);
    else
        requestScroll(log.rbegin()->first, CMSG_LEAGUE_LATEST_REQUEST::Mode::Newer);
}

void ChatManager::requestLeagueScrollOld()
{
    if (isQuickLogin() || m_eventLogs->main.empty())
        return;
    requestScroll(m_eventLogs->main.begin()->first, CMSG_LEAGUE_LATEST_REQUEST::Mode::Older);
}

void ChatManager::requestLeagueScrollAll()
{
    if (!isQuickLogin())
        requestScroll(0, CMSG_LEAGUE_LATEST_REQUEST::Mode::All);
}

void ChatManager::clearLeagueScrollData()
{
    LeagueScrollMsgUI::closeUI(false);
    m_eventLogs->main.clear();
    m_eventLogs->quests.clear();
}

void ChatManager::onSynLeagueScroll(const CMSG_LEAGUE_LATEST_RETURN& reply)
{
    if (reply.entries.empty())
        return;
    // A kind that the log has no words for is dropped as it arrives, so that it takes no room from those it has.
    for (const LeagueLatestInfo& entry : reply.entries) {
        if (entry.hasKnownKind())
            (entry.isQuestHistory() ? m_eventLogs->quests : m_eventLogs->main)[entry.id] = entry;
    }
    // Of each the newest are kept, as the server keeps them.
    keepTheLast(m_eventLogs->main, kMostLeagueEvents);
    keepTheLast(m_eventLogs->quests, kMostLeagueEvents);
    m_notices.eventLogArrived.notify();
    if (LeagueMainUI* const home = LeagueMainUI::_getDialog())
        home->updateLeagueScroll();
}
