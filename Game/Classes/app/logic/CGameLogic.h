#pragma once

#include "app/logic/IGameLogicListener.h"
#include "app/logic/ILogicRunner.h"
#include "base/DelayCaller.h"
#include "base/VectorRegister.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SSString;
class TiXmlDocument;
struct CMSG_CLIENT_OFFLINE_PLAYER;
struct CMSG_ENTER_GAME_RETURN;
struct CMSG_LOGIN_RETURN;
struct CMSG_PLAYER_MIGRATE_RESULT;
struct CMSG_QUICK_LOGIN_RETURN;
struct CMSG_SERVER_MAINTAIN;
struct CMSG_SYSTEM_MESSAGE;
struct CMSG_WEB_PLACARD;
struct ServerList;
enum class eMessageBoxChoiceEvent : int32_t;

/// A server's address.
struct IpData {
    /// A dotted address.
    std::string host;
    /// Dialled instead of the host unless it is empty.
    std::string domain;
    uint16_t port = 0;
};

/// The game's state machine and its life on the server: login, the message pump, reconnecting and the soft restart.
class CGameLogic final : public VectorRegister<IGameLogicListener>, public CallbackOwner {
public:
    static CGameLogic* singleton();
    void init();

    /// False, and nobody is told, for the current state or NotStarted.
    bool SetGameState(E_Game_State state);
    E_Game_State getGameState() const { return m_state; }
    bool isGameState() const { return m_state == E_Game_State::InGame; }
    /// In game, with no box waiting that has ended the session.
    bool isActiveState() const { return isGameState() && !m_blockedByBox; }
    /// A quick reconnect is under way.
    bool isQuickLogin() const;

    /// Hands at most one received message to the hub, then runs the runners.
    void Update(float dt);
    /// While the pump is off, received messages wait.
    void setMsgRunState(bool running) { m_pumpRunning = running; }
    void addRunner(ILogicRunner* runner);
    void removeRunner(ILogicRunner* runner);
    bool hasRunner(const ILogicRunner* runner) const { return m_runners.hasListener(runner); }

    /// Brings the addresses, the login texts and the host in line with the current language.
    void preInitData();
    /// The soft restart: everything that belongs to the login is forgotten, and a new one begins.
    void reloadGame();
    /// The first half of the soft restart: the login's connection, pending calls, boxes and the world that the
    /// managers hold are forgotten, and no new login begins.
    void endSession();
    /// As the game ends: back to not started, told to nobody, so that what runs before a launch after it in the
    /// same process (the connection's tests among them) takes it for no game in play.
    void endRun() { m_state = E_Game_State::NotStarted; }
    void exitGame();
    void onWillEnterForeground();

    /// Starts a login. With `direct`, a known account id skips the host's account service.
    void connectServer(bool direct);
    void requestJovIDByGuest();
    void finishRequestJOVID(bool succeeded);
    /// Connects to any login server of the list, asking the host for the list first if need be.
    void requestLoginSrv();
    /// A null host stands for the device's fallback server.
    void connectLoginSrv(const char* host, uint16_t port, const char* domain);
    void connetGameSrv(const char* host, uint16_t port, const char* token, const char* domain);
    /// Blocks for up to three time-outs.
    bool connetSrv(const char* host, uint16_t port, const char* domain, unsigned timeoutMs);
    void onLoginTimeOut();
    void onUserInfoComplete();
    /// The box that ends a failed login; confirming it restarts. A null text id gives the general network text.
    void errorReconnetConfirm(const char* textId);

    void requestSrvInfo();
    void refreshSrvInfo();
    /// The host's answer: first its time, then the server list (null when it has none).
    void setServerConfigTime(int32_t time) { m_serverConfigTime = time; }
    void finishRequestSrvInfo(const char* xml);
    /// Reads a server list and acts on it. False when it is missing or broken.
    bool analyzeServerConfig(const char* textOrPath, bool fromFile);
    bool readServerConfig();
    void saveServerConfig();
    /// Draws the recommended server from items of the form "id:weight".
    void calculateServerID(const std::vector<SSString>& items);
    const std::string& getSrvVersion() const { return m_serverVersion; }
    const std::string& getNoticeContent() const { return m_noticeText; }
    /// Opens the urgent notice and queues the events page, each if its switch is on.
    void showLoginPages();

