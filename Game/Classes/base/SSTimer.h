#pragma once

#include "base/SSList.h"

#include <cstdint>

/// Something that SSTimer calls at intervals. It leaves the timer when it dies.
class ISSTimerListener {
public:
    /// The bits of a registration's mode.
    enum Mode : unsigned {
        /// Keeps a fixed beat. Returning 1 from onTimeUp asks for the beats that were missed.
        CatchUp = 0,
        /// Becomes inactive when it fires.
        OneShot = 1,
        StartInactive = 2,
        /// Counts the next interval from the firing. Returning other than 0 asks to fire again next frame.
        Rearm = 4,
    };

    ISSTimerListener() = default;
    ISSTimerListener(const ISSTimerListener&) = delete;
    ISSTimerListener& operator=(const ISSTimerListener&) = delete;
    virtual ~ISSTimerListener();

    virtual int onTimeUp(unsigned /*elapsed*/) { return 0; }
    virtual bool isCallOnce() const { return false; }

    bool isTimerActive() const { return m_timerNode != kUnregistered && m_timerActive; }

private:
    friend class SSTimer;
    static constexpr int kUnregistered = -1;

    int m_timerInterval = 0;
    uint32_t m_timerDue = 0;
    unsigned m_timerMode = CatchUp;
    bool m_timerActive = false;
    int m_timerNode = kUnregistered;
};

/// The game's sense of time: a monotonic clock, an estimate of the server's clock, and the listeners that are
/// fired from the frame update. Main thread only.
class SSTimer {
public:
    static SSTimer* sharedInstance();
    void init() {}

    /// Since the program was loaded.
    static uint32_t getTimeCountMS();
    static int getTimeCountSEC();
    /// Milliseconds since the first call of this function.
    static uint32_t getTimeCount();

    /// In seconds, as of this frame; 0 until the server has told its time.
    static uint32_t getServerTime();
    /// Ignores a correction of under six seconds, so that countdowns do not jitter.
    static void initServerTime(uint32_t seconds);
    /// Back to 0, as before the server first told its time.
    static void forgetServerTime();

    /// Registering again only renews the settings. `mode` is made of ISSTimerListener::Mode bits.
    int RegListener(ISSTimerListener* listener, int intervalMs, unsigned mode = ISSTimerListener::CatchUp);
    int UnRegListener(ISSTimerListener* listener);
    void resume(ISSTimerListener* listener);
    void pause(ISSTimerListener* listener);
    /// Moves the due time by the difference from the old interval.
    void setInterval(ISSTimerListener* listener, int intervalMs);

    /// The per-frame pass. Listeners may register, unregister and die during it.
    void update();
    void processListener(ISSTimerListener* listener);
    /// Drops every pending call-once delayed call.
    void clearCallOnce();

private:
    using List = SSList<ISSTimerListener*>;

    bool isDue(const ISSTimerListener& listener) const;
    void catchUp(ISSTimerListener& listener);

    uint32_t m_now = 0;
    List m_listeners;
    /// The last node that update() has dealt with; it steps back when that node is removed.
    int m_cursor = List::kNone;
    /// Cleared when the listener being called unregisters, after which it may be dead.
    ISSTimerListener* m_firing = nullptr;
};
