#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/CheckBox.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Quests.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/daily/FacebookZanUI.h"
#include "UI/daily/Google5StarUI.h"
#include "UI/daily/TaskTip.h"
#include "UI/daily/TaskUI.h"
#include "UI/framework/WidgetUtils.h"
#include "base/core/DataStream.h"
#include "config/quest/QuestConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/daily/TaskDataManager.h"
#include "net/messages/login.h"
#include "net/messages/quest.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kBuildQuest = 1;
constexpr int kUpgradeHallQuest = 2;
/// The newcomers' Town Hall quest, which the sample made waiting for its reward at a count of 1.
constexpr int kNewcomerHallQuest = 101;
constexpr int kRatingQuest = 41;
/// The like quest, whose one level gives 50 gold.
constexpr int kLikeQuest = 42;
/// The device settings' line for a ticked rating box.
constexpr const char* kRatingBoxTicked = R"(GoogleStarShow="0")";

std::string deviceSettings()
{
    const engine::FileSystem& files = engine::FileSystem::instance();
    return engine::FileSystem::readFile(files.writableDir() + "user.tmp").value_or("");
}

/// The quest list, opened from the main screen's quest button, with the sample player's quests.
struct Quests : Journey {
    using Journey::Journey;

    /// The farm that the farm's guide has a new player build, which the quest of farms waits for.
    void standTheGuidesFarm() { sandbox::standBuilding(player(), sample::kFreeField, BuildingType::Farm, 1); }

    /// With the guide's farm built, so that the quest of farms waits for its reward.
    void openList()
    {
        if (!isOpen<CMainCityUI>()) {
            standTheGuidesFarm();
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

// The server may tell of a quest the moment the player enters, before the game has asked for his state: the game
// holds the update until the quest list is there to take it, where it had no handler yet and dropped it.
TEST_F(Quests, AQuestsUpdateSentTheMomentThePlayerEntersIsKept)
{
    constexpr int kStageQuest = 12;
    std::string engineLog;
    engine::setLogSink([&](std::string_view line) { engineLog.append(line).append("\n"); });
    launch();
    ASSERT_TRUE(stepUntil([&] { return player().isOnline(); }, 30s));
    sandbox::giveQuest(player(), {kStageQuest, 1, static_cast<int32_t>(EQuestState::InProgress), 0});
    ASSERT_EQ(server.count<CMSG_USERINFO_REQUEST>(), 0U) << "the update comes before the player's state is asked for";
    logIn();
    engine::setLogSink(nullptr);

    EXPECT_THAT(engineLog, testing::Not(testing::HasSubstr("message 541 has no handler")));
    ASSERT_NE(quest(kStageQuest), nullptr);
    EXPECT_EQ(quest(kStageQuest)->state, EQuestState::InProgress);
}

// The sample city holds two farms already: the quest to build one waits for the farm that the guide has the player
// build, where it offered its reward before he had built any.
TEST_F(Quests, TheFarmsQuestWaitsForTheFarmThePlayerBuilds)
{
    enterCity();
    ASSERT_NE(quest(kBuildQuest), nullptr);
    EXPECT_EQ(quest(kBuildQuest)->state, EQuestState::InProgress);
    const int32_t goal = QuestConfig::singleton()->getQuestLvInfo(kBuildQuest, 1)->Progress;
    EXPECT_EQ(quest(kBuildQuest)->progress, goal - 1) << "the farms that stand count towards the goal";

    standTheGuidesFarm();
    advance(2s);
    awaitReplies();
    EXPECT_EQ(quest(kBuildQuest)->state, EQuestState::Awardable);
    EXPECT_EQ(quest(kBuildQuest)->progress, goal);
}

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
    EXPECT_EQ(quest(kUpgradeHallQuest)->progress,
              CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TownHall)->getLevel())
        << "the next level counts from the hall's level as it stands";
    EXPECT_TRUE(isShown("m_pButtonInfo")) << "a quest in progress offers its way";
    EXPECT_FALSE(isShown("Button"));
}

TEST_F(Quests, AQuestWaitingForItsRewardCountsItsGoalReached)
{
    openList();
    const ClientQuestInfo* hall = quest(kNewcomerHallQuest);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->state, EQuestState::Awardable);
    EXPECT_EQ(hall->progress, QuestConfig::singleton()->getQuestLvInfo(kNewcomerHallQuest, hall->level)->Progress)
        << "the hall stands above the quest's level";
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
    // The server's clock ends the upgrade as the game's countdown asks for its end: neither is refused.
    std::vector<std::string> refusals;
    engine::setLogSink([&](std::string_view line) {
        if (line.find("refused") != std::string_view::npos)
            refusals.emplace_back(line);
    });
    advance(std::chrono::hours(48));
    awaitReplies();
    engine::setLogSink({});
    EXPECT_TRUE(refusals.empty()) << refusals.front();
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

TEST_F(Quests, WithNoQuestLeftThePanelOffersNothingToClaimAgain)
{
    openList();
    push(CMSG_SYN_ALL_QUEST{});
    settle();
    EXPECT_EQ(list().getRecommendQuestID(), 0);
    EXPECT_FALSE(isShown("Button")) << "a claim left on the panel would claim the last quest again";
    EXPECT_FALSE(isShown("m_pButtonInfo"));
    EXPECT_FALSE(isShown("Text_62")) << "an empty table has no title";
}

TEST_F(Quests, TheRatingPromptOpensThePageReportsAndClaims)
{
    setSwitches("<RateShowFlag>1</RateShowFlag>");
    openList();
    tap("m_pBtnClose");
    settle();
    sandbox::giveQuest(player(), {kRatingQuest, 1, static_cast<int32_t>(EQuestState::InProgress), 0});
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<Google5StarUI>());
    EXPECT_FALSE(control<engine::CheckBox>("m_pCheckBoxCheck").isSelected());
    EXPECT_FALSE(isShown("Panel_66")) << "the rating quest gives no gold";
    shot("rating-prompt");

