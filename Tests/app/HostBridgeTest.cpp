/*
 * Checks the functions through which the game talks to its host platform: which arguments arrive,
 * what comes back when a text is null or no host is installed, and how answers return. The
 * scripted host records calls under the method's name. The device facts and the input box's last
 * text and callback are kept between calls, so the order of steps within a test matters.
 */
#include "Tests/support/game/ScriptedHost.h"
#include "Tests/support/scene/SceneTest.h"
#include "app/analytics/CFbAppEvent.h"
#include "app/host/DeviceID.h"
#include "app/host/HostCalls.h"
#include "app/host/InputBox.h"
#include "app/host/OpenUrl.h"
#include "app/host/PlatformImpl.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class HostBridgeTest : public SceneTest {
protected:
    ScriptedHost host;
};

TEST_F(HostBridgeTest, CallsCarryTheirArgumentsInTheHostsOrder)
{
    PlatformImpl::setGameConfig("10", "key", 3);
    PlatformImpl::buyProduct(-5, "7");
    // The host gets title and message before the current text, though the function takes the
    // current text first. The two numbers of purchaseFailure change places likewise, and Purchase
    // leaves the currency out.
    PlatformShowSimpleInputBox("current", "title", "message", {"OK", "Cancel"}, {});
    CFbAppEvent::SpentCredit(4, 5'000'000'000);
    CFbAppEvent::purchaseFailure(12, 2);
    CFbAppEvent::Purchase(12, "$1", "USD");

    std::vector<std::string> calls;
    // front() takes the first call of a name, which is right only while each method is called once
    // here.
    for (const auto& call : host.calls)
        calls.push_back(call.method.name + ": " + host.argumentsOf(call.method.name).front());
    EXPECT_THAT(calls, ElementsAre("setGameConfig: 10, key, 3", "requestBuyProduct: -5, 7",
                                   "ShowInputBox: title, message, current, [OK|Cancel]", "SpentCredit: 4, 5000000000",
                                   "purchaseFailure: 2, 12", "Purchase: 12, $1"));
}

TEST_F(HostBridgeTest, NullTextsReachNobodyAndMissingMethodsGiveNothing)
{
    PlatformImpl::setGameConfig("10", nullptr, 3);
    PlatformImpl::switchByGmail(nullptr);
    PlatformImpl::buyProduct(1, nullptr);
    CFbAppEvent::InitiateCheckout(1, nullptr);
    EXPECT_TRUE(host.calls.empty());

    // Without a host the functions differ in what stands for nothing: a null pointer for the
    // device id and the clipboard, an empty text for the device info, -1 for the input box. A
    // caller has to check for the one it gets.
    engine::Host::install(nullptr);
    EXPECT_EQ(DeviceID::getDeviceID(), nullptr);
    EXPECT_STREQ(DeviceID::getDeviceInfo(), "");
    EXPECT_EQ(OpenUrl::getClipboard(), nullptr);
    EXPECT_EQ(PlatformShowSimpleInputBox("", "", "", {}, {}), -1);
    EXPECT_FALSE(android_loadDown_getOpenObb());
}

TEST_F(HostBridgeTest, DeviceFactsAreKeptOnceTheyAreNotEmpty)
{
    // An empty answer is not kept, so the next call asks again and gets "first". From then on
    // "second" has no effect.
    for (const std::string answer : {"", "first", "second"}) {
        host.answer("getDeviceID", answer);
        EXPECT_STREQ(DeviceID::getDeviceID(), answer.empty() ? "" : "first");
    }
    // Spaces are dropped and the text ends at the zero byte, so c is lost.
    host.answer("getDeviceInfo", std::vector<uint8_t>{' ', 'a', ' ', ' ', 'b', 0, 'c'});
    EXPECT_STREQ(DeviceID::getDeviceInfo(), "ab");
}

TEST_F(HostBridgeTest, AnEmptyInputBoxTextKeepsTheLastOneAndTheCallbackStaysForLaterAnswers)
{
    std::vector<std::string> first;
    std::vector<std::string> second;
    PlatformShowSimpleInputBox("", "", "", {"OK", "Cancel"}, [&](int button, const std::string& text) {
        first.push_back(std::to_string(button) + text);
    });
    host.finishInputBox("Camelot", 0);
    // Button 1 comes with no text, so the callback gets Camelot from the answer before.
    host.finishInputBox("", 1);
    EXPECT_TRUE(first.empty()) << "the answer is handed to the main thread";
    step();
    EXPECT_THAT(first, ElementsAre("0Camelot", "1Camelot"));

    // A new box replaces the callback but not the text that was last entered.
    PlatformShowSimpleInputBox("", "", "", {"OK", "Cancel"}, [&](int button, const std::string& text) {
        second.push_back(std::to_string(button) + text);
    });
    host.finishInputBox("", 0);
    host.finishInputBox("Avalon", 0);
    step();
    EXPECT_THAT(second, ElementsAre("0Camelot", "0Avalon"));
    // Still the two answers of the first box: the replaced callback heard nothing of the second.
    EXPECT_EQ(first.size(), 2U);
}

} // namespace
