/*
 * Holds deferred work in two kinds of queue and empties them from run(), which Stage calls once
 * per frame. Events wait in one slot per priority and are taken out together before the first of
 * them runs. Frame calls stay in their own list and are counted down in each pass until they are
 * due. Empty work is dropped when it is posted, so run() can call whatever it finds.
 */
#include "app/frame/CContinualRunner.h"

#include <algorithm>

CContinualRunner* CContinualRunner::singleton()
{
    static auto* const runner = new CContinualRunner;
    return runner;
}

void CContinualRunner::PostUserEvent(Work work, eEventPriority priority)
{
    if (work)
        eventsOf(priority).user.push_back(std::move(work));
}

void CContinualRunner::PostHostEvent(const CallbackOwner* host, Work work, eEventPriority priority)
{
    if (!work)
        return;
    std::vector<HostEvent>& events = eventsOf(priority).hosted;
    auto pending = std::find_if(events.begin(), events.end(), [host](auto& event) { return event.host == host; });
    // A host that posts again keeps its place in the queue, and only its work is replaced.
    if (pending == events.end())
        pending = events.insert(pending, {host, {}});
    pending->work = host->guarded(std::move(work));
}

void CContinualRunner::RemoveHostEvent(const CallbackOwner* host)
{
    for (Events& events : m_events)
        std::erase_if(events.hosted, [host](const HostEvent& event) { return event.host == host; });
}

void CContinualRunner::DelayFrameCall(Work work, int frames)
{
    // A count of 0 or less becomes 1, because the countdown fires on reaching exactly 0 and would
    // step past it.
    if (work)
        m_frameCalls.push_back({std::max(frames, 1), std::move(work)});
}

void CContinualRunner::run()
{
    // The queues are swapped for empty ones first, so an event that posts itself again cannot keep
    // this loop going or disturb the vectors being walked.
    for (const Events& events : std::exchange(m_events, {})) {
        for (const Work& work : events.user)
            work();
        for (const HostEvent& event : events.hosted)
            event.work();
    }
    runFrameCalls();
}

void CContinualRunner::runFrameCalls()
{
    // By index and up to the present end, because a call may add others.
    for (size_t i = 0, count = m_frameCalls.size(); i < count; ++i) {
        // The work is moved out before it runs, because a call that adds another may reallocate
        // the vector underneath it.
        if (--m_frameCalls[i].framesLeft == 0)
            std::exchange(m_frameCalls[i].work, {})();
    }
    std::erase_if(m_frameCalls, [](const FrameCall& call) { return call.framesLeft == 0; });
}
