/*
 * Each update() advances the server clock and walks the registered listeners, calling onTimeUp()
 * on those that are due. A listener's mode decides whether it fires once, is rearmed from the
 * current time or catches up on missed intervals. Callbacks may unregister or destroy listeners
 * during the walk, so m_cursor and m_firing are corrected by UnRegListener() and checked again
 * after a callback. Without regular calls to update(), no listener fires and the server time
 * stands still.
 */
#include "base/SSTimer.h"

#include "Engine/core/Clock.h"
#include "base/DelayCaller.h"

#include <algorithm>
#include <cstdlib>

namespace {

using engine::Clock;

constexpr int64_t kSmallestCorrectionSeconds = 6;
/// Ends a pass whose listeners keep adding others that are due at once.
constexpr int kMaxAddedPerPass = 1000;

uint32_t serverTime = 0;
uint32_t serverTimeAtLoad = 0;

int64_t millisSinceLoad()
{
    // The virtual clock has an origin of its own, so it needs its own base.
    if (Clock::isVirtual()) {
        static const int64_t virtualBase = Clock::monotonicMillis();
        return Clock::monotonicMillis() - virtualBase;
    }
    static const int64_t base = Clock::monotonicMillis();
    return Clock::monotonicMillis() - base;
}

// Calling this during static initialization fixes the base early; otherwise time would count from
// the first caller.
[[maybe_unused]] const int64_t kTakeBaseAtLoad = millisSinceLoad();

} // namespace

ISSTimerListener::~ISSTimerListener()
{
    SSTimer::sharedInstance()->UnRegListener(this);
}

SSTimer* SSTimer::sharedInstance()
{
    // Never destroyed: static listeners unregister at exit, in any order.
    static auto* const timer = new SSTimer;
    return timer;
}

uint32_t SSTimer::getTimeCountMS()
{
    return static_cast<uint32_t>(millisSinceLoad());
}

int SSTimer::getTimeCountSEC()
{
    // Divides the 64-bit count, so the seconds keep rising when the 32-bit milliseconds wrap after
    // about 49.7 days.
    return static_cast<int>(millisSinceLoad() / 1000);
}

uint32_t SSTimer::getTimeCount()
{
    static const uint32_t firstUse = getTimeCountMS();
    return getTimeCountMS() - firstUse;
}

uint32_t SSTimer::getServerTime()
{
    return serverTime;
}

void SSTimer::initServerTime(uint32_t seconds)
{
    // Small differences are ignored so that the clock does not jitter: at 1000, a new value of
    // 1005 is dropped and 1006 is taken. Zero means not set, so the first value is accepted.
    if (serverTime != 0 && std::abs(int64_t{serverTime} - seconds) < kSmallestCorrectionSeconds)
        return;
    serverTime = seconds;
    // If 1000 arrives 40 seconds after load, 960 is stored, and update() at 50 seconds yields
    // 1010.
    serverTimeAtLoad = seconds - getTimeCountSEC();
}

void SSTimer::forgetServerTime()
{
    serverTime = 0;
    serverTimeAtLoad = 0;
}

int SSTimer::RegListener(ISSTimerListener* listener, int intervalMs, unsigned mode)
{
    if (listener->m_timerNode == ISSTimerListener::kUnregistered)
        listener->m_timerNode = m_listeners.push_back(listener);
    listener->m_timerMode = mode;
    listener->m_timerInterval = intervalMs;
    resume(listener);
    // Must follow resume(), which sets the listener active.
    listener->m_timerActive = (mode & ISSTimerListener::StartInactive) == 0;
    return 1;
}

int SSTimer::UnRegListener(ISSTimerListener* listener)
{
    if (listener == nullptr || listener->m_timerNode == ISSTimerListener::kUnregistered)
        return 0;
    // Stepping back before the node is erased lets update() go on with the right neighbour: if B
    // of A, B, C is removed while it fires, the cursor returns to A and C comes next.
    if (m_cursor == listener->m_timerNode)
        m_cursor = m_listeners.previous(m_cursor);
    // Tells processListener() and catchUp() that the listener may be gone and must not be touched
    // after its callback.
    if (m_firing == listener)
        m_firing = nullptr;
    m_listeners._erase(listener->m_timerNode);
    listener->m_timerNode = ISSTimerListener::kUnregistered;
    return 1;
}

