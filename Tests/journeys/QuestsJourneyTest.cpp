#include "Sandbox/server/features/City.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/daily/TaskTip.h"
#include "UI/daily/TaskUI.h"
#include "data/city/CBuildingDataManager.h"
#include "data/daily/TaskDataManager.h"
#include "net/messages/quest.h"

namespace {

constexpr int kBuildQuest = 1;
constexpr int kUpgradeHallQuest = 2;

/// The quest list, opened from the main screen's quest button, with the sample player's quests.
struct Quests : Journey {
    void openList()
    {
        if (!isOpen<CMainCityUI>()) {
            enterCity();
            server.forgetReceived();
        }
        tap("m_pBtnGuest");
        settle();
        ASSERT_TRUE(isOpen<TaskUI>());
    }
    static TaskUI& list() { return *TaskUI::_getDialog(); }
    static const ClientQuestInfo* quest(int id) { return TaskDataManager::singleton()->getClientQuestInfo(id); }
};

} // namespace

TEST_F(Quests, TheListClaimsThePanelQuestAndShowsTheNextOne)
{
    openList();
    ASSERT_EQ(list().getRecommendQuestID(), kBuildQuest);
    EXPECT_TRUE(isShown("Button")) << "the build quest's reward waits";
    EXPECT_FALSE(isShown("m_pButtonInfo"));
    shot("quest-list");

    tap("Button");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_GAIN_REWARD_REQUEST>().questId, kBuildQuest);
    EXPECT_EQ(quest(kBuildQuest), nullptr) << "the one-level quest is done";
    ASSERT_EQ(list().getRecommendQuestID(), kUpgradeHallQuest) << "the next quest takes the panel";
    ASSERT_EQ(quest(kUpgradeHallQuest)->state, EQuestState::Awardable) << "the sample hall has reached its level";

    tap("Button");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_GAIN_REWARD_REQUEST>().questId, kUpgradeHallQuest);
    EXPECT_EQ(quest(kUpgradeHallQuest)->state, EQuestState::InProgress) << "its next level";
    EXPECT_TRUE(isShown("m_pButtonInfo")) << "a quest in progress offers its way";
    EXPECT_FALSE(isShown("Button"));
}

TEST_F(Quests, AGoToOnAnUpgradeQuestLeadsToTheUpgradeAndItsReward)
{
    fillStores();
    // The hall's next level needs a higher wall than the sample city has.
    player().state<sandbox::City>().buildings.at(CMainCityUI::kWallSlot).level = 3;
    openList();
    for (int claim = 0; claim < 2; ++claim) {
        tap("Button");
        awaitReplies();
    }
    ASSERT_EQ(list().getRecommendQuestID(), kUpgradeHallQuest);
    ASSERT_TRUE(isShown("m_pButtonInfo"));

    tap("m_pButtonInfo");
    EXPECT_FALSE(isOpen<TaskUI>()) << "a go-to into the city closes the list";
    advance(std::chrono::seconds(2));
    settle();
    ASSERT_NE(city().getPopMenu(), nullptr) << "the town hall's menu is open";
    tapMenu(OPERATE_UPGRADE);
    tap("m_pBtnBuildonce");
    awaitReplies();
    advance(std::chrono::hours(48));
    awaitReplies();
    ASSERT_EQ(quest(kUpgradeHallQuest)->state, EQuestState::Awardable) << "the server saw the hall's new level";
    // The new level's rewards greet the player first.
    for (int window = 0; window < 3 && !isReachable("m_pBtnGuest"); ++window) {
        tap("m_pBtnClose");
        settle();
    }

    openList();
    const int level = quest(kUpgradeHallQuest)->level;
    tap("Button");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_GAIN_REWARD_REQUEST>().questId, kUpgradeHallQuest);
    EXPECT_EQ(quest(kUpgradeHallQuest)->level, level + 1);
    EXPECT_EQ(list().getRecommendQuestID(), kUpgradeHallQuest);
}

TEST_F(Quests, TheTipListsEveryRewardAndClaimsOnce)
{
    openList();
    tap("Image_80");
    settle();
    ASSERT_TRUE(isOpen<TaskTip>());
    EXPECT_EQ(TaskTip::_getDialog()->getQuestID(), kBuildQuest);
    shot("quest-tip");
    EXPECT_TRUE(shows(text("quest_recommend")));

    tap("m_pBtntask_reward");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_GAIN_REWARD_REQUEST>(), 1U);
    EXPECT_FALSE(isOpen<TaskTip>());
}