    /// Records how far this login has come, so that one that stops early can be reported after the next.
    void saveCurStep(const char* step);
    void readLastStep();

    /// Attempt 0 starts a quick reconnect, which schedules the others.
    void quickLogin(int attempt);

    /// Reports to the server that the player is idle.
    void requestLongTouch();
    void errorLongTouchConfirm();
    /// Whether the text was handed to a connected client.
    bool sendClientLog(const char* text);
    /// Sends the network-error log and deletes it; false when nothing was sent.
    bool sendNetLog();

    /// The box that offers a banned player another account.
    void errorForbidConfirm(const char* textId);
    void chinaForbidConfirm(const char* textId);
    void normalForbidConfirm(const char* textId);
    void loginByDeviceInfo();
    void loginByWeChat();
    void loginByMailInfo(const char* mail);
    void loginByFacebook();
    void finishSwitchAccount(bool succeeded);

private:
    CGameLogic();
    ~CGameLogic() override;

    void runMsg();
    void closeSession();
    void connectAnyLoginSrv();
    void reportLastStep();
    void actOnServerList(const ServerList& list);
    void scheduleQuickLogin(int attempt);
    void attemptQuickLogin(int attempt);
    /// The attempt reached no server, or one that did not answer: the next one, or the box after the last.
    void failQuickLogin(int attempt);
    /// The user info that a server sends when it takes the reconnect back.
    void onReconnectAnswered();
    /// Shows a box that cannot be dismissed, and returns the function that closes it.
    std::function<void()> showBlockingBox(const char* textId, const char* buttonId, void (CGameLogic::*onConfirm)());
    void showBanBox(const char* textId, const std::vector<const char*>& buttonIds,
                    std::function<void(eMessageBoxChoiceEvent)> onChoice);
    std::function<void(bool)> switchCompletion();

    void onLoginSvr(const CMSG_LOGIN_RETURN& reply);
    void onGameSvr(const CMSG_ENTER_GAME_RETURN& reply);
    void onQuickLogin(const CMSG_QUICK_LOGIN_RETURN& refusal);
    void onSystemMessage(const CMSG_SYSTEM_MESSAGE& message);
    void onWebPlacard(const CMSG_WEB_PLACARD& placard);
    void onMaintain(const CMSG_SERVER_MAINTAIN&);
    void onLongTouch(const CMSG_CLIENT_OFFLINE_PLAYER&);
    void onPlayerMigrateResult(const CMSG_PLAYER_MIGRATE_RESULT& reply);

    E_Game_State m_state = E_Game_State::NotStarted;
    VectorRegister<ILogicRunner> m_runners;
    bool m_pumpRunning = true;

    /// The login's reply that the login waits for. Any other time such a reply could move the session to a host and
    /// a token that nobody asked for, so it is dropped.
    enum class AwaitedReply : uint8_t { None, Login, EnterGame };
    /// True when `reply` is the one awaited; the wait is then over.
    bool takeAwaited(AwaitedReply reply, uint16_t messageId);

    bool m_directConnect = false;
    AwaitedReply m_awaitedReply = AwaitedReply::None;
    std::vector<IpData> m_loginServers;
    IpData m_gameServer;
    /// The next attempt of the reconnect, or the end of the wait for the server's answer to the last one.
    DelayCallerPtr m_nextReconnect;
    /// The reconnect's request went out and the server has not answered it yet.
    bool m_reconnectAnswerDue = false;

    /// While set there is no quick reconnect and no idle report.
    bool m_blockedByBox = false;
    /// Owns the callbacks of this login's boxes, so that one that closes late cannot disturb the next login.
    CallbackOwner m_boxCallbacks;
    std::function<void()> m_closeLoginErrorBox;

    /// The host's latest server list, until the load saves it.
    std::unique_ptr<TiXmlDocument> m_serverConfig;
    int32_t m_recommendedServerId = 0;
    int32_t m_serverConfigTime = 0;
    std::string m_serverVersion;
    std::string m_noticeText;
    std::string m_currentStep;
    std::string m_lastStep;
};
