#pragma once

/// The item shop and the daily VIP reward.
class CItemShopManager {
public:
    static CItemShopManager* singleton();
};
