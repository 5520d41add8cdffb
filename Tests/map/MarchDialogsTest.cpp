/*
 * Shows the monster attack dialog and the march information dialog directly with chosen data, then
 * reads their controls by name and compares texts, counts and button states. The fixture enters
 * the city first, so a player with server-side state exists before a dialog opens. State that a
 * dialog judges by, such as the levels beaten, is set in the sandbox and awaited before the dialog
 * is shown. Two tests show a dialog again while it is still open, which checks that the second
 * show replaces the first one's contents.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/march/MarchInfoUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "UI/pve/CPveMonsterHeadCell.h"
#include "base/SSTimer.h"
#include "config/enums/AttributeNumber.h"
#include "data/player/PlayerUser.h"

namespace {

/// The march dialogs that the map opens, shown directly with the data the map would give them.
struct MarchDialogsShown : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }

    // Both values are set together so that a row of the table never inherits a count from the row
    // before it. The wait comes last, because the dialog has to be shown after the client has
    // heard of the change.
    void setBeaten(int64_t monsters, int64_t elites)
    {
        sandbox::setExtraAttribute(player(), ExtraAttributeNumber::HighestMonsterKilled, monsters);
        sandbox::setExtraAttribute(player(), ExtraAttributeNumber::HighestEliteKilled, elites);
        awaitReplies();
    }
};

} // namespace

TEST_F(MarchDialogsShown, TheMonsterDialogLetsTheAttackGoOnlyUpToTheNextLevel)
{
    struct Case {
        uint32_t monster;
        int64_t beatenMonsters;
        int64_t beatenElites;
        bool attackable;
        std::string notice;
        // Zero gives no hero, so only a row that names one changes the player's heroes.
        int heroGiven = 0;
    };
    constexpr int kFirstKillHero = 1005;
    // Monster 4 is of level 4; monster 6 an elite of level 2, judged by the elites beaten.
    const Case kCases[] = {
        {4, 3, 0, true, "Its first defeat brings you the hero " + text("hero_name_1005") + "!"},
        {4, 2, 9, false, "Beat the monsters below it first: you may attack up to level 3."},
        {4, 9, 0, true, ""},
        {6, 9, 0, false, "Beat the elites below it first: you may attack elites up to level 1."},
        {6, 0, 1, true, "This elite's first defeat brings you the hero " + text("hero_name_1008") + "!"},
        // Once the hero has come, from the first monster or the tavern, the next level's first defeat brings his
        // chips: no card promises him again.
        {4, 3, 0, true, "", kFirstKillHero},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(testing::Message() << "monster " << each.monster << ", beaten " << each.beatenMonsters << "/"
                                        << each.beatenElites);
        setBeaten(each.beatenMonsters, each.beatenElites);
        if (each.heroGiven) {
            sandbox::giveHero(player(), each.heroGiven);
            awaitReplies();
        }
        MonsterAttackUI::showUI(false, {.monsterId = each.monster, .onAttack = nullptr});
        settle();
        // Looked up anew in each round, because the dialog is closed at the end of the round
        // before.
        auto& attack = control<engine::Button>("m_pBtn");
        EXPECT_FALSE(attack.isEnabled()) << "grey until the map hands over the attack";
        int attacks = 0;
        // Handing over the attack enables the button only if the level allows it, so the same call
        // leads to either state depending on the row.
        MonsterAttackUI::_getDialog()->setAttackButtonEvent([&] { ++attacks; });
        EXPECT_EQ(attack.isEnabled(), each.attackable);
        EXPECT_EQ(isShown("m_pTextMonster"), !each.notice.empty());
        if (!each.notice.empty()) {
            EXPECT_EQ(textOf("m_pTextMonster"), each.notice);
        }
        if (each.attackable) {
            tap("m_pBtn");
            EXPECT_EQ(attacks, 1);
        }
        // Closing and settling lets the next row start from a newly shown dialog, for which the
        // check of the grey button holds again.
        MonsterAttackUI::closeUI();
        settle();
    }
}

TEST_F(MarchDialogsShown, TheMonsterDialogShowsTheStagesHeroesAndEachDrop)
{
    MonsterAttackUI::showUI(false, {.monsterId = 6, .onAttack = nullptr});
    settle();
    EXPECT_EQ(textOf("m_pTextInfo"), text("monster_name_6") + " Lv.2");
    EXPECT_EQ(textOf("m_pTextTroops"), "2,259");
    EXPECT_EQ(control<engine::ListView>("m_pListView").getItemCount(), 3);
    auto& heroes = control<engine::ListView>("m_pListView_Hero");
    // Stops the test on an empty list, before the first item is read from it.
    ASSERT_GE(heroes.getItemCount(), 1);
    EXPECT_TRUE(heroes.getItem<CPveMonsterHeadCell>(0));
    shot("monster-attack-elite");

    // Another monster while it is open: its own drops and heroes, not the first one's as well.
    MonsterAttackUI::showUI(false, {.monsterId = 1, .onAttack = nullptr});
    // There is no settling between this show and the checks, so showing another monster has to
    // fill the texts and lists within the call itself.
    EXPECT_EQ(textOf("m_pTextInfo"), text("monster_name_1") + " Lv.1");
    EXPECT_EQ(control<engine::ListView>("m_pListView").getItemCount(), 3);
    EXPECT_EQ(textOf("m_pTextTroops"), "162");

    // A monster the tables do not know: nothing to attack.
    MonsterAttackUI::showUI(false, {.monsterId = 99, .onAttack = nullptr});
    // The attack is handed over here as well, so the button stays grey because of the unknown
    // monster and not merely for want of a handler.
    MonsterAttackUI::_getDialog()->setAttackButtonEvent([] {});
    EXPECT_FALSE(control<engine::Button>("m_pBtn").isEnabled());
}

TEST_F(MarchDialogsShown, MarchInformationOfATentAndOfAMarchThatHasArrived)
{
    // A group whose player id equals this one is the player's own, which the order of the blocks
    // depends on further down.
    const auto self = static_cast<uint64_t>(GetMainPlayer()->getJovID());
    const auto army = [](uint32_t heroId, uint32_t soldiers) {
        return SMarchArmyInfo{heroId, 0, 5, 1, soldiers, 20'000, 0};
    };
    // A tent does not move: no bar, no count-down.
    ModelMarchInfo tent;
    tent.startTile = tent.targetTile = ModelMarchInfo::tileOf(10, 20);
    tent.ownerName = "Brenna";
    tent.groups = {{self, {army(1001, 1'500), army(1002, 11'000)}, ""}};
    MarchInfoUI::showUI(false, {.march = tent});
    settle();
    EXPECT_EQ(control<engine::LoadingBar>("m_pBarLeftTimeAtk").getPercent(), 0);
    EXPECT_FALSE(isShown("m_pTextJoinTimeAtk"));
    EXPECT_EQ(textOf("m_pTextTeamLeaderAtk"), "Brenna") << "no brackets without a league";
    EXPECT_EQ(textOf("m_pTextTargetMapAtk"), "(10, 20)");
    // Counts the armies and not the groups: the one group holds two heroes. Their soldiers add up
    // to 1,500 + 11,000 = 12,500 in the block's own text.
    EXPECT_EQ(textOf("m_pTextTeamNumAtk"), "2");
    auto& blocks = control<engine::ListView>("m_pListViewAll");
    ASSERT_EQ(blocks.getItemCount(), 1);
    EXPECT_EQ(textOf(blocks.getItem(0)->findDescendant("m_pCellTextPlaynum")), "12,500");
    shot("march-info-tent");

    // Five tiles at a tile a second, all of them covered: arrived.
    ModelMarchInfo arrived;
    // The start tile is left as it is, so the way runs from (0, 0) to (3, 4) and is 5 tiles long.
    // Speed and progress count in thousandths of a tile, so a progress of 5,000 covers all of it
    // and the bar stands at 100.
    arrived.speed = 1'000;
    arrived.targetTile = ModelMarchInfo::tileOf(3, 4);
    arrived.progress = 5'000;
    arrived.arrivalSecond = SSTimer::getTimeCountSEC();
    arrived.ownerName = "Osric";
    arrived.ownerLeagueShortName = "RAV";
    // The player's own group is put second, so that the check of the names tells sorting apart
    // from keeping the given order. The last group has no army, which must give a block with a
    // count of 0 and not drop the player.
    arrived.groups = {{7, {army(1003, 10)}, "Mirela"}, {self, {army(1001, 10)}, "Aldric"}, {8, {}, "Tobin"}};
    MarchInfoUI::showUI(false, {.march = arrived});
    EXPECT_EQ(control<engine::LoadingBar>("m_pBarLeftTimeAtk").getPercent(), 100);
    EXPECT_EQ(textOf("m_pTextJoinTimeAtk"), text("world_army_info_arrival"));
    EXPECT_EQ(textOf("m_pTextTeamLeaderAtk"), "(RAV)Osric");
    ASSERT_EQ(blocks.getItemCount(), 3) << "this show's blocks only";
    std::vector<std::string> names;
    for (int index = 0; index < blocks.getItemCount(); ++index)
        names.push_back(textOf(blocks.getItem(index)->findDescendant("m_pCellTextPlayname")));
    EXPECT_EQ(names, (std::vector<std::string>{"Aldric", "Mirela", "Tobin"})) << "the player's own block first";
    EXPECT_LT(blocks.getItem(2)->getContentSize().height, blocks.getItem(1)->getContentSize().height)
        << "a player without heroes has no rows";
    EXPECT_EQ(textOf(blocks.getItem(2)->findDescendant("m_pCellTextPlaynum")), "0");
}
