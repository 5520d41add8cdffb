#include "EveryMessage.h"
#include "Sandbox/server/Frame.h"
#include "Tests/support/NeverRepeatingFrames.h"
#include "Tests/support/game/OneRecordMessages.h"
#include "Tests/support/game/StoreFillingMessages.h"
#include "Tests/support/game/StressJourney.h"
#include "net/MessageSubject.h"

#include <cstdint>
#include <map>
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

class LevelSweepRows : public StressJourney {
public:
    /// The messages that the game handles in the city and with the map, the league and the events open.
    std::set<uint16_t> handledMessages()
    {
        enterCityQuietly();
        std::set<uint16_t> handled;
        const auto hear = [&handled] {
            for (const uint16_t id : MessageSubject::singleton()->handledIds())
                handled.insert(id);
        };
        hear();
        EXPECT_TRUE(openEventMapAndLeague());
        hear();
        return handled;
    }

    static std::set<uint16_t> sweptMessages()
    {
        std::set<uint16_t> swept;
        for (const StoreFillingMessage& row : storeFillingMessages()) {
            uint64_t next = 3'000'000'000;
            swept.insert(sandbox::frameId(row.frame(next)));
        }
        return swept;
    }
};

} // namespace

// A handled message whose frames hold a list fills a list or a store: the level sweep must send it, so that a
// message or a handler added later cannot escape the sweep unnoticed.
TEST_F(LevelSweepRows, EveryHandledMessageWhoseFramesHoldAListHasARowOfTheSweep)
{
    const std::set<uint16_t> handled = handledMessages();
    const std::set<uint16_t> swept = sweptMessages();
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

// A message of one record is named by what it does with it, so that one added later is looked at: one that keeps its
// record under the server's key, or adds to a queue of dialogs, notices or fetches, must be sent by the sweep.
TEST_F(LevelSweepRows, EveryHandledMessageOfOneRecordIsNamedAndEachThatFillsAStoreHasARow)
{
    const std::set<uint16_t> handled = handledMessages();
    const std::set<uint16_t> swept = sweptMessages();
    const std::map<uint16_t, OneRecord>& named = oneRecordMessages();
    // An id that the server's lists and a message of the client's own share is the list's.
    std::set<uint16_t> lists;
    for (const Listed& message : everyMessage()) {
        if (message.holdsAList())
            lists.insert(message.id);
    }
    size_t checked = 0;
    for (const Listed& message : everyMessage()) {
        if (!handled.contains(message.id) || lists.contains(message.id))
            continue;
        ++checked;
        const auto found = named.find(message.id);
        if (found == named.end()) {
            ADD_FAILURE() << message.name << " (" << message.id
                          << ") is a handled message of one record that is not named in oneRecordMessages()";
            continue;
        }
        if (fillsAStoreOrAQueue(found->second)) {
            EXPECT_TRUE(swept.contains(message.id))
                << message.name << " (" << message.id << ") fills a store or a queue, and the level sweep has no row";
        }
    }
    EXPECT_GT(checked, 100U) << "the screens hear the messages of one record";
}