    tap("m_pCheckBoxCheck");
    EXPECT_FALSE(TaskDataManager::singleton()->getGoogleStarShow()) << "a ticked box stops the prompt";
    tap("m_pCheckBoxCheck");
    EXPECT_TRUE(TaskDataManager::singleton()->getGoogleStarShow());

    tap("m_pButtonGoogle");
    awaitReplies();
    ASSERT_EQ(host.count("openUrl"), 1);
    EXPECT_EQ(host.argumentsOf("openUrl").back(), "market://details?id=sample.realm");
    EXPECT_EQ(server.last<CMSG_UPDATE_QUEST_REQUEST>().questType, static_cast<int32_t>(QuestType::RateGame));
    EXPECT_EQ(server.last<CMSG_GAIN_REWARD_REQUEST>().questId, kRatingQuest) << "a reward without resources is claimed";
    EXPECT_FALSE(isOpen<Google5StarUI>());
}

TEST_F(Quests, TheLikePromptShowsItsGoldOpensThePageAndReportsWithoutClaiming)
{
    setSwitches("<FbLikeShowFlag>1</FbLikeShowFlag><FbRewardFlag>1</FbRewardFlag>");
    openList();
    tap("m_pBtnClose");
    settle();
    sandbox::giveQuest(player(), {kLikeQuest, 1, static_cast<int32_t>(EQuestState::InProgress), 0});
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<FacebookZanUI>());
    EXPECT_TRUE(isShown("Panel_66")) << "the like quest gives resources";
    EXPECT_EQ(textOf("Text_36"), tableText("score_reward_gold", 50).AsStdString());
    EXPECT_TRUE(shows(text("score_zan_note")));
    const engine::Node& panel = control<engine::Node>("Panel_66");
    const engine::Node* icon = panel.getChildren().front();
    EXPECT_TRUE(standApart(onScreen(*icon), onScreen(control<engine::Node>("Text_36"))))
        << "the coin stands beside the amount, however long it is";
    shot("like-prompt");

    const size_t claims = server.count<CMSG_GAIN_REWARD_REQUEST>();
    tap("m_pButtonGoogle");
    awaitReplies();
    ASSERT_EQ(host.count("openUrl"), 1);
    EXPECT_THAT(host.argumentsOf("openUrl").back(), testing::EndsWith("/pages/en/community"));
    const auto& report = server.last<CMSG_UPDATE_QUEST_REQUEST>();
    EXPECT_EQ(report.questType, static_cast<int32_t>(QuestType::LikePage));
    EXPECT_EQ(report.param, 0);
    EXPECT_EQ(report.times, 1);
    EXPECT_EQ(server.count<CMSG_GAIN_REWARD_REQUEST>(), claims) << "a reward with resources is not claimed at once";
    EXPECT_FALSE(isOpen<FacebookZanUI>());
}

