/*
 * Drives the city's data managers, mostly without taps, and checks that several accounts of one
 * event agree: the managers' state, the requests that reached the sandbox server, its own record
 * and the notices in the push file. The usual path is to enter the city, send an order, await the
 * replies, advance the clock past the end and look again. Other tests leave that path with a
 * dropped connection or a restart into another account, and expect the managers to follow the
 * server. Awaiting replies must stand between a request and a look at its result.
 */
#include "Engine/io/FileSystem.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Research.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "app/logic/CGameLogic.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpenAreaManager.h"
#include "data/city/CWorkerManger.h"
#include "data/defence/CCityPlusManager.h"
#include "data/notify/NotifyMessage.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "data/troops/CFairyManager.h"
#include "net/messages/boosts.h"
#include "net/messages/city.h"
#include "net/messages/science.h"
#include "net/messages/troops.h"

#include <sstream>

using namespace sample;

namespace {

// The troop calls take a plain number, and for recruits it is that of their attribute. The same
// kind can thus be compared in the troop manager and among the player's values.
constexpr int kRecruits = static_cast<int>(AttributeNumber::ReserveSoldiers);

struct CityState : Journey {
    /// The kinds of the notices that the push file announces.
    static std::set<int> noticeKinds()
    {
        const std::string path = engine::FileSystem::instance().writableDir() + NotifyMessage::ms_pushFilePath;
        // A file that cannot be read counts as empty and gives an empty set. A check that a notice
        // is absent then passes, so the tests also check that it was present while the work ran.
        std::istringstream lines(engine::FileSystem::readFile(path).value_or(""));
        std::set<int> kinds;
        std::string line;
        // The first line is dropped, as it holds no notice.
        std::getline(lines, line);
        // The kind is the number after the last '&': "a&b&7" gives 7. Without an '&' the search
        // result plus one wraps to 0 and the whole line is parsed. A line that does not begin with
        // a number there makes the conversion throw.
        while (std::getline(lines, line))
            kinds.insert(std::stoi(line.substr(line.rfind('&') + 1)));
        return kinds;
    }

    static int lordEffect(EffectType effect) { return GetMainPlayer()->getEffectValue(effect); }
    static CBuildingDataManager& buildings() { return *CBuildingDataManager::singleton(); }
    // Worker 0 is the city's own, worker 1 the rented one. Slot 0 means that the worker is free.
    // The pointer is followed at once, so the worker must be known already.
    static const ClientWorkerInfo& ownWorker() { return *CWorkerManger::singleton()->getWorkerInfo(0); }
};

TEST_F(CityState, AnUpgradeRunsItsTimeAndTheServersReplyRaisesTheLevelAndItsEffect)
{
    enterCity();
    const int64_t wood = GetMainPlayer()->getValue(AttributeNumber::Wood);
    EXPECT_EQ(lordEffect(EffectType::TrainSpeed), 100);

    buildings().sendBuild(kTrainingSlot, BuildingType::TroopTraining, 2);
    awaitReplies();
    const CMSG_BUILDING_OPERAT_REQUEST request = server.last<CMSG_BUILDING_OPERAT_REQUEST>();
    EXPECT_EQ(request.operation, BuildingRequest::Upgrade);
    EXPECT_EQ(request.value1, static_cast<int>(BuildingType::TroopTraining));
    // The cost of level 2, 350 wood, is gone once the order is answered, not when the work ends.
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Wood), wood - 350);
    EXPECT_EQ(buildings().getBuilding(kTrainingSlot)->getNowStatus(), BuildingState::Upgrading);
    // The table's 125 s, shortened by the sample's research.
    EXPECT_EQ(buildings().getBuilding(kTrainingSlot)->getBuildingRemainTime(),
              static_cast<int>(GetMainPlayer()->getTimeSpeed(EffectType::BuildSpeed, 125)));
    EXPECT_EQ(ownWorker().slot, kTrainingSlot);
    EXPECT_TRUE(noticeKinds().contains(static_cast<int>(NoticeKind::BuildingWork)));

    // The building asks by itself when its time is over.
    advance(126s);
    // The clock now stands one second past the table's full 125 s, so the shortened time is over
    // as well. What is awaited is the building's own request and its answer.
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().operation, BuildingRequest::FinishUpgrade);
    const CMainCityBuilding& hall = *buildings().getBuilding(kTrainingSlot);
    EXPECT_EQ(hall.getLevel(), 2);
    EXPECT_FALSE(hall.isBusy());
    EXPECT_EQ(ownWorker().slot, 0);
    // The effect follows the level, from 100 before the upgrade to 200 after it.
    EXPECT_EQ(lordEffect(EffectType::TrainSpeed), 200);
    EXPECT_FALSE(noticeKinds().contains(static_cast<int>(NoticeKind::BuildingWork)));
    EXPECT_EQ(player().state<sandbox::City>().buildings.at(kTrainingSlot).level, 2);
}

