/*
 * Plays the research screens through their controls against a sandbox server and then compares
 * what both ends hold. A test taps controls by name, lets the replies arrive, and reads three
 * things: the last request or the count of requests at the server, the state in CScienceManager,
 * and which dialogs are open. The fixture sets stores and gold before it enters the city, and the
 * tests begin from the city with the server's record emptied. A study starts in the learn dialog;
 * once it runs, the same node opens a different dialog.
 */
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/city/science/OpenResearch.h"
#include "UI/city/science/ScienceTreeSkill_First.h"
#include "UI/city/science/ScienceTreeSkill_Second.h"
#include "UI/city/science/ScienceTreeUI.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "app/logic/CGameLogic.h"
#include "config/science/ScienceConfig.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"
#include "net/messages/science.h"

using namespace sample;

#include <functional>

namespace {

// The ids that the server must receive when the first node is studied: 101 from the tab
// m_pLayer_One, 201 from m_pLayer_Four.
constexpr int kCropRotation = 101;
constexpr int kMasonry = 201;

/// The academy of the sample city, with stores full enough for any research.
struct Research : Journey {
    // The order matters at the end: entering the city sends messages of its own, so the record is
    // cleared last. Checks such as a count of exactly 1 then cover the test's own actions.
    void SetUp() override
    {
        Journey::SetUp();
        fillStores();
        sandbox::setAttribute(player(), AttributeNumber::Gold, 100'000);
        enterCity();
        server.forgetReceived();
    }

    void openTree()
    {
        ASSERT_NE(openResearch(), nullptr);
        settle();
    }
    /// Taps the first node of a category's page, whose tab is given.
    void tapFirstNode(const char* tab)
    {
        // The node has the same control name on both pages used here, so the tab tapped first
        // decides which science opens.
        tap(tab);
        tap("m_pLayerOne_1");
        settle();
    }
    static int learned(int id) { return CScienceManager::singleton()->getScienceLvBySkillByID(id); }
};

} // namespace

TEST_F(Research, AStudyRunsToItsEndAndTheTreeShowsTheNewLevel)
{
    // Levels are compared with the one read at the start, so the test does not depend on what the
    // sample player already knows.
    const int before = learned(kCropRotation);
    openTree();
    shot("research-tree-sample");
    tapFirstNode("m_pLayer_One");
    ASSERT_TRUE(isOpen<ScienceTreeSkill_Second>());
    shot("research-learn-sample");
    tap("m_pBtnScience_help");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SCIENCE_NORMAL_STUDY_REQUEST>().scienceId, kCropRotation);
    EXPECT_FALSE(isOpen<ScienceTreeSkill_Second>());
    EXPECT_TRUE(CScienceManager::singleton()->isResearchScienceNow());

    // The same tap that opened the learn dialog before now leads to the other dialog, because a
    // study is running.
    tap("m_pLayerOne_1");
    settle();
    ASSERT_TRUE(isOpen<ScienceTreeSkill_First>()) << "the running research opens its own dialog";
    shot("research-running");
    tap("m_pBtnClose");

    // Ten minutes of game time have to cover the whole study; the wait after it lets the result
    // reach the manager before the level is read.
    advance(10min);
    awaitReplies();
    EXPECT_EQ(learned(kCropRotation), before + 1);
    EXPECT_FALSE(CScienceManager::singleton()->isResearchScienceNow());
}

