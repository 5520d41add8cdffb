#include "app/logic/CKeepLive.h"

#include "app/logic/CGameLogic.h"
#include "app/reload/GameReloadManager.h"
#include "base/DelayCaller.h"
#include "net/messages/session.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTestIntervalMs = 15'000;
constexpr uint32_t kKeepAliveIntervalMs = 60'000;
/// What a round trip spends waiting for frames rather than on the network.
constexpr int kFrameAllowanceMs = 60;

constexpr int kFirstResyncMs = 6000;
constexpr int kRetrySyncMs = 10'000;
constexpr int kSettledSyncMs = 300'000;
constexpr int kTrustedRoundTripMs = 1000;
constexpr int kMaxSyncRetries = 60;

bool isPlaying()
{
    return CGameLogic::singleton()->isGameState() && !CGameLogic::singleton()->isQuickLogin();
}

/// The clock has 32 bits, so the difference is taken in as many.
int millisSince(int64_t clockReading)
{
    return static_cast<int32_t>(SSTimer::getTimeCountMS() - static_cast<uint32_t>(clockReading));
}

} // namespace

CKeepLive* CKeepLive::singleton()
{
    static auto* const keepLive = new CKeepLive;
    // The first use after a run has ended, as the next launch's load makes the managers, starts the tests' clock
    // anew and hears the connection again, as making it did at the first launch.
    if (std::exchange(keepLive->m_runEnded, false)) {
        SSTimer::sharedInstance()->resume(keepLive);
        MessageSubject::singleton()->RegListener(keepLive);
    }
    return keepLive;
}

void CKeepLive::init()
{
    GameReloadManager::getInstance()->Register(this);
    SSTimer::sharedInstance()->RegListener(this, kTestIntervalMs, Rearm);
    MessageSubject* const hub = MessageSubject::singleton();
    hub->RegListener(this);
    hub->registerListener(this, &CKeepLive::onTestEcho);
    hub->registerListener(this, &CKeepLive::onServerTime);
}

int CKeepLive::onTimeUp(unsigned)
{
    testNet();
    const uint32_t now = SSTimer::getTimeCountMS();
    if (now - m_lastKeepAliveMs < kKeepAliveIntervalMs)
        return 0;
    m_lastKeepAliveMs = isPlaying() ? now : 0;
    if (isPlaying())
        sendMessage(CMSG_KEEPLIVE());
    return 0;
}

void CKeepLive::endRun()
{
    m_lastKeepAliveMs = 0;
    m_testPending = false;
    m_netDelayMs = 0;
    m_syncReplies = 0;
    SSTimer::sharedInstance()->pause(this);
    // Until the next launch's load, as before the first: a connection that closes while the next launch signs in is
    // the login's to handle, not a reconnect's.
    MessageSubject::singleton()->UnRegListener(this);
    m_runEnded = true;
}

void CKeepLive::testNet()
{
    const bool unanswered = std::exchange(m_testPending, false);
    if (!isPlaying())
        return;
    if (unanswered)
        return CGameLogic::singleton()->quickLogin(0);

    m_testPending = true;
    CMSG_KEEP_LIVE_TEST test;
    test.clientMillis = SSTimer::getTimeCountMS();
    sendMessage(test);
}

void CKeepLive::onTestEcho(const CMSG_KEEP_LIVE_TEST& echo)
{
    m_netDelayMs = std::max(millisSince(echo.clientMillis), kFrameAllowanceMs + 1) - kFrameAllowanceMs;
    m_testPending = false;
}

void CKeepLive::onConnectClose()
{
    m_testPending = false;
    CGameLogic::singleton()->quickLogin(0);
}

void CKeepLive::requestServerTime()
{
    CMSG_SYN_SERVER_TIME request;
    request.clientMillis = SSTimer::getTimeCountMS();
    sendMessage(request);
}

void CKeepLive::onServerTime(const CMSG_SYN_SERVER_TIME& reply)
{
    const int roundTripMs = millisSince(reply.clientMillis);
    const int oneWaySeconds = roundTripMs / 2 / 1000;
    SSTimer::initServerTime(static_cast<uint32_t>(reply.serverSeconds) + oneWaySeconds);

    const int earlierReplies = m_syncReplies++;
    const bool settled = roundTripMs <= kTrustedRoundTripMs || earlierReplies >= kMaxSyncRetries;
    const int delayMs = earlierReplies == 0 ? kFirstResyncMs : settled ? kSettledSyncMs : kRetrySyncMs;
    DelayCaller::callOnce(this, requestServerTime, delayMs);
}
