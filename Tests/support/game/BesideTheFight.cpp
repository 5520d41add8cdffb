/*
 * Steps a test's frames until a condition holds, watching the video's event count and worker flags
 * for signs of progress.
 */
#include "Tests/support/game/BesideTheFight.h"

#include "Tests/support/scene/SceneTest.h"
#include "playback/stage/VideoBattleManager.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <tuple>

bool besidethefight::stepUntil(SceneTest& test, const std::function<bool()>& done)
{
    const VideoBattleManager& video = *VideoBattleManager::singleton();
    const auto state = [&] {
        return std::make_tuple(video.dispatchedEvents(), video.isWorkerWaiting(), video.isWorkerRunning());
    };
    auto last = state();
    auto lastMoved = std::chrono::steady_clock::now();
    // A condition that already holds returns true without a step.
    while (!done()) {
        // Any change restarts the minute, so the wait as a whole has no limit.
        if (const auto now = state(); now != last) {
            last = now;
            lastMoved = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastMoved > std::chrono::minutes(1)) {
            return false;
        }
        test.step();
        std::this_thread::yield();
    }
    return true;
}
