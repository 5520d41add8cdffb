/*
 * Runs the game's state machine, its frame step and the soft restart. init subscribes the reply
 * handlers at the message hub; from then on Update takes a message from the net client, gives it
 * to the hub and runs the registered runners. reloadGame first lets endSession drop the connection
 * and what belongs to the login, then has preInitData read the addresses and texts again, and last
 * begins a login through a new login screen or connectServer. While the state is NotStarted,
 * received messages are not picked up.
 */
#include "app/logic/CGameLogic.h"

#include "Engine/scene/Director.h"
#include "app/host/PlatformImpl.h"
#include "app/load/CGameLoad.h"
#include "app/reload/GameReloadManager.h"
#include "app/screens/CUpdateWebUI.h"
#include "app/screens/LoginUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/windows/CLoadingManager.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/TextConfigManager.h"
#include "net/CNetClient.h"
#include "net/MessageSubject.h"
#include "net/messages/login.h"
#include "net/messages/session.h"

#include <tinyxml.h>

CGameLogic* CGameLogic::singleton()
{
    static auto* const logic = new CGameLogic;
    return logic;
}

CGameLogic::CGameLogic() = default;
CGameLogic::~CGameLogic() = default;

void CGameLogic::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CGameLogic::onLoginSvr);
    hub->registerListener(this, &CGameLogic::onGameSvr);
    hub->registerListener(this, &CGameLogic::onQuickLogin);
    // This message counts only while a reconnect waits for its answer; onReconnectAnswered ignores
    // it at other times.
    hub->registerListener<CMSG_USERINFO_RETURN>(this, [this](const CMSG_USERINFO_RETURN&) { onReconnectAnswered(); });
    hub->registerListener(this, &CGameLogic::onSystemMessage);
    hub->registerListener(this, &CGameLogic::onWebPlacard);
    hub->registerListener(this, &CGameLogic::onPlayerMigrateResult);
    hub->registerListener(this, &CGameLogic::onMaintain);
    hub->registerListener(this, &CGameLogic::onLongTouch);
    // The file still holds the step of the run before; the first saveCurStep of a login overwrites
    // it.
    readLastStep();
}

bool CGameLogic::SetGameState(E_Game_State state)
{
    if (state == E_Game_State::NotStarted || state == m_state)
        return false;
    // The new state is set before the listeners are told, so a listener that asks for the state
    // gets the new one.
    const E_Game_State oldState = std::exchange(m_state, state);
    notifyListeners(&IGameLogicListener::onGameStateChange, oldState, state);
    return true;
}

void CGameLogic::Update(float)
{
    runMsg();
    m_runners.notifyListeners(&ILogicRunner::run);
}

void CGameLogic::runMsg()
{
    if (m_state == E_Game_State::NotStarted || !m_pumpRunning)
        return;
    MessageSubject* const hub = MessageSubject::singleton();
    if (const std::unique_ptr<CMsg> message = hub->getNetClient()->PickMsg()) {
        hub->onMessage(message.get());
        // The hub goes first, so the handlers have taken the message in before a wait for its id
        // can end.
        CLoadingManager::singleton()->onMsg(message->id());
    }
}

void CGameLogic::addRunner(ILogicRunner* runner)
{
    if (runner == nullptr || hasRunner(runner))
        return;
    m_runners.RegListener(runner);
    runner->onEnter();
}

void CGameLogic::removeRunner(ILogicRunner* runner)
{
    // Only a runner that was registered gets onExit, so a second removal does nothing.
    if (m_runners.UnRegListener(runner))
        runner->onExit();
}

void CGameLogic::preInitData()
{
    CUrlConfig* const urls = CUrlConfig::singleton();
    // Copied before the files are read again, so that the host gets a new configuration only when
    // the game id has changed.
    const int oldGameId = urls->getGameInfo().gameId;
    urls->checkAndLoadFile();
    TextConfigManager::singleton()->initFromFile(TextConfigManager::eConfigFileType::Login,
                                                 CSystemEnvironment::singleton()->getCurLanguage());

    const CUrlConfig::GameInfo& game = urls->getGameInfo();
    if (game.gameId != oldGameId)
        PlatformImpl::setGameConfig(game.gameIdText.c_str(), game.secretKey.c_str(), urls->getJovidcType());
}

void CGameLogic::closeSession()
{
    MessageSubject::singleton()->disconnect();
    SSTimer::sharedInstance()->clearCallOnce();
}

void CGameLogic::endSession()
{
    m_awaitedReply = AwaitedReply::None;
    m_reconnectAnswerDue = false;
    closeSession();
    m_boxCallbacks.dropCallbacks();
    m_closeLoginErrorBox = nullptr;
    // The boxes' dropped callbacks would have cleared this flag; left set, it would make
    // quickLogin return at once in the next login.
    m_blockedByBox = false;
    GameReloadManager::getInstance()->doReloaded();
    CGameLoad::singleton()->abandon();
    // With the list empty, the next requestLoginSrv asks the host for a fresh one.
    m_loginServers.clear();
}

void CGameLogic::reloadGame()
{
    // Kept before the new login records its own steps; reportLastStep sends it once that login is
    // complete.
    m_lastStep = m_currentStep;
    endSession();
    preInitData();

    // A login screen that is newly made starts the login by itself, unless it waits for a typed account id.
    const bool screenWasOpen = LoginUI::_getDialog() != nullptr;
    const bool screenOpen = LoginUI::showUI(true);
    const bool screenConnects = !screenWasOpen && screenOpen && !CSystemEnvironment::singleton()->isLoginVerson();
    SetGameState(E_Game_State::Login);
    if (!screenConnects)
        connectServer(m_directConnect);
}

void CGameLogic::onPlayerMigrateResult(const CMSG_PLAYER_MIGRATE_RESULT& reply)
{
    if (reply.isWhole() && reply.result == CMSG_PLAYER_MIGRATE_RESULT::kMoved)
        reloadGame();
}

void CGameLogic::exitGame()
{
    closeSession();
    engine::Director::instance().end();
    PlatformImpl::ExitGame();
}

void CGameLogic::onWillEnterForeground()
{
    if (CUpdateWebUI* const notice = CUpdateWebUI::_getDialog())
        notice->updateFromBackground();
}
