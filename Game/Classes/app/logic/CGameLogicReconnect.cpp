#include "app/logic/CGameLogic.h"

#include "app/logic/LoginProgress.h"
#include "app/windows/CLoadingManager.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/login.h"

#include <utility>

namespace {

constexpr int kMaxAttempts = 12;
constexpr int kAttemptGapMs = 1500;
constexpr unsigned kConnectTimeOutMs = 1000;
/// How long a server that took the connection has to answer the request before the attempt counts as failed.
constexpr int kAnswerTimeOutMs = 5000;
/// The server sends no message of this id: the reconnect ends the wait itself.
constexpr uint16_t kReconnectWait = CMSG_QUICK_LOGIN_REQUEST::kId;

} // namespace

bool CGameLogic::isQuickLogin() const
{
    return CLoadingManager::singleton()->isGlobalMsgType(kReconnectWait);
}

void CGameLogic::quickLogin(int attempt)
{
    if (m_blockedByBox)
        return;
    if (!isGameState()) {
        errorReconnetConfirm("login_error_tip_3");
        LoginProgress::stopTimeOut();
    } else if (m_gameServer.host.empty()) {
        errorReconnetConfirm("login_error_tip_4");
    } else if (attempt > 0) {
        attemptQuickLogin(attempt);
    } else if (!m_nextReconnect) {
        // One chain at a time: a second one would tear down the connection that the first has made.
        scheduleQuickLogin(1);
        CLoadingManager::singleton()->setGlobalLoading(kReconnectWait);
        notifyListeners(&IGameLogicListener::onQuickLogin);
    }
}

void CGameLogic::scheduleQuickLogin(int attempt)
{
    m_nextReconnect = DelayCaller::callOnce([this](int next) { quickLogin(next); }, kAttemptGapMs, attempt);
}

void CGameLogic::attemptQuickLogin(int attempt)
{
    m_reconnectAnswerDue = false;
    const bool connected =
        connetSrv(m_gameServer.host.c_str(), m_gameServer.port, m_gameServer.domain.c_str(), kConnectTimeOutMs);
    if (!connected)
        return failQuickLogin(attempt);

    // A server that takes the connection may still be unable to answer (stopped, or hung): the connection is back
    // only when it answers with the player's state. Until then the wait stays up, and nothing else is sent.
    CMSG_QUICK_LOGIN_REQUEST request;
    request.accountId = GetMainPlayer()->getJovID();
    request.reconnectToken = GetMainPlayer()->getReConnectToken();
    request.gameId = CUrlConfig::singleton()->getGameInfo().gameId;
    sendMessage(request);
    m_reconnectAnswerDue = true;
    m_nextReconnect = DelayCaller::callOnce(
        [this](int unanswered) {
            m_reconnectAnswerDue = false;
            failQuickLogin(unanswered);
        },
        kAnswerTimeOutMs, attempt);
}

void CGameLogic::failQuickLogin(int attempt)
{
    if (attempt < kMaxAttempts)
        return scheduleQuickLogin(attempt + 1);
    CLoadingManager::singleton()->onMsg(kReconnectWait);
    errorReconnetConfirm("login_error_tip_5");
}

void CGameLogic::onReconnectAnswered()
{
    if (!std::exchange(m_reconnectAnswerDue, false))
        return;
    m_nextReconnect = DelayCallerPtr();
    // The server has sent the player's state: what closes with the wait may send requests of its own now.
    CLoadingManager::singleton()->onMsg(kReconnectWait);
}

void CGameLogic::onQuickLogin(const CMSG_QUICK_LOGIN_RETURN&)
{
    if (std::exchange(m_reconnectAnswerDue, false)) {
        m_nextReconnect = DelayCallerPtr();
        CLoadingManager::singleton()->onMsg(kReconnectWait);
    }
    errorReconnetConfirm("login_error_tip_9");
}
