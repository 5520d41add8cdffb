/*
 * Sums the lord effects that features grant and uses the totals to shorten durations and set the
 * free finishing time; it also prices, charges and refunds costs. Features register callbacks
 * through addEffectSource, and effectValue calls them afresh on each query, so no total is stored
 * that could go stale.
 */
#include "Sandbox/server/features/Economy.h"

#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Lord.h"
#include "config/buff/CBuffEffect.h"
#include "config/settings/GoldPrices.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr float kWholeEffect = 10'000;

struct EffectSources {
    std::vector<EffectSource> all;

    /// Callbacks that the features install.
    static constexpr bool kKept = false;
};

} // namespace

void addEffectSource(Server& server, EffectSource source)
{
    server.state<EffectSources>().all.push_back(std::move(source));
}

int effectValue(Player& player, EffectType effect)
{
    // An id granted by two sources counts twice; ids without a row add nothing.
    int total = 0;
    for (const EffectSource& source : player.server().state<EffectSources>().all) {
        for (const int id : source(player)) {
            const Buff_Effect_Data* row = CBuffEffect::singleton()->getBuffEffectData(id);
            if (row && row->Type == effect && row->Target == EffectTarget::Lord)
                total += row->Value;
        }
    }
    return total;
}

int shortenedTime(Player& player, EffectType speed, int seconds)
{
    // In single precision, so that it agrees with the client to the second.
    const float factor = (kWholeEffect + static_cast<float>(effectValue(player, speed))) / kWholeEffect;
    // Effects are in ten-thousandths: a sum of 2500 gives factor 1.25, so 100 seconds become 80.
    // The floor of 1 keeps a negative sum from lengthening the time or dividing by zero.
    return static_cast<int>(static_cast<float>(seconds) / std::max(factor, 1.0f));
}

int freeSeconds(Player& player)
{
    return freeFinishSeconds(effectValue(player, EffectType::FreeBuildSeconds));
}

int64_t goldPriceOfTime(AttributeNumber kind, int64_t seconds, int freeSeconds)
{
    return goldForTime(kind, seconds, freeSeconds);
}

bool payWithGold(Player& player, const std::vector<NumberValue>& costs, int64_t extraGold)
{
    int64_t gold = extraGold;
    std::vector<NumberValue> payment;
    for (const auto& [number, amount] : costs) {
        const auto resource = static_cast<AttributeNumber>(number);
        // With 30 held of a cost of 100, the 30 are taken and gold covers the other 70.
        const int64_t owned = std::min<int64_t>(attribute(player, resource), amount);
        payment.push_back({number, static_cast<int>(owned)});
        // A gold shortfall is added one for one, not converted, so the gold entries together still
        // ask for the full amount.
        gold += resource == AttributeNumber::Gold
                    ? amount - owned
                    : goldForNeeds({{number, amount}}, [&](AttributeNumber kind) { return attribute(player, kind); });
    }
    payment.push_back({static_cast<int>(AttributeNumber::Gold), static_cast<int>(gold)});
    return pay(player, payment);
}

void refund(Player& player, const std::vector<NumberValue>& costs, int percent)
{
    // Each cost rounds toward zero separately: 50 percent of 15 returns 7.
    for (const auto& [number, amount] : costs)
        addAttribute(player, static_cast<AttributeNumber>(number), int64_t{amount} * percent / 100);
}

} // namespace sandbox