TEST_F(CityState, AStudyThatEndsIsLearnedWithItsEffect)
{
    enterCity();
    EXPECT_EQ(lordEffect(EffectType::WoodYield), 0);

    CScienceManager::singleton()->sendStudy(102);
    awaitReplies();
    EXPECT_TRUE(CScienceManager::singleton()->isResearchScienceNow());
    EXPECT_TRUE(noticeKinds().contains(static_cast<int>(NoticeKind::Research)));

    advance(241s);
    awaitReplies();
    // Exactly one: the game reports the end by itself and must not repeat it while the answer is
    // on its way.
    EXPECT_EQ(server.count<CMSG_SCIENCE_UPGRADE_OVER>(), 1U);
    EXPECT_EQ(CScienceManager::singleton()->getScienceLvBySkillByID(102), 1);
    EXPECT_FALSE(CScienceManager::singleton()->isResearchScienceNow());
    EXPECT_EQ(lordEffect(EffectType::WoodYield), 500);
    EXPECT_FALSE(noticeKinds().contains(static_cast<int>(NoticeKind::Research)));
}

TEST_F(CityState, TrainedTroopsAreCollectedIntoTheCity)
{
    enterCity();
    // Taken before training, so that the checks below hold for whatever number the sample player
    // starts with.
    const int idle = CFairyManager::singleton()->getNormalFairyNum(kRecruits);

    CFairyManager::singleton()->sendNoarmalRequest(kTrainingSlot, kRecruits, 50);
    awaitReplies();
    // Null stands for no batch, which is also what the manager returns after the collect. The
    // pointer is used only before that.
    const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->count, 50);
    EXPECT_TRUE(noticeKinds().contains(static_cast<int>(NoticeKind::Training)));

    // The time comes from the batch, so speed effects need no reckoning here; the extra second
    // puts the clock past the end. The collect is then sent by the test.
    advance(std::chrono::seconds(batch->getRemainTime() + 1));
    CFairyManager::singleton()->sendNormalCollect();
    awaitReplies();
    EXPECT_EQ(CFairyManager::singleton()->getNormalFairyInfo(), nullptr);
    EXPECT_EQ(CFairyManager::singleton()->getNormalFairyNum(kRecruits), idle + 50);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::ReserveSoldiers), idle + 50);
    EXPECT_FALSE(noticeKinds().contains(static_cast<int>(NoticeKind::Training)));
}

TEST_F(CityState, AShieldFromTheBagProtectsTheCity)
{
    enterCity();
    EXPECT_EQ(lordEffect(static_cast<EffectType>(6)), 0);

    CCityPlusManager::singleton()->sendNormalUse(kShieldBoostKind, 2001, 1);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CITY_BUFF_USE>().itemId, 2001);
    const CityPlusData* shield = CCityPlusManager::singleton()->getDataByCityPlusType(kShieldBoostKind);
    ASSERT_NE(shield, nullptr);
    // Eight hours, 28,800 s, compared exactly: advancing the clock before this line would break
    // it.
    EXPECT_EQ(shield->secondsLeft(), 28'800);
    EXPECT_EQ(lordEffect(static_cast<EffectType>(6)), 1);
}

