#include "Engine/widgets/Button.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/Journey.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/march/HeroExpeditionUI.h"
#include "config/enums/MarchType.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"
#include "net/messages/march.h"

namespace {

using namespace std::chrono_literals;

constexpr int kInfantryHero = 1001;
constexpr int kCavalryHero = 1002;

/// The march dispatch dialog over the sandbox's kingdom, opened as the map's menus open it.
struct Dispatch : Journey {
    /// A field of the home kingdom, as the server keeps it.
    SResourceSyncInfoBase field() { return sandbox::homeRealm(server).resourceFields.begin()->second; }

    /// Leaves the hero this many soldiers on the server.
    void leaveSoldiers(int heroId, int soldiers) { sandbox::findHero(player(), heroId)->army.amount = soldiers; }

    void open(int marchKind, const SResourceSyncInfoBase& target)
    {
        open(marchKind, target.id, target.x, target.y, static_cast<int>(target.typeId));
    }

    void open(int marchKind, uint64_t targetId, uint16_t x, uint16_t y, int resourceKind = 0)
    {
        const HeroExpeditionUI::DispatchCallback send = [=](const std::vector<int>& heroes) {
            CMSG_START_MARCH request;
            request.marchType = static_cast<uint8_t>(marchKind);
            request.targetId = targetId;
            request.x = x;
            request.y = y;
            request.heroIds.assign(heroes.begin(), heroes.end());
            MessageSubject::singleton()->sendMessage(request);
        };
        HeroExpeditionUI::showUIWithStream(
            false, HeroExpeditionUI::writeShowData(
                       {.dispatch = send, .marchKind = marchKind, .distance = 12, .resourceKind = resourceKind}));
        settle();
        ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    }

    static HeroExpeditionUI& dialog() { return *HeroExpeditionUI::_getDialog(); }

    void pickHero(int heroId)
    {
        tap("m_pListView_" + std::string(heroId == kInfantryHero ? "1" : "2") + "/m_pLayerHero");
    }

    void confirm()
    {
        tap("m_pButtonGo");
        settle();
    }

    /// Answers the open box with one of its buttons and lets the answer reach the server.
    void answer(std::string_view button)
    {
        tap(button);
        awaitReplies();
        settle();
    }
};

} // namespace

TEST_F(Dispatch, PicksAHeroAndSendsTheGatheringMarch)
{
    enterCity();
    const SResourceSyncInfoBase target = field();
    open(static_cast<int>(EMarchType::Gather), target);
    shot("dispatch-empty");
    EXPECT_FALSE(control<engine::Button>("m_pButtonGo").isEnabled());
    pickHero(kInfantryHero);
    ASSERT_EQ(dialog().getSelectedHeroes(), std::vector<int>{kInfantryHero});
    shot("dispatch-filled");
    confirm();
    awaitReplies();
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1u);
    const CMSG_START_MARCH sent = server.last<CMSG_START_MARCH>();
    EXPECT_EQ(sent.targetId, target.id);
    EXPECT_EQ(sent.heroIds, std::vector<uint32_t>{kInfantryHero});
}

// A hero with too few soldiers to fight is left behind when the player says so; the rest march.
TEST_F(Dispatch, MarchingWithoutTheShortHeroLeavesItAtHome)
{
    leaveSoldiers(kInfantryHero, 5);
    enterCity();
    sandbox::setAttribute(player(), AttributeNumber::ReserveSoldiers, 0);
    awaitReplies();
    open(static_cast<int>(EMarchType::Gather), field());
    pickHero(kInfantryHero);
    pickHero(kCavalryHero);
    confirm();
    ASSERT_TRUE(isShown("m_pButtonNo"));
    shot("dispatch-short-soldiers");
    answer("m_pButtonNo");
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1u);
    EXPECT_EQ(server.last<CMSG_START_MARCH>().heroIds, std::vector<uint32_t>{kCavalryHero});
}

// Every hero short, "march without" has nobody to send and leaves the dialog as it was; "fill now" asks for the gold
// in a second box, which sends nothing when closed and fills and marches when confirmed.
TEST_F(Dispatch, FillingTheShortHeroForGoldThenMarches)
{
    leaveSoldiers(kInfantryHero, 5);
    enterCity();
    sandbox::setAttribute(player(), AttributeNumber::ReserveSoldiers, 0);
    awaitReplies();
    open(static_cast<int>(EMarchType::Gather), field());
    pickHero(kInfantryHero);
    const int gold = dialog().getFullFillGold();
    ASSERT_GT(gold, 0);
    ASSERT_LT(gold, 2000) << "the sample player can pay it";

    confirm();
    answer("m_pButtonNo");
    EXPECT_TRUE(isOpen<HeroExpeditionUI>());
    EXPECT_EQ(server.count<CMSG_START_MARCH>(), 0u);

    confirm();
    answer("m_pButtonYes");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    shot("dispatch-fill-for-gold");
    answer("m_pBtnClose");
    EXPECT_TRUE(isOpen<HeroExpeditionUI>());
    EXPECT_EQ(server.count<CMSG_HERO_RECRUIT_ARMY>(), 0u);

    confirm();
    answer("m_pButtonYes");
    answer("m_pButtonConfirm");
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
    ASSERT_EQ(server.count<CMSG_HERO_RECRUIT_ARMY>(), 1u);
    const CMSG_HERO_RECRUIT_ARMY fill = server.last<CMSG_HERO_RECRUIT_ARMY>();
    EXPECT_EQ(fill.heroId, kInfantryHero);
    EXPECT_TRUE(fill.useGold);
    EXPECT_EQ(fill.source, CMSG_HERO_RECRUIT_ARMY::Source::March);
    EXPECT_EQ(sandbox::findHero(player(), kInfantryHero)->army.amount,
              sandbox::soldierCapacity(*sandbox::findHero(player(), kInfantryHero)));
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Gold), 2000 - gold);
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1u);
    EXPECT_EQ(server.last<CMSG_START_MARCH>().heroIds, std::vector<uint32_t>{kInfantryHero});
}

// An attack on a monster costs stamina: with too little the box offers more and nothing marches.
TEST_F(Dispatch, TooLittleStaminaForAMonsterSendsNothing)
{
    player().state<sandbox::Lord>().attributes[AttributeNumber::Energy] = 0;
    enterCity();
    const SMonsterSyncInfoBase monster = sandbox::homeRealm(server).monsters.begin()->second;
    open(static_cast<int>(EMarchType::AttackMonster), monster.id, monster.x, monster.y);
    pickHero(kInfantryHero);
    shot("dispatch-monster");
    confirm();
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    shot("dispatch-short-stamina");
    answer("m_pBtnClose");
    EXPECT_TRUE(isOpen<HeroExpeditionUI>());
    confirm();
    answer("m_pButtonConfirm");
    EXPECT_TRUE(isOpen<HeroExpeditionUI>());
    EXPECT_EQ(server.count<CMSG_START_MARCH>(), 0u);
}
