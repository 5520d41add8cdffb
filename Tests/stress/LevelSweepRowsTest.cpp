#include "Engine/core/Log.h"
#include "Tests/support/game/LevelSweepFields.h"
#include "Tests/support/game/LevelSweepShapes.h"
#include "Tests/support/game/StressJourney.h"
#include "base/CallbackOwner.h"
#include "base/IdTables.h"
#include "config/item/ItemConfig.h"
#include "data/KnownRecords.h"
#include "net/Message.h"
#include "net/MessageSubject.h"

#include <gtest/gtest-spi.h>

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

/// A message that no header declares, as a new one would come: a list of records, each under a key and naming an item.
struct PlantedItemList : Message<PlantedItemList, 65'001> {
    struct Record {
        uint64_t key = 0;
        int32_t itemId = 0;
        int32_t count = 0;

        void fields(auto& io) { io(key, idOf(IdKind::Item, itemId), count); }
    };
    std::vector<Record> records;

    void fields(auto& io) { io(listOf<uint16_t>(records)); }
};

/// The same as a message of one record.
struct PlantedOneItem : Message<PlantedOneItem, 65'003> {
    PlantedItemList::Record record;

    void fields(auto& io) { io(record); }
};

/// A kind of id that no table registers, as a kind added without its table would be.
constexpr auto kUnheldKind = static_cast<IdKind>(200);

/// A message whose one field names ids of a kind that no table holds.
struct PlantedUnheldIds : Message<PlantedUnheldIds, 65'002> {
    uint32_t id = 0;
    int32_t count = 0;

    void fields(auto& io) { io(idOf(kUnheldKind, id), count); }
};

/// A kind of id that only its table's registration knows, as a kind added with its table would be.
constexpr auto kRegisteredAloneKind = static_cast<IdKind>(201);
constexpr int32_t kAloneLow = 4'242;
constexpr int32_t kAloneHigh = 90'001;

/// A list of records each naming an id of that kind.
struct PlantedAloneList : Message<PlantedAloneList, 65'004> {
    struct Record {
        uint64_t key = 0;
        int32_t id = 0;

        void fields(auto& io) { io(key, idOf(kRegisteredAloneKind, id)); }
    };
    std::vector<Record> records;

    void fields(auto& io) { io(listOf<uint16_t>(records)); }
};

const LevelSweepShape* shapeNamed(const std::vector<LevelSweepShape>& shapes, const std::string& name)
{
    const auto found = std::ranges::find(shapes, name, &LevelSweepShape::name);
    return found == shapes.end() ? nullptr : &*found;
}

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

// Every kind of id that a field of the headers names is held by a table that the game registers, and that table holds
// rows to name: a kind without one would leave the frames of known ids of the field's messages unknown ids.
TEST_F(LevelSweepMessages, EveryKindOfIdThatAFieldNamesHasARegisteredTableWithRows)
{
    enterCityQuietly();
    size_t naming = 0;
    for (const SweptMessage& message : levelSweepMessages()) {
        const std::set<IdKind> kinds = message.idKinds();
        naming += kinds.empty() ? 0 : 1;
        for (const std::string& wrong : levelsweep::kindsWithoutIds(message.name, kinds))
            ADD_FAILURE() << wrong;
    }
    EXPECT_GE(naming, 20U) << "the headers' fields name the tables' ids";
}

