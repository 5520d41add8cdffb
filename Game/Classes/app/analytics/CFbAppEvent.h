#pragma once

#include <cstdint>

/// Events for the host's social-network analytics.
class CFbAppEvent {
public:
    static void SpentCredit(int level, int64_t amount);
    static void CompletedTutorial(int stepId);
    static void LevelAchievedForPlayer(int level);
    /// These two do nothing without a price. The host is not told the currency.
    static void InitiateCheckout(int64_t productId, const char* price);
    static void Purchase(int64_t productId, const char* price, const char* currency);
    static void purchaseFailure(int64_t productId, int code);
};
