#pragma once

#include "app/host/ProductItem.h"

#include <cstdint>
#include <string>
#include <vector>

/// What the host tells the game. The exported JNI functions read their Java arguments and call these; a host that is
/// not written in Java calls them directly. Any thread may call them: the work is handed to the main thread.
namespace host_events {

void loginGame(std::string accountId, std::string accessKey, bool bound, int loginType, std::string accountName);
void autoLoginError(int code);
void switchLoginResult(int code);
void switchFaceBookResult(int code);
void googleBindResult(int code);
void weChatBindResult(int code);
void faceBookBindResult(int code);
/// Main thread only, from inside the game's request for the addresses.
void googleEmails(const std::vector<std::string>& addresses);

/// An empty text stands for a server list that did not arrive. Only the low 32 bits of the time count.
void gameConfig(std::string text, int64_t time);

/// Of two products with one id, the later stays.
void productList(const std::vector<ProductItem>& products);
void buyProductResult(int result, int64_t productId);

/// An input box reports its text, then the pressed button.
void inputBoxText(std::string text);
void inputBoxButton(int button);

} // namespace host_events
