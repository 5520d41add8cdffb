/*
 * Runs the load as a state machine: each run() calls the current step once, moves the bar by the
 * progress made and goes on when the step reports that it is finished. Message handling is halted
 * while the request goes out, the managers are created and the files are saved; then it resumes
 * and the last step waits for the user info. At the end the listeners are told, and the following
 * run() leaves the load, which closes the login screen and enters the game.
 */
#include "app/load/CGameLoad.h"

#include "app/load/ManagerCreation.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"
#include "app/logic/LoginProgress.h"
#include "app/screens/LoginUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"
#include "net/messages/login.h"

namespace {

constexpr float kFullPercent = 100;
// A step whose progress reaches its weight is worth a fifth of the bar.
constexpr float kPercentPerStep = 20;
/// Where the bar creeps to while the server's reply is late.
constexpr float kWaitingPercent = 98;
/// So heavy that the step adds next to nothing, which leaves the bar room to creep.
constexpr int kReplyWeight = 100;

} // namespace

CGameLoad* CGameLoad::singleton()
{
    // Never deleted, so the message listener that the constructor registers stays valid.
    static auto* const load = new CGameLoad;
    return load;
}

void CGameLoad::init()
{
    MessageSubject::singleton()->registerListener(this, &CGameLoad::onUserInfoComplete);
}

bool CGameLoad::UnRegListener(IGameLoadListener* listener)
{
    // The caller need not know the priority. The search ends at the first one that held the
    // listener, so a listener registered under two priorities takes two calls to remove.
    for (auto& [priority, listeners] : m_listeners) {
        if (listeners.UnRegListener(listener))
            return true;
    }
    return false;
}

void CGameLoad::reset()
{
    m_step = E_LoadSetup::None;
    m_finished = false;
    m_userInfoReceived = false;
    m_slowReplyShown = false;

    registerLoad(E_LoadSetup::SendRequest, std::bind_front(&CGameLoad::loadMsgSent, this), 1);
    registerLoad(E_LoadSetup::CreateManagers, std::bind_front(&CGameLoad::loadLogic, this), kManagerBatches);
    registerLoad(E_LoadSetup::SaveFiles, std::bind_front(&CGameLoad::loadSave, this), 1);
    registerLoad(E_LoadSetup::ResumeMessages, std::bind_front(&CGameLoad::loadTown, this), 1);
    registerLoad(E_LoadSetup::AwaitReply, std::bind_front(&CGameLoad::loadMsgRecComplete, this), kReplyWeight);

    LoginProgress::rotateTips();
}

void CGameLoad::registerLoad(E_LoadSetup step, StepFunction function, int weight)
{
    if (step <= E_LoadSetup::End)
        m_steps.try_emplace(step, Step{std::move(function), weight}).first->second.progress = 0;
}

void CGameLoad::abandon()
{
    // Cleared before exit(), so that onExit returns early and the game is not entered.
    m_finished = false;
    // reset() does not touch this flag. A load that runs to its end leaves it false by itself, a
    // dropped one may not.
    m_waitedAFrame = false;
    exit();
    // The load may be dropped between the request and ResumeMessages, while messages are halted;
    // without this they would stay halted.
    CGameLogic::singleton()->setMsgRunState(true);
}

void CGameLoad::run()
{
    if (loadGame())
        exit();
}

void CGameLoad::onExit()
{
    if (!m_finished)
        return;
    LoginUI::closeUI();
    CGameLogic::singleton()->SetGameState(E_Game_State::InGame);
}

bool CGameLoad::loadGame()
{
    if (m_finished)
        return true;
    if (m_step == E_LoadSetup::None) {
        m_step = E_LoadSetup::SendRequest;
        m_percent = 0;
    } else if (m_step == E_LoadSetup::End) {
        // Set outright, because the steps alone reach only 80.2: four times 20, and 0.2 for the
        // reply.
        m_percent = kFullPercent;
        m_finished = true;
        LoginProgress::showPercent(m_percent);
        onComplete();
    } else {
        if (runStep(m_steps.at(m_step)))
            m_step = static_cast<E_LoadSetup>(static_cast<int>(m_step) + 1);
        LoginProgress::showPercent(m_percent);
    }
    // Also returned in the frame that finishes the load, so the full bar is shown before the next
    // run() exits.
    return false;
}

bool CGameLoad::runStep(Step& step)
{
    const int before = step.progress;
    const bool finished = step.function(step.progress);
    // With five manager batches, each adds 1 * 20 / 5 = 4 percent; the reply, at weight 100, adds
    // 0.2.
    m_percent += static_cast<float>(step.progress - before) * kPercentPerStep / static_cast<float>(step.weight);
    return finished;
}

/// The server's answers wait in the socket until the managers that handle them exist.
bool CGameLoad::loadMsgSent(int& progress)
{
    CGameLogic::singleton()->setMsgRunState(false);
    sendUserInfo();
    ++progress;
    return true;
}

void CGameLoad::sendUserInfo()
{
    CMSG_USERINFO_REQUEST request;
    request.accountId = GetMainPlayer()->getJovID();
    request.language = static_cast<uint8_t>(CSystemEnvironment::singleton()->getCurLanguage());
    request.gameId = CUrlConfig::singleton()->getGameInfo().gameId;
    sendMessage(request);
    CGameLogic::singleton()->saveCurStep(LoginStep::kUserInfoRequested);
}

bool CGameLoad::loadLogic(int& progress)
{
    // The progress before the increment is the batch number: the first call makes batch 0, and the
    // call that makes the last batch brings progress up to kManagerBatches and finishes the step.
    createManagers(progress++);
    if (progress < kManagerBatches)
        return false;
    CGameLogic::singleton()->saveCurStep(LoginStep::kManagersCreated);
    return true;
}

bool CGameLoad::loadSave(int& progress)
{
    CSystemEnvironment::singleton()->saveLocalFile();
    CGameLogic::singleton()->saveServerConfig();
    CGameLogic::singleton()->saveCurStep(LoginStep::kFilesSaved);
    ++progress;
    return true;
}

bool CGameLoad::loadTown(int& progress)
{
    CGameLogic::singleton()->setMsgRunState(true);
    ++progress;
    return true;
}

bool CGameLoad::loadMsgRecComplete(int& progress)
{
    // The first call finds m_waitedAFrame false and only notes whether the reply is missing, so a
    // reply that is already there starts no creeping. A later call starts it, and records the
    // delay only if the reply is still out.
    if (m_waitedAFrame && !m_slowReplyShown) {
        m_slowReplyShown = true;
        LoginProgress::glideTo(kWaitingPercent);
        if (!m_userInfoReceived)
            CGameLogic::singleton()->saveCurStep(LoginStep::kUserInfoLate);
    }
    m_waitedAFrame = !m_userInfoReceived;
    if (m_userInfoReceived)
        ++progress;
    return m_userInfoReceived;
}

void CGameLoad::onUserInfoComplete(const CMSG_USERINFO_RETURN& reply)
{
    // Only raises the flag; the step finishes when its next run sees it.
    m_userInfoReceived = true;
    m_slowReplyShown = false;
    GetMainPlayer()->setReConnectToken(reply.reconnectToken.c_str());
    LoginProgress::stopTimeOut();
    CGameLogic::singleton()->onUserInfoComplete();
}

void CGameLoad::onComplete()
{
    for (const auto& [priority, listeners] : m_listeners)
        listeners.notifyListeners(&IGameLoadListener::onComplete);
    CKeepLive::requestServerTime();
}
