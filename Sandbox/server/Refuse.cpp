#include "Sandbox/server/Refuse.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/Player.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace sandbox {
namespace {

/// Reasons are the server's own texts, so there are few; a bound keeps a mistake from growing the table.
constexpr size_t kMostReasons = 64;
constexpr int64_t kSecondMillis = 1'000;

struct Tallies {
    std::mutex guard;
    std::map<std::string, int64_t, std::less<>> counts;
    /// When the last line went out, if one has.
    std::optional<int64_t> toldAt;
};

Tallies& tallies()
{
    static Tallies kept;
    return kept;
}

/// Writes the counts, a line for each kind, and forgets them. Called with the guard held.
void tell(Tallies& kept, int64_t nowMillis)
{
    kept.toldAt = nowMillis;
    for (const auto& [what, count] : kept.counts) {
        if (count > 1)
            engine::log("sandbox server: %s (%lld times)", what.c_str(), static_cast<long long>(count));
        else
            engine::log("sandbox server: %s", what.c_str());
    }
    kept.counts.clear();
}

/// Whether a second has passed since the last line, or none has gone out yet. A clock that has gone back, as a new
/// test's does, counts as one that has passed the second, rather than holding every line until it comes back.
bool isDue(const Tallies& kept, int64_t nowMillis)
{
    return !kept.toldAt || nowMillis - *kept.toldAt >= kSecondMillis || nowMillis < *kept.toldAt;
}

} // namespace

void refuse(const Player&, std::string_view why)
{
    tally(std::string("refused a request of a player in the game, as ").append(why));
}

void tally(std::string_view what)
{
    Tallies& kept = tallies();
    const std::lock_guard lock(kept.guard);
    if (const auto found = kept.counts.find(what); found != kept.counts.end())
        ++found->second;
    else if (kept.counts.size() < kMostReasons)
        kept.counts.emplace(std::string(what), 1);
    else
        ++kept.counts["refused or dropped something else"];
    const int64_t nowMillis = engine::Clock::monotonicMillis();
    if (isDue(kept, nowMillis))
        tell(kept, nowMillis);
}

void tellTallies(bool now)
{
    Tallies& kept = tallies();
    const std::lock_guard lock(kept.guard);
    const int64_t nowMillis = engine::Clock::monotonicMillis();
    if (!kept.counts.empty() && (now || isDue(kept, nowMillis)))
        tell(kept, nowMillis);
}

} // namespace sandbox
