/*
 * Takes a login from the account id to the start of the load, each step begun by the answer to the
 * one before. connectServer obtains the account id where needed, requestLoginSrv finds a login
 * server, connectLoginSrv sends the credentials, onLoginSvr passes the address and token it
 * receives to connetGameSrv, and onGameSvr starts the load. m_awaitedReply tells which of the two
 * server replies is due, and a time-out is armed for each. Failed connections and refusals end in
 * a box that restarts the login, or in the ban box.
 */
#include "app/logic/CGameLogic.h"

#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "app/account/AuthManager.h"
#include "app/analytics/CUserCollection.h"
#include "app/host/PlatformImpl.h"
#include "app/load/CGameLoad.h"
#include "app/logic/LoginProgress.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/windows/CPopWindowManager.h"
#include "base/OperatorSettings.h"
#include "base/SSString.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"
#include "net/CNetClient.h"
#include "net/MessageSubject.h"
#include "net/messages/login.h"

#include <cstdlib>

namespace {

constexpr unsigned kConnectTimeOutMs = 12'000;
// Tries follow each other without a pause: 3 tries of 12,000 ms can hold up the caller for 36
// seconds.
constexpr int kConnectTries = 3;
constexpr float kLoginReplySeconds = 16;
constexpr float kEnterGameReplySeconds = 35;

enum class NetErrorType { ConnectFailed = 0, NoReply = 1 };

CNetClient& client()
{
    return *MessageSubject::singleton()->getNetClient();
}

void logNetError(const char* host, uint16_t port, NetErrorType type)
{
    CSystemEnvironment::singleton()->saveNetError(host, port, client().getSocketLastError(), static_cast<int>(type),
                                                  client().getSocketStepError());
}

/// A dotted address is never dialled as it is: the operator's name service stands between.
std::string nameToDial(const char* host, const char* domain)
{
    if (domain != nullptr && *domain != '\0')
        return domain;
    std::vector<int> numbers;
    SSString(host).splitTo(numbers, '.');
    // Fewer than four numbers means that the host is already a name, which is dialled unchanged. A
    // host that splits into 10, 0, 0 and 7 fills the template with these four in that order.
    if (numbers.size() < 4)
        return host;
    const SSString nameTemplate = OperatorSettings::singleton().get(OperatorSettings::kHostNameTemplate);
    return nameTemplate.format(numbers[0], numbers[1], numbers[2], numbers[3]).AsStdString();
}

void reportMilestone(ENUM_GAMELADER milestone)
{
    CUserCollection::singleton()->sendStatisticsMessage(milestone, 0);
}

std::string stepFilePath()
{
    return engine::FileSystem::instance().writableDir() + "step.tmp";
}

} // namespace

void CGameLogic::connectServer(bool direct)
{
    // Remembered so that reloadGame can start the next login in the same mode.
    m_directConnect = direct;
    // An account id of 0 counts as none, so even a direct login then has to ask the account
    // service.
    if (direct && GetMainPlayer()->getJovID() != 0)
        connectLoginSrv(nullptr, 0, nullptr);
    else
        requestJovIDByGuest();
}

void CGameLogic::requestJovIDByGuest()
{
    saveCurStep(LoginStep::kAccountRequested);
    AuthManager::singleton()->requestJOVIDByGuest([this](bool succeeded) { finishRequestJOVID(succeeded); });
}

void CGameLogic::finishRequestJOVID(bool succeeded)
{
    if (succeeded)
        requestLoginSrv();
    else
        errorReconnetConfirm("login_error_tip_11");
    LoginProgress::reach(LoginStep::kAccountAnswered);
}

void CGameLogic::requestLoginSrv()
{
    reportMilestone(ENUM_GAMELADER::ConnectingLoginServer);
    if (m_loginServers.empty())
        requestSrvInfo();
    else
        connectAnyLoginSrv();
}

void CGameLogic::connectAnyLoginSrv()
{
    // The list must not be empty, or the remainder would divide by zero. With 4 servers, a draw of
    // 10 picks index 2. The entry is copied so that the pointers passed on do not depend on the
    // list.
    const IpData server = m_loginServers[static_cast<size_t>(lrand48()) % m_loginServers.size()];
    connectLoginSrv(server.host.c_str(), server.port, server.domain.c_str());
}

