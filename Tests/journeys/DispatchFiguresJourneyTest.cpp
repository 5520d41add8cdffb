#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "base/Formatting.h"
#include "config/map/CResourceConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <regex>

namespace {

using namespace std::chrono_literals;
using Op = eMapOperation;

/// What the world map's dialogs promise, held against what then happens on the server and in the city: the time to
/// the target, the stamina a hunt spends, the load a gathering brings home and the hero of a monster's first defeat.
struct DispatchFigures : OnTheWorldMap {
    static int64_t mine(AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); }

    /// The seconds that the dialog's time label shows as hours, minutes and seconds.
    static int64_t shownSeconds()
    {
        const std::string shown = textOf("m_pTextTime");
        std::smatch parts;
        if (!std::regex_search(shown, parts, std::regex(R"((\d+):(\d\d):(\d\d))")))
            throw std::runtime_error("no time in '" + shown + "'");
        return std::stoll(parts[1]) * 3600 + std::stoll(parts[2]) * 60 + std::stoll(parts[3]);
    }

    /// Sends the chosen heroes and runs the clock until the server tells of their arrival; the seconds it took.
    int64_t sendAndTimeTheWayOut()
    {
        tap("m_pButtonGo");
        awaitReplies();
        return awaitMarchEnd();
    }
};

} // namespace

TEST_F(DispatchFigures, AHuntArrivesWhenTheDialogSaidAndSpendsTheStaminaItShowed)
{
    dispatchOnTheWeakestMonster();
    chooseHeroes(2);
    shot("dispatch-hunt");
    const int64_t shown = shownSeconds();
    const int64_t cost = std::stoll(textOf("m_pTextStamina"));
    const int64_t before = mine(AttributeNumber::Energy);
    EXPECT_GT(cost, 0);
    EXPECT_NE(textOf("Text_21").find(std::to_string(before)), std::string::npos) << textOf("Text_21");
    // Far enough that a wrong pace shows.
    EXPECT_GT(shown, 8);
    // A hunt keeps a pace of its own, faster than a gathering's over the same tiles: the dialog says so by its time.
    EXPECT_TRUE(isShown("m_pTextHuntPace"));
    EXPECT_EQ(textOf("m_pTextHuntPace"), "Hunts march 150% faster");

    EXPECT_NEAR(sendAndTimeTheWayOut(), shown, 1);
    EXPECT_EQ(mine(AttributeNumber::Energy), before - cost);
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Energy), before - cost);
}

TEST_F(DispatchFigures, TheSoldiersShownJoiningAreThoseTheReserveHolds)
{
    // Fewer reserve soldiers than the first hero lacks: the dialog promises those, not the hero's room.
    constexpr int kReserve = 40;
    sandbox::setAttribute(player(), AttributeNumber::ReserveSoldiers, kReserve);
    awaitReplies();
    dispatchOnTheWeakestMonster();
    chooseHeroes(1);
    const auto sum = [&] {
        int64_t soldiers = 0;
        for (const auto& [id, hero] : player().state<sandbox::Heroes>().owned)
            soldiers += hero.army.amount;
        return soldiers;
    };
    const int64_t before = sum();
    const int64_t room = std::stoll(std::regex_replace(textOf("Text_18"), std::regex("[^0-9]"), "")) -
                         std::stoll(std::regex_replace(textOf("m_pTextArmy"), std::regex("[^0-9]"), ""));
    ASSERT_GT(room, kReserve) << "the hero lacks more than the reserve holds";
    EXPECT_EQ(textOf("Text_17"), "+" + FormateNumber(kReserve));

    tap("m_pButtonGo");
    awaitReplies();
    EXPECT_EQ(sum(), before + kReserve) << "the soldiers that joined the march";
}

TEST_F(DispatchFigures, TheNewsOfAnArrivalCallsTheLordByHisNameOnce)
{
    const engine::Vec2 tile = freeTileNearCastle(3);
    lookAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    tapTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
    tapEntry(Op::Camp);
    chooseHeroes(1);
    sendAndTimeTheWayOut();
    ASSERT_TRUE(isOpen<CSystemTip>());
    const std::string name = GetMainPlayer()->getName();
    const std::string said = textOf("m_pTextTwo");
    EXPECT_EQ(said.find(name), 0U) << said;
    EXPECT_EQ(said.find("ord " + name), std::string::npos) << "a lord named twice: " << said;
}

TEST_F(DispatchFigures, ACampArrivesWhenTheDialogSaid)
{
    const engine::Vec2 tile = freeTileNearCastle(3);
    lookAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    tapTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
    tapEntry(Op::Camp);
    chooseHeroes(1);
    const int64_t shown = shownSeconds();
    EXPECT_GT(shown, 8);
    EXPECT_NEAR(sendAndTimeTheWayOut(), shown, 1);
}

TEST_F(DispatchFigures, AGatheringArrivesWhenTheDialogSaidAndBringsHomeTheLoadItShowed)
{
    const uint64_t fieldId = freeFoodField();
    ASSERT_NE(fieldId, 0U);
    const SResourceSyncInfoBase field = realm().resourceFields.at(fieldId);
    show(fieldId, field.x, field.y);
    tapObject(fieldId);
    tapEntry(Op::Gather);
    chooseHeroes(2);
    // Without recruiting on the way out, the load shown is that of the soldiers who go.
    tap("m_pCheckBoxOn");
    shot("dispatch-gather");
    ASSERT_TRUE(textOf("Text_20").empty()) << "no soldiers join: " << textOf("Text_20");
    EXPECT_FALSE(isShown("m_pTextHuntPace")) << "a gathering marches at the common pace";
    const int64_t shown = shownSeconds();
    const std::string carried = textOf("m_pTextStamina");
    EXPECT_NEAR(sendAndTimeTheWayOut(), shown, 1);

    ASSERT_TRUE(waitFor([&] { return !map().getCollectInfos().empty(); }, 10s)) << "the troops gather";
    // The city's farms go on producing, so the load is what the stores gain in the second the troops are home.
    int64_t food = mine(AttributeNumber::Food);
    int64_t gained = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            gained = mine(AttributeNumber::Food) - std::exchange(food, mine(AttributeNumber::Food));
            return map().getCollectInfos().empty() && map().getOwnMarchNotices().empty();
        },
        1800s));
    EXPECT_EQ(FormateNumber(gained), carried);
    EXPECT_LT(gained, field.amount) << "the field held less than the troops carry";
}

TEST_F(DispatchFigures, TheHeroAMonsterCardPromisesComesWithTheFirstDefeatOfItsLevel)
{
    constexpr int kFirstKillHero = 1005;
    const int64_t beaten = GetMainPlayer()->getExtraAttr(ExtraAttributeNumber::HighestMonsterKilled);
    ASSERT_EQ(sandbox::findHero(player(), kFirstKillHero), nullptr);
    huntMonster(static_cast<uint8_t>(beaten + 1), CMSG_REQUEST_MONSTER_POS::Normal, {1001, 1002});
    advance(2s);
    awaitReplies();
    // The card of that level no longer promises the hero, and the next level's may be hunted.
    EXPECT_EQ(GetMainPlayer()->getExtraAttr(ExtraAttributeNumber::HighestMonsterKilled), beaten + 1);
    EXPECT_NE(sandbox::findHero(player(), kFirstKillHero), nullptr);
    EXPECT_NE(HeroDataManager::singleton()->getHeroInfoByID(kFirstKillHero), nullptr);
}
