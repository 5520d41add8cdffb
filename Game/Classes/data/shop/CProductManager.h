#pragma once

#include "app/host/ProductItem.h"

/// The products that are bought through the host.
class CProductManager {
public:
    static CProductManager* singleton();

    void init();
    void setPopGiftPackEnabled(bool enabled);
    void setFirstPopGiftPack(int category);

    /// The host's answers.
    void onProductLst(const ProductList& products);
    void onBuyProduct(int result, int32_t productId);
};
