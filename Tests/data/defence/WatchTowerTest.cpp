/*
 * Sends encoded march frames through the message dispatcher and reads the results back from the
 * watch tower manager. A report is stored under the key in its frame, and a later frame with that
 * key and an empty text takes the march back. The fixture binds a callback to the shared manager,
 * so told counts the notices of one test. Dispatch has done its work when it returns, which is why
 * the expectations follow directly.
 */
#include "Tests/support/Bytes.h"
#include "Tests/support/game/UiTest.h"
#include "data/defence/CWatchTowerManager.h"
#include "net/MessageSubject.h"
#include "net/messages/defence.h"

namespace {

std::string marchFrame(uint64_t first, uint16_t second, const std::string& json)
{
    CMSG_SYN_MARCH_ON_ME message;
    message.serverId = 3;
    message.key = {first, second};
    message.json = json;
    return message.toFrame();
}

// Gives the shortest report these tests need: ofType(3) yields {"march_type":3}.
std::string ofType(int type)
{
    return R"({"march_type":)" + std::to_string(type) + "}";
}

struct WatchTower : UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        tower.bindWatchTowerServerUpdate(&owner, [this] { ++told; });
    }
    static void receive(const std::string& frame) { MessageSubject::singleton()->dispatch(frame.data()); }

    CWatchTowerManager& tower = *CWatchTowerManager::singleton();
    CallbackOwner owner;
    int told = 0;
};

TEST_F(WatchTower, AReportIsReadWithItsKeysAsSpelled)
{
    receive(marchFrame(9, 1, R"({"id":5,"march_type":6,"coord":{"x":70000,"y":12},"arrive_time":99,
        "sponsor":{"name":"Morwen","head":258,"level":7,"league":"Ash","battle_value":1200},
        "attackers":[{"name":"Morwen","heros":[{"id":1001,"level":3,"army_amount":50,"max_army_amount":80}]}],
        "supporter_heros":[{"id":1002},{"id":1003}],"battle_opaque":true})"));
    const MarchOnMeInfo& march = tower.getLastMarchInfo();
    EXPECT_EQ(march.id, 5U);
    EXPECT_EQ(march.marchType, EMarchType{6});
    // Coordinates narrow to 16 bits: 70000 - 65536 = 4464. The sponsor's head narrows to 8 bits in
    // the same way, 258 becoming 2.
    EXPECT_EQ(march.coord.x, 70000 % 65536);
    EXPECT_EQ(march.arriveTime, 99U);
    EXPECT_EQ(march.sponsor.head, 2);
    EXPECT_EQ(march.sponsor.power, 1200U);
    ASSERT_EQ(march.attackers.size(), 1U);
    EXPECT_EQ(march.attackers[0].heroes.at(0).maxArmyAmount, 80U);
    EXPECT_EQ(march.supporterHeroes.size(), 2U);
    EXPECT_TRUE(march.warFog);
    EXPECT_EQ(march.serverId, 3);
    EXPECT_EQ(told, 1);
}

TEST_F(WatchTower, MarchesAreCountedByKindAndTheLatestIsTheGreatestKeyAfterARemoval)
{
    receive(marchFrame(2, 0, ofType(3)));
    receive(marchFrame(1, 9, ofType(5)));
    // The same key again replaces the entry, so type 5 gives way to type 4 and four reports leave
    // three marches.
    receive(marchFrame(1, 9, ofType(4)));
    receive(marchFrame(1, 3, ofType(-1)));
    EXPECT_EQ(tower.getWatchTowerInfo().size(), 3U);
    EXPECT_EQ(tower.getFriendlyMarchCount(), 1);
    EXPECT_EQ(tower.getHostileMarchCount(), 2);
    // A new report becomes the latest whatever its key: (1,3) is the smallest of the three.
    // Removing it falls back on the greatest key left, (2,0) with type 3, and after that on (1,9)
    // with type 4.
    EXPECT_EQ(tower.getLastMarchInfo().marchType, EMarchType{-1});

    receive(marchFrame(1, 3, ""));
    EXPECT_EQ(tower.getLastMarchInfo().marchType, EMarchType{3});
    receive(marchFrame(2, 0, ""));
    EXPECT_EQ(tower.getLastMarchInfo().marchType, EMarchType{4});
    receive(marchFrame(1, 9, ""));
    EXPECT_TRUE(tower.getWatchTowerInfo().empty());
    // Nothing is left to fall back on, so the last march stays readable; callers must look at the
    // map to learn whether a march exists.
    EXPECT_EQ(tower.getLastMarchInfo().marchType, EMarchType{4});
    EXPECT_EQ(tower.getHostileMarchCount(), 0);
    EXPECT_EQ(told, 7);
}

TEST_F(WatchTower, OnlyAWholeReportWithAnEmptyTextRemovesAMarch)
{
    receive(marchFrame(1, 1, ofType(3)));
    const std::string whole = marchFrame(1, 1, "");
    for (const size_t length : {8U, 17U, 18U, 19U}) {
        std::string cut = whole.substr(0, length);
        // The first byte is the low byte of the frame's length, so it is set to the cut size;
        // otherwise the header would announce bytes that the buffer lacks.
        cut[0] = static_cast<char>(length);
        receive(cut);
        EXPECT_EQ(tower.getWatchTowerInfo().size(), 1U) << length;
    }
    EXPECT_EQ(told, 1);

    // Text that does not parse changes nothing, but still wakes the warning.
    tower.setCloseWatchTowerEffect(true);
    receive(marchFrame(1, 1, "{not json"));
    EXPECT_EQ(tower.getLastMarchInfo().marchType, EMarchType{3});
    EXPECT_FALSE(tower.isCloseWatchtowerEffect());
    EXPECT_EQ(told, 2);
    receive(whole);
    EXPECT_TRUE(tower.getWatchTowerInfo().empty());
}

TEST_F(WatchTower, AQuickLoginTellsTheOwnersAndAReloadKeepsTheWarLog)
{
    receive(frameOf(826, "0100 01 00 02 1000000000000000 0100 41 0100 42 0000 0000"));
    ASSERT_EQ(tower.getWarLog().size(), 1U);
    EXPECT_EQ(tower.getWarLog()[0].isWin, 1);
    EXPECT_EQ(tower.getWarLog()[0].recordType, 2);
    EXPECT_EQ(tower.getWarLog()[0].fightTime, 16U);
    EXPECT_EQ(tower.getWarLog()[0].defenderName, "B");

    receive(marchFrame(1, 1, ofType(3)));
    tower.setMarchSpeedTip(true);
    const int before = told;
    tower.onQuickLogin();
    EXPECT_TRUE(tower.getWatchTowerInfo().empty());
    EXPECT_EQ(told, before + 1);
    EXPECT_TRUE(tower.isMarchSpeedTip());

    // The reload also clears the tip that the quick login left set, while the war log outlives
    // both.
    tower.OnGameReloaded();
    EXPECT_FALSE(tower.isMarchSpeedTip());
    EXPECT_EQ(tower.getWarLog().size(), 1U);
}

TEST(WatchTowerTexts, OnlyKnownKindsHaveAText)
{
    for (const int type : {2, 8, 9, 10, 17, -1})
        EXPECT_EQ(CWatchTowerManager::getMarchTypeTid(EMarchType{type}), nullptr) << type;
    EXPECT_STREQ(CWatchTowerManager::getMarchTypeTid(EMarchType{14}), "build_ui_warn_info_mass");
    EXPECT_STREQ(CWatchTowerManager::getMarchTypeTid(EMarchType{16}), "build_ui_warn_info_attack");
}

} // namespace
