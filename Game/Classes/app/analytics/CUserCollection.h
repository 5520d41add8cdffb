#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// How far a start has got through login.
enum class ENUM_GAMELADER {
    GuestIdRequested = 1000,
    AccountReceived = 1001,
    AccountError = 1002,
    ConnectingLoginServer = 1003,
    LoginServerAnswered = 1004,
    ConnectingGameServer = 1005,
    NewPlayerLoaded = 1006,
};

/// Reports login milestones to the statistics service, while the server's switch for it is on.
class CUserCollection {
public:
    static CUserCollection* singleton();

    /// The service's answer is of no interest. Always gives 0.
    int sendStatisticsMessage(ENUM_GAMELADER step, int newbie = 0);

private:
    CUserCollection() = default;

    std::string m_cookieId;
    int32_t m_sessionId = 0;
    std::optional<int64_t> m_lastReportMillis;
};
