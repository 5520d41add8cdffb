#include "Engine/widgets/Button.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/march/HeroExpeditionUI.h"
#include "config/enums/MarchType.h"
#include "config/map/CResourceConfig.h"
#include "data/march/HeroQueueDataManager.h"
#include "map/world/RurerevMap.h"
#include "net/messages/hero.h"
#include "net/messages/march.h"

using namespace sample;

namespace {

using namespace std::chrono_literals;

constexpr int kInfantryHero = sample::kHeroAldric;
constexpr int kCavalryHero = sample::kHeroBrenna;

/// The march dispatch dialog, opened from the world map's menus as a player opens it.
struct Dispatch : MapJourney {
    /// Leaves the hero this many soldiers on the server.
    void leaveSoldiers(int heroId, int soldiers) { sandbox::findHero(player(), heroId)->army.amount = soldiers; }

    /// Gathers from a free field that stands alone: its ring's gather entry opens the dialog.
    SResourceSyncInfoBase gatherFromMap()
    {
        for (const auto& [fieldId, field] : realm().resourceFields) {
            const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
            if (row && row->type != 17 && field.occupantId == 0 && standsAlone(fieldId, field.x, field.y)) {
                tapObject(show(fieldId, field.x, field.y));
                tapEntry(eMapOperation::Gather);
                return field;
            }
        }
        throw std::runtime_error("no free field stands alone");
    }

    /// Attacks a castle of another league that stands alone, from its ring.
    uint64_t attackFromMap()
    {
        for (const auto& [owner, castle] : realm().castles) {
            if (castle.leagueId != sandbox::kSampleLeagueId && (castle.state & 1) == 0 &&
                static_cast<int64_t>(owner) != player().accountId() && standsAlone(owner, castle.x, castle.y)) {
                tapObject(show(owner, castle.x, castle.y));
                tapEntry(eMapOperation::Attack);
                return owner;
            }
        }
        throw std::runtime_error("no stranger's castle stands alone");
    }

