/*
 * Keeps the price list of the store products and carries purchases between the game, the host and
 * the listeners. init turns to the host, where the game version allows it, and also to the product
 * service when the list in memory is not valid. A service answer goes through onProductReply to
 * readConfig, which fills the list and rewrites the cache, while failed requests repeat through
 * reloadProductList until the cache is read instead. A list from the host replaces what is there,
 * and m_hostListIn then keeps a late service answer out.
 */
#include "data/shop/CProductManager.h"

#include "Engine/io/FileSystem.h"
#include "Engine/platform/HttpClient.h"
#include "app/analytics/CFbAppEvent.h"
#include "app/host/PlatformImpl.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/windows/CPopWindowManager.h"
#include "base/JsonDocument.h"
#include "base/RunSingletons.h"
#include "base/SSString.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CGiftPackManager.h"
#include "tutorial/CTutorialManager.h"

#include <utility>

namespace {

constexpr double kConnectTimeoutSeconds = 3;
constexpr double kReadTimeoutSeconds = 10;

std::string cachePath()
{
    return engine::FileSystem::instance().writableDir() + CProductManager::kCacheFile;
}

/// "USD:4.99" gives the currency and the price; further pieces are ignored.
ProductItem productOf(int32_t id, const std::string& value)
{
    ProductItem item;
    item.id = id;
    const size_t colon = value.find(':');
    // In "USD:4.99" the colon is at 3, so the currency is the first three characters and the price
    // is all that follows. In "USD:4.99:x" the next colon is at 8, which limits the price to 8 - 3
    // - 1 = 4 characters. Text without a colon becomes the currency and leaves the price empty.
    item.currencyDisplay = value.substr(0, colon);
    if (colon != std::string::npos) {
        const size_t next = value.find(':', colon + 1);
        item.formattedPrice = value.substr(colon + 1, next == std::string::npos ? next : next - colon - 1);
    }
    return item;
}

} // namespace

CProductManager* CProductManager::singleton()
{
    static CProductManager* instance = nullptr;
    if (!instance) {
        instance = new CProductManager;
        // The exchange leaves a null pointer behind, so a call after the deletion creates a new
        // manager instead of returning a dangling one.
        runSingletons::add([] { delete std::exchange(instance, nullptr); });
    }
    return instance;
}

void CProductManager::init()
{
    const bool valid = isValid();
    requestProducts();
    if (!valid) {
        m_hostListIn = false;
        reloadProductList();
        return;
    }
    queueOfferPopUp();
}

// The language compared is the one noted when the service was last asked. A list that came from
// the host without such a request therefore does not count as valid.
bool CProductManager::isValid() const
{
    return !m_products.empty() && m_hasListLanguage &&
           m_listLanguage == CSystemEnvironment::singleton()->getLocalLanguage();
}

void CProductManager::requestProducts()
{
    if (!CUrlConfig::singleton()->isGameVersonInChina())
        PlatformImpl::requestProducts();
}

void CProductManager::reloadProductList()
{
    // Once the host's list is in, the service has nothing to add, and starting again would throw that list away.
    if (m_hostListIn && !m_products.empty())
        return;
    // A failed reply calls this method again, so the requests follow each other without a pause.
    // Four failures raise the count from 0 to 4; the fifth call then sends nothing, sets the count
    // back to 0 and reads the cache.
    if (m_attempts >= kMostAttempts) {
        m_attempts = 0;
        readFile();
        return;
    }
    // readConfig refuses to fill a list that has entries, so the old ones must go before the
    // answer or the cache can be taken.
    clearData();
    ++m_attempts;

    std::string url = CUrlConfig::singleton()->getProductUrl();
    if (url.empty())
        return;
    url = SSString(url).format(CUrlConfig::singleton()->getLocalGameInfo().gameIdText).AsStdString();
    m_listLanguage = CSystemEnvironment::singleton()->getLocalLanguage();
    m_hasListLanguage = true;

    engine::HttpRequest request;
    request.url = std::move(url);
    request.connectTimeoutSeconds = kConnectTimeoutSeconds;
    request.readTimeoutSeconds = kReadTimeoutSeconds;
    engine::HttpClient::instance().send(std::move(request), [](const engine::HttpResponse& response) {
        CProductManager::singleton()->onProductReply(response.succeeded(), response.body);
    });
}

void CProductManager::onProductReply(bool succeeded, const std::string& body)
{
    // The host's list may arrive while a request is still under way. It stays, and the count
    // starts afresh for the next time the service is needed.
    if (m_hostListIn && !m_products.empty()) {
        m_attempts = 0;
        return;
    }
    if (succeeded && !body.empty()) {
        m_attempts = 0;
        readConfig(body);
        return;
    }
    reloadProductList();
}

bool CProductManager::readConfig(const std::string& text)
{
    if (!m_products.empty())
        return false;
    const base::JsonDocument document(text);
    const base::JsonReader root = document.root();
    if (!document.isParsed() || !root.isObject())
        return false;

    for (const std::string& key : root.keys()) {
        const base::JsonReader value = root.member(key);
        if (!value.isString())
            continue;
        const auto id = static_cast<int32_t>(SSString::toInteger(key.c_str()));
        m_products[id] = productOf(id, value.asString());
    }
    // The text is stored as it came, not rebuilt from the parsed products. Text that readFile
    // supplied is written back unchanged.
    writeFile(text);
    queueOfferPopUp();
    return true;
}

void CProductManager::readFile()
{
    if (const std::optional<std::string> text = engine::FileSystem::readFile(cachePath()))
        readConfig(*text);
}

void CProductManager::writeFile(const std::string& text) const
{
    engine::FileSystem::write(cachePath(), text);
}

void CProductManager::onProductLst(const ProductList& products)
{
    // Pointers that getItem gave out earlier do not outlive this replacement, nor a clearData.
    m_products = products;
    m_hostListIn = true;
    queueOfferPopUp();
}

void CProductManager::queueOfferPopUp() const
{
    if (!m_popEnabled || CTutorialManager::singleton()->isInTutorial())
        return;
    CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::GiftPack,
                                                [] { return CGiftPackManager::singleton()->pop(); });
}

void CProductManager::buyProduct(int32_t productId)
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    // The purchase starts even when the product is not in the list; a missing price only leaves
    // out the analytics event.
    PlatformImpl::buyProduct(productId, std::to_string(player->getServerId()).c_str());
    if (const ProductItem* const item = getItem(productId))
        CFbAppEvent::InitiateCheckout(productId, item->formattedPrice.c_str());
}

void CProductManager::onBuyProduct(int result, int32_t productId)
{
    if (const ProductItem* const item = getItem(productId)) {
        if (result == 0)
            CFbAppEvent::Purchase(productId, item->formattedPrice.c_str(), item->currencyDisplay.c_str());
        else
            CFbAppEvent::purchaseFailure(productId, result);
    }
    // Listeners hear of the result for an unlisted product too, since the lookup above serves
    // analytics alone.
    dispathEvent(result, productId);
}

void CProductManager::dispathEvent(int result, int32_t productId)
{
    notifyListeners(&IProductListener::onBuyProduct, result, productId);
}

const ProductItem* CProductManager::getItem(int32_t productId) const
{
    return findRow(m_products, productId);
}
