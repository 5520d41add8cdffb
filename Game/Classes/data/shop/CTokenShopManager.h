#pragma once

/// The token exchange.
class CTokenShopManager {
public:
    static CTokenShopManager* singleton();
};