void CGameLogic::connectLoginSrv(const char* host, uint16_t port, const char* domain)
{
    if (host == nullptr) {
        host = CSystemEnvironment::singleton()->getLoginSrvIP();
        port = CSystemEnvironment::singleton()->getLoginSrvPort();
    }
    if (connetSrv(host, port, domain, kConnectTimeOutMs)) {
        CMSG_LOGIN request;
        request.accountId = GetMainPlayer()->getJovID();
        request.accessKey = GetMainPlayer()->getAccessKey();
        request.platformType = static_cast<uint32_t>(PlatformImpl::getType());
        request.recommendedServerId = m_recommendedServerId;
        sendMessage(request);
        // Set only after a connection was made and the request sent. The reply is picked up by a
        // later runMsg, so it cannot arrive before this line.
        m_awaitedReply = AwaitedReply::Login;
        LoginProgress::armTimeOut(kLoginReplySeconds);
    } else {
        errorReconnetConfirm("login_error_tip_1");
    }
    LoginProgress::showTip("login_error_connect_loginserver");
    LoginProgress::reach(LoginStep::kLoginServerDialled);
}

bool CGameLogic::connetSrv(const char* host, uint16_t port, const char* domain, unsigned timeoutMs)
{
    if (host == nullptr)
        return false;
    // The old connection goes first, so nothing more is received from the server being left.
    MessageSubject::singleton()->disconnect();
    const std::string name = nameToDial(host, domain);
    client().SetHost(name.c_str(), port);
    for (int attempt = 0; attempt < kConnectTries; ++attempt) {
        if (client().Connect(static_cast<int>(timeoutMs)))
            return true;
    }
    // Written once, after the last try, and with the name that was dialled, which may differ from
    // the host passed in.
    logNetError(name.c_str(), port, NetErrorType::ConnectFailed);
    return false;
}

bool CGameLogic::takeAwaited(AwaitedReply reply, uint16_t messageId)
{
    // A mismatch leaves the wait as it is: if a login reply arrives while EnterGame is awaited, it
    // is dropped and the game server's reply can still be taken.
    if (m_awaitedReply != reply) {
        engine::log("login: dropped an unasked reply %u", unsigned{messageId});
        return false;
    }
    m_awaitedReply = AwaitedReply::None;
    return true;
}

void CGameLogic::onLoginSvr(const CMSG_LOGIN_RETURN& reply)
{
    if (!takeAwaited(AwaitedReply::Login, CMSG_LOGIN_RETURN::kId))
        return;
    reportMilestone(ENUM_GAMELADER::LoginServerAnswered);
    // Must come before connetGameSrv, which arms a time-out of its own; stopped later, that one
    // would be lost.
    LoginProgress::stopTimeOut();
    switch (reply.result) {
    case CMSG_LOGIN_RETURN::Result::Accepted:
        connetGameSrv(reply.host.c_str(), reply.port, reply.token.c_str(), reply.domain.c_str());
        GetMainPlayer()->setServerId(static_cast<int>(reply.serverId));
        break;
    case CMSG_LOGIN_RETURN::Result::Banned:
        errorForbidConfirm("msg_account_failure");
        break;
    case CMSG_LOGIN_RETURN::Result::NotInService:
        LoginProgress::showTip("login_error_not_gameservices");
        errorReconnetConfirm("login_error_tip_6");
        break;
    default:
        errorReconnetConfirm("login_error_tip_7");
    }
    PlatformImpl::onGameLogin();
}

