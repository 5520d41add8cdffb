/*
 * Plays the preset hero teams from end to end, from the war hall's menu through the list and the
 * editor to a march that uses a saved team. Each test first writes its starting teams into the
 * sandbox server's state, then taps as a player would and compares three sides: the message sent,
 * the set the server or client keeps, and what the dialogs show. startWith comes first in each
 * test, since the list is reached through the hall it builds. Taps that send something are
 * followed by awaitReplies, and settle lets the dialogs finish opening or closing before they are
 * read.
 */
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/HeroQueues.h"
#include "Sandbox/server/features/Heroes.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/march/HeroExpeditionHelpUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/HeroQueueEditUI.h"
#include "UI/march/HeroQueueShowUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/enums/MarchType.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"
#include "net/messages/heroQueues.h"
#include "net/messages/march.h"

namespace {

// startWith builds on this slot and openList taps it, so both have to use the same number.
constexpr int kWarHallSlot = 27;
using Queues = std::vector<std::vector<int32_t>>;

/// The preset teams, reached from the war hall's menu as a player reaches them.
struct PresetQueues : MapJourney {
    /// The sample city has no war hall yet: this one stands on its own slot.
    void startWith(const Queues& queues)
    {
        // Replaces the whole set directly in the server's state, without the message that the
        // editor sends, so no check on that path limits what a test may start with.
        player().state<sandbox::PresetQueues>().queues = queues;
        sandbox::Building& hall = player().state<sandbox::City>().buildings[kWarHallSlot];
        hall.type = BuildingType::WarHall;
        hall.level = 1;
    }

    void openList()
    {
        enterCity();
        tapBuilding(kWarHallSlot);
        tapMenu(BuildingOpearteType::OPERATE_HERO_QUEUES);
        settle();
        // Throws instead of asserting: a fatal assertion would return from this helper alone and
        // let the test go on tapping in a dialog that is not there.
        if (!isOpen<HeroQueueShowUI>())
            throw std::runtime_error("the preset list did not open");
    }

    // Taps match n, counted from zero, because each row of the list repeats the same widget names.
    // With n = 1 at least two matches must exist. The assertion leaves this helper but not the
    // calling test.
    void tapNth(std::string_view path, size_t n)
    {
        const std::vector<engine::Node*> found = findAll(path);
        ASSERT_GT(found.size(), n) << path;
        tap(found[n]);
        settle();
    }

    // The message carries all teams and not just the changed one, so an expected value here is
    // always the complete set.
    static Queues sent(const Journey& journey) { return journey.server.last<CMSG_HERO_CANDIDATE_QUEUE_INFO>().queues; }

    // Dereferences the dialog directly, so call it only while the editor is open.
    static HeroQueueEditUI& editor() { return *HeroQueueEditUI::_getDialog(); }
};

} // namespace

TEST_F(PresetQueues, AddingATeamPicksHeroesAndSendsTheWholeSet)
{
    startWith({{1001}});
    openList();
    EXPECT_EQ(findAll("m_pButtonDel").size(), 1u);
    EXPECT_EQ(textOf("m_pTextPreelection_num"), "Team 1");
    // One of the five places is taken by the team from startWith, hence 1/5.
    EXPECT_EQ(textOf("Text_33"), "Add a team (1/5)");
    shot("preset-list");
    tap("m_pButtonAdd");
    settle();
    ASSERT_TRUE(isOpen<HeroQueueEditUI>());
    // Indices count from zero: the stored team is 0, so the new one gets 1 although the list would
    // call it the second.
    EXPECT_EQ(editor().getQueueIndex(), 1);
    EXPECT_TRUE(editor().getSelectedHeroes().empty());
    EXPECT_EQ(textOf("m_pTextArmyPower"), "0");
    EXPECT_EQ(textOf("m_pTextLoad"), "0");
    // The second list offers hero 1002 and the first hero 1001. Tapped in this order, a plain
    // append would give {1002, 1001}.
    tap("m_pListView_2/m_pLayerHero");
    tap("m_pListView_1/m_pLayerHero");
    shot("preset-editor");
    // Infantry stands before cavalry in the battle line, whatever the order of the taps.
    ASSERT_EQ(editor().getSelectedHeroes(), (std::vector<int>{1001, 1002}));
    // Drops the messages received so far, so the one read below can only come from this save.
    server.forgetReceived();
    tap("m_pButtonSure");
    awaitReplies();
    settle();
    EXPECT_FALSE(isOpen<HeroQueueEditUI>());
    EXPECT_EQ(sent(*this), (Queues{{1001}, {1001, 1002}}));
    EXPECT_EQ(player().state<sandbox::PresetQueues>().queues, (Queues{{1001}, {1001, 1002}}));
    EXPECT_EQ(findAll("m_pButtonDel").size(), 2u);
    shot("preset-list-two");
}

