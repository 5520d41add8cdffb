#include "Tests/support/game/LevelSweepShapes.h"
#include "Tests/support/game/StressJourney.h"
#include "base/CallbackOwner.h"
#include "net/MessageSubject.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

class LevelSweepMessages : public StressJourney {
public:
    /// Every id handled in the city, and with each group of screens that hears messages of its own open.
    std::set<uint16_t> handledAnywhere()
    {
        std::set<uint16_t> handled;
        const auto hear = [&handled] {
            for (const uint16_t id : MessageSubject::singleton()->handledIds())
                handled.insert(id);
        };
        enterCityQuietly();
        hear();
        EXPECT_TRUE(openEventMapAndLeague());
        openListeningScreens();
        openChatBoards();
        hear();
        const std::vector<std::function<void()>> groups = {openBagAndShops,     [this] { openExpeditionScreens(); },
                                                           openCampaignScreens, openProfileAndRankings,
                                                           openSettingsScreens, [this] { openMailScreens(); }};
        for (const std::function<void()>& open : groups) {
            recover();
            open();
            settle();
            hear();
        }
        return handled;
    }
};

const SweptMessage* sweptMessageOf(uint16_t id)
{
    const auto& all = levelSweepMessages();
    const auto found = std::ranges::find(all, id, &SweptMessage::id);
    return found == all.end() ? nullptr : &*found;
}

} // namespace

// The sweep takes the messages that it sends from the headers and the handlers that the game has registered: a
// handled id that is no message of the headers, or a shape that makes no frame, is one it cannot drive.
TEST_F(LevelSweepMessages, EveryHandledIdIsAMessageThatTheSweepDrives)
{
    const std::set<uint16_t> handled = handledAnywhere();
    for (const uint16_t id : handled) {
        const SweptMessage* const message = sweptMessageOf(id);
        if (!message) {
            ADD_FAILURE() << "message " << id
                          << " is handled and no header declares it: the level sweep cannot send it";
            continue;
        }
        for (const LevelSweepShape& shape : message->shapes()) {
            uint64_t next = 3'000'000'000;
            EXPECT_FALSE(shape.frame(next).empty()) << shape.name << " (" << id << ") makes no frame to send";
        }
    }
    EXPECT_GT(handled.size(), 200U) << "the screens hear the messages that the sweep sends";
}

// A handler registered for a message that nothing handled before is swept without a word from whoever wrote it: here
// the first message of the headers whose frames hold a list and that the game does not handle in the city.
TEST_F(LevelSweepMessages, AHandlerAddedForANewMessageIsSweptUnasked)
{
    enterCityQuietly();
    const std::vector<uint16_t> before = MessageSubject::singleton()->handledIds();
    const SweptMessage* planted = nullptr;
    for (const SweptMessage& message : levelSweepMessages()) {
        if (std::ranges::binary_search(before, message.id))
            continue;
        uint64_t scratch = 3'000'000'000;
        const std::vector<LevelSweepShape>& shapes = message.shapes();
        if (shapes.front().frame(scratch).size() > 1'000) {
            planted = &message;
            break;
        }
    }
    ASSERT_NE(planted, nullptr);
    CallbackOwner owner;
    size_t heard = 0;
    size_t bytes = 0;
    MessageSubject::singleton()->registerListener(planted->id, &owner, [&](const char* frame) {
        ++heard;
        bytes = std::max<size_t>(bytes, sandbox::frameLength(std::string_view(frame, 4)));
    });

    const std::vector<const SweptMessage*> swept =
        handledMessagesOf(planted->group, MessageSubject::singleton()->handledIds());
    ASSERT_THAT(swept, testing::Contains(planted)) << planted->name << " is not swept";
    uint64_t next = 3'000'000'000;
    for (int frame = 0; frame < 10; ++frame) {
        server.pushFrame(planted->shapes().front().frame(next));
        step();
    }
    awaitReplies();
    EXPECT_EQ(heard, 10U) << planted->name;
    EXPECT_GT(bytes, 1'000U) << planted->name << ": full frames";
}
