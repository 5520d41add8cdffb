#pragma once

#include "Engine/platform/Host.h"
#include "app/host/ProductItem.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Stands in for the Java host for as long as it lives. It records every call and answers as a well-behaved host
/// would, from its public fields; the game hears those answers in its next frame. Methods go by their bare names.
///
///     host.on("autoLogin", [](auto&) { host_events::autoLoginError(2); });
///     EXPECT_EQ(host.count("ExitGame"), 1);
class ScriptedHost : public engine::Host {
public:
    using Arguments = std::vector<engine::HostValue>;

    struct Call {
        engine::HostMethod method;
        Arguments arguments;

        /// Such as `com/AccountHelper.loginByGmail(Ljava/lang/String;)V a@b.c`.
        std::string describe() const;
    };

    ScriptedHost();
    ~ScriptedHost() override;

    /// A server list that names one login server on this machine. `update` goes inside its <Update> element.
    static std::string serverListFor(uint16_t port, const std::string& update = "");

    void on(const std::string& method, std::function<void(const Arguments&)> reaction);
    void answer(const std::string& method, engine::HostValue result);
    /// The method then does nothing, so the game waits for its answer in vain.
    void ignore(const std::string& method) { answer(method, {}); }
    /// The host then lacks the method.
    void remove(const std::string& method);

    int count(const std::string& method) const { return static_cast<int>(argumentsOf(method).size()); }
    /// One entry per call: its arguments as texts, joined by ", ".
    std::vector<std::string> argumentsOf(const std::string& method) const;

    /// Closes the input box that the game has opened.
    void finishInputBox(const std::string& text, int button = 0);

    std::optional<engine::HostValue> call(const engine::HostMethod& method, const Arguments& arguments) override;

    std::vector<Call> calls;
    /// Off, calls are answered but not added to `calls`: a benchmark that plays for long keeps the record from
    /// counting as the game's heap.
    bool recordsCalls = true;

    std::string accountId = "1001";
    /// Of the host's form, 32 random bytes as hex digits: the server binds a new account to no other.
    std::string accessKey = "5c71a9e04b3d28f6e1a07c94d2b85f3e6a19c0d7e4b2f85a3c6d91e07b4a2f58";
    std::string accountName;
    bool bound = false;
    int loginType = 1;
    std::string serverList;
    std::vector<std::string> mailAddresses{"player@example.com"};
    std::vector<ProductItem> products;
    std::string clipboard;
    /// The codes that end a switch, a binding and a purchase; 0 is success.
    int switchResult = 0;
    int bindResult = 0;
    int purchaseResult = 0;

private:
    void scriptAccounts();
    void scriptDevice();

    /// An empty function marks a method that the host lacks.
    std::map<std::string, std::function<engine::HostValue(const Arguments&)>> m_methods;
};

/// Launches the real game on the director that the test has started, as the start hook and the engine would.
void launchGame();
