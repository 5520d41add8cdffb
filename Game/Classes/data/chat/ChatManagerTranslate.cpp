/*
 * Fetches translations of chat texts. getTranlateString answers from the chat database when the id
 * is already marked as translated; otherwise it sends the text to the operator's translation
 * service and returns at once. The reply comes back through onNetCallBack, which ends either in
 * insertTranslateData, where the text is stored and announced, or in onTranslateFailed, which only
 * sends a notice.
 */
#include "Engine/core/Log.h"
#include "Engine/platform/HttpClient.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/JsonDocument.h"
#include "base/JsonWriter.h"
#include "base/OperatorSettings.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/CLanguageConfig.h"
#include "data/chat/ChatDBUtil.h"
#include "data/chat/ChatManagerParts.h"

#include <json/value.h>

namespace {

constexpr double kConnectTimeoutSeconds = 3;
constexpr double kReadTimeoutSeconds = 20;

std::string serviceUrl()
{
    return OperatorSettings::singleton().get("translation_host") + "/api/translate.php";
}

/// The service reads the body as a form without decoding it, so these three would end or extend the texts field.
/// Inside a JSON string they can be written as escapes that mean the same character.
std::string escapeFormCharacters(const std::string& json)
{
    std::string escaped;
    escaped.reserve(json.size());
    for (const char c : json) {
        if (c == '&')
            escaped += "\\u0026";
        else if (c == '+')
            escaped += "\\u002b";
        else if (c == '%')
            escaped += "\\u0025";
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

std::string chat::translationBody(uint64_t chatId, const std::string& text, const std::string& target)
{
    Json::Value texts(Json::arrayValue);
    Json::Value entry(Json::objectValue);
    // The id is the key of the entry, so id 7 with the text "hi" gives [{"7":"hi"}].
    entry[std::to_string(chatId)] = text;
    texts.append(entry);
    const std::string json = base::writeCompactJson(texts);
    return "gameId=" + std::to_string(CUrlConfig::singleton()->getGameInfo().gameId) + "&target=" + target +
           "&texts=" + escapeFormCharacters(json);
}

// True means `out` is filled now. False leaves `out` untouched; once a request is sent, the result
// arrives as a notice.
bool ChatManager::getTranlateString(uint64_t chatId, uint32_t, const std::string& text, std::string& out)
{
    if (isTranslated(chatId)) {
        ChatDBUtil::singleton()->getTranslateById(chatId, out);
        return true;
    }
    std::string target;
    if (!CLanguageConfig::getLangueString(CSystemEnvironment::singleton()->getCurLanguage(), target))
        return false;

    engine::HttpRequest request;
    request.url = serviceUrl();
    request.body = chat::translationBody(chatId, text, target);
    request.tag = std::to_string(chatId);
    request.connectTimeoutSeconds = kConnectTimeoutSeconds;
    request.readTimeoutSeconds = kReadTimeoutSeconds;
    // The id is captured by value because the reply is handled after this call has returned.
    engine::HttpClient::instance().send(
        std::move(request),
        guarded([this, chatId](const engine::HttpResponse& response) { onNetCallBack(chatId, response); }));
    return false;
}

void ChatManager::onNetCallBack(uint64_t chatId, const engine::HttpResponse& response)
{
    if (!response.succeeded() || response.body.empty())
        return onTranslateFailed(chatId);
    const base::JsonDocument document(response.body);
    const base::JsonReader root = document.root();
    if (!document.isParsed() || !root.isObject())
        return onTranslateFailed(chatId);
    const base::JsonReader error = root.member("error");
    if (!error.isNull()) {
        engine::log("translation refused: %s", error.getString("message").c_str());
        return onTranslateFailed(chatId);
    }
    const base::JsonReader data = root.member("data");
    const std::vector<std::string> keys = data.keys();
    // One text was asked for, so any other number of keys is a failure. The result is filed under
    // the requested id, not under the reply's key.
    if (keys.size() != 1)
        return onTranslateFailed(chatId);
    const std::string translation = data.member(keys.front()).getString("t");
    if (document.hasMismatch())
        return onTranslateFailed(chatId);
    insertTranslateData(chatId, translation);
}

void ChatManager::onTranslateFailed(uint64_t chatId)
{
    m_notices.translationFailed.notify(chatId);
}

void ChatManager::insertTranslateData(uint64_t chatId, const std::string& text)
{
    // Stored and marked before the notice, so a listener that turns to the database finds the
    // text.
    ChatDBUtil::singleton()->insertTranslateData(chatId, text);
    m_translatedIds.insert(chatId);
    m_notices.translated.notify(chatId, text);
}
