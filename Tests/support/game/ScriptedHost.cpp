/*
 * Keeps a table from bare method names to functions, in which `call` looks up what the game asks
 * of its host. The constructor fills it with the usual answers and then installs the object as the
 * host; a test replaces entries with `on`, `answer` and `remove`. Most of the scripted reactions
 * read the public fields when the call comes, so a test may change a field at any time before it.
 * A reaction set with `on` speaks to the game through the host events, while `answer` hands a
 * value straight back to the caller.
 */
#include "Tests/support/game/ScriptedHost.h"

#include "Engine/core/Clock.h"
#include "Engine/platform/Device.h"
#include "Engine/scene/Director.h"
#include "app/host/HostEvents.h"
#include "app/launch/AppDelegate.h"
#include "app/settings/CSystemEnvironment.h"

#include <gtest/gtest.h>

using engine::HostValue;

namespace {

// The first text is told by its address, not its content, so equal texts are still separated: two
// of "a" with "|" give "a|a".
std::string joined(const std::vector<std::string>& texts, const char* separator)
{
    std::string result;
    for (const std::string& text : texts)
        result += (&text == texts.data() ? "" : separator) + text;
    return result;
}

// Has an overload for each kind of value that a host value can hold, as the visit demands; a list
// of a and b reads "[a|b]".
struct ToText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const std::vector<uint8_t>& bytes) const { return {bytes.begin(), bytes.end()}; }
    std::string operator()(const std::vector<std::string>& texts) const { return '[' + joined(texts, "|") + ']'; }
    std::string operator()(std::integral auto number) const { return std::to_string(number); }
};

std::string textOf(const ScriptedHost::Arguments& arguments)
{
    std::vector<std::string> texts;
    for (const HostValue& argument : arguments)
        texts.push_back(std::visit(ToText(), argument));
    return joined(texts, ", ");
}

} // namespace

std::string ScriptedHost::Call::describe() const
{
    return method.className + '.' + method.name + method.signature + (arguments.empty() ? "" : " ") + textOf(arguments);
}

ScriptedHost::ScriptedHost()
{
    scriptAccounts();
    scriptDevice();
    on("requestGameConfig", [this](auto&) { host_events::gameConfig(serverList, engine::Clock::calendarSeconds()); });
    on("requestProducts", [this](auto&) { host_events::productList(products); });
    // The first argument must be there and be a 64-bit number, or the access throws.
    on("requestBuyProduct", [this](const Arguments& arguments) {
        host_events::buyProductResult(purchaseResult, std::get<int64_t>(arguments.at(0)));
    });
    install(this);
    // What the game kept of the device that an earlier test's host stood for is not this one's.
    CSystemEnvironment::singleton()->forgetDevice();
}

ScriptedHost::~ScriptedHost()
{
    // Takes the host out while its members still stand, since the scripted functions point into
    // this object.
    install(nullptr);
}

void ScriptedHost::scriptAccounts()
{
    on("autoLogin", [this](auto&) { host_events::loginGame(accountId, accessKey, bound, loginType, accountName); });
    on("getGoogleEmails", [this](auto&) { host_events::googleEmails(mailAddresses); });
    for (const char* method : {"loginByDeviceInfo", "loginByGmail"})
        on(method, [this](auto&) { host_events::switchLoginResult(switchResult); });
    for (const char* method : {"loginByFaceBook", "loginByWeCaht"})
        on(method, [this](auto&) { host_events::switchFaceBookResult(switchResult); });
    on("bindToGooglePlay", [this](auto&) { host_events::googleBindResult(bindResult); });
    on("bindFaceBook", [this](auto&) { host_events::faceBookBindResult(bindResult); });
    on("bindToWeChat", [this](auto&) { host_events::weChatBindResult(bindResult); });
}

void ScriptedHost::scriptDevice()
{
    engine::Device::setLocale({"en", "GB"});
    const std::string info = "Test Phone";
    answer("getDeviceID", std::string("test-device"));
    answer("getCountry", std::string("GB"));
    answer("getDeviceInfo", std::vector<uint8_t>(info.begin(), info.end()));
    on("setClipboard", [this](const Arguments& arguments) { clipboard = textOf(arguments); });
    // Set in the table directly: `on` would return an empty value, and `answer` would keep the
    // text that the clipboard holds now.
    m_methods["getClipboard"] = [this](auto&) { return HostValue(clipboard); };
}

std::string ScriptedHost::serverListFor(uint16_t port, const std::string& update)
{
    return "<Config><Update><version>1.0.0</version>" + update +
           "</Update><LoginServer><Server><ip>127.0.0.1</ip><port>" + std::to_string(port) +
           "</port><domain>localhost</domain></Server></LoginServer></Config>";
}

void ScriptedHost::on(const std::string& method, std::function<void(const Arguments&)> reaction)
{
    m_methods[method] = [reaction = std::move(reaction)](const Arguments& arguments) {
        reaction(arguments);
        return HostValue();
    };
}

void ScriptedHost::answer(const std::string& method, HostValue result)
{
    m_methods[method] = [result = std::move(result)](auto&) { return result; };
}

void ScriptedHost::remove(const std::string& method)
{
    // An empty function is stored, not the entry erased: an unknown name is answered with an empty
    // value, as a method that does nothing.
    m_methods[method] = nullptr;
}

std::vector<std::string> ScriptedHost::argumentsOf(const std::string& method) const
{
    std::vector<std::string> result;
    for (const Call& entry : calls) {
        if (entry.method.name == method)
            result.push_back(textOf(entry.arguments));
    }
    return result;
}

void ScriptedHost::finishInputBox(const std::string& text, int button)
{
    // Counts recorded calls, so it needs `recordsCalls` on while the box is opened. The text is
    // sent before the button that ends the input.
    EXPECT_GT(count("ShowInputBox"), 0) << "the game has opened no input box";
    host_events::inputBoxText(text);
    host_events::inputBoxButton(button);
}

std::optional<HostValue> ScriptedHost::call(const engine::HostMethod& method, const Arguments& arguments)
{
    if (recordsCalls)
        calls.push_back({method, arguments});
    const auto scripted = m_methods.find(method.name);
    if (scripted == m_methods.end())
        return HostValue();
    // A copy, so that a reaction may replace or remove its own entry while it runs.
    const auto body = scripted->second;
    return body ? std::optional(body(arguments)) : std::nullopt;
}

void launchGame()
{
    engine::Application::install(std::make_unique<AppDelegate>());
    // A failed launch ends only this function; the test that called it goes on unless it checks
    // for the failure.
    ASSERT_TRUE(engine::Application::launch({}));
}
