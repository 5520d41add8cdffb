#include "EveryMessage.h"
#include "Sandbox/server/Frame.h"
#include "Tests/support/NeverRepeatingFrames.h"
#include "Tests/support/game/StoreFillingMessages.h"
#include "Tests/support/game/StressJourney.h"
#include "net/MessageSubject.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

/// A message of the headers, and whether its frames hold a list: more elements make a longer frame.
struct Listed {
    const char* name;
    uint16_t id;
    bool (*holdsAList)();
};

template <class Message>
bool holdsAList()
{
    const auto frameOf = [](size_t count) {
        uint64_t next = 3'000'000'000;
        Message message;
        NeverRepeatingFiller filler(next, count);
        message.fields(filler);
        return message.toFrame().size();
    };
    return frameOf(1) != frameOf(3);
}

const std::vector<Listed>& everyMessage()
{
#define LISTED(group, Type) Listed{#Type, Type::kId, &holdsAList<Type>},
    static const std::vector<Listed> all = {EVERY_MESSAGE(LISTED)};
#undef LISTED
    return all;
}

class LevelSweepRows : public StressJourney {};

} // namespace

// A handled message whose frames hold a list fills a list or a store: the level sweep must send it, so that a
// message or a handler added later cannot escape the sweep unnoticed.
TEST_F(LevelSweepRows, EveryHandledMessageWhoseFramesHoldAListHasARowOfTheSweep)
{
    enterCityQuietly();
    std::set<uint16_t> handled;
    const auto hear = [&handled] {
        for (const uint16_t id : MessageSubject::singleton()->handledIds())
            handled.insert(id);
    };
    hear();
    ASSERT_TRUE(openEventMapAndLeague());
    hear();

    std::set<uint16_t> swept;
    for (const StoreFillingMessage& row : storeFillingMessages()) {
        uint64_t next = 3'000'000'000;
        swept.insert(sandbox::frameId(row.frame(next)));
    }
    size_t checked = 0;
    for (const Listed& message : everyMessage()) {
        if (!handled.contains(message.id) || !message.holdsAList())
            continue;
        ++checked;
        EXPECT_TRUE(swept.contains(message.id))
            << message.name << " (" << message.id << ") fills a list, and the level sweep has no row for it";
    }
    EXPECT_GT(checked, 50U) << "the screens hear the messages that the sweep sends";
}
