/*
 * Plays the league quest dialog through the real screens against the sandbox server, from taking a
 * quest to handing it in, giving it up or buying another try. The shared fixture empties the
 * player's own quest on the server, enters the city and opens the dialog through the league's
 * home, so each test begins with the dialog open and its first answers in. The tests then tap
 * buttons and wait for the replies, or push a server message directly, and compare the texts shown
 * with the client's league data and the server's count of requests. State lives on both sides:
 * what is written to the server's record reaches the client only through a message.
 */
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueQuests.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/league/quest/LeagueRecruitHelpUI.h"
#include "UI/league/quest/LeagueRecruitUI.h"
#include "UI/league/quest/LeagueTaskHistoryCell.h"
#include "UI/league/quest/LeagueTaskRankCell.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "config/league/LeagueQuestConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/messages/leagueLatest.h"
#include "net/messages/leagueQuest.h"

#include <string>
#include <vector>

namespace {

/// "Train 100 soldiers", of the third quality, on offer in the sample league.
constexpr int32_t kTrain = 3;

/// The quest dialog from the league's home, with the sample league's quests and none held by the player.
struct LeagueQuestsJourney : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        sandbox::OwnLeagueQuest& own = player().state<sandbox::OwnLeagueQuest>();
        // Cleared before the city is entered, so that the client's first answers already tell of a
        // player without a quest.
        own.state.questId = 0;
        own.started = true;
        enterCity();
        tap("m_pLayerUnion");
        settle();
        awaitReplies();
        tap("m_pBtnSolicitation_order");
        settle();
        awaitReplies();
    }

    // Usable only while the dialog is open, since the pointer is dereferenced unchecked.
    static LeagueRecruitUI& quests() { return *LeagueRecruitUI::_getDialog(); }
    // The server's own record and not the client's copy: writing to it sends nothing by itself.
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& serverState() { return player().state<sandbox::OwnLeagueQuest>().state; }
    void takeTrainingQuest()
    {
        // Both free quests have a button of this name, and the second found is the training quest.
        // A failed assertion leaves only this helper, so the calling test would still run on.
        const auto buttons = findAll("Button_1_1");
        ASSERT_EQ(buttons.size(), 2U) << "two quests are free: the others are taken";
        tap(buttons[1]);
        awaitReplies();
    }
    /// What the training quest asks at the player's town hall.
    static int64_t target()
    {
        // The target index is read from the client's data at each call, so the result is
        // meaningful only once the own quest info has arrived.
        return LeagueQuestConfigManager::GetLeagueQuestTargetNumber(
            LeagueQuestConfigManager::singleton()->getQuest(kTrain),
            LeagueDataManager::getInstance()->getOwnerQuestInfo().targetIndex);
    }
    /// The tab buttons share their names with buttons of the own quests tab.
    void tapTab(int tab)
    {
        // Tab 0 looks for "m_pButton_1", which is also the name of the held quest's button. The
        // cast to CheckBox tells the two apart, and the failure below is reached only if no match
        // is a check box.
        for (engine::Node* button : findAll("m_pButton_" + std::to_string(tab + 1)))
            if (dynamic_cast<engine::CheckBox*>(button))
                return tap(button);
        FAIL() << "no tab button " << tab;
    }
    /// Each row of the rewards tab as its tier text, with " *" when it carries the reached mark.
    std::vector<std::string> rewardRows()
    {
        std::vector<std::string> rows;
        for (engine::Node* row : control<engine::ListView>("ListView_1").getItems()) {
            rows.push_back(textOf(row->findDescendant("m_pTextQuest")));
            if (row->findDescendant("m_pImageComplete")->isVisible())
                rows.back() += " *";
        }
        return rows;
    }
    void reachTarget()
    {
        // The server's record and the client's are brought to the target together; the push alone
        // would leave the server with the old progress.
        serverState().progress = target();
        CMSG_SYNC_LEAGUE_QUEST_COMPELETE_COUNT progress;
        progress.progress = static_cast<uint32_t>(target());
        push(progress);
    }
};

} // namespace