    /// Opens it as a caller without a menu does (a league rally, the campaign), here for an attack on a monster.
    void openForMonster(const SMonsterSyncInfoBase& monster)
    {
        const HeroExpeditionUI::DispatchCallback send = [monster](const std::vector<int>& heroes) {
            RurerevMap::getInstance()->doMarch(static_cast<int>(EMarchType::AttackMonster), monster.x, monster.y,
                                               monster.id, heroes);
        };
        HeroExpeditionUI::showUI(
            false, {.dispatch = send, .marchKind = static_cast<int>(EMarchType::AttackMonster), .distance = 12});
        settle();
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
    openMap();
    const SResourceSyncInfoBase target = gatherFromMap();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    EXPECT_EQ(dialog().getMarchKind(), static_cast<int>(EMarchType::Gather));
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
    EXPECT_EQ(sent.marchType, static_cast<uint8_t>(EMarchType::Gather));
    EXPECT_EQ(sent.targetId, target.id);
    EXPECT_EQ(sent.x, target.x);
    EXPECT_EQ(sent.y, target.y);
    EXPECT_EQ(sent.heroIds, std::vector<uint32_t>{kInfantryHero});
    advance(2s);
    awaitReplies();
    shot("dispatch-march-on-map");
}

// A hero with too few soldiers to fight is left behind when the player says so; the rest march.
TEST_F(Dispatch, AnAttackWithoutTheShortHeroLeavesItAtHome)
{
    leaveSoldiers(kInfantryHero, 5);
    enterCity();
    sandbox::setAttribute(player(), AttributeNumber::ReserveSoldiers, 0);
    awaitReplies();
    openMap();
    const uint64_t target = attackFromMap();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    pickHero(kInfantryHero);
    pickHero(kCavalryHero);
    confirm();
    ASSERT_TRUE(isShown("m_pButtonNo"));
    shot("dispatch-short-soldiers");
    answer("m_pButtonNo");
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1u);
    EXPECT_EQ(server.last<CMSG_START_MARCH>().marchType, static_cast<uint8_t>(EMarchType::AttackCity));
    EXPECT_EQ(server.last<CMSG_START_MARCH>().targetId, target);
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
    openMap();
    gatherFromMap();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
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
    const SMonsterSyncInfoBase monster = realm().monsters.begin()->second;
    openForMonster(monster);
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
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

// A rally lets a march take fewer heroes: the slots beyond are locked, a team is cut to the limit with a tip, and a
// hero more is refused with the same tip. An empty preset place tells so.
TEST_F(Dispatch, ARallysHeroLimitLocksSlotsAndCutsATeam)
{
    enterCity();
    HeroExpeditionUI::showUI(false, {.marchKind = static_cast<int>(EMarchType::RallyOnCity), .heroLimit = 1});
    settle();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    EXPECT_EQ(dialog().getHeroLimit(), 1);
    // The tutorial reaches a hero's cell by the hero, or by its place in the lists.
    engine::Widget* byHero = nullptr;
    EXPECT_TRUE(dialog().getWidgetAsync("hero/1002/m_pLayerHero", [&](engine::Widget* widget) { byHero = widget; }));
    engine::Widget* byPlace = nullptr;
    EXPECT_TRUE(dialog().getWidgetAsync("1", [&](engine::Widget* widget) { byPlace = widget; }));
    ASSERT_TRUE(byHero);
    EXPECT_EQ(byHero, byPlace) << "the second cell of the lists is the first cavalry hero";
    tap(byHero);
    EXPECT_EQ(dialog().getSelectedHeroes(), std::vector<int>{kCavalryHero});
    tap(byHero);
    EXPECT_TRUE(dialog().getSelectedHeroes().empty());
    EXPECT_FALSE(isShown("m_pImageHero_lockbg_1"));
    for (const char* lock : {"m_pImageHero_lockbg_2", "m_pImageHero_lockbg_5"})
        EXPECT_TRUE(isShown(lock)) << lock;

    tap("m_pImageLv1");
    EXPECT_EQ(dialog().getSelectedHeroes(), std::vector<int>{kInfantryHero}) << "the first of the team of two";
    EXPECT_TRUE(shows(text("guild_Joinmass_full").replace(text("guild_Joinmass_full").find("{1}"), 3, "1")));
    shot("dispatch-rally-limit");
    pickHero(kCavalryHero);
    EXPECT_EQ(dialog().getSelectedHeroes(), std::vector<int>{kInfantryHero});

    tap("m_pImageLv2");
    EXPECT_TRUE(shows(text("attackui_cui_nonepreelection")));
    EXPECT_EQ(dialog().getSelectedHeroes(), std::vector<int>{kInfantryHero});
}

// The switch for recruiting before leaving is kept for the next march, and its preview goes with it.
TEST_F(Dispatch, TheRecruitSwitchIsKeptAndItsPreviewFollowsIt)
{
    enterCity();
    HeroExpeditionUI::showUI(false, {.marchKind = static_cast<int>(EMarchType::Gather), .distance = 10});
    settle();
    pickHero(kInfantryHero);
    ASSERT_TRUE(dialog().isAutoRecruit());
    EXPECT_NE(textOf("Text_17"), "") << "the soldiers that recruiting adds";
    tap("m_pCheckBoxOn");
    EXPECT_FALSE(dialog().isAutoRecruit());
    EXPECT_EQ(textOf("Text_17"), "");
    EXPECT_EQ(textOf("m_pTextFairy"), "0");
    EXPECT_FALSE(HeroQueueDataManager::singleton()->isAutoRecruit());
    HeroExpeditionUI::closeUI();
    advance(1s);
    HeroExpeditionUI::showUI(false, {.marchKind = static_cast<int>(EMarchType::Gather), .distance = 10});
    settle();
    EXPECT_FALSE(dialog().isAutoRecruit());
    EXPECT_TRUE(dialog().getSelectedHeroes().empty()) << "a new dialog starts with no team";
}

// A team whose hero is out on a march shows that hero until its mark has played, with the march held back, and then
// goes on without it.
TEST_F(Dispatch, ATeamsHeroWhoIsOutIsShownThenDropped)
{
    enterCity();
    openMap();
    gatherFromMap();
    pickHero(kCavalryHero);
    confirm();
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1u);

    HeroExpeditionUI::showUI(false, {.marchKind = static_cast<int>(EMarchType::Gather), .distance = 10});
    settle();
    tap("m_pImageLv1");
    EXPECT_EQ(dialog().getSelectedHeroes(), std::vector<int>{kInfantryHero});
    EXPECT_FALSE(control<engine::Button>("m_pButtonGo").isEnabled()) << "held back while the mark plays";
    shot("dispatch-hero-out");
    advance(2s);
    EXPECT_TRUE(control<engine::Button>("m_pButtonGo").isEnabled());
    EXPECT_EQ(dialog().getSelectedHeroes(), std::vector<int>{kInfantryHero});
}
