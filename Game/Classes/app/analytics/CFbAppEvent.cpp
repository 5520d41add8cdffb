#include "app/analytics/CFbAppEvent.h"

#include "Engine/platform/Host.h"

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

} // namespace

void CFbAppEvent::SpentCredit(int level, int64_t amount)
{
    report("SpentCredit", level, std::to_string(amount));
}

void CFbAppEvent::CompletedTutorial(int stepId)
{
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