TEST_F(LeagueQuestsJourney, TakingAndHandingInAQuestThenTheRewardsRankingAndHistory)
{
    ASSERT_TRUE(isOpen<LeagueRecruitUI>());
    EXPECT_EQ(server.count<CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO>(), 1U);
    ASSERT_EQ(quests().myTask().quests().size(), 4U);
    EXPECT_EQ(quests().myTask().quests()[0].questId, 5) << "the best quality first";
    EXPECT_TRUE(isShown("m_pPanelTask_2"));
    EXPECT_FALSE(isShown("m_pTextDes_9")) << "tries remain";
    shot("league-quests");

    takeTrainingQuest();
    EXPECT_EQ(server.last<CMSG_GEN_LEAGUE_QUEST>().position, 2) << "its place in the list as sent";
    EXPECT_EQ(LeagueDataManager::getInstance()->getOwnerQuestInfo().questId, kTrain);
    EXPECT_TRUE(isShown("m_pPanelTask_1"));
    EXPECT_EQ(textOf("m_pTextBtn_1"), text("guild_call_btn_abandon"));
    shot("league-quest-held");

    reachTarget();
    // With a target of zero the text check below would compare against "0/0" and prove nothing
    // about progress.
    ASSERT_GT(target(), 0);
    EXPECT_EQ(textOf("Text_11"), std::to_string(target()) + "/" + std::to_string(target()));
    EXPECT_EQ(textOf("m_pTextBtn_1"), text("guild_call_btn_finish"));
    // The panel is named in the path because the tabs use the same button name. This one button
    // gives the quest up while it is unfinished and hands it in once the target is reached.
    tap("m_pPanelTask_1/m_pButton_1");
    awaitReplies();
    EXPECT_FALSE(server.last<CMSG_COMPLETE_LEAGUE_QUEST>().forGold);
    EXPECT_EQ(LeagueDataManager::getInstance()->getOwnerQuestInfo().questId, 0);
    EXPECT_TRUE(shows(text("msg_guild_call_finish")));
    // The training quest is of the third quality and so brings 3 x 20 = 60 points, on top of the
    // 320 held before.
    EXPECT_EQ(LeagueDataManager::getInstance()->getOwnerQuestInfo().points, 380U) << "20 a quality";

    tapTab(LeagueRecruitUI::Rewards);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQUEST_LEAGUE_QUEST_AWARD_INFO>(), 1U);
    EXPECT_EQ(quests().shownTab(), LeagueRecruitUI::Rewards);
    // The sample tiers come lowest first and show highest first; 380 points reach the two lower ones.
    EXPECT_EQ(rewardRows(), (std::vector<std::string>{"800 points", "300 points *", "100 points *"}));
    EXPECT_EQ(textOf("m_pText_1"), text("guild_call_reward_1"));
    shot("league-quest-rewards");
    tap("m_pPanel_Btn2");
    EXPECT_EQ(quests().rewards().subTab(), 2);
    // Both sub-tabs fill the same list, so the rows are read afresh after the tap.
    EXPECT_EQ(rewardRows(), (std::vector<std::string>{"Ranks 4 to 10", "Ranks 2 to 3", "Rank 1"}))
        << "ranks are never marked reached";
    EXPECT_EQ(textOf("m_pText_1"), text("guild_call_reward_2"));
    EXPECT_TRUE(isShown("m_pImage_Btn2"));
    EXPECT_FALSE(isShown("m_pImage_Btn1"));
    shot("league-quest-rewards-ranks");

    tapTab(LeagueRecruitUI::Ranking);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_REQUEST_LEAGUE_QUEST_RANK_VALUE>(), 1U);
    EXPECT_EQ(server.count<CMSG_REQUEST_LEAGUE_MEMBER_QUEST_INFO>(), 1U);
    ASSERT_EQ(quests().ranking().standings().size(), 4U);
    EXPECT_EQ(quests().ranking().standings()[0].playerId, 5'002U) << "the most points first";
    EXPECT_EQ(textOf("m_pTextDes_4"), "Place 4");
    shot("league-quest-ranking");

    // The chat manager asks for newer entries at most every ten seconds, and the league's home has just asked.
    advance(std::chrono::seconds(11));
    tapTab(LeagueRecruitUI::History);
    awaitReplies();
    settle();
    // A lower bound, because the league's home has sent this request too and the exact number is
    // not the point here.
    EXPECT_GE(server.count<CMSG_LEAGUE_LATEST_REQUEST>(), 1U);
    ASSERT_GE(quests().history().entries().size(), 2U);
    EXPECT_EQ(quests().history().entries()[0].type, LeagueLatestType::QuestDone) << "the newest first";
    EXPECT_TRUE(shows("Aldric handed in a quest: Train " + std::to_string(target()) + " soldiers"));
    shot("league-quest-history");
}

