/*
 * Shows one recommended quest in a panel and a table with at most one quest from each class.
 * initData registers for quest changes and sets the columns; refreshUI then settles the panel
 * first and builds the list from what the panel shows, again on every change. Clicks act on the id
 * and the claim flag stored at the last draw: they claim a waiting reward, go to the quest's
 * destination or open its detail. onClose ends the registration.
 */
#include "UI/daily/TaskUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/daily/QuestRows.h"
#include "UI/daily/TaskTip.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/SimpleTable.h"
#include "base/Formatting.h"
#include "config/item/ItemConfig.h"
#include "config/quest/QuestConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/daily/TaskDataManager.h"

#include <algorithm>
#include <deque>

using namespace engine;

namespace {

const ClientQuestInfo* shownQuest(int questId)
{
    const ClientQuestInfo* quest = TaskDataManager::singleton()->getClientQuestInfo(questId);
    // A quest that passes has both its config and its level rows, so the drawing code below can
    // use them without checking.
    return quest && quest->config && quest->levelInfo ? quest : nullptr;
}

void fillProgress(const ClientQuestInfo& quest, LoadingBar* bar, Text* name, Text* progress)
{
    float percent = 0;
    // The percentage is set only for a level with a target; otherwise the bar keeps its value.
    if (bar && questBarPercent(quest, percent))
        bar->setPercent(percent);
    fillText(name, SSString(quest.config->getNameText(quest.levelInfo->Lv)));
    const QuestProgress shown = questProgressShown(quest);
    fillText(progress, shown.shown, shown.target);
}

void showButtons(const ClientQuestInfo& quest, Button* claim, Widget* goTo)
{
    const QuestButtons buttons = questButtons(quest);
    safeVisible(claim, buttons.claimShown);
    if (claim) {
        // Enabling and greying are separate calls, so both are set from the same flag to keep look
        // and behaviour in step.
        claim->setEnabled(buttons.claimEnabled);
        SetButtonGray(claim, !buttons.claimEnabled);
    }
    safeVisible(goTo, buttons.goShown);
}

/// Claims the reward of a quest that waits for it, and otherwise goes where it is done.
void claimOrGo(int questId, bool awardable)
{
    if (awardable)
        sendQuestClaim(questId);
    else
        TaskUI::onTaskClicked(questId);
}

void openTip(int questId)
{
    TaskTip::showUI(false, {.questId = questId});
}

} // namespace

// Takes from each class the first quest that is in progress or awardable. With ids 11, 12 and 13,
// where 11 is in another state and 12 in progress, 12 is listed and 13 is never looked at.
std::vector<int> listedQuests(int panelQuestId)
{
    const TaskDataManager& quests = *TaskDataManager::singleton();
    std::deque<int> listed;
    for (const auto& [questClass, ids] : quests.getNormalQuestIDs()) {
        for (const int id : ids) {
            const ClientQuestInfo* quest = quests.getClientQuestInfo(id);
            if (!quest || (quest->state != EQuestState::InProgress && quest->state != EQuestState::Awardable))
                continue;
            if (id != panelQuestId) {
                // Awardable quests go to the front, each before the earlier ones. If classes A, B
                // and C give an awardable, an unfinished and an awardable quest, the order is C,
                // A, B.
                if (quest->state == EQuestState::Awardable)
                    listed.push_front(id);
                else
                    listed.push_back(id);
            }
            // The class ends here even when its quest was left out for being in the panel, so no
            // later quest of that class takes its place.
            break;
        }
    }
    return {listed.begin(), listed.end()};
}

void TaskCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pLoadingBarBar, "m_pLoadingBarBar");
    find(m_pButtonAchieved, "m_pButtonAchieved");
    find(m_pButtonInfo, "m_pButtonInfo");
    find(Text_62, "Text_62");
    find(m_pTextLvtext, "m_pTextLvtext");
    find(m_pTextBarmun, "m_pTextBarmun");
    // Both buttons share one handler, and the stored claim flag decides between claiming and
    // going. A tap on the picture opens the detail instead.
    onClick("m_pButtonInfo", [this] { onBackgroundImageClicked(); });
    onClick("m_pButtonAchieved", [this] { onBackgroundImageClicked(); });
    onClick("Image_80", [this] { onButtonClicked(); });
    fillText(find.optional<Text>("m_pTextAchieved"));
    fillText(find.optional<Text>("m_pTextInfo"));
}

void TaskCell::setQuestID(int questId)
{
    const ClientQuestInfo* quest = shownQuest(questId);
    if (!quest)
        return;
    setImageTexture(m_pImageIcon, quest->config->Icon);
    fillProgress(*quest, m_pLoadingBarBar, m_pTextLvtext, m_pTextBarmun);
    fillText(Text_62, tableText(quest->config->ClassTid));
    showButtons(*quest, m_pButtonAchieved, m_pButtonInfo);
    // Stored together with the drawing, so a later click acts on the quest this cell shows and not
    // on an index that may have moved.
    m_questId = questId;
    m_awardable = quest->state == EQuestState::Awardable;
}

void TaskCell::onBackgroundImageClicked()
{
    claimOrGo(m_questId, m_awardable);
}

void TaskCell::onButtonClicked()
{
    openTip(m_questId);
}

void TaskUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnClose", [this] { _doClose(false); });
    onClick("m_pButtonInfo", [this] { onBackgroundImageClicked(); });
    onClick("Button", [this] { onBackgroundImageClicked(); });
    onClick("Image_80", [this] { onButtonClicked(); });
    for (const char* name : {"m_pTextTitle", "m_pTextTasktitle", "Text_7", "m_pTextInfo"})
        fillText(find.optional<Text>(name));
    find(m_pLoadingBarBar, "m_pLoadingBarBar");
    find(m_pImageIcon, "m_pImageIcon");
    find(Image_98, "Image_98");
    find(m_pTextProgress, "m_pTextProgress");
    find(m_pTextLvtext, "m_pTextLvtext");
    find(m_pTextItemmun, "m_pTextItemmun");
    find(Button, "Button");
    find(m_pButtonInfo, "m_pButtonInfo");
    find(Text_62, "Text_62");
    fillText(Text_62);
    find(m_pListViewAll, "m_pListViewAll");
    // The callbacks read m_questIds when the table calls them, so the list must be up to date
    // before each reload.
    m_tableView = createTable(
        m_pListViewAll, [] { return TaskCell::create(); }, [this] { return m_questIds.size(); },
        [this](TaskCell& cell, int index) { cell.setQuestID(m_questIds[index]); });
    // Blanks the panel's layout contents until the first refresh finds a quest to show.
    clearRecommendQuest();
}

void TaskUI::initData()
{
    TaskDataManager::singleton()->onRegisterCallback(this, [this] { refreshUI(); });
    if (m_tableView && m_pListViewAll) {
        // As many cells side by side as the list's width holds whole.
        const float cellWidth = TaskCell::create()->getCellSize().width;
        // The cast rounds down: a list 1000 wide with cells of 480 gets 2 columns. The check on
        // the width keeps the division from using zero.
        if (cellWidth > 0)
            m_tableView->setColumns(static_cast<int>(m_pListViewAll->getContentSize().width / cellWidth));
    }
    // Runs after the columns are set, so the first fill already uses them.
    refreshUI();
}

void TaskUI::refreshUI()
{
    if (const ClientQuestInfo* panel = TaskDataManager::singleton()->getNextShowRecommendQuest())
        _setRecommendQuestID(panel->questId);
    else
        clearRecommendQuest();
    // The panel has to be settled before this call, since its quest id is what keeps the same
    // quest from appearing in the list as well.
    m_questIds = listedQuests(m_recommendQuestId);
    if (m_tableView)
        m_tableView->reloadDataInPlace();
    safeVisible(Text_62, !m_questIds.empty());
}

void TaskUI::_setRecommendQuestID(int questId)
{
    const ClientQuestInfo* quest = shownQuest(questId);
    if (!quest)
        return;
    safeVisible(m_pImageIcon, true);
    setImageTexture(m_pImageIcon, quest->config->Icon);
    fillProgress(*quest, m_pLoadingBarBar, m_pTextLvtext, m_pTextProgress);

    const QuestLvInfo& level = *quest->levelInfo;
    int64_t amount = 0;
    std::string icon;
    // Only one reward fits the panel: the first item, or the first resource when there are no
    // items. A level with 3 of an item and 500 gold shows the item and 3.
    if (level.RewardItem.empty()) {
        if (!level.RewardNature.empty()) {
            amount = level.RewardNature.front().value;
            if (const UICommonIcon* row =
                    CClientGlobalConfig::singleton()->getUICommonIcon(level.RewardNature.front().id))
                icon = row->Icon;
        }
    } else {
        amount = level.RewardItem.front().value;
        if (const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(level.RewardItem.front().id))
            icon = item->IconFile;
    }
    // A missing item or icon row hides the picture, but the amount is still written; a level
    // without rewards writes 0.
    safeVisible(Image_98, !icon.empty());
    if (!icon.empty())
        setImageTexture(Image_98, icon);
    fillText(m_pTextItemmun, SSString(FormateNumber(amount)));

    m_recommendAwardable = quest->state == EQuestState::Awardable;
    showButtons(*quest, Button, m_pButtonInfo);
    // Set only once the quest has been drawn. If the lookup at the top fails, the panel keeps its
    // former quest along with that quest's id and claim flag.
    m_recommendQuestId = questId;
}

void TaskUI::clearRecommendQuest()
{
    // Without a quest to show, the panel offers nothing: a claim left on it would claim the last one again.
    m_recommendQuestId = 0;
    m_recommendAwardable = false;
    safeVisible(Button, false);
    safeVisible(m_pButtonInfo, false);
    safeVisible(m_pImageIcon, false);
    safeVisible(Image_98, false);
    setString(m_pTextLvtext, "");
    setString(m_pTextProgress, "");
    setString(m_pTextItemmun, "");
    if (m_pLoadingBarBar)
        m_pLoadingBarBar->setPercent(0);
}

void TaskUI::onBackgroundImageClicked()
{
    // Zero is the id left by clearRecommendQuest, so a tap on the empty panel does nothing.
    if (m_recommendQuestId != 0)
        claimOrGo(m_recommendQuestId, m_recommendAwardable);
}

void TaskUI::onButtonClicked()
{
    if (m_recommendQuestId != 0)
        openTip(m_recommendQuestId);
}

TaskCell* TaskUI::cellAt(int index) const
{
    return m_tableView ? m_tableView->itemAt<TaskCell>(index) : nullptr;
}

void TaskUI::onClose()
{
    // Uses the same key as initData; without this, a quest change after closing would still call
    // refreshUI on this dialog.
    TaskDataManager::singleton()->onUnregisterCallback(this);
}
