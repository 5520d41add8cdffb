#pragma once

#include "base/CallbackOwner.h"

#include <array>
#include <functional>
#include <vector>

/// Everything of the first priority runs before anything of the second.
enum class eEventPriority { High = 0, Normal = 1 };

/// Defers work to a later frame of the main thread. What is pending survives a soft restart. Work that captures
/// an object which may die meanwhile is wrapped in that object's guarded().
class CContinualRunner {
public:
    using Work = std::function<void()>;

    static CContinualRunner* singleton();

    /// Runs in the next pass.
    void PostUserEvent(Work work, eEventPriority priority = eEventPriority::Normal);
    /// Runs in the next pass, after the user events of its priority, unless the host dies or posts another first.
    void PostHostEvent(const CallbackOwner* host, Work work, eEventPriority priority = eEventPriority::Normal);
    /// Does not reach events that the running pass has taken already.
    void RemoveHostEvent(const CallbackOwner* host);
    /// Runs in the `frames`-th pass from now, after all events.
    void DelayFrameCall(Work work, int frames);

    /// One pass; what is posted meanwhile waits for the next.
    void run();

private:
    struct HostEvent {
        const CallbackOwner* host;
        Work work;
    };
    struct Events {
        std::vector<Work> user;
        std::vector<HostEvent> hosted;
    };
    struct FrameCall {
        int framesLeft;
        Work work;
    };

    Events& eventsOf(eEventPriority priority) { return m_events[static_cast<size_t>(priority)]; }
    void runFrameCalls();

    std::array<Events, 2> m_events;
    std::vector<FrameCall> m_frameCalls;
};