// The success message must wait for the server to clear the quest. Until then its text key is kept
// as the pending tip, and an ordinary progress message must not release it.
TEST_F(LeagueQuestsJourney, ARefusedHandInReportsNothingUntilTheQuestIsGone)
{
    takeTrainingQuest();
    CMSG_SYNC_LEAGUE_QUEST_COMPELETE_COUNT progress;
    progress.progress = static_cast<uint32_t>(target());
    push(progress);
    // Set before the tap, so that the hand-in is left unanswered and the quest stays held.
    server.ignore<CMSG_COMPLETE_LEAGUE_QUEST>();
    tap("m_pPanelTask_1/m_pButton_1");
    awaitReplies();
    // The server answers the next change of progress, but the quest is still held.
    push(progress);
    EXPECT_FALSE(shows(text("msg_guild_call_finish")));
    EXPECT_EQ(quests().myTask().pendingTip(), "msg_guild_call_finish");

    // Starts from the client's current info, so that the quest id is the only thing that changes
    // and alone brings out the message.
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO gone = LeagueDataManager::getInstance()->getOwnerQuestInfo();
    gone.questId = 0;
    push(gone);
    EXPECT_TRUE(shows(text("msg_guild_call_finish")));
}

// Walks through three states: tries left, none left with nothing more to buy, and none left with a
// try still for sale.
TEST_F(LeagueQuestsJourney, TheTriesNoticeShowsOnlyOnceEveryTryIsUsed)
{
    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO state = LeagueDataManager::getInstance()->getOwnerQuestInfo();
    state.questId = 0;
    // Four tries bought, past the last of the three price rows, and tries still left.
    state.allowedTries = 9;
    // 9 allowed less 6 used leaves 3 tries, so neither the notice nor the buy button may show,
    // even though the prices have run out.
    state.usedTries = 6;
    push(state);
    EXPECT_FALSE(isShown("m_pTextDes_9"));
    EXPECT_FALSE(isShown("m_pPanelTask_2/m_pButton_3"));

    state.usedTries = 9;
    push(state);
    EXPECT_EQ(textOf("m_pTextDes_9"), text("guild_call_nofrequency"));
    EXPECT_FALSE(isShown("m_pPanelTask_2/m_pButton_3"));

    // Nine allowed tries count as four bought, so six count as one bought. The next purchase is
    // the second, priced by the second row.
    state.allowedTries = 6;
    state.usedTries = 6;
    push(state);
    EXPECT_EQ(textOf("m_pTextDes_9"), text("guild_call_nofrequency_buy"));
    EXPECT_TRUE(isShown("m_pPanelTask_2/m_pButton_3"));
    EXPECT_EQ(textOf("m_pTextBtn_5"), "20") << "the second price row";
    shot("league-quest-buy");
}

TEST_F(LeagueQuestsJourney, TheHelpListsTheRewardsOfEachQuality)
{
    tap("m_pBtnHelp");
    settle();
    ASSERT_TRUE(isOpen<LeagueRecruitHelpUI>());
    // The five lists show the reward columns of the town hall's level the other way round: the first list the fifth.
    const int hall = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    for (int list = 1; list <= 5; ++list) {
        // List 1 is checked against column 5, list 2 against column 4, and so on to list 5 against
        // column 1.
        const auto* column = LeagueQuestConfigManager::singleton()->getReward(hall, 6 - list);
        ASSERT_NE(column, nullptr) << "list " << list;
        std::vector<std::string> expected;
        for (const auto& value : column->values) {
            // A kind for which no icon can be created is left out of the expected names.
            if (IbaseBagList* icon = createBagIcon(value.kind)) {
                icon->setItemID(value.kind);
                expected.push_back(icon->getName());
            }
        }
        std::vector<std::string> names;
        for (const auto& item : control<engine::ListView>("m_pListViewItem_" + std::to_string(list)).getItems())
            if (auto* icon = dynamic_cast<IbaseBagList*>(item.get()))
                names.push_back(icon->getName());
        EXPECT_EQ(names, expected) << "list " << list;
        // Two empty lists would be equal, so the comparison above needs this check to mean
        // anything.
        EXPECT_FALSE(names.empty()) << "list " << list;
    }
    shot("league-quest-help");
}