// Confirming an emptied team closes the editor without sending anything, and the set stays {{1001,
// 1002}}. Emptying a team is therefore no way to delete it.
TEST_F(PresetQueues, TappingAChosenHeroTakesItOutAndAnEmptyTeamStoresNothing)
{
    startWith({{1001, 1002}});
    openList();
    tap("m_pButtonEdit");
    settle();
    ASSERT_EQ(editor().getSelectedHeroes(), (std::vector<int>{1001, 1002}));
    // This tap is on the row of chosen heroes. One hero remains, so the second portrait place
    // disappears.
    tap("m_pPanelHero_icon_1/m_pLayerHero");
    EXPECT_EQ(editor().getSelectedHeroes(), std::vector<int>{1002});
    EXPECT_FALSE(isShown("m_pPanelHero_icon_2"));
    // A hero can also be taken out through the list it is picked from: tapping 1002 there while it
    // is chosen removes it.
    tap("m_pListView_2/m_pLayerHero");
    EXPECT_TRUE(editor().getSelectedHeroes().empty());
    server.forgetReceived();
    tap("m_pButtonSure");
    awaitReplies();
    EXPECT_FALSE(isOpen<HeroQueueEditUI>());
    EXPECT_EQ(server.count<CMSG_HERO_CANDIDATE_QUEUE_INFO>(), 0u);
    EXPECT_EQ(HeroQueueDataManager::singleton()->getPresetQueues(), (Queues{{1001, 1002}}));
}

TEST_F(PresetQueues, DeletingTheSecondOfThreeRenumbersTheRest)
{
    startWith({{1001}, {1002}, {1003}});
    openList();
    // Index 1 is {1002}. Once it is gone {1003} slides from index 2 to 1, and the edit button at
    // position 1 must open that team.
    tapNth("m_pButtonDel", 1);
    awaitReplies();
    settle();
    EXPECT_EQ(sent(*this), (Queues{{1001}, {1003}}));
    ASSERT_EQ(findAll("m_pButtonEdit").size(), 2u);
    tapNth("m_pButtonEdit", 1);
    ASSERT_TRUE(isOpen<HeroQueueEditUI>());
    EXPECT_EQ(editor().getQueueIndex(), 1);
    EXPECT_EQ(editor().getSelectedHeroes(), std::vector<int>{1003});
}

TEST_F(PresetQueues, FiveTeamsLeaveNoAddRowAndAnIndexOutsideThemClosesTheEditor)
{
    startWith({{1001}, {1002}, {1003}, {1006}, {1001, 1002}});
    openList();
    EXPECT_EQ(findAll("m_pButtonDel").size(), 5u);
    EXPECT_FALSE(isShown("m_pButtonAdd"));
    // Five teams have the indices 0 to 4, so 5 is the first one past the end and -1 lies before
    // the start.
    for (const int index : {5, -1}) {
        HeroQueueEditUI::showUI(false, {.queueIndex = index});
        EXPECT_FALSE(isOpen<HeroQueueEditUI>()) << index;
    }
}

