/*
 * Drives the building manager with the messages a server would send and checks what it then holds,
 * answers and signals. A test fills the city with a list message, may change single slots through
 * operation replies, moves the clock with advance, and reads the singleton manager. The clock
 * alone runs down remaining times and carries out a planned removal; a building's level and state
 * move on when a reply says so. The fixture counts calls of the bound refresh callback, which
 * shows which events reach it.
 */
#include "Tests/support/game/UiTest.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"

namespace {

struct Buildings : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // Bound before the first message, so the counter takes in every call of the test. A list
        // by itself adds nothing: the first test still reads 0 after one.
        manager().bindBuildingDataManager(&owner, [this] { ++refreshes; });
    }

    // Turns the message into bytes and dispatches those, so the handlers' own parsing is tested
    // too. The temporary frame lives until this statement ends, so a handler may not keep the
    // pointer.
    static void receive(const auto& message) { MessageSubject::singleton()->dispatch(message.toFrame().data()); }

    // The defaults describe a standing building without work. Slot and level travel as 16-bit
    // numbers, so larger values would be cut by the casts.
    static MSG_BUILDING_INFO record(int slot, BuildingType type, int level, BuildingState state = BuildingState::Idle,
                                    int seconds = 0)
    {
        return {static_cast<int16_t>(slot), type, static_cast<int16_t>(level), 0, 0, seconds, state};
    }

    static void list(std::vector<MSG_BUILDING_INFO> records)
    {
        CMSG_BUILDING_INFO message;
        message.buildings = std::move(records);
        receive(message);
    }

    // The operation decides what happens to the slot, not the record: FinishRemove comes with an
    // idle Farm of level 2 and still takes the building away.
    static void reply(BuildingRequest operation, const MSG_BUILDING_INFO& building)
    {
        CMSG_BUILDING_OPERAT_RETURN message;
        message.operation = operation;
        message.building = building;
        receive(message);
    }

    static CBuildingDataManager& manager() { return *CBuildingDataManager::singleton(); }

    CallbackOwner owner;
    int refreshes = 0;
};