// The study that asks for a speed-up marks with the league's handshake, as the main screen's Help has it, that a
// member's league may help; it showed the help button's question mark. A player of no league sees the caption alone.
TEST_F(Research, TheStudyAndSpeedUpShowsAMemberTheLeaguesHelpAndAPlayerOfNoLeagueNoMark)
{
    // The member's turn has to come first, since the removal from the league is not undone. The
    // membership is changed at the server, so the client is reloaded and enters the city again
    // before the second look.
    for (const bool member : {true, false}) {
        if (!member) {
            player().server().state<sandbox::SampleLeague>().members.erase(kSelf);
            CGameLogic::singleton()->reloadGame();
            enterCity();
        }
        openTree();
        tapFirstNode("m_pLayer_One");
        ASSERT_TRUE(isOpen<ScienceTreeSkill_Second>()) << member;
        const engine::Node& button = control<engine::Node>("m_pBtnScience_check");
        EXPECT_EQ(isShown("m_pImgScience_help"), member);
        EXPECT_EQ(showsPicture("icon/main/help.png", &button), member);
        // The caption stands where the mark would, with no empty place before it.
        if (!member) {
            // Caption and time are measured as one group, from the left edge of the first to the
            // right edge of the second. If they span 100 to 200, their middle is 150, and the
            // button's centre must lie within 2 of it.
            const engine::Rect caption = onScreen(control<engine::Node>("m_pTextScience_help"));
            const engine::Rect time = onScreen(control<engine::Node>("m_pTextScience_time_help"));
            EXPECT_NEAR(onScreen(button).center().x, (caption.minX() + time.maxX()) / 2, 2);
        }
        shot(member ? "research-learn-member" : "research-learn-no-league");
    }
}

TEST_F(Research, AStudySentFromAPageTellsTheScreenItsCategory)
{
    openTree();
    // The masonry's page is built by its tab, and stays while another category shows.
    tap("m_pLayer_Four");
    // Going back to the first tab makes the screen's category differ from the masonry's. Without
    // that, the comparison after the study would hold even if the dialog told the screen nothing.
    tap("m_pLayer_One");
    CScienceMainUI& screen = *CScienceMainUI::_getDialog();
    const ScienceType masonry = ScienceConfig::singleton()->getScienceInfoByScienceId(kMasonry)->category();
    ASSERT_NE(screen.getCurReserchType(), masonry);
    ScienceTreeUI* page = nullptr;
    // Walks the whole tree of nodes below the screen for the page of the wanted category. The
    // lambda is held in a std::function because it calls itself by name for the children.
    const std::function<void(engine::Node&)> look = [&](engine::Node& node) {
        if (auto* tree = dynamic_cast<ScienceTreeUI*>(&node); tree && tree->getCategory() == masonry)
            page = tree;
        for (const auto& child : node.getChildren())
            look(*child);
    };
    look(screen);
    ASSERT_NE(page, nullptr);

    // The page's handler is called directly: reaching the node by taps would go through its tab,
    // which could set the category by itself.
    page->onClickScienceTreeSkill(kMasonry);
    settle();
    ASSERT_TRUE(isOpen<ScienceTreeSkill_Second>());
    tap("m_pBtnScience_help");
    // Checked before the replies are awaited, so the change is expected from the tap and not from
    // the server's answer.
    EXPECT_EQ(screen.getCurReserchType(), masonry) << "the learn dialog tells the screen that its page gave it";
    awaitReplies();
    ASSERT_EQ(server.last<CMSG_SCIENCE_NORMAL_STUDY_REQUEST>().scienceId, kMasonry);
}

TEST_F(Research, GoldFinishesAStudyAndItsBonusShortensTheNextBuild)
{
    tapBuilding(kFarmSlot);
    tapMenu(OPERATE_UPGRADE);
    ASSERT_TRUE(isOpen<CNewBuildingDetail>());
    // Kept to compare with the same field once the study is done; the dialog is closed here and
    // opened afresh later, so the second reading is not a leftover.
    const std::string before = textOf("Text_2");
    CNewBuildingDetail::closeUI();
    step(2);

    const int masonry = learned(kMasonry);
    openTree();
    tapFirstNode("m_pLayer_Four");
    tap("m_pBtnScience_help");
    awaitReplies();
    ASSERT_EQ(server.last<CMSG_SCIENCE_NORMAL_STUDY_REQUEST>().scienceId, kMasonry);
    // With the study running, this node opens the dialog that offers the gold finish, which goes
    // through a confirmation before anything is sent.
    tap("m_pLayerOne_1");
    settle();
    ASSERT_TRUE(isOpen<ScienceTreeSkill_First>());
    tap("m_pBtnScience");
    ASSERT_TRUE(isShown("messagebox_ok"));
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_SCIENCE_GOLD_SPEED>(), 1U);
    EXPECT_EQ(learned(kMasonry), masonry + 1);
    EXPECT_FALSE(isOpen<ScienceTreeSkill_First>()) << "the study is over";

    CScienceMainUI::closeUI();
    step(2);
    tapBuilding(kFarmSlot);
    tapMenu(OPERATE_UPGRADE);
    EXPECT_NE(textOf("Text_2"), before);
    EXPECT_GT(GetMainPlayer()->getEffectValue(EffectType::BuildSpeed), 0);
}

