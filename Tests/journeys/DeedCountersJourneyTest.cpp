#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/Deeds.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/daily/TaskUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/event/NewBieActiveCellSignNormal.h"
#include "UI/event/NewBieTaskUI.h"
#include "UI/framework/UIManager.h"
#include "UI/troops/CFariyProduceUI.h"
#include "app/logic/CGameLogic.h"
#include "data/daily/DailyActivityManager.h"
#include "net/messages/troops.h"

#include <regex>

using namespace sample;

namespace {

using namespace std::chrono_literals;

/// The quest list's training quest, whose first level's reward waits; its second asks for 100 soldiers, as the
/// newcomers' "Train 100 soldiers" does.
constexpr int kTrainingQuest = 32;
constexpr int kNewcomerTrainingQuest = 102;

/// The counters that quests and daily tasks show of what the player did, held against what the player then does.
struct DeedCounters : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        server.forgetReceived();
    }

    /// The first "N/M" in a label, as N.
    static int countIn(const std::string& shown)
    {
        std::smatch parts;
        if (!std::regex_search(shown, parts, std::regex(R"((\d+)\s*/\s*\d+)")))
            throw std::runtime_error("no count in '" + shown + "'");
        return std::stoi(parts[1]);
    }

    static void closeScreens()
    {
        TaskUI::closeUI();
        NewBieTaskUI::closeUI();
        ActivityUI::closeUI();
        DailyActivityUI::closeUI();
        CFariyProduceUI::closeUI();
        UIManager::singleton()->closeAllAutoCloseDialog(false);
    }

    void trainAtOnce(int soldiers)
    {
        fillStores();
        tapBuilding(kTrainingSlot);
        tapMenu(BuildingOpearteType::OPERATE_TRAIN);
        ASSERT_TRUE(isOpen<CFariyProduceUI>());
        typeInto("m_pTextFairyrevivelist_num", std::to_string(soldiers));
        tap("m_pBtnFairyrevive_gold");
        tap("m_pButtonConfirm");
        awaitReplies();
        ASSERT_EQ(server.count<CMSG_GOLD_PRODUCE_REQUEST>(), 1U);
        // The server follows the quests once a second.
        advance(1s);
        awaitReplies();
        pressBack();
        settle();
        closeScreens();
        settle();
    }

    /// The quest list's row of a quest; null while it is out of view.
    static TaskCell* questRow(int questId)
    {
        const std::vector<int>& ids = TaskUI::_getDialog()->getQuestIDs();
        const auto at = std::find(ids.begin(), ids.end(), questId);
        return at == ids.end() ? nullptr : TaskUI::_getDialog()->cellAt(static_cast<int>(at - ids.begin()));
    }

    /// The count that the quest list's row of a quest shows; with `claim`, its waiting reward is taken first.
    int questListCount(int questId, bool claim = false)
    {
        tap("m_pBtnGuest");
        settle();
        EXPECT_TRUE(isOpen<TaskUI>());
        if (claim && questRow(questId)) {
            tap(questRow(questId)->findWidget("m_pButtonAchieved"));
            awaitReplies();
            settle();
        }
        TaskCell* cell = questRow(questId);
        if (!cell)
            throw std::runtime_error("the quest list shows no row of quest " + std::to_string(questId));
        shot("quest-list-training");
        const int count = countIn(textOf(cell->findWidget("m_pTextBarmun")));
        pressBack();
        settle();
        closeScreens();
        settle();
        return count;
    }

    /// The count that the newcomers' quest screen shows of a quest, reached from the event list.
    int newcomerCount(int questId)
    {
        tap("m_pLayerBtn_Activity");
        settle();
        EXPECT_TRUE(isOpen<ActivityUI>());
        engine::Node* picture = nullptr;
        for (const auto& item : ActivityUI::_getDialog()->getList()->getItems()) {
            if (auto* row = dynamic_cast<NewBieActiveCellSignNormal*>(item.get());
                row && row->getType() == NewBieActiveCellSignNormal::Quests)
                picture = row->findWidget("m_pimg_activity_icon");
        }
        if (!picture)
            throw std::runtime_error("no newcomer quests in the event list");
        tap(picture);
        awaitReplies();
        settle();
        EXPECT_TRUE(isOpen<NewBieTaskUI>());
        NewBieTaskUI& dialog = *NewBieTaskUI::_getDialog();
        const std::vector<int>& ids = dialog.getQuestIds();
        const auto at = std::find(ids.begin(), ids.end(), questId);
        if (at == ids.end())
            throw std::runtime_error("the newcomer tab has no row of quest " + std::to_string(questId));
        NewBieTaskCell* row = dialog.rowAt(static_cast<int>(at - ids.begin()));
        if (!row)
            throw std::runtime_error("the newcomer quest's row is out of view");
        shot("newcomer-quests-training");
        const int count = countIn(textOf(row->findWidget("m_pTextCity_lv")));
        pressBack();
        settle();
        pressBack();
        settle();
        closeScreens();
        settle();
        return count;
    }

    /// The minutes that the daily tasks' online row shows, after the list is asked for again.
    int dailyOnlineMinutes()
    {
        // What the main screen's daily button opens.
        DailyActivityUI::showUI(false);
        awaitReplies();
        settle();
        EXPECT_TRUE(isOpen<DailyActivityUI>());
        for (int row = 0; DailyTaskCell* cell = DailyActivityUI::_getDialog()->rowAt(false, row); ++row) {
            if (cell->getData().type == DailyActivityManager::kOnlineTimeType) {
                shot("daily-online");
                const int shown = countIn(textOf(cell->findWidget("m_pTextBarmun")));
                closeScreens();
                settle();
                return shown;
            }
        }
        throw std::runtime_error("no online task in progress");
    }
};

} // namespace

TEST_F(DeedCounters, SoldiersTrainedCountTheSameInTheQuestsAndTheNewcomerQuests)
{
    const int trainedBefore = static_cast<int>(sandbox::soldiersTrained(player()));
    EXPECT_EQ(questListCount(kTrainingQuest, true), trainedBefore);
    EXPECT_EQ(newcomerCount(kNewcomerTrainingQuest), trainedBefore);

    trainAtOnce(12);
    EXPECT_EQ(sandbox::soldiersTrained(player()), trainedBefore + 12);
    EXPECT_EQ(questListCount(kTrainingQuest), trainedBefore + 12);
    EXPECT_EQ(newcomerCount(kNewcomerTrainingQuest), trainedBefore + 12);
}

TEST_F(DeedCounters, TheDailyTimeOnlineIsTheTimeThePlayerSpentInTheGame)
{
    const int before = dailyOnlineMinutes();
    advance(35min);
    EXPECT_NEAR(dailyOnlineMinutes(), before + 35, 1) << "the game counts the minutes itself";
    // After a restart the list comes from the server again.
    CGameLogic::singleton()->reloadGame();
    enterCity();
    EXPECT_NEAR(dailyOnlineMinutes(), before + 35, 1);
    EXPECT_NEAR(sandbox::secondsOnlineToday(player()) / 60, before + 35, 1);
}