void CGameLogic::connetGameSrv(const char* host, uint16_t port, const char* token, const char* domain)
{
    reportMilestone(ENUM_GAMELADER::ConnectingGameServer);
    if (host == nullptr || token == nullptr)
        return;
    if (connetSrv(host, port, domain, kConnectTimeOutMs)) {
        CMSG_ENTER_GAME_REQUEST request;
        request.accountId = GetMainPlayer()->getJovID();
        request.token = token;
        request.language = static_cast<uint8_t>(CSystemEnvironment::singleton()->getCurLanguage());
        request.gameId = CUrlConfig::singleton()->getGameInfo().gameId;
        sendMessage(request);
        m_awaitedReply = AwaitedReply::EnterGame;
        LoginProgress::armTimeOut(kEnterGameReplySeconds);
        // Stored only once the connection stands. quickLogin dials this address again, and an
        // empty host tells it that no game server has been reached yet.
        m_gameServer = {host, domain != nullptr ? domain : "", port};
    } else {
        errorReconnetConfirm("login_error_tip_2");
    }
    LoginProgress::showTip("login_error_connect_gameserver");
    LoginProgress::reach(LoginStep::kGameServerDialled);
}

void CGameLogic::onGameSvr(const CMSG_ENTER_GAME_RETURN& reply)
{
    if (!takeAwaited(AwaitedReply::EnterGame, CMSG_ENTER_GAME_RETURN::kId))
        return;
    if (reply.result == CMSG_ENTER_GAME_RETURN::Result::Accepted) {
        // The server may speak from now on (a quest's progress, a march), but the managers that hear it are made by
        // the load: its frames wait in the socket until the load has made them all.
        setMsgRunState(false);
        SetGameState(E_Game_State::Loading);
        CGameLoad* const load = CGameLoad::singleton();
        // A load that is still among the runners has been entered already, so it is started over
        // instead of entered twice.
        if (hasRunner(load))
            load->reset();
        else
            load->enter();
        return;
    }

    // Only a refusal stops the time-out here; after an accepted entry it is left running when this
    // method returns.
    LoginProgress::stopTimeOut();
    if (reply.result == CMSG_ENTER_GAME_RETURN::Result::Banned) {
        errorForbidConfirm("msg_account_prohibit");
    } else {
        LoginProgress::showTip("login_error_connect_gameserver_failed");
        errorReconnetConfirm("login_error_tip_8");
    }
}

void CGameLogic::onLoginTimeOut()
{
    // The awaited reply is not given up: a late one is still taken, and if the login then
    // completes, onUserInfoComplete closes this box.
    errorReconnetConfirm("login_error_tip_13");
    logNetError(client().getIp(), client().getPort(), NetErrorType::NoReply);
}

void CGameLogic::errorReconnetConfirm(const char* textId)
{
    // The closing function is kept because the login may still succeed while the box is open.
    m_closeLoginErrorBox = showBlockingBox(textId != nullptr ? textId : "login_error_check_the_network",
                                           "login_error_connect_reconnection", &CGameLogic::reloadGame);
}

void CGameLogic::onUserInfoComplete()
{
    // The reply came after all, so a time-out box no longer applies.
    if (m_blockedByBox && m_closeLoginErrorBox) {
        m_blockedByBox = false;
        // Taken out of the member before the call: if closing reports a result, the box's callback
        // sets the member to null, which would destroy the function while it runs.
        std::exchange(m_closeLoginErrorBox, nullptr)();
    }
    saveCurStep(LoginStep::kComplete);
    // Comes at this point because a log can only be sent over a connected client; if it is not
    // sent, the file stays for a later login.
    sendNetLog();
    CPopWindowManager::singleton()->onUserInfoComplete();
    reportLastStep();
}

void CGameLogic::saveCurStep(const char* step)
{
    if (step == nullptr)
        return;
    m_currentStep = step;
    // Written at each step rather than at the end, so the file shows the step reached even if the
    // process is killed.
    engine::FileSystem::write(stepFilePath(), m_currentStep);
}

void CGameLogic::readLastStep()
{
    // A file that cannot be read gives an empty step, which reportLastStep does not send.
    m_lastStep = engine::FileSystem::readFile(stepFilePath()).value_or("");
}

void CGameLogic::reportLastStep()
{
    // Only the step of a complete login has three digits.
    if (m_lastStep.size() == 1 || m_lastStep.size() == 2)
        sendClientLog(m_lastStep.c_str());
}
