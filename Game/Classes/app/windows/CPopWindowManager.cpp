/*
 * Queues greeting windows by kind and opens them one after another. Loading sets m_ready, after
 * which a new registration, the end of loading or the closing of a window can start the next
 * opener. Event calls are a separate store: they run when their event comes, whatever the queue's
 * state. A game reload empties both stores.
 */
#include "app/windows/CPopWindowManager.h"

#include "app/load/CGameLoad.h"
#include "app/logic/CGameLogic.h"
#include "app/reload/GameReloadManager.h"
#include "app/screens/CBulletinUI.h"
#include "data/dominion/CWorldTrendManager.h"
#include "tutorial/CTutorialManager.h"

namespace {

bool isBulletinOpen()
{
    return CBulletinUI::_getDialog() != nullptr;
}

} // namespace

CPopWindowManager* CPopWindowManager::singleton()
{
    static auto* const manager = new CPopWindowManager;
    return manager;
}

CPopWindowManager::CPopWindowManager()
{
    GameReloadManager::getInstance()->Register(this);
    CGameLoad::singleton()->RegListener(this, CGameLoad::kPopWindowPriority);
    CGameLogic::singleton()->RegListener(this);
}

void CPopWindowManager::regObserver(E_POP_WINDOW kind, Opener open)
{
    if (!open)
        return;
    // The map sorts by kind, so a pending GiftPack opens before a DailySign that was registered
    // earlier.
    m_queue[kind] = std::move(open);
    if (m_ready && !m_windowOpen && !isBulletinOpen())
        openNextWindow();
}

// Tests neither m_ready nor m_windowOpen; the callers here settle both first.
void CPopWindowManager::openNextWindow()
{
    // Once found clear, the flag stays so until the next onComplete(), so a tutorial that starts
    // later does not hold the queue.
    m_waitingForTutorial = m_waitingForTutorial && CTutorialManager::singleton()->isInTutorial();
    if (m_waitingForTutorial || m_queue.empty())
        return;
    m_windowOpen = true;
    // Taken out first, because a window that closes at once asks for the next.
    if (!m_queue.extract(m_queue.begin()).mapped()())
        onCloseWindow();
}

void CPopWindowManager::onCloseWindow()
{
    m_windowOpen = false;
    if (m_ready)
        openNextWindow();
}

void CPopWindowManager::regObserverByEvent(E_EVENT_POP event, EventCall call)
{
    if (call)
        m_eventCalls[event].push_back(std::move(call));
}

void CPopWindowManager::openWindowByEvent(E_EVENT_POP event)
{
    // The list is taken out first, so a call that registers for the same event waits for the next
    // one and does not disturb this loop.
    for (const EventCall& call : std::exchange(m_eventCalls[event], {}))
        call();
}

void CPopWindowManager::onReturnHome()
{
    openWindowByEvent(E_EVENT_POP::ReturnHome);
    CWorldTrendManager* const trend = CWorldTrendManager::singleton();
    if (trend->getLoseJumpIndex() != 0 && trend->getFightType() == FightResultType::Monster) {
        trend->dealLoseLogic();
        // Cleared so that the next return home does not deal with the same defeat again.
        trend->setLoseJumpIndex(0);
    }
}

void CPopWindowManager::onComplete()
{
    m_ready = true;
    m_waitingForTutorial = CTutorialManager::singleton()->isInTutorial();
    if (!m_waitingForTutorial && !m_windowOpen && !isBulletinOpen())
        openNextWindow();
}

void CPopWindowManager::OnGameReloaded()
{
    m_queue.clear();
    m_eventCalls.clear();
    m_ready = false;
    m_windowOpen = false;
}
