#include "app/analytics/CFbAppEvent.h"

#include "Engine/platform/Host.h"
#include "base/RunSingletons.h"
#include "data/player/PlayerUser.h"

#include <set>
#include <utility>

namespace {

constexpr const char* kHostClass = "com/FBAppEvent";

void report(const char* method, int64_t number)
{
    engine::callHost({kHostClass, method, "(Ljava/lang/String;)V"}, {std::to_string(number)});
}

void report(const char* method, int64_t number, const std::string& text)
{
    engine::callHost({kHostClass, method, "(Ljava/lang/String;Ljava/lang/String;)V"}, {std::to_string(number), text});
}

/// The tutorials told for each account this run. A tutorial may be marked done in its middle and again at its end, or
/// marked by id and then end: the analytics hear of each once.
std::set<std::pair<int64_t, int>>* toldTutorials()
{
    static std::set<std::pair<int64_t, int>>* told = nullptr;
    if (!told) {
        told = new std::set<std::pair<int64_t, int>>;
        runSingletons::add([] { delete std::exchange(told, nullptr); });
    }
    return told;
}

} // namespace

void CFbAppEvent::SpentCredit(int level, int64_t amount)
{
    report("SpentCredit", level, std::to_string(amount));
}

void CFbAppEvent::CompletedTutorial(int stepId)
{
    const PlayerUser* const player = GetMainPlayer();
    if (!toldTutorials()->emplace(player ? player->getJovID() : 0, stepId).second)
        return;
    report("CompletedTutorial", stepId);
}

void CFbAppEvent::LevelAchievedForPlayer(int level)
{
    report("LevelAchievedForPlayer", level);
}

void CFbAppEvent::InitiateCheckout(int64_t productId, const char* price)
{
    if (price)
        report("InitiateCheckout", productId, price);
}

void CFbAppEvent::Purchase(int64_t productId, const char* price, const char*)
{
    if (price)
        report("Purchase", productId, price);
}

void CFbAppEvent::purchaseFailure(int64_t productId, int code)
{
    engine::callHost({kHostClass, "purchaseFailure", "(ILjava/lang/String;)V"}, {code, std::to_string(productId)});
}
