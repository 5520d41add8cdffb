/*
 * Turns reports from the host into calls on the game's managers. Most go through post(), which
 * hands a closure to CSystemEnvironment under a key, so that the manager is called later on the
 * main thread. The closures own their data, because the caller's arguments are gone by then. Two
 * functions take another way: googleEmails calls its manager at once, and buyProductResult uses a
 * delayed call without a key.
 */
#include "app/host/HostEvents.h"

#include "Engine/scene/Scheduler.h"
#include "app/account/AuthManager.h"
#include "app/logic/CGameLogic.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/DelayCaller.h"
#include "data/shop/CProductManager.h"

namespace host_events {
namespace {

// A result is dropped while an earlier one under its key still waits for the next frame.
constexpr const char* POST_LOGIN_NAME = "login";
// Both switch results share this key, so if they arrive together only the first is delivered.
constexpr const char* POST_LOGIN_SWITCH = "switch";
// One key serves all three bind results, whichever account they concern.
constexpr const char* POST_BIND_ACCOUNT_NAME = "bind";
constexpr const char* POST_GAME_CONFIG = "config";
constexpr const char* POST_PRODUCT_LST = "productLst";

void post(const char* key, std::function<void()> work)
{
    CSystemEnvironment::singleton()->postCallOnce([work = std::move(work)](float) { work(); }, key);
}

void postCode(const char* key, void (AuthManager::*receive)(int), int code)
{
    // The manager is looked up when the closure runs, not on the host's thread.
    post(key, [receive, code] { (AuthManager::singleton()->*receive)(code); });
}

} // namespace

void loginGame(std::string accountId, std::string accessKey, bool bound, int loginType, std::string accountName)
{
    post(POST_LOGIN_NAME,
         [id = std::move(accountId), key = std::move(accessKey), bound, loginType, name = std::move(accountName)] {
             AuthManager::singleton()->onAutoLogin(id, key, bound, loginType, name);
         });
}

void autoLoginError(int code)
{
    // This shares its key with loginGame, so a success and an error that arrive before the same
    // frame do not both get through; the first one wins.
    postCode(POST_LOGIN_NAME, &AuthManager::onLoginError, code);
}

void switchLoginResult(int code)
{
    postCode(POST_LOGIN_SWITCH, &AuthManager::onSwitchError, code);
}

void switchFaceBookResult(int code)
{
    // Unlike switchLoginResult, this code goes to onSwitchLogin.
    postCode(POST_LOGIN_SWITCH, &AuthManager::onSwitchLogin, code);
}

void googleBindResult(int code)
{
    postCode(POST_BIND_ACCOUNT_NAME, &AuthManager::onBindGoogle, code);
}

void weChatBindResult(int code)
{
    postCode(POST_BIND_ACCOUNT_NAME, &AuthManager::onBindWeChat, code);
}

void faceBookBindResult(int code)
{
    postCode(POST_BIND_ACCOUNT_NAME, &AuthManager::onBindFaceBook, code);
}

void googleEmails(const std::vector<std::string>& addresses)
{
    // Nothing is posted, so the accounts are already there when the game's request returns.
    for (const std::string& address : addresses)
        AuthManager::singleton()->pushBackGoogleAcount(address.c_str());
}

void gameConfig(std::string text, int64_t time)
{
    post(POST_GAME_CONFIG, [text = std::move(text), time] {
        // The cast keeps the low 32 bits, so 4294967297 becomes 1. The time is set before the
        // request is finished, and an empty text is passed on as null.
        CGameLogic::singleton()->setServerConfigTime(static_cast<int32_t>(time));
        CGameLogic::singleton()->finishRequestSrvInfo(text.empty() ? nullptr : text.c_str());
    });
}

void productList(const std::vector<ProductItem>& products)
{
    ProductList list;
    for (const ProductItem& product : products)
        list[product.id] = product;
    post(POST_PRODUCT_LST, [list = std::move(list)] { CProductManager::singleton()->onProductLst(list); });
}

void buyProductResult(int result, int64_t productId)
{
    // A key would drop a second purchase result that arrives while the first still waits, so this
    // path has none. The id is cut to 32 bits, the width android_BuyProduct takes.
    const auto deliver = [result, id = static_cast<int32_t>(productId)](int) {
        CProductManager::singleton()->onBuyProduct(result, id);
    };
    // Delayed calls belong to the main thread.
    engine::Scheduler::instance().performOnMainThread([deliver] { DelayCaller::callOnce(deliver, 1); });
}

} // namespace host_events
