#pragma once

#include <cstdint>

/// Hears the result of every store purchase.
class IProductListener {
public:
    virtual ~IProductListener() = default;

    /// 0 is a payment; any other value is the store's failure code.
    virtual void onBuyProduct(int result, int32_t productId) = 0;
};
