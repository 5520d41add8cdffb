#pragma once

#include "app/load/IGameLoadListener.h"
#include "app/logic/ILogicRunner.h"
#include "base/VectorRegister.h"

#include <functional>
#include <map>

struct CMSG_USERINFO_RETURN;

/// The steps of the load, in the order they run.
enum class E_LoadSetup {
    None = 0,
    SendRequest = 1,
    CreateManagers = 2,
    SaveFiles = 3,
    ResumeMessages = 4,
    AwaitReply = 5,
    End = 6
};

/// The load that follows the game server's acceptance: one step a frame, so that the login screen keeps drawing.
class CGameLoad final : public ILogicRunner, public CallbackOwner {
public:
    /// Advances its progress towards the step's weight; true when the step is finished.
    using StepFunction = std::function<bool(int& progress)>;

    static constexpr int kDefaultPriority = 0;
    static constexpr int kTutorialPriority = 100;
    static constexpr int kPopWindowPriority = 101;

    static CGameLoad* singleton();

    /// Listeners are told in ascending priority. One that is a CallbackOwner leaves by itself when it dies.
    template <class Listener>
    bool RegListener(Listener* listener, int priority = kDefaultPriority)
    {
        m_listeners[priority].RegListener(listener);
        return true;
    }
    bool UnRegListener(IGameLoadListener* listener);

    /// Starts again from the first step.
    void reset();
    /// Drops a load under way, without entering the game.
    void abandon();
    /// A step that is known already only loses its progress.
    void registerLoad(E_LoadSetup step, StepFunction function, int weight);
    float getPercent() const { return m_percent; }

    void run() override;
    void onEnter() override { reset(); }
    void onExit() override;

private:
    struct Step {
        StepFunction function;
        int weight = 1;
        int progress = 0;
    };

    CGameLoad() { init(); }

    void init();
    /// True when the load is over.
    bool loadGame();
    bool runStep(Step& step);
    bool loadMsgSent(int& progress);
    bool loadLogic(int& progress);
    bool loadSave(int& progress);
    bool loadTown(int& progress);
    bool loadMsgRecComplete(int& progress);
    void sendUserInfo();
    void onUserInfoComplete(const CMSG_USERINFO_RETURN& reply);
    void onComplete();

    std::map<E_LoadSetup, Step> m_steps;
    std::map<int, VectorRegister<IGameLoadListener>> m_listeners;
    E_LoadSetup m_step = E_LoadSetup::None;
    float m_percent = 0;
    bool m_finished = false;
    bool m_userInfoReceived = false;
    bool m_waitedAFrame = false;
    bool m_slowReplyShown = false;
};