TEST_F(Quests, TheLikePromptClosesOnAQuestOfAnotherKindAndItsLaterButtonClosesIt)
{
    setSwitches("<FbLikeShowFlag>1</FbLikeShowFlag><FbRewardFlag>1</FbRewardFlag>");
    openList();
    tap("m_pBtnClose");
    settle();
    const auto show = [](int32_t questId) {
        Core::DataStream stream(sizeof(questId));
        stream.Write(questId);
        FacebookZanUI::showUIWithStream(false, stream);
    };
    ASSERT_NE(quest(kBuildQuest), nullptr);
    show(kBuildQuest);
    settle();
    EXPECT_FALSE(isOpen<FacebookZanUI>()) << "a quest of another kind is not the like prompt's";
    show(9'999);
    settle();
    EXPECT_FALSE(isOpen<FacebookZanUI>()) << "nor a quest the player does not hold";

    sandbox::giveQuest(player(), {kLikeQuest, 1, static_cast<int32_t>(EQuestState::InProgress), 0});
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<FacebookZanUI>()) << "the like quest brings its prompt";
    server.forgetReceived();
    tap("m_pButtonAfter");
    settle();
    EXPECT_FALSE(isOpen<FacebookZanUI>());
    EXPECT_EQ(server.count<CMSG_UPDATE_QUEST_REQUEST>(), 0U) << "later reports nothing";
}

TEST_F(Quests, TheRatingBoxIsSavedWithTheDevicesSettings)
{
    setSwitches("<RateShowFlag>1</RateShowFlag>");
    openList();
    tap("m_pBtnClose");
    settle();
    sandbox::giveQuest(player(), {kRatingQuest, 1, static_cast<int32_t>(EQuestState::InProgress), 0});
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<Google5StarUI>());
    tap("m_pCheckBoxCheck");
    EXPECT_NE(deviceSettings().find(kRatingBoxTicked), std::string::npos) << deviceSettings();
    tap("m_pCheckBoxCheck");
    EXPECT_NE(deviceSettings().find(R"(GoogleStarShow="1")"), std::string::npos) << deviceSettings();
    tap("m_pCheckBoxCheck");
    tap("m_pButtonAfter");
    settle();
    EXPECT_FALSE(isOpen<Google5StarUI>());
}

TEST_F(Quests, ARatingBoxTickedBeforeARestartKeepsThePromptAway)
{
    // What the run before left in the device settings, as the test above sees it written.
    engine::FileSystem::write(engine::FileSystem::instance().writableDir() + "user.tmp",
                              std::string("<List ") + kRatingBoxTicked + "/>");
    setSwitches("<RateShowFlag>1</RateShowFlag>");
    openList();
    EXPECT_FALSE(TaskDataManager::singleton()->getGoogleStarShow());
    tap("m_pBtnClose");
    settle();
    sandbox::giveQuest(player(), {kRatingQuest, 1, static_cast<int32_t>(EQuestState::InProgress), 0});
    awaitReplies();
    settle();
    EXPECT_FALSE(isOpen<Google5StarUI>());
}

namespace {

/// A tablet's screen, shorter than the phone's that the quest list is written for.
struct QuestsOnATablet : Quests {
    QuestsOnATablet() : Quests(Graphics::OnlyForShots, {768, 1024}) {}
};

} // namespace

// The note under the list of quests stands inside the window's frame, clear of its foot by the window's padding,
// where on a tablet it lay across the frame's foot: the list is shorter there.
TEST_F(QuestsOnATablet, TheNoteUnderTheListStandsInsideTheWindow)
{
    openList();
    advance(1s);
    shot("quests-on-a-tablet");
    // The window's padding at its foot (ui/templates/Popup.layout).
    constexpr float kWindowFoot = 36;
    const engine::Rect frame = onScreen(control<engine::Node>("m_pImageFrame"));
    const engine::Rect note = onScreen(control<engine::Node>("m_pTextInfo"));
    EXPECT_GE(note.minY(), frame.minY() + kWindowFoot - 1) << "the note reaches into the frame's foot";
    EXPECT_GE(onScreen(control<engine::Node>("m_pListViewAll")).minY(), note.maxY()) << "the list runs over the note";
}
