#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

/// One product of the store, as the host reports it.
struct ProductItem {
    int32_t id = 0;
    std::string title;
    /// Decimal texts.
    std::string point;
    std::string freePoint;
    int32_t type = 0;
    int32_t flag = 0;
    bool selected = false;
    std::string formattedPrice;
    std::string currencyDisplay;
};

/// By product id.
using ProductList = std::unordered_map<int32_t, ProductItem>;
