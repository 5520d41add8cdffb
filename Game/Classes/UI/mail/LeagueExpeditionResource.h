#pragma once

#include <cstdint>

/// One of the goods of a league expedition target, as the scout and battle reports list them.
struct LeagueExpeditionResource {
    static constexpr int32_t kItem = 2;

    /// `kItem`, or anything else for a common icon named by `id`.
    int32_t type = 0;
    int32_t id = 0;
    int64_t cnt = 0;

    bool operator==(const LeagueExpeditionResource&) const = default;
};
