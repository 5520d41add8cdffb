/*
 * Builds a query string from the game, device, session and login step and sends it to the
 * statistics service without waiting for an answer. The singleton keeps the identifiers and the
 * time of the last report, so reports of one run can be joined and spaced.
 */
#include "app/analytics/CUserCollection.h"

#include "Engine/core/Clock.h"
#include "Engine/platform/HttpClient.h"
#include "app/settings/CGlobalControl.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/RunSingletons.h"
#include "base/SSString.h"
#include "base/crypto/MD5.h"
#include "config/settings/CUrlConfig.h"

#include <utility>

namespace {

constexpr double kConnectTimeoutSeconds = 3;
constexpr double kReadTimeoutSeconds = 1;

/// The service listens on port 8088, unless the operator's setting names a port of its own.
std::string serviceAddress()
{
    const std::string host = CUrlConfig::getLoginCollect();
    const size_t colon = host.rfind(':');
    const bool namesPort = colon != std::string::npos && host.compare(colon, 3, "://") != 0;
    return namesPort ? host : host + ":8088";
}

} // namespace

CUserCollection* CUserCollection::singleton()
{
    static CUserCollection* instance = nullptr;
    if (!instance) {
        instance = new CUserCollection();
        runSingletons::add([] { delete std::exchange(instance, nullptr); });
    }
    return instance;
}

int CUserCollection::sendStatisticsMessage(ENUM_GAMELADER step, int newbie)
{
    // Leaves before the time is noted, so a step skipped here does not shorten the next interval.
    if (!CGlobalControl::singleton()->getLoginShowFlag())
        return 0;

    const int64_t now = engine::Clock::calendarMicros() / 1000;
    if (m_cookieId.empty())
        m_cookieId = base::MD5String(CSystemEnvironment::singleton()->getDeviceID());
    // The low 32 bits of the first report's time in milliseconds, kept for later reports; 0 means
    // not yet set.
    if (m_sessionId == 0)
        m_sessionId = static_cast<int32_t>(now);
    // The first report gives 0; one sent 400 milliseconds later gives 400.
    const auto sinceLastReport = static_cast<int32_t>(now - m_lastReportMillis.value_or(now));
    m_lastReportMillis = now;

    const SSString query = SSString("?game_id={1}&cookie_id={2}&session_id={3}&newbie={4}&step={5}&timer={6}")
                               .format(CUrlConfig::singleton()->getGameInfo().gameId, m_cookieId, m_sessionId, newbie,
                                       step, sinceLastReport);
    engine::HttpRequest request;
    request.url = serviceAddress() + query.c_str();
    request.tag = "endStatistics";
    request.connectTimeoutSeconds = kConnectTimeoutSeconds;
    request.readTimeoutSeconds = kReadTimeoutSeconds;
    engine::HttpClient::instance().send(std::move(request));
    return 0;
}