TEST_F(PresetQueues, TheServerKeepsNoTeamOfMoreHeroesThanAMarchTakes)
{
    const Queues kept = {{1001, 1002}};
    startWith(kept);
    enterCity();
    CMSG_HERO_CANDIDATE_QUEUE_INFO oversized;
    // One team of six ids, in which 1001 and 1002 also repeat. It is sent without the editor, so
    // it is the server that has to turn it down and keep the old set.
    oversized.queues = {{1001, 1002, 1003, 1006, 1001, 1002}};
    MessageSubject::singleton()->sendMessage(oversized);
    awaitReplies();
    EXPECT_EQ(player().state<sandbox::PresetQueues>().queues, kept);
}

TEST_F(PresetQueues, TheHelpListsEverySoldierTypeWithItsHeroesAndFoldsThem)
{
    startWith({});
    openList();
    // Nobody leads the second type of the line: it is listed bare, and the types after it are listed too.
    HeroDataManager::singleton()->getHeroInfoByID(1005)->soldierType = 0;
    tap("m_pExpeditionHelp");
    settle();
    ASSERT_TRUE(isOpen<HeroExpeditionHelpUI>());
    auto& list = control<engine::ListView>("m_pListViewAll");
    // Walks the rows from top to bottom and collects the ids of the soldier type rows. Portrait
    // rows are passed over, and a row of neither kind fails the test.
    const auto kinds = [&] {
        std::vector<int> soldiers;
        for (int index = 0; index < list.getItemCount(); ++index) {
            if (auto* row = list.getItem<ExpeditionHelpIconCell>(index))
                soldiers.push_back(row->getSoldierId());
            else if (!list.getItem<ExpeditionHelpCell>(index))
                ADD_FAILURE() << "row " << index << " is neither a soldier type nor portraits";
        }
        return soldiers;
    };
    // Every trained type in the order of the battle line, each followed by the one sample hero that leads it.
    const std::vector<int> inLine = {1, 5, 2, 6, 3, 7, 4, 8};
    EXPECT_EQ(kinds(), inLine);
    // Eight type rows and seven portrait rows, because type 5 has no hero: 8 + 7 = 15. Rows 0 and
    // 1 belong to type 1, row 2 is the bare type 5, and row 3 is already type 2.
    EXPECT_EQ(list.getItemCount(), 15);
    EXPECT_TRUE(list.getItem<ExpeditionHelpIconCell>(3)) << "the bare type has no portraits below it";
    EXPECT_EQ(textOf("m_pTextPlace"), "01");
    shot("expedition-help");

    // Folding removes one portrait row, 15 - 1 = 14, and type 5 moves from row 2 to row 1. The
    // second tap restores both.
    tap("Image_1");
    EXPECT_EQ(list.getItemCount(), 14) << "the first type's portraits are folded away";
    EXPECT_TRUE(list.getItem<ExpeditionHelpIconCell>(1)) << "the next type moves up";
    EXPECT_TRUE(isShown("m_pImageBtn"));
    tap("Image_1");
    EXPECT_EQ(list.getItemCount(), 15);
    EXPECT_TRUE(list.getItem<ExpeditionHelpCell>(1)) << "the portraits come back right below their type";
    list.getItem<ExpeditionHelpIconCell>(2)->onHeroShow();
    EXPECT_EQ(list.getItemCount(), 15) << "folding the bare type takes nothing away";

    // The dialog is still open here. If a second show appended its rows, the list would hold 30.
    HeroExpeditionHelpUI::showUI(false);
    EXPECT_EQ(list.getItemCount(), 15) << "a second show replaces the list";
}

