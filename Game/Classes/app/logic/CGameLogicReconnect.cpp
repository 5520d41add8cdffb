#include "app/logic/CGameLogic.h"

#include "app/logic/LoginProgress.h"
#include "app/windows/CLoadingManager.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/login.h"

namespace {

constexpr int kMaxAttempts = 12;
constexpr int kAttemptGapMs = 1500;
constexpr unsigned kConnectTimeOutMs = 1000;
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
    const bool connected =
        connetSrv(m_gameServer.host.c_str(), m_gameServer.port, m_gameServer.domain.c_str(), kConnectTimeOutMs);
    if (!connected && attempt < kMaxAttempts)
        return scheduleQuickLogin(attempt + 1);

    // The request goes first: a dialog that closes with the wait may send requests of its own.
    if (connected) {
        CMSG_QUICK_LOGIN_REQUEST request;
        request.accountId = GetMainPlayer()->getJovID();
        request.reconnectToken = GetMainPlayer()->getReConnectToken();
        request.gameId = CUrlConfig::singleton()->getGameInfo().gameId;
        sendMessage(request);
    }
    CLoadingManager::singleton()->onMsg(kReconnectWait);
    if (!connected)
        errorReconnetConfirm("login_error_tip_5");
}

void CGameLogic::onQuickLogin(const CMSG_QUICK_LOGIN_RETURN&)
{
    errorReconnetConfirm("login_error_tip_9");
}