TEST_F(Research, TheAcademysRingSpeedsAStudyUpWithAnItemAndCancelsIt)
{
    const int before = learned(kCropRotation);
    openTree();
    tapFirstNode("m_pLayer_One");
    tap("m_pBtnScience_help");
    awaitReplies();
    tap("m_pBtnClose");
    settle();
    ASSERT_TRUE(CScienceManager::singleton()->isResearchScienceNow());
    // The time left before the item is used, in seconds, as the measure for the shortened study.
    const int full = CScienceManager::singleton()->getEndingTime();

    // The helper returns the id of the item it used, which must be the one named in the request,
    // with a count of 1.
    const int itemId = speedUpWithOneItem(kAcademySlot, BuildingOpearteType::OPERATE_RESEARCH_ITEM_SPEEDUP);
    EXPECT_EQ(server.last<CMSG_SCIENCE_ITEM_SPEED>().itemId, itemId);
    EXPECT_EQ(server.last<CMSG_SCIENCE_ITEM_SPEED>().count, 1);
    EXPECT_LT(CScienceManager::singleton()->getEndingTime(), full);

    tapBuilding(kAcademySlot);
    tapMenu(BuildingOpearteType::OPERATE_CANCEL_RESEARCH);
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_SCIENCE_CANCEL_STUDY_REQUEST>(), 1U);
    EXPECT_FALSE(CScienceManager::singleton()->isResearchScienceNow());
    // The cancel must end the running study and still leave the level as it was read at the start.
    EXPECT_EQ(learned(kCropRotation), before) << "a cancelled study teaches nothing";
}

TEST_F(Research, AStudyWithAMinuteLeftFinishesFreeFromTheSpeedUpDialog)
{
    const int before = learned(kCropRotation);
    openTree();
    tapFirstNode("m_pLayer_One");
    tap("m_pBtnScience_help");
    awaitReplies();
    tap("m_pBtnClose");
    settle();
    ASSERT_TRUE(CScienceManager::singleton()->isResearchScienceNow());
    tapBuilding(kAcademySlot);
    tapMenu(BuildingOpearteType::OPERATE_RESEARCH_ITEM_SPEEDUP);
    ASSERT_TRUE(isOpen<CItemSpeedUpUI>());
    // The dialog stays open while the study comes down to its free time.
    advance(std::chrono::seconds(CScienceManager::singleton()->getEndingTime() - 58));
    // The clock has moved by the time left less 58 seconds: from 600 it would move 542 and leave
    // 58. At that point the dialog must offer the finish for free.
    awaitReplies();
    ASSERT_TRUE(isOpen<CItemSpeedUpUI>());
    shot("research-speed-up-free");
    EXPECT_EQ(textOf("m_pTextTime"), text("build_use_item_free"));
    EXPECT_EQ(textOf("m_pTextTrue"), text("ui_gold_free"));
    tap("m_pBtnTrue");
    awaitReplies();
    // The free finish has to raise the level without an item request, which sets it apart from the
    // speed-up by item.
    EXPECT_EQ(server.count<CMSG_SCIENCE_ITEM_SPEED>(), 0U) << "no item goes on a free finish";
    EXPECT_FALSE(CScienceManager::singleton()->isResearchScienceNow());
    EXPECT_EQ(learned(kCropRotation), before + 1);
    EXPECT_FALSE(isOpen<CItemSpeedUpUI>());
}
