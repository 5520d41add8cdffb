#pragma once

#include "app/load/IGameLoadListener.h"
#include "app/logic/IGameLogicListener.h"
#include "app/reload/IGameReloaded.h"

#include <functional>
#include <map>
#include <vector>

/// The windows that greet the player, in the order they are shown.
enum class E_POP_WINDOW { GiftPack = 0, ReturningPlayer = 1, VipLogin = 2, DailySign = 3, EventsPage = 4 };

enum class E_EVENT_POP {
    /// Back on the home screen after a battle replay.
    ReturnHome = 0,
};

/// Shows the greeting windows one at a time, once the game is loaded and never over the tutorial or the urgent
/// notice. Each of them must call onCloseWindow() when it closes.
class CPopWindowManager final : public IGameReloaded, public IGameLoadListener, public IGameLogicListener {
public:
    /// Opens a greeting window and says whether one opened: one that shows nothing never reports closing, so the
    /// windows behind it have their turn at once.
    using Opener = std::function<bool()>;
    /// What runs at an event.
    using EventCall = std::function<void()>;

    /// Opens `Dialog` without data and says whether it opened.
    template <class Dialog>
    static bool showDialog()
    {
        Dialog::showUI(false);
        return Dialog::_getDialog() != nullptr;
    }

    static CPopWindowManager* singleton();

    /// Replaces a pending window of that kind.
    void regObserver(E_POP_WINDOW kind, Opener open);
    void openNextWindow();
    void onCloseWindow();

    /// Runs once, at the next such event.
    void regObserverByEvent(E_EVENT_POP event, EventCall call);
    void clearEventData(E_EVENT_POP event) { m_eventCalls.erase(event); }
    void openWindowByEvent(E_EVENT_POP event);
    void onReturnHome();

    void onUserInfoComplete() { m_ready = true; }
    void onComplete() override;
    void onQuickLogin() override { m_ready = false; }
    void OnGameReloaded() override;

private:
    CPopWindowManager();

    std::map<E_POP_WINDOW, Opener> m_queue;
    std::map<E_EVENT_POP, std::vector<EventCall>> m_eventCalls;
    bool m_ready = false;
    bool m_windowOpen = false;
    bool m_waitingForTutorial = false;
};