TEST_F(Buildings, AFinishedDemolitionGoesTwoSecondsLaterAndSkipsTheCommonRefresh)
{
    list({record(51, BuildingType::Farm, 2, BuildingState::Removing, 30)});
    reply(BuildingRequest::FinishRemove, record(51, BuildingType::Farm, 2));
    EXPECT_NE(manager().getBuilding(51), nullptr);
    EXPECT_EQ(refreshes, 0);

    // A tenth of a second beyond the two-second delay. The count is read again afterwards because
    // the removal itself must not call the refresh either.
    advance(2.1s);
    EXPECT_EQ(manager().getBuilding(51), nullptr);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(Buildings, ABuildingStartedOnTheSlotMeanwhileOutlivesTheRemovalThatWasPlanned)
{
    list({record(51, BuildingType::Farm, 2, BuildingState::Removing, 30), record(52, BuildingType::Farm, 1)});
    reply(BuildingRequest::FinishRemove, record(51, BuildingType::Farm, 2));
    advance(1s);
    // The removal planned at 0 s is due at 2 s; the Sawmill arrives at 1 s and is checked at 2.5
    // s. A removal that looked only at the slot number would take the new building with it.
    reply(BuildingRequest::Build, record(51, BuildingType::Sawmill, 1, BuildingState::Building, 60));

    advance(1.5s);
    ASSERT_NE(manager().getBuilding(51), nullptr);
    EXPECT_EQ(manager().getBuilding(51)->getBuildTpye(), BuildingType::Sawmill);

    // The same for a cancelled construction, whose slot empties at once.
    reply(BuildingRequest::CancelBuild, record(52, BuildingType::Farm, 1));
    EXPECT_EQ(manager().getBuilding(52), nullptr);
    reply(BuildingRequest::Build, record(52, BuildingType::IronMine, 1, BuildingState::Building, 60));
    // Longer than the delay of a demolition, so a removal wrongly planned by the cancel would have
    // hit the mine by now.
    advance(2.5s);
    ASSERT_NE(manager().getBuilding(52), nullptr);
    EXPECT_EQ(manager().getBuilding(52)->getBuildTpye(), BuildingType::IronMine);
}

TEST_F(Buildings, TheWorkEndAsksTheServerAndOnlyItsReplyMovesTheBuildingOn)
{
    list({record(56, BuildingType::TroopTraining, 1, BuildingState::Upgrading, 90)});
    const CMainCityBuilding& building = *manager().getBuilding(56);
    EXPECT_EQ(building.getBuildingRemainTime(), 90);
    EXPECT_TRUE(building.isInRepair());

    // One second past the 90. The remaining time stops at 0 instead of turning negative, and the
    // state stays Upgrading until the reply arrives.
    advance(91s);
    EXPECT_EQ(building.getBuildingRemainTime(), 0);
    EXPECT_EQ(manager().getBuilding(56)->getNowStatus(), BuildingState::Upgrading);

    reply(BuildingRequest::FinishUpgrade, record(56, BuildingType::TroopTraining, 2));
    // The building is fetched again by slot, so the checks hold whether the reply changes the
    // object or puts a new one in its place.
    EXPECT_EQ(manager().getBuilding(56)->getLevel(), 2);
    EXPECT_FALSE(manager().getBuilding(56)->isBusy());
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Buildings, ARemainingTimeOfZeroChangesNothingAndANegativeOneEndsInThePast)
{
    list({record(51, BuildingType::Farm, 1, BuildingState::Upgrading, 40)});
    CMainCityBuilding& building = *manager().getBuilding(51);
    building.setBuildingRemainTime(0);
    EXPECT_EQ(building.getBuildingRemainTime(), 40);
    // Unlike 0, which leaves the 40 seconds alone, a negative value is taken over. It puts the end
    // before the present and the getter reports that as 0.
    building.setBuildingRemainTime(-5);
    EXPECT_EQ(building.getBuildingRemainTime(), 0);
}

TEST_F(Buildings, QuestionsAboutTheCity)
{
    list({record(1, BuildingType::TownHall, 3), record(51, BuildingType::Farm, 2), record(52, BuildingType::Farm, 2),
          record(53, BuildingType::Farm, 1), record(54, BuildingType::Sawmill, 1, BuildingState::Upgrading, 60)});

    EXPECT_EQ(manager().getHighestLvl(BuildingType::Farm), 2);
    // Slots 51 and 52 tie at level 2, and the lower slot is returned. For a type the city lacks,
    // the level is 0 and the slot is kNoSlot.
    EXPECT_EQ(manager().getHighestLvlBuidingIndex(BuildingType::Farm), 51);
    EXPECT_EQ(manager().getHighestLvl(BuildingType::Hospital), 0);
    EXPECT_EQ(manager().getHighestLvlBuidingIndex(BuildingType::Hospital), CBuildingDataManager::kNoSlot);
    EXPECT_EQ(manager().getBuildingNums(BuildingType::Farm), 3);
    EXPECT_EQ(manager().getBuildingByType(BuildingType::Farm), manager().getBuilding(51));

    // The farms and the sawmill fill 51 to 54, which leaves 55 as the first free slot. The town
    // hall's place is taken, so there is none for a second.
    EXPECT_EQ(manager().getEmtpyIndexByBuildingType(BuildingType::Farm), 55);
    EXPECT_EQ(manager().getEmtpyIndexByBuildingType(BuildingType::TownHall), CBuildingDataManager::kNoSlot);

    // Slot 60 is empty and the answer is still true, so a true answer does not prove that a
    // building stands there. Slot 54 is refused because it is being upgraded.
    EXPECT_TRUE(manager().getBuildingCanLevelUp(60));
    EXPECT_FALSE(manager().getBuildingCanLevelUp(54));
}

TEST_F(Buildings, TheLevelUpTipOfAFirstLevelComparesWithNothing)
{
    list({record(1, BuildingType::TownHall, 1), record(56, BuildingType::TroopTraining, 2)});
    // Starting at -1 shows that the call really writes the values: no expected result is negative.
    int oldValue = -1;
    int newValue = -1;
    float oldPercent = -1;
    float newPercent = -1;
    EXPECT_EQ(manager().getBuilding(1)->getLevelUpTip(oldValue, newValue, oldPercent, newPercent),
              LevelUpTipKind::Values);
    EXPECT_EQ(oldValue, 0);
    EXPECT_EQ(newValue, 1);

    // The training hall's levels take 50 and 100 troops at once.
    EXPECT_EQ(manager().getBuilding(56)->getLevelUpTip(oldValue, newValue, oldPercent, newPercent),
              LevelUpTipKind::Values);
    EXPECT_EQ(newValue, 100);
    EXPECT_EQ(oldValue, 50);
}

TEST_F(Buildings, TheEditorSwapsOnTheBuildingsOwnSlotsAndGivesUpAtTheThousandthSwap)
{
    list({record(51, BuildingType::Farm, 2), record(52, BuildingType::Sawmill, 1)});
    manager().startEdit();
    manager().putEditIndex(51);
    // Choosing the same slot twice keeps it chosen and is no swap. Were the choice dropped, 52
    // would only become the new choice and nothing would move.
    manager().putEditIndex(51);
    manager().putEditIndex(52);
    EXPECT_EQ(manager().getBuilding(52)->getBuildTpye(), BuildingType::Farm);
    EXPECT_EQ(manager().getBuilding(51)->getBuildTpye(), BuildingType::Sawmill);

    // A slot that may not move keeps the editor as it is.
    manager().putEditIndex(1);
    EXPECT_TRUE(manager().isInEditStatus());

    // Each pair of calls is one swap. The one made above and the 998 here make 999, which the
    // editor still accepts; the next pair is the thousandth and ends editing.
    for (int swap = 1; swap < 999; ++swap) {
        manager().putEditIndex(51);
        manager().putEditIndex(52);
    }
    EXPECT_TRUE(manager().isInEditStatus());
    manager().putEditIndex(51);
    manager().putEditIndex(52);
    EXPECT_FALSE(manager().isInEditStatus());
    EXPECT_EQ(manager().getBuilding(51)->getIndex(), 51);
    EXPECT_EQ(manager().getBuilding(51)->getBuildTpye(), BuildingType::Farm);
}

TEST_F(Buildings, ACollectEmptiesTheStockAtOnce)
{
    list({record(51, BuildingType::Farm, 1)});
    CMainCityBuilding& farm = *manager().getBuilding(51);
    ASSERT_TRUE(farm.isResourceBuilding());
    advance(3600s);
    farm.updateStorage();
    EXPECT_GT(farm.getStorage(), 0);
    EXPECT_EQ(farm.getHarvestNum(), farm.getResourceFunction()->harvest_num);

    manager().sendCollect(51);
    // No reply has been received at this point, so the stock is emptied by the sending itself.
    EXPECT_EQ(farm.getStorage(), 0);
    EXPECT_EQ(manager().noticeEntries.count(1), 1U);
}

TEST_F(Buildings, ASoftRestartEmptiesTheCityAndEndsTheEditor)
{
    list({record(51, BuildingType::Farm, 1)});
    manager().startEdit();
    // The singleton lives on through a restart, so it must drop the old city and the editor's
    // state itself.
    manager().OnGameReloaded();
    EXPECT_TRUE(manager().getAllBuildings().empty());
    EXPECT_FALSE(manager().isInEditStatus());
}

} // namespace

// The largest bonus that a server may give the hospitals takes their capacity beyond an int, which it then stays at.
TEST_F(Buildings, TheHospitalsCapacityWithTheLargestBonusStopsAtTheLargestInt)
{
    std::vector<MSG_BUILDING_INFO> hospitals;
    for (int slot = 100; slot < 120; ++slot)
        hospitals.push_back(record(slot, BuildingType::Hospital, 5));
    list(hospitals);
    // A large capacity before the bonus makes the test meaningful: with a tiny one the result
    // might fit an int without reaching the limit.
    ASSERT_GT(manager().getAllHostpitalCap(), 10'000);
    GetMainPlayer()->setEffectInfo(NumberValue{static_cast<int>(EffectType::HospitalCapacity), INT32_MAX});
    EXPECT_EQ(manager().getAllHostpitalCapWithEffect(), INT32_MAX);
}
