#pragma once

#include "app/host/ProductItem.h"
#include "base/CallbackOwner.h"
#include "base/VectorRegister.h"
#include "config/enums/LanguageType.h"
#include "data/shop/IProductListener.h"

#include <string>

/// The store products that gift packs are sold through, with their prices. The host's list wins over the one from
/// the product service, whose last answer is also kept in a cache file. The list survives a soft restart.
class CProductManager : public CallbackOwner, public VectorRegister<IProductListener> {
public:
    static constexpr const char* kCacheFile = "product.tmp";
    /// After this many failed requests in a row the cache is read instead.
    static constexpr int kMostAttempts = 4;

    static CProductManager* singleton();

    /// At every load: asks the host for its list, and the service when the list is not valid.
    void init();
    void setPopGiftPackEnabled(bool enabled) { m_popEnabled = enabled; }
    void setFirstPopGiftPack(int category) { m_firstPopCategory = category; }
    int getFirstPopGiftPack() const { return m_firstPopCategory; }

    /// The host's answers, on the main thread.
    void onProductLst(const ProductList& products);
    void onBuyProduct(int result, int32_t productId);

    /// Starts a store purchase, with the player's server as its payload. Nothing without a player.
    void buyProduct(int32_t productId);
    /// Tells the listeners, without analytics.
    void dispathEvent(int result, int32_t productId);

    const ProductItem* getItem(int32_t productId) const;
    bool isPriceInfoSuc() const { return !m_products.empty(); }
    /// Non-empty, and loaded for the device's present language.
    bool isValid() const;
    const ProductList& getProducts() const { return m_products; }

    void requestProducts();
    /// One request to the product service, or the cache once enough have failed.
    void reloadProductList();
    /// Takes a product list from the service or the cache while the list is empty. False when the text is not a
    /// JSON object; the cache is then left alone.
    bool readConfig(const std::string& text);
    void readFile();
    void writeFile(const std::string& text) const;
    void clearData() { m_products.clear(); }

    int attemptCount() const { return m_attempts; }

private:
    CProductManager() = default;

    void onProductReply(bool succeeded, const std::string& body);
    void queueOfferPopUp() const;

    ProductList m_products;
    E_LANGUAGE_TYPE m_listLanguage{};
    bool m_hasListLanguage = false;
    int m_attempts = 0;
    /// The host's list has come since the service was last asked, so the service's answer is not wanted.
    bool m_hostListIn = false;
    int m_firstPopCategory = 0;
    bool m_popEnabled = false;
};