// Each cell is filled with good data first and then given data it cannot show, as happens when a
// list reuses its rows. Without the good fill, a blank text would not show that the old one was
// cleared.
TEST_F(LeagueQuestsJourney, ARowThatCannotBeFilledIsBlankRatherThanShowingItsLastEntry)
{
    LeagueTaskRankCell* rank = LeagueTaskRankCell::create();
    quests().addChild(rank);
    rank->initData(0, {5'002, 5, 700, 6});
    EXPECT_EQ(textOf(rank->findDescendant("m_pText_1")), "Brenna");
    rank->initData(1, {9'999, 5, 10, 1});
    EXPECT_EQ(textOf(rank->findDescendant("m_pText_1")), "") << "a member who has left the league";
    EXPECT_FALSE(rank->findDescendant("m_pImageIcon")->isVisible());

    LeagueTaskHistoryCell* history = LeagueTaskHistoryCell::create();
    quests().addChild(history);
    LeagueLatestInfo entry;
    entry.type = LeagueLatestType::QuestDone;
    // The level in the entry sets the number in the text: level 1 gives 100 soldiers.
    entry.content = R"({"quest_id":3,"level":1,"operator":"Brenna"})";
    history->initData(entry);
    EXPECT_EQ(textOf(history->findDescendant("m_pText_1")), "Brenna handed in a quest: Train 100 soldiers");
    entry.content = R"({"quest_id":99,"level":1,"operator":"Brenna"})";
    history->initData(entry);
    EXPECT_EQ(textOf(history->findDescendant("m_pText_1")), "") << "a quest that the table does not know";
    // The content is made valid again, so that only the entry's type can be the reason for the
    // blank row.
    entry.content = R"({"quest_id":3,"level":1,"operator":"Brenna"})";
    entry.type = static_cast<LeagueLatestType>(5);
    history->initData(entry);
    EXPECT_EQ(textOf(history->findDescendant("m_pText_1")), "") << "another kind of entry";
}

// The own quests' boxes are confirm boxes, confirm and cancel: cancel sends nothing, confirm sends the request, and
// the price of a bought try stands on confirm, where a player short of it is offered gold instead.
TEST_F(LeagueQuestsJourney, GivingUpAndBuyingATryAskInConfirmBoxesThatActOnlyOnConfirm)
{
    takeTrainingQuest();
    // No progress has been made yet, so this button opens the give-up box instead of handing the
    // quest in.
    tap("m_pPanelTask_1/m_pButton_1");
    ASSERT_TRUE(isShown("m_pButtonYes"));
    EXPECT_EQ(textOf("m_pTextshuoming"), text("msg_guild_call_abandon"));
    EXPECT_EQ(textOf("m_pTextBtn"), text("ui_msg_btn_confirm"));
    EXPECT_EQ(textOf("m_pButtonNo"), text("ui_msg_btn_cancel"));
    EXPECT_FALSE(isShown("m_pText_icon")) << "giving up has no price";
    shot("league-quest-give-up-box");
    tap("m_pButtonNo");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_GIVEUP_LEAGUE_QUEST>(), 0U);
    EXPECT_EQ(LeagueDataManager::getInstance()->getOwnerQuestInfo().questId, kTrain);

    tap("m_pPanelTask_1/m_pButton_1");
    tap("m_pButtonYes");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_GIVEUP_LEAGUE_QUEST>(), 1U);
    EXPECT_EQ(LeagueDataManager::getInstance()->getOwnerQuestInfo().questId, 0);
    EXPECT_TRUE(shows(text("msg_guild_call_cancel")));

    CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO state = LeagueDataManager::getInstance()->getOwnerQuestInfo();
    state.allowedTries = 6;
    state.usedTries = 6;
    push(state);
    // The price is 20: the first round can just pay it, the second is one gold short. The order
    // matters, as the request count must reach 1 in the first round and stay there in the second.
    for (const int64_t gold : {20, 19}) {
        sandbox::setAttribute(player(), AttributeNumber::Gold, gold);
        // Lets the client learn of the new amount of gold before the box is opened.
        awaitReplies();
        tap("m_pPanelTask_2/m_pButton_3");
        ASSERT_TRUE(isShown("m_pButtonYes")) << gold;
        EXPECT_EQ(textOf("m_pTextshuoming"), text("msg_guild_call_buyfrequency")) << gold;
        EXPECT_EQ(textOf("m_pText_icon"), "20") << gold;
        EXPECT_EQ(textOf("m_pTextBtn"), text("ui_msg_btn_confirm")) << gold;
        tap("m_pButtonYes");
        awaitReplies();
        // Bought once with the price held; one short of it sends nothing more.
        EXPECT_EQ(server.count<CMSG_BUY_LEAGUE_QUEST_COUNT>(), 1U) << gold;
        if (gold == 19) {
            EXPECT_TRUE(isOpen<CGiftPackUI>()) << "no gold is offered";
        } else {
            // Puts the client back to six tries, all used, so that the second round finds the buy
            // button again at the same price of 20.
            state.allowedTries = 6;
            state.usedTries = 6;
            push(state);
        }
    }
}
