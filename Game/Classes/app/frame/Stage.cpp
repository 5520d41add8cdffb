/*
 * Runs the game's per-frame work in a fixed order and measures how long the player has not touched
 * the screen. Each touch restarts two clocks. One feeds the main screen's callback with the time
 * since the last touch, and the other decides when checkIdle reports to CGameLogic.
 */
#include "app/frame/Stage.h"

#include "Engine/core/Clock.h"
#include "Engine/scene/Events.h"
#include "app/frame/CContinualRunner.h"
#include "app/logic/CGameLogic.h"
#include "base/SSTimer.h"
#include "base/core/DancerManager.h"
#include "playback/stage/VideoBattleManager.h"

using namespace engine;

namespace {

// 30 * 60 * 1000 gives 1,800,000 ms, which is half an hour.
constexpr int64_t kIdleReportMs = 30 * 60 * 1000;
/// Before every other node's update.
constexpr int kUpdatePriority = -1;

} // namespace

Stage* Stage::singleton()
{
    static const auto* const stage = [] {
        auto* const created = new Stage;
        ReleasePool::add(created);
        // This Ref is never deleted, so its hold on the stage lasts for the whole run.
        return new Ref<Stage>(created);
    }();
    return stage->get();
}

Stage::Stage()
{
    restartIdleTime();
    listenToTouches(true)->onBegan = [this](const Touch&) { return onTouchBegan(); };
}

void Stage::onEnter()
{
    Node::onEnter();
    // Time spent outside the scene does not count as idle.
    restartIdleTime();
    scheduleUpdate(kUpdatePriority);
}

void Stage::registerMainUIEvent(IdleCallback callback)
{
    // An empty function is stored as null, so the one check in tellMainUI covers both cases.
    m_mainUICallback = callback ? std::make_shared<IdleCallback>(std::move(callback)) : nullptr;
}

bool Stage::onTouchBegan()
{
    restartIdleTime();
    tellMainUI(0);
    return false;
}

void Stage::restartIdleTime()
{
    m_lastTouchMs = Clock::monotonicMillis();
    m_idleSinceMs = m_lastTouchMs;
}

void Stage::tellMainUI(int64_t idleMs) const
{
    // Held for the call, because the callback may unregister itself.
    if (const auto callback = m_mainUICallback)
        (*callback)(static_cast<uint32_t>(idleMs));
}

void Stage::checkIdle()
{
    const int64_t now = Clock::monotonicMillis();
    if (CGameLogic::singleton()->isActiveState() && now - m_idleSinceMs >= kIdleReportMs) {
        // Only this clock moves on, so the main screen's count keeps growing while reports repeat.
        // After a touch at 0, the first report comes at 1,800,000 ms and the next no sooner than
        // 3,600,000 ms. While the state is not active the clock stands, and an overdue report goes
        // out in the first active frame.
        m_idleSinceMs = now;
        CGameLogic::singleton()->requestLongTouch();
    }
}

void Stage::update(float dt)
{
    tellMainUI(Clock::monotonicMillis() - m_lastTouchMs);
    checkIdle();
    SSTimer::sharedInstance()->update();
    // Events posted by the timers above still run in this frame, while those posted by the updates
    // below wait for the next one.
    CContinualRunner::singleton()->run();
    Core::DancerManager::singleton()->update(dt);
    VideoBattleManager::singleton()->update(dt);
    CGameLogic::singleton()->Update(dt);
}