TEST_F(PresetQueues, ASavedTeamAttacksAMonsterFromItsDialogAndComesHome)
{
    using namespace std::chrono_literals;
    // Starting without teams makes the one saved below the first preset, which the dispatch dialog
    // offers later.
    startWith({});
    // The infantry hero is short of soldiers: the march recruits them as it leaves.
    sandbox::findHero(player(), 1001)->army.amount = 100;
    openList();
    tap("m_pButtonAdd");
    settle();
    tap("m_pListView_1/m_pLayerHero");
    tap("m_pListView_2/m_pLayerHero");
    tap("m_pButtonSure");
    awaitReplies();
    ASSERT_EQ(sent(*this), (Queues{{1001, 1002}}));
    tap("m_pBtnClose");
    settle();

    openMap();
    if (isShown("Panel_4"))
        tap("Panel_4/m_pBtnClose");
    const engine::Vec2 home = RurerevMap::getSelfPos();
    uint64_t target = 0;
    float nearest = 1e9F;
    for (const auto& [id, monster] : realm().monsters) {
        const SMonsterConfigInfo* row = CMonsterConfig::singleton()->getMonsterConfigInfo(monster.typeId);
        const float away = home.distance({static_cast<float>(monster.x), static_cast<float>(monster.y)});
        // Monsters stand close together; one with no other monster beside it is tapped alone.
        const bool apart = std::ranges::none_of(realm().monsters, [&](const auto& other) {
            return other.first != id && std::abs(other.second.x - monster.x) <= 1 &&
                   std::abs(other.second.y - monster.y) <= 1;
        });
        // Keeps the nearest monster that has a config row, is at most level 2 and is not elite;
        // the null check on the row must come before its fields are read. A neighbour within one
        // tile on both axes rules a monster out: for one at (10, 10) another at (11, 9) does, one
        // at (12, 10) does not.
        if (row && row->lv <= 2 && !row->isElite() && away < nearest && apart) {
            target = id;
            nearest = away;
        }
    }
    ASSERT_NE(target, 0U) << "no weak monster stands apart";
    const SMonsterSyncInfoBase monster = realm().monsters.at(target);
    show(target, monster.x, monster.y);
    tapObject(target);
    ASSERT_TRUE(isOpen<MonsterAttackUI>());
    tap("m_pBtn");
    settle();
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    HeroExpeditionUI& dispatch = *HeroExpeditionUI::_getDialog();
    tap("m_pImageLv1");
    ASSERT_EQ(dispatch.getSelectedHeroes(), (std::vector<int>{1001, 1002})) << "the saved team";
    EXPECT_NE(textOf("m_pTextPower"), "0");
    shot("dispatch-preset-monster");
    // The recruit and march counts below then cover this dispatch alone.
    server.forgetReceived();
    tap("m_pButtonGo");
    awaitReplies();
    settle();
    // Only hero 1001 was cut down to 100 soldiers, so one recruit message is expected beside the
    // single march.
    EXPECT_EQ(server.count<CMSG_HERO_RECRUIT_ARMY>(), 1U) << "the short hero recruits first";
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1U);
    const CMSG_START_MARCH march = server.last<CMSG_START_MARCH>();
    EXPECT_EQ(march.marchType, static_cast<uint8_t>(EMarchType::AttackMonster));
    EXPECT_EQ(march.targetId, target);
    EXPECT_EQ(march.heroIds, (std::vector<uint32_t>{1001, 1002}));

    // Out on the march, the team's heroes are not offered to the next march.
    ASSERT_FALSE(HeroQueueDataManager::singleton()->isAllHeroAtHome());
    HeroExpeditionUI::showUI(false, {.marchKind = static_cast<int>(EMarchType::Gather), .distance = 5});
    settle();
    // Hero cells are looked up by id, so finding no cell for 1001 or 1002 means that neither can
    // be chosen for the gathering march.
    EXPECT_FALSE(HeroExpeditionUI::_getDialog()->getWidgetAsync("hero/1001/m_pLayerHero", [](engine::Widget*) {}));
    EXPECT_FALSE(HeroExpeditionUI::_getDialog()->getWidgetAsync("hero/1002/m_pLayerHero", [](engine::Widget*) {}));
    HeroExpeditionUI::closeUI();
    settle();

    // The march gets up to 600 seconds to reach the monster, fight and return.
    ASSERT_TRUE(waitFor([] { return HeroQueueDataManager::singleton()->isAllHeroAtHome(); }, 600s))
        << "the heroes come home";
}
