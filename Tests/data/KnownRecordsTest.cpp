/*
 * Checks that records naming a type absent from the game's tables are dropped on arrival, and that
 * IdTables tells held numbers from others. A row of the table sends one message through
 * MessageSubject and then asks the managers whether the unknown record, and a known one beside it,
 * left a trace. The fixture makes the managers before the send, so that their handlers are there,
 * and collects the log, where exactly one line must name the message and the table. The last test
 * asks IdTables directly, without a message.
 */
#include "data/KnownRecords.h"

#include "Engine/core/Log.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/UiTest.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"
#include "net/messages/traps.h"
#include "net/messages/troops.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace sample;

namespace {

// Types that no sample table holds. Soldier type 1 is also the gold's attribute, which idle troops are counted in.
constexpr auto kUnknownBuilding = static_cast<BuildingType>(-1);
constexpr int kUnknownId = 999'999;
constexpr int kGoldAsTroops = static_cast<int>(AttributeNumber::Gold);
constexpr int kRecruits = 12;
constexpr int kSpikeTrap = 1;

void receive(const auto& message)
{
    // The handlers must do their work inside this call: the frame is gone after it, and the rows
    // look at the managers straight away.
    MessageSubject::singleton()->dispatch(message.toFrame().data());
}

MSG_BUILDING_INFO building(int slot, BuildingType type, int level = 1)
{
    // Slot and level are narrowed to 16 bits and must fit. The type goes in unchecked, which lets
    // a row build a record of kUnknownBuilding.
    return {static_cast<int16_t>(slot), type, static_cast<int16_t>(level), 0, 0, 0, BuildingState::Idle};
}

HeroInfo hero(int id)
{
    HeroInfo info;
    info.heroID = id;
    info.level = 1;
    return info;
}

/// A message whose records name a type that the tables do not hold, beside one they do where it holds a list.
struct RecordCase {
    // Also the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    /// The table that the log line names.
    const char* table;
    // The number that the log line must begin with, as in "message N: ".
    uint16_t messageId;
    std::function<void()> send;
    /// Whether a manager took the record of the unknown type, in any way that a screen could see.
    std::function<bool()> tookUnknown;
    /// Whether it took the record beside it; none for a message of one record.
    std::function<bool()> tookKnown;
};

// GoogleTest finds this by the argument's namespace and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const RecordCase& record, std::ostream* out)
{
    *out << record.name;
}

CBuildingDataManager& buildings()
{
    return *CBuildingDataManager::singleton();
}

CFairyManager& troops()
{
    return *CFairyManager::singleton();
}

// Where a list holds both kinds of record, the unknown one comes first, so a handler that gave up
// at it would lose the known one and fail tookKnown. Rows with a null tookKnown send nothing
// beside the unknown record.
const RecordCase kCases[] = {
    {"BuildingList", "the building table", CMSG_BUILDING_INFO::kId,
     [] {
         CMSG_BUILDING_INFO list;
         // The two records go to different slots, so a look at each slot tells which of them was
         // taken.
         list.buildings = {building(kTownHallSlot, kUnknownBuilding), building(kWallSlot, BuildingType::Wall)};
         receive(list);
     },
     [] { return buildings().getBuilding(kTownHallSlot) != nullptr; },
     [] { return buildings().getBuilding(kWallSlot) != nullptr; }},
    {"BuildingReply", "the building table", CMSG_BUILDING_OPERAT_RETURN::kId,
     [] {
         CMSG_BUILDING_OPERAT_RETURN reply;
         reply.operation = BuildingRequest::Upgrade;
         reply.building = building(kTownHallSlot, kUnknownBuilding);
         receive(reply);
     },
     [] { return buildings().getBuilding(kTownHallSlot) != nullptr; }, nullptr},
    {"Items", "the item table", CMSG_ITEM_INFO::kId,
     [] {
         CMSG_ITEM_INFO items;
         items.items = {{kUnknownId, 5}, {kSmallFood, 3}};
         receive(items);
     },
     [] { return ItemManager::singleton()->getItemByID(kUnknownId) != nullptr; },
     [] { return ItemManager::singleton()->getItemCount(kSmallFood) == 3; }},
    {"Heroes", "the hero table", CMSG_HERO_INFO::kId,
     [] {
         CMSG_HERO_INFO heroes;
         heroes.heroes = {hero(kUnknownId), hero(kHeroAldric)};
         receive(heroes);
     },
     [] { return HeroDataManager::singleton()->getHeroInfoByID(kUnknownId) != nullptr; },
     [] { return HeroDataManager::singleton()->getHeroInfoByID(kHeroAldric)->isOwned; }},
    {"IdleSoldiers", "the troop table", CMSG_PRODUCE_FAIRY_INFO::kId,
     [] {
         CMSG_PRODUCE_FAIRY_INFO training;
         // Type 1 with a count of 500: a handler that stored the count under the type's number
         // without asking the table would set the player's gold to 500.
         training.idle = {{kGoldAsTroops, 500}, {kRecruits, 40}};
         receive(training);
     },
     [] {
         // The record can leave a trace in two places, as a troop count or as the player's gold.
         // The second check relies on the gold not being 500 before the send.
         return troops().getNormalFairyNum(kGoldAsTroops) != 0 ||
                GetMainPlayer()->getValue(AttributeNumber::Gold) == 500;
     },
     [] { return troops().getNormalFairyNum(kRecruits) == 40; }},
    {"TrainingBatch", "the troop table", CMSG_PRODUCE_FAIRY_INFO::kId,
     [] {
         CMSG_PRODUCE_FAIRY_INFO training;
         // The only batch is of the unknown type, so after the drop there must be no training at
         // all.
         training.batches = {{kTrainingSlot, kUnknownId, 10, 60}};
         receive(training);
     },
     [] { return troops().getNormalFairyInfo() != nullptr; }, nullptr},
    {"TrainingStarted", "the troop table", CMSG_PRODUCE_CHANGE::kId,
     [] {
         CMSG_PRODUCE_CHANGE started;
         started.change = TrainingChange::Started;
         started.batch = {kTrainingSlot, kUnknownId, 10, 60};
         receive(started);
     },
     [] { return troops().getNormalFairyInfo() != nullptr; }, nullptr},
    {"IdleSoldiersOfOneType", "the troop table", CMSG_SYN_FAIRY_NUM::kId,
     [] {
         CMSG_SYN_FAIRY_NUM idle;
         idle.troops = {kGoldAsTroops, 500};
         receive(idle);
     },
     [] {
         // The same two traces as for the list of idle soldiers, here for the message that carries
         // a single type.
         return troops().getNormalFairyNum(kGoldAsTroops) != 0 ||
                GetMainPlayer()->getValue(AttributeNumber::Gold) == 500;
     },
     nullptr},
    {"Wounded", "the troop table", CMSG_CURE_FAIRY_INFO::kId,
     [] {
         CMSG_CURE_FAIRY_INFO hospital;
         // The check is on the total: 5 when only the recruits are counted, 45 when the unknown
         // type is counted as well, and 0 when the whole list was dropped, which fails too.
         hospital.injured = {{kUnknownId, 40}, {kRecruits, 5}};
         receive(hospital);
     },
     [] { return troops().getAllInjureNum() != 5; }, [] { return troops().getAllInjureNum() == 5; }},
    {"Healing", "the troop table", CMSG_CURE_FAIRY_INFO::kId,
     [] {
         CMSG_CURE_FAIRY_INFO hospital;
         // Told apart by the sum again: 2 is right, 5 means that the unknown type was counted.
         hospital.healing = {{kUnknownId, 3}, {kRecruits, 2}};
         receive(hospital);
     },
     [] { return troops().getCureingNum() != 2; }, [] { return troops().getCureingNum() == 2; }},
    {"HealingStarted", "the troop table", CMSG_NORMAL_CURE_RETURN::kId,
     [] {
         CMSG_NORMAL_CURE_RETURN healing;
         // Nothing known is in this list, so the number being healed must stay at 0.
         healing.healing = {{kUnknownId, 3}};
         receive(healing);
     },
     [] { return troops().getCureingNum() != 0; }, nullptr},
    {"WoundedOfOneType", "the troop table", CMSG_SYN_INJURED_NUM::kId,
     [] {
         CMSG_SYN_INJURED_NUM wounded;
         wounded.troops = {kUnknownId, 4};
         receive(wounded);
     },
     [] { return troops().getAllInjureNum() != 0; }, nullptr},
    {"TrapStock", "the trap table", CMSG_TRAP_CONSTRUCTOR_INFO::kId,
     [] {
         CMSG_TRAP_CONSTRUCTOR_INFO works;
         works.stock = {{kUnknownId, 5}, {kSpikeTrap, 2}};
         receive(works);
     },
     [] { return CTrapManager::singleton()->getTrapNum(kUnknownId) != 0; },
     [] { return CTrapManager::singleton()->getTrapNum(kSpikeTrap) == 2; }},
    {"TrapJob", "the trap table", CMSG_TRAP_CONSTRUCTOR_INFO::kId,
     [] {
         CMSG_TRAP_CONSTRUCTOR_INFO works;
         // The count and the time are both set to something other than zero, so that a job taken
         // even in part shows in one of the two getters.
         works.trapId = kUnknownId;
         works.count = 5;
         works.secondsLeft = 60;
         receive(works);
     },
     [] {
         return CTrapManager::singleton()->getNowCreateNum() != 0 || CTrapManager::singleton()->getRemainTime() != 0;
     },
     nullptr},
};

// Runs a row with the managers in place and the log collected. The base's set-up comes first and
// its tear-down last, around what is added here.
struct UnknownRecords : UiTest, testing::WithParamInterface<RecordCase> {
    void SetUp() override
    {
        UiTest::SetUp();
        // Their handlers are registered as they are made.
        buildings();
        ItemManager::singleton();
        HeroDataManager::singleton();
        troops();
        CTrapManager::singleton();
        // Set last, so that lines logged while the base and the managers are set up do not count
        // against the one line that the test allows.
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }

    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it must be taken away before the fixture is
        // destroyed; a line logged later would otherwise write into a dead vector.
        engine::setLogSink(nullptr);
        UiTest::TearDown();
    }

