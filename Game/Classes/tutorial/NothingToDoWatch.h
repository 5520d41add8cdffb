#pragma once

#include "base/SSTimer.h"

#include <cstdint>
#include <functional>
#include <optional>

// What the player can do from the screen as drawn while a tutorial runs, and the watch that ends a tutorial whose
// step leaves him nothing to do. It asks what a tap would reach, not what the tutorial holds: a hole over a hidden
// control, a skip button whose delay never ends, or screens below that the clouds of a scene change cover leave
// nothing to tap.

/// Whether the skip delay has passed since `fromMs`. A negative delay is none, and the time waited is weighed whole
/// against the delay, so that no delay of the script turns by a cast into a longer one (-1 into 49 days) or wraps.
bool skipDelayPassed(uint32_t fromMs, uint32_t nowMs, int delayMs);

/// Whether the player can do something from the screen as drawn: a tap at the guided place reaches a shown, enabled
/// control; the guide's words wait for his tap; the skip button is shown, or his next tap on the mask shows it; or
/// the mask lets his touches through to screens that the clouds of a scene change do not cover.
bool playerCanAct();

/// Looks once a second, whether the mask is up or not, and rings once a running step has left the player nothing to
/// do for `kNothingToDoMs`. A step that begins starts the count again: the tutorial goes on, and no one step holds
/// the screen. What the player can do starts it again.
class NothingToDoWatch final : public ISSTimerListener {
public:
    static constexpr uint32_t kNothingToDoMs = 30'000;
    static constexpr int kLookMs = 1'000;

    struct Hooks {
        /// A step of a tutorial runs, so that the watch has something to look at.
        std::function<bool()> running;
        /// How many steps have begun so far.
        std::function<unsigned()> stepsStarted;
        /// Ends the tutorial that has held the screen.
        std::function<void()> ring;
    };

    void start(Hooks hooks);
    /// One look, as the timer makes it once a second.
    void look();
    int onTimeUp(unsigned) override;

private:
    Hooks m_hooks;
    /// How long the player has had nothing to do through the step that runs; none while he can act.
    std::optional<uint32_t> m_idle;
    uint32_t m_lastLook = 0;
    unsigned m_from = 0;
};