// A field that says which table's ids it names is swept with that table's ids without a row of its own, in a list and
// alone: here in a message planted as a new one would come, the generated shapes' own work.
TEST_F(LevelSweepMessages, AFieldThatNamesATablesIdsIsSweptWithThemUnasked)
{
    enterCityQuietly();
    const std::vector<LevelSweepShape> shapes = levelsweep::fieldShapes<PlantedItemList>("PlantedItemList");
    const LevelSweepShape* const known = shapeNamed(shapes, "PlantedItemList_KnownIds");
    ASSERT_NE(known, nullptr) << "the planted message's field names items";
    EXPECT_NE(shapeNamed(shapes, "PlantedItemList"), nullptr);

    uint64_t next = 3'000'000'000;
    std::set<uint64_t> keys;
    std::set<int32_t> items;
    size_t unknown = 0;
    sandbox::Frame last;
    for (int frame = 0; frame < 10; ++frame) {
        last = known->frame(next);
        const PlantedItemList sent = PlantedItemList::fromFrame(last.data());
        ASSERT_GT(sent.records.size(), 100U) << "a full frame";
        for (const PlantedItemList::Record& record : sent.records) {
            unknown += ItemConfig::singleton()->getItemInofByID(record.itemId) ? 0 : 1;
            EXPECT_GE(record.key, 3'000'000'000U) << "keys never sent before";
            keys.insert(record.key);
            items.insert(record.itemId);
        }
    }
    EXPECT_EQ(unknown, 0U) << "records that name no item of the table";
    EXPECT_GT(keys.size(), 1'000U) << "each record under a key of its own";
    EXPECT_GT(items.size(), 1U) << "the table's rows by turns";
    known->check(last);

    const std::vector<LevelSweepShape> one = levelsweep::fieldShapes<PlantedOneItem>("PlantedOneItem");
    const LevelSweepShape* const knownOne = shapeNamed(one, "PlantedOneItem_KnownIds");
    ASSERT_NE(knownOne, nullptr);
    std::set<int32_t> shown;
    for (int frame = 0; frame < 10; ++frame) {
        const PlantedOneItem sent = PlantedOneItem::fromFrame(knownOne->frame(next).data());
        EXPECT_NE(ItemConfig::singleton()->getItemInofByID(sent.record.itemId), nullptr) << sent.record.itemId;
        shown.insert(sent.record.itemId);
    }
    EXPECT_GT(shown.size(), 1U) << "a message of one record names another row each frame";
}

// A field that names ids of a kind which no registered table holds, or whose table holds none, fails the sweep of its
// message by the message's name and the kind's.
TEST_F(LevelSweepMessages, AFieldNamingIdsThatNoTableHoldsFailsTheSweepByName)
{
    enterCityQuietly();
    const std::vector<LevelSweepShape> shapes = levelsweep::fieldShapes<PlantedUnheldIds>("PlantedUnheldIds");
    const LevelSweepShape* const known = shapeNamed(shapes, "PlantedUnheldIds_KnownIds");
    ASSERT_NE(known, nullptr);
    uint64_t next = 3'000'000'000;
    const sandbox::Frame last = known->frame(next);
    EXPECT_NONFATAL_FAILURE(known->check(last), "PlantedUnheldIds names ids of an unnamed kind, which no registered "
                                                "table holds");
    const IdTables::Registration empty(
        {.kind = kUnheldKind, .name = "a planted table", .holds = [](int) { return false; }});
    EXPECT_NONFATAL_FAILURE(known->check(last), "PlantedUnheldIds names ids of an unnamed kind, of which a planted "
                                                "table holds none");
}

// A kind of id that its table's registration alone names is both what a record's arrival is checked against and what
// the sweep fills its fields with: the records that the sweep sends are all kept, and one naming an id that the table
// does not hold is dropped where it arrives, with a line that names the table.
TEST_F(LevelSweepMessages, AKindRegisteredAloneIsDroppedOnArrivalAndSwept)
{
    const IdTables::Registration alone({.kind = kRegisteredAloneKind, .name = "a planted table", .holds = [](int id) {
                                            return id == kAloneLow || id == kAloneHigh;
                                        }});
    std::vector<std::string> logged;
    engine::setLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
    CallbackOwner owner;
    std::vector<PlantedAloneList::Record> kept;
    MessageSubject::singleton()->registerListener(PlantedAloneList::kId, &owner, [&kept](const char* frame) {
        kept = keptRecords(PlantedAloneList::kId, kRegisteredAloneKind, PlantedAloneList::fromFrame(frame).records,
                           &PlantedAloneList::Record::id);
    });

    const std::vector<LevelSweepShape> shapes = levelsweep::fieldShapes<PlantedAloneList>("PlantedAloneList");
    const LevelSweepShape* const known = shapeNamed(shapes, "PlantedAloneList_KnownIds");
    ASSERT_NE(known, nullptr) << "the planted message's field names the kind";
    uint64_t next = 3'000'000'000;
    std::set<int32_t> sent;
    for (int frame = 0; frame < 4; ++frame) {
        const sandbox::Frame swept = known->frame(next);
        const PlantedAloneList message = PlantedAloneList::fromFrame(swept.data());
        ASSERT_GT(message.records.size(), 100U) << "a full frame";
        for (const PlantedAloneList::Record& record : message.records)
            sent.insert(record.id);
        MessageSubject::singleton()->dispatch(swept.data());
        EXPECT_EQ(kept.size(), message.records.size()) << "records the sweep sent were dropped on arrival";
    }
    EXPECT_EQ(sent, (std::set<int32_t>{kAloneLow, kAloneHigh})) << "the sweep names the table's ids and no other";
    EXPECT_THAT(logged, testing::Not(testing::Contains(testing::HasSubstr("does not hold"))));

    PlantedAloneList arriving;
    arriving.records = {{1, kAloneLow + 1}, {2, kAloneHigh}};
    MessageSubject::singleton()->dispatch(arriving.toFrame().data());
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept.front().id, kAloneHigh);
    EXPECT_THAT(logged,
                testing::Contains(testing::AllOf(testing::StartsWith("message 65004: "),
                                                 testing::HasSubstr("4243, which a planted table does not hold"))));
    engine::setLogSink(nullptr);
}