TEST_F(CityState, ADemolitionThatOutlastsTheRentOffersTheFewestPeriodsThatCoverIt)
{
    enterCity();
    endRentIn(10);
    // The wall keeps the city's own worker busy, so the demolition has to rely on the rented one,
    // whose time is nearly up.
    buildings().sendBuild(2, BuildingType::Wall, 3);
    awaitReplies();
    ASSERT_EQ(ownWorker().slot, 2);

    buildings().cancelNowBuildingStatus(BuildingState::Idle, kTrainingSlot);
    settle();
    shot("rent-offer");
    EXPECT_TRUE(shows("2 more days"));
    tap("m_pButtonConfirm");
    awaitReplies();
    // One period is two days, 172,800 s, and already covers the demolition. What was left of the
    // old rent comes on top, hence strictly more below.
    EXPECT_EQ(server.last<CMSG_EMPLOY_WORKER_REQUEST>().periods, 1);
    EXPECT_GT(CWorkerManger::singleton()->getWorkerInfo(1)->getTime(), 172'800);
    // Confirming has only extended the rent; the building is still idle and no demolition has
    // begun.
    EXPECT_EQ(buildings().getBuilding(kTrainingSlot)->getNowStatus(), BuildingState::Idle);
}

/// Notices the dropped connection, as the game in the field does.
struct CityReconnect : CityState {
    // Set in the constructor because that runs before SetUp(), so the flag holds from the start of
    // the journey.
    CityReconnect() { m_watchdogs = true; }
};

TEST_F(CityReconnect, AfterAQuickReconnectTheCityIsTheServers)
{
    enterCity();
    buildings().sendBuild(kTrainingSlot, BuildingType::TroopTraining, 2);
    awaitReplies();

    // The connection goes before the server's changes, so the client can learn of them only by
    // reconnecting.
    server.dropConnections();
    // Meanwhile the server finishes the work and opens an area.
    sandbox::finishBuilding(player(), kTrainingSlot);
    player().state<sandbox::City>().highestArea = 1;
    // Makes sure that the quick login was taken; a full login would prove nothing about this path.
    ASSERT_TRUE(stepUntil([] { return CGameLogic::singleton()->isQuickLogin(); }));
    advance(2s);
    awaitReplies();

    const auto& held = player().state<sandbox::City>().buildings;
    // The loop below visits only slots that the server knows. Comparing the sizes first catches a
    // building that the client alone still holds.
    ASSERT_EQ(buildings().getAllBuildings().size(), held.size());
    for (const auto& [slot, building] : held) {
        const CMainCityBuilding* mine = buildings().getBuilding(slot);
        ASSERT_NE(mine, nullptr) << slot;
        EXPECT_EQ(mine->getBuildTpye(), building.type) << slot;
        EXPECT_EQ(mine->getLevel(), building.level) << slot;
        EXPECT_EQ(mine->getNowStatus(), building.state) << slot;
    }
    EXPECT_EQ(ownWorker().slot, 0);
    EXPECT_EQ(COpenAreaManager::singleton()->getHighestArea(), 1);
}

TEST_F(CityState, ASoftRestartIntoAnotherAccountLeavesNothingOfTheFirst)
{
    sandbox::Player& other = server.player(2002);
    // The second account gets a single town hall and no research, so whatever else shows up after
    // the restart comes from the first.
    other.state<sandbox::City>().buildings = {{1, {BuildingType::TownHall, 1}}};
    other.state<sandbox::Research>() = {.levels = {}, .currentId = 0, .lastId = 0, .end = 0};
    enterCity();
    // Three orders are left running, a building, a study and a batch of troops, to give each
    // manager something that could be carried over.
    buildings().sendBuild(kTrainingSlot, BuildingType::TroopTraining, 2);
    CScienceManager::singleton()->sendStudy(102);
    CFairyManager::singleton()->sendNoarmalRequest(kTrainingSlot, kRecruits, 50);
    awaitReplies();

    // The account changes before the reload, so that the new login already uses it.
    host.accountId = "2002";
    CGameLogic::singleton()->reloadGame();
    logIn();

    ASSERT_EQ(buildings().getAllBuildings().size(), 1U);
    EXPECT_EQ(buildings().getBuilding(1)->getLevel(), 1);
    EXPECT_EQ(ownWorker().slot, 0);
    EXPECT_FALSE(CScienceManager::singleton()->isResearchScienceNow());
    EXPECT_TRUE(CScienceManager::singleton()->getAllScienceInfo()->learned.empty());
    // The first account had 100 here. The second has no training building, so the effect must fall
    // to 0.
    EXPECT_EQ(lordEffect(EffectType::TrainSpeed), 0);
    EXPECT_EQ(lordEffect(static_cast<EffectType>(151)), 0);
    // The push file lies on disk and outlives a restart in memory, so it has to be written anew
    // for the second account.
    const std::set<int> kinds = noticeKinds();
    EXPECT_FALSE(kinds.contains(static_cast<int>(NoticeKind::BuildingWork)));
    EXPECT_FALSE(kinds.contains(static_cast<int>(NoticeKind::Research)));
}

} // namespace

TEST_F(CityState, ABoostBoughtAndUsedInOneGoCostsItsShopPrice)
{
    constexpr int kYieldBoostKind = 6;
    constexpr int kYieldBoost = 2006;
    enterCity();
    const ShopItem& entry = CCityPlusManager::singleton()->getShop(ITEM_SHOP_TYPE::CityBoost, kYieldBoost);
    ASSERT_GT(entry.price, 0);
    // The price is copied and the gold noted before the purchase, so later changes to the
    // manager's entry cannot alter what is compared. The price above 0 rules out a match in which
    // nothing was paid.
    const int64_t price = entry.price;
    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);

    CCityPlusManager::singleton()->sendGoldUse(kYieldBoostKind, kYieldBoost);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CITY_BUFF_GET_USE>().itemId, kYieldBoost);
    const CityPlusData* boost = CCityPlusManager::singleton()->getDataByCityPlusType(kYieldBoostKind);
    ASSERT_NE(boost, nullptr);
    EXPECT_GT(boost->secondsLeft(), 0);
    EXPECT_EQ(gold - GetMainPlayer()->getValue(AttributeNumber::Gold), price);
}
