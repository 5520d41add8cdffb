#pragma once

#include "app/reload/IGameReloaded.h"
#include "base/SSTimer.h"
#include "net/MessageSubject.h"

struct CMSG_KEEP_LIVE_TEST;
struct CMSG_SYN_SERVER_TIME;

/// Watches the connection while the player is in the game, starts a quick reconnect when it is lost, and keeps the
/// estimate of the server's time in step.
class CKeepLive final : public ISSTimerListener, public IMessageListener, public IGameReloaded, public CallbackOwner {
public:
    static CKeepLive* singleton();

    /// Sends a test, or starts a reconnect if the last one is still unanswered.
    void testNet();
    /// Forgets an unanswered test.
    void resetNet() { m_testPending = false; }
    /// Each reply schedules the next request.
    static void requestServerTime();
    /// The last test's round trip in milliseconds, less the time that the frames themselves take.
    int getNetDelay() const { return m_netDelayMs; }

    int onTimeUp(unsigned elapsed) override;
    void onConnectClose() override;
    void OnGameReloaded() override { resetNet(); }
    /// As the game ends: a launch after it in the same process tests, keeps alive and asks for the server's time as
    /// the first one did, the first test coming as long after its load, and hears no closed connection before it.
    void endRun();

private:
    CKeepLive() { init(); }

    void init();
    void onTestEcho(const CMSG_KEEP_LIVE_TEST& echo);
    void onServerTime(const CMSG_SYN_SERVER_TIME& reply);

    uint32_t m_lastKeepAliveMs = 0;
    bool m_testPending = false;
    int m_netDelayMs = 0;
    /// Counted over the whole run, soft restarts included.
    int m_syncReplies = 0;
    /// The run has ended; the tests wait for the next one.
    bool m_runEnded = false;
};