void SSTimer::resume(ISSTimerListener* listener)
{
    listener->m_timerDue = getTimeCountMS() + listener->m_timerInterval;
    listener->m_timerActive = true;
}

void SSTimer::pause(ISSTimerListener* listener)
{
    listener->m_timerActive = false;
}

void SSTimer::setInterval(ISSTimerListener* listener, int intervalMs)
{
    // Moves the pending due time by the difference, without restarting the wait: going from 1000
    // to 400 makes it due 600 ms earlier. The old interval is needed here, so it is overwritten
    // afterwards.
    listener->m_timerDue += static_cast<uint32_t>(intervalMs) - listener->m_timerInterval;
    listener->m_timerInterval = intervalMs;
}

void SSTimer::update()
{
    if (serverTime != 0)
        serverTime = serverTimeAtLoad + getTimeCountSEC();
    // Read once, so that the whole pass judges listeners by the same moment, however long
    // callbacks take.
    m_now = getTimeCountMS();

    m_cursor = List::kNone;
    for (int visitsLeft = m_listeners.size() + kMaxAddedPerPass; visitsLeft > 0; --visitsLeft) {
        m_cursor = m_cursor == List::kNone ? m_listeners.head() : m_listeners.next(m_cursor);
        if (m_cursor == List::kNone)
            break;
        processListener(m_listeners[m_cursor]);
    }
    DelayCaller::DelayDelete();
}

// A due time must lie less than 2^31 ms ahead, about 24.8 days, or it would count as past.
bool SSTimer::isDue(const ISSTimerListener& listener) const
{
    // A signed difference stays right when the 32-bit millisecond count wraps.
    return listener.m_timerActive && static_cast<int32_t>(m_now - listener.m_timerDue) >= 0;
}

void SSTimer::processListener(ISSTimerListener* listener)
{
    if (!isDue(*listener))
        return;
    m_firing = listener;
    const uint32_t lateness = m_now - listener->m_timerDue;
    if ((listener->m_timerMode & ISSTimerListener::OneShot) != 0) {
        // Cleared before the callback, so that a callback can start the listener again with
        // resume().
        listener->m_timerActive = false;
        listener->onTimeUp(lateness);
    } else if ((listener->m_timerMode & ISSTimerListener::Rearm) != 0) {
        // Only an answer of 0 rearms, counting from m_now, so lateness is not made up. After any
        // other answer the due time stays as the callback left it.
        if (listener->onTimeUp(lateness) == 0 && m_firing != nullptr)
            listener->m_timerDue = m_now + listener->m_timerInterval;
    } else {
        catchUp(*listener);
    }
    m_firing = nullptr;
}

// Due at 1000 with an interval of 100, a listener reached at 1250 fires for 1000, 1100 and 1200
// while it keeps returning 1. Any other answer leaves the rest to later passes. An interval of 0
// would stay due forever, so it fires once per pass.
void SSTimer::catchUp(ISSTimerListener& listener)
{
    bool wantsMore = false;
    do {
        const int ahead = std::min(static_cast<int32_t>(listener.m_timerDue - m_now), listener.m_timerInterval);
        listener.m_timerDue += listener.m_timerInterval;
        wantsMore = listener.onTimeUp(static_cast<unsigned>(ahead)) == 1;
    } while (wantsMore && m_firing != nullptr && listener.m_timerInterval > 0 && isDue(listener));
}

void SSTimer::clearCallOnce()
{
    for (int node = m_listeners.head(); node != List::kNone;) {
        ISSTimerListener* const listener = m_listeners[node];
        // Taken before the listener is unregistered, because that erases its node.
        node = m_listeners.next(node);
        if (!listener->isCallOnce())
            continue;
        UnRegListener(listener);
        if (auto* const call = dynamic_cast<DelayCaller*>(listener))
            call->release();
    }
}
