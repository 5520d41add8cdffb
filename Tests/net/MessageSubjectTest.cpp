/*
 * Drives the process-wide hub with hand-built frames and checks which handlers run, in what order,
 * and which unheard ids are reported. The ping handlers append marks to `calls`; `deliver` passes
 * one frame through the hub and hands back the marks it caused, leaving `calls` empty for the next
 * frame. The hub outlives each test, so registrations are tied to owners that live in the fixture
 * or the test, and pending reports have to be taken before a later test compares them.
 */
#include "net/MessageSubject.h"

#include "Engine/core/MissingResources.h"
#include "Tests/support/Bytes.h"
#include "net/CNetClient.h"
#include "net/Message.h"

#include <gtest/gtest.h>

namespace {

struct Ping : Message<Ping, 66> {
    uint8_t value = 0;

    void fields(auto& io) { io(value); }
};

struct Pong : Message<Pong, 67> {};

/// Sent by no other test: the hub reports an id that nothing handles once a run, and an earlier test of the same
/// run may already have sent a ping that nothing heard.
struct Unheard : Message<Unheard, 68> {};

struct Hub : testing::Test {
    void listen(const CallbackOwner& owner, char mark, const std::function<void()>& then = {})
    {
        hub.registerListener<Ping>(&owner, [this, mark, then](const Ping&) {
            // `then` may replace this very registration, yet the line below it still reads the
            // captured `this` and `mark`, so the running closure has to outlive its replacement.
            if (then)
                then();
            calls += mark;
        });
    }

    std::string ping() { return deliver(frameOf(Ping::kId, "07")); }

    std::string deliver(const std::string& frame)
    {
        CMsg message;
        message.Create(frame.data(), static_cast<uint16_t>(frame.size()));
        hub.onMessage(&message);
        return std::exchange(calls, {});
    }

    MessageSubject& hub = *MessageSubject::singleton();
    CallbackOwner a, b, c;
    std::string calls;
};

TEST_F(Hub, CallsOwnersInOrderAndReplacesAHandlerInPlace)
{
    listen(a, 'a');
    listen(b, 'b');
    listen(a, 'A');
    // An empty function gives c no call: the ping yields "Ab", with A in the place that a held
    // ahead of b.
    hub.registerListener<Ping>(&c, std::function<void(const Ping&)>());
    EXPECT_EQ(ping(), "Ab");
    hub.unregisterListener(&a);
    EXPECT_EQ(ping(), "b");
}

TEST_F(Hub, HandlersMayChangeTheRegistrationsWhileTheyRun)
{
    // The first ping yields "ac": b is dropped before its turn, the new A waits for the next
    // frame, and c, added during the dispatch, still runs in it.
    listen(a, 'a', [&] {
        hub.unregisterListener(&b);
        listen(a, 'A');
        listen(c, 'c');
    });
    listen(b, 'b');
    EXPECT_EQ(ping(), "ac");
    EXPECT_EQ(ping(), "Ac");
}

TEST_F(Hub, AMethodHandlerEndsWithItsOwner)
{
    struct Manager : CallbackOwner {
        void onPing(const Ping& ping) { *log += std::to_string(ping.value); }
        std::string* log = nullptr;
    };
    auto manager = std::make_unique<Manager>();
    manager->log = &calls;
    hub.registerListener(manager.get(), &Manager::onPing);
    EXPECT_EQ(ping(), "7");
    manager.reset();
    EXPECT_EQ(ping(), "");
    // The ping after the reset found no handler, so any report of it is drained here and cannot
    // turn up in another test's comparison.
    engine::MissingResources::take();
}

TEST_F(Hub, AFrameThatNothingHandlesIsReportedOnceUnlessIgnoredOnPurpose)
{
    using Reports = std::vector<std::string>;
    const auto unheard = [this] { return deliver(frameOf(Unheard::kId, "")); };
    EXPECT_EQ(unheard(), "");
    EXPECT_EQ(unheard(), "");
    EXPECT_EQ(engine::MissingResources::take(), Reports{"message: 68"}) << "once, however often it comes";

    hub.registerListener<Unheard>(&a, [](const Unheard&) {});
    hub.unregisterListener(&a);
    unheard();
    EXPECT_EQ(engine::MissingResources::take(), Reports{}) << "an id is reported once per run";

    hub.ignoreMessage<Pong>();
    deliver(frameOf(Pong::kId, ""));
    EXPECT_EQ(engine::MissingResources::take(), Reports{});
}

} // namespace