    // The lines logged since the end of SetUp, in order.
    std::vector<std::string> logged;
};

} // namespace

// A record of a type that the tables do not hold is dropped where it is received, with a line that names the
// message and the table that does not hold it, and what else the message brought is kept.
TEST_P(UnknownRecords, AreDroppedWhereTheyAreReceivedWithALogLine)
{
    const RecordCase& record = GetParam();
    record.send();
    EXPECT_FALSE(record.tookUnknown());
    // A row without a known record has an empty function here, and calling it would throw
    // std::bad_function_call.
    if (record.tookKnown) {
        EXPECT_TRUE(record.tookKnown());
    }
    // The colon ends the number, so that message 12 is not matched by a line about message 120.
    const std::string said = "message " + std::to_string(record.messageId) + ": ";
    EXPECT_THAT(logged,
                testing::Contains(testing::AllOf(testing::StartsWith(said),
                                                 testing::HasSubstr(std::string(record.table) + " does not hold"))));
    // Counts all lines, so a second one about anything else fails the test as well.
    EXPECT_EQ(logged.size(), 1U) << "one line for the list";
}

// With the prefix left empty, the tests are named after the suite alone, with the row's name at
// the end.
INSTANTIATE_TEST_SUITE_P(, UnknownRecords, testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

struct KnownRecords : UiTest {};

TEST_F(KnownRecords, TheTablesHoldTheSampleTypesAndEachKindsEmptyPlacesButNoneBeyond)
{
    EXPECT_TRUE(IdTables::holds(IdKind::Building, static_cast<int>(BuildingType::TownHall)));
    EXPECT_TRUE(IdTables::holds(IdKind::Building, static_cast<int>(BuildingType::EmptyPlace)));
    EXPECT_TRUE(IdTables::holds(IdKind::Building, static_cast<int>(BuildingType::Uninitialised)));
    // Unlike EmptyPlace and Uninitialised, None does not count as a place that a record may name.
    EXPECT_FALSE(IdTables::holds(IdKind::Building, static_cast<int>(BuildingType::None)));
    EXPECT_FALSE(IdTables::holds(IdKind::Building, -1));
    EXPECT_TRUE(IdTables::holds(IdKind::Item, kSmallFood));
    EXPECT_TRUE(IdTables::holds(IdKind::Hero, kHeroAldric));
    EXPECT_TRUE(IdTables::holds(IdKind::Troop, kRecruits));
    // This refusal is what the rows that send type 1 as idle soldiers rest on.
    EXPECT_FALSE(IdTables::holds(IdKind::Troop, kGoldAsTroops));
    // The number 1, just refused as a troop, is held as a trap: a number has a meaning only
    // together with its kind.
    EXPECT_TRUE(IdTables::holds(IdKind::Trap, kSpikeTrap));
    // A kind that no table registers holds nothing.
    EXPECT_FALSE(IdTables::holds(static_cast<IdKind>(200), kSmallFood));
    // A number beyond an int is not taken for the int that it wraps to.
    EXPECT_FALSE(IdTables::holds(IdKind::Item, int64_t{kSmallFood} + (int64_t{1} << 32)));
}
