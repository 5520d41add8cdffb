/*
 * Runs two dialogs over the newcomers' quests: one with a tab of quests per day, and a help dialog
 * listing the score tiers and their rewards. Both use the same row class, filled from a quest or
 * from a tier, and the same kind of tier bar, whose current section decides which rewards lie in
 * the box. Quest state comes from TaskDataManager: the quest dialog registers a callback there in
 * initData, refreshes on it, and unregisters in onClose. The lists the tables read are copies,
 * rebuilt before each reload.
 */
#include "UI/event/NewBieTaskUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/reward/RewardPlaces.h"
#include "UI/daily/QuestRows.h"
#include "UI/daily/TaskUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/display/CImagePathConfig.h"
#include "config/quest/QuestConfig.h"
#include "data/daily/TaskDataManager.h"

#include <charconv>
#include <functional>
#include <utility>

using namespace engine;

namespace {

constexpr unsigned kRewardPlaces = 6;
constexpr unsigned kTimeParts = 3;
constexpr float kTipSeconds = 2.0f;

// Collects the places a layout has, leaving out gaps: with places 1, 2 and 4 present the result
// has three entries, so an index here is not the place's number.
std::vector<Node*> presentPlaces(const Finder& find, const char* prefix)
{
    std::vector<Node*> places;
    for (unsigned place = 1; place <= kRewardPlaces; ++place) {
        if (Node* node = find.optional<Node>(prefix + std::to_string(place)))
            places.push_back(node);
    }
    return places;
}

// Stops a counter already on the label before starting a new one, so two never write to it in
// turn.
void startCountdown(Text* label)
{
    if (!label)
        return;
    setText(label, "activity_dragon_time");
    label->stopAllActions();
    label->runAction(CTimeTextCounterAction::create(
        tableText("activity_dragon_time"), TaskDataManager::singleton()->getNewBieRemainTime(), 0, kTimeParts));
}

// The two layouts differ only in the name of the label for the score still to go, so that name is
// passed in.
NewBieTierBar::Controls barControls(const Finder& find, const char* toGoName)
{
    return {.bar = find.optional<LoadingBar>("m_pLoadingBar"),
            .value = find.optional<Text>("m_pTextTipInfo"),
            .sectionStart = find.optional<Text>("m_pTextNum_A"),
            .sectionEnd = find.optional<Text>("m_pTextNum_B"),
            .toGo = find.optional<Text>(toGoName)};
}

/// Binds a dialog's tier bar to the layout: the bar's close closes the dialog, and a section left behind redraws the
/// bar, then the dialog's rewards (`showRewards`), then the bar's texts.
void bindTierBar(NewBieTierBar& bar, const Finder& find, const char* toGoName, std::function<void()> close,
                 std::function<void()> showRewards)
{
    // Rewards are drawn after refreshLoadingBar because they are read from the section the bar is
    // in by then. The callback holds `bar` by reference, so the bar must stay in place for as long
    // as the callback can run.
    bar.bind(barControls(find, toGoName), std::move(close), [&bar, showRewards = std::move(showRewards)] {
        bar.refreshLoadingBar();
        showRewards();
        bar.updateAllText();
    });
}

void toggle(Node* panel)
{
    if (panel)
        panel->setVisible(!panel->isVisible());
}

int unlockDay(int tab)
{
    return QuestConfig::singleton()->getNewBieEnableDay(tab);
}

// The opening day itself counts as open: a tab that opens on day 3 is locked on day 2 and free on
// day 3.
bool isLocked(int tab)
{
    return TaskDataManager::singleton()->getNewBieCurrentDay() < unlockDay(tab);
}

/// The rewards of the tier that ends the bar's section: all of them in the places that open under the score's card,
/// the first in the card's box.
void showSectionEndRewards(const NewBieTierBar& bar, const std::vector<Node*>& places, Node* box)
{
    // Both targets are emptied before the test below, so a section without rewards shows none
    // rather than those of the section before.
    cleanItemNode(places);
    if (box)
        box->removeAllChildren();
    const std::vector<IDValue>* rewards = bar.sectionEndRewards();
    if (!rewards)
        return;
    updateItemNode(*rewards, places);
    if (box && !rewards->empty()) {
        if (Node* icon = createRewardIcon(rewards->front()))
            addFitted(box, icon);
    }
}

} // namespace

// Makes a row for a quest; the tables pass 0 and set the real id when they fill the row.
NewBieTaskCell* NewBieTaskCell::createCell(int questId)
{
    auto* row = createFromFile<NewBieTaskCell>("ui/activity_22_day_Varnesk_list.csb");
    row->taskId = questId;
    row->refreshUI();
    return row;
}

// Makes a row for a score tier from the same layout; it needs no quest id, as its content is
// passed in.
NewBieTaskCell* NewBieTaskCell::createCell(const std::vector<IDValue>& rewards, int threshold)
{
    auto* row = createFromFile<NewBieTaskCell>("ui/activity_22_day_Varnesk_list.csb");
    row->refreshUI(rewards, threshold);
    return row;
}

void NewBieTaskCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImgActivity_icon, "m_pImgActivity_icon");
    find(m_pTextCity_lv, "m_pTextCity_lv");
    find(m_pBtnGo, "m_pBtnGo");
    find(m_pTextGo, "m_pTextGo");
    find(m_pReceive, "m_pReceive");
    find(m_pImgReceive, "m_pImgReceive");
    // Stays hidden until refreshUI finds a quest whose reward can be claimed.
    safeVisible(m_pImgReceive, false);
    iconNodes = presentPlaces(find, "m_pNodeActivity_icon_");
    onClick("m_pBtnGo", [this] { clickButton(); });
}

// Fills the row from a quest; without the quest, its config or its level data the row stays as it
// was. The state picks one of three looks: finished hides the button and the receive node,
// awardable adds the receive image, and anything else keeps the button as a way to the quest.
void NewBieTaskCell::refreshUI()
{
    const ClientQuestInfo* quest = TaskDataManager::singleton()->getClientQuestInfo(taskId);
    if (!quest || !quest->config || !quest->levelInfo)
        return;
    setImageTexture(m_pImgActivity_icon, quest->config->Icon);
    const QuestProgress progress = questProgressShown(*quest);
    setText(m_pTextCity_lv, "activity_dragon_task", SSString(quest->config->getNameText(quest->levelInfo->Lv)),
            progress.shown, progress.target);
    if (m_pTextGo) {
        const bool finished = quest->state == EQuestState::Finished;
        const bool awardable = quest->state == EQuestState::Awardable;
        safeVisible(m_pBtnGo, !finished);
        setText(m_pTextGo, finished    ? "activity_dragon_btn_3"
                           : awardable ? "activity_dragon_btn_2"
                                       : "activity_dragon_btn_1");
        safeVisible(m_pReceive, !finished);
        safeVisible(m_pImgReceive, awardable);
    }
    // The table reuses rows, so all places are hidden first; otherwise a quest with two rewards
    // could still show the third icon of the quest before it.
    for (Node* place : iconNodes)
        place->setVisible(false);
    updateItemNode(quest->levelInfo->RewardItem, iconNodes);
}

// Fills the row from a tier. There is nothing to press, so the button is always hidden, and the
// text and the receive node appear only once the tier is reached.
void NewBieTaskCell::refreshUI(const std::vector<IDValue>& rewards, int threshold)
{
    updateItemNode(rewards, iconNodes);
    setText(m_pTextCity_lv, "activity_dragon_help_task", threshold);
    if (m_pImgActivity_icon) {
        // Without a path in the configuration the layout's own picture stays.
        if (const std::string& picture = CImagePathConfig::singleton()->getPath("activity_dragon"); !picture.empty())
            setImageTexture(m_pImgActivity_icon, picture);
    }
    // Reaching the threshold exactly is enough: a score of 40 passes a tier of 40.
    const bool reached = TaskDataManager::singleton()->getNewBieValue() >= threshold;
    safeVisible(m_pBtnGo, false);
    setText(m_pTextGo, reached ? "activity_dragon_help_btn_3" : "activity_dragon_help_btn_1");
    safeVisible(m_pTextGo, reached);
    safeVisible(m_pReceive, reached);
}

// A claimable quest is claimed in place and the dialog's tier bar is refreshed. Any other leads to
// the quest: both dialogs close and TaskUI takes over.
void NewBieTaskCell::clickButton()
{
    const ClientQuestInfo* quest = TaskDataManager::singleton()->getClientQuestInfo(taskId);
    if (!quest)
        return;
    if (quest->state == EQuestState::Awardable) {
        sendQuestClaim(taskId);
        if (NewBieTaskUI* dialog = NewBieTaskUI::_getDialog())
            dialog->refreshTipUI();
        return;
    }
    // Copied before the dialogs close, since closing may destroy this row and its taskId with it;
    // nothing after that point may touch a member.
    const int questId = taskId;
    NewBieTaskUI::closeUI();
    ActivityUI::closeUI();
    TaskUI::onTaskClicked(questId);
}

void NewBieTaskUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.optional<Text>("m_pTextInfo"));
    for (int tab = 1; tab <= kTabs; ++tab)
        fillText(find.optional<Text>("m_pTextTap_" + std::to_string(tab)));
    find(m_pTextTime, "m_pTextTime");
    find.optional<Text>("m_pTextReward");
    find(m_pTextSchedule, "m_pTextSchedule");
    find(m_pNodeReward, "m_pNodeReward");
    find(m_pPanelbaglist, "m_pPanelbaglist");
    safeVisible(m_pPanelbaglist, false);
    for (int tab = 1; tab <= kTabs; ++tab) {
        const std::string number = std::to_string(tab);
        // Tabs count from 1, the arrays from 0, hence tab - 1 here and in refreshCount and
        // refreshCheckBox. Badges and check boxes are looked up as optional and may be missing.
        CheckBox* box = find.optional<CheckBox>("m_pCheckBox_" + number);
        m_checkBoxes[tab - 1] = box;
        m_badges[tab - 1] = find.optional<Node>("m_pPanelCheckBox_" + number);
        m_badgeTexts[tab - 1] = find.optional<Text>("m_pTextCheckBox_" + number);
    }
    // A day's tab is a check box; a day not yet reached says when it opens and keeps the tab shown.
    static constexpr TabRow kTabRows[kTabs] = {{"m_pCheckBox_1", "m_pCheckBox_1", 1},
                                               {"m_pCheckBox_2", "m_pCheckBox_2", 2},
                                               {"m_pCheckBox_3", "m_pCheckBox_3", 3},
                                               {"m_pCheckBox_4", "m_pCheckBox_4", 4}};
    m_tabs.bind(
        find, onClick, kTabRows, [this](const TabRow& row) { showTab(row.tab); }, TabBar<TabRow>::Look::TickedBox);
    // Asked before a tab changes: false keeps the present tab. For a locked one the tip names the
    // day it opens, and the grey look is set again after the tap.
    m_tabs.setCanSelect([this](const TabRow& row) {
        if (!isLocked(row.tab))
            return true;
        const SSString tip = tableText("msg_activity_dragon_noday", unlockDay(row.tab));
        // `tip` is passed by address and lives only until this lambda returns.
        CSystemTip::show({.secondLine = &tip, .duration = kTipSeconds});
        refreshCheckBox();
        return false;
    });
    rewardPlaces = presentPlaces(find, "m_pNodeBaglist_");
    bindTierBar(
        m_bar, find, "m_pTextReward", [this] { _doClose(false); }, [this] { updateItem(); });
    // The quest id must be set before refreshUI, which looks the quest up by it.
    tableView = createTable(
        find.optional<Node>("m_pLayer"), [] { return NewBieTaskCell::createCell(0); },
        [this] { return questIds.size(); },
        [this](NewBieTaskCell& row, int index) {
            row.setVisible(true);
            row.setTaskId(questIds[index]);
            row.refreshUI();
        });
    onClick("m_pBtnActivity", [this] { onClickHelp(); });
    onClick("m_pImgBox", [this] { showReward(); });
}

void NewBieTaskUI::initControls()
{
    startCountdown(m_pTextTime);
}

// The order matters: the lists are loaded first, then the first tab is chosen, and the bar gets
// its score before its texts and the box are drawn, as both depend on the section that score falls
// in.
void NewBieTaskUI::initData()
{
    // The callback holds `this`, so it has to be taken back in onClose.
    TaskDataManager::singleton()->onRegisterCallback(this, [this] { refreshUI(); });
    reloadAll();
    clickCheckBox(1);
    m_bar.setShownValue(TaskDataManager::singleton()->getNewBieValue());
    m_bar.updateAllText();
    updateItem();
    m_bar.showAtOnce();
}

// Used when the tab changes: the table is loaded anew, as another day's list has nothing to do
// with the place the old one was scrolled to. refreshUI does the same work but keeps the rows
// where they stand, for changes within the same list.
void NewBieTaskUI::reloadAll()
{
    getDataSource();
    if (tableView)
        tableView->reloadData();
    refreshCount();
    refreshSchedule();
    refreshCheckBox();
}

void NewBieTaskUI::refreshUI()
{
    getDataSource();
    if (tableView)
        tableView->reloadDataInPlace();
    refreshCount();
    refreshSchedule();
    refreshCheckBox();
}

// Called by a row after it has sent its claim, so the bar can follow the score.
void NewBieTaskUI::refreshTipUI()
{
    m_bar.refreshLoadingBar();
}

// Renews only the rows and the badges; the score text and the greyed tabs are left alone.
void NewBieTaskUI::refreshTable()
{
    getDataSource();
    if (tableView)
        tableView->reloadData();
    refreshCount();
}

// Copies the selected tab's list, so the table's row count and ids stay in step until the next
// call even if the manager's lists change. A tab without a list gives an empty table.
void NewBieTaskUI::getDataSource()
{
    const auto& lists = TaskDataManager::singleton()->getNewBieNormalQuest();
    const auto found = lists.find(selectedTab);
    questIds = found == lists.end() ? std::vector<int>{} : found->second;
}

// Counts the quests waiting to be claimed under each tab, not just the selected one. With two
// awardable quests and one finished the badge reads 2; at 0 it is hidden.
void NewBieTaskUI::refreshCount()
{
    const TaskDataManager& quests = *TaskDataManager::singleton();
    const auto& lists = quests.getNewBieNormalQuest();
    for (int tab = 1; tab <= kTabs; ++tab) {
        int waiting = 0;
        if (const auto found = lists.find(tab); found != lists.end()) {
            for (const int id : found->second) {
                const ClientQuestInfo* quest = quests.getClientQuestInfo(id);
                // The same data a row needs to be drawn is required here, so the badge doesn't
                // count a quest whose row could not be filled.
                if (quest && quest->config && quest->levelInfo && quest->state == EQuestState::Awardable)
                    ++waiting;
            }
        }
        safeVisible(m_badges[tab - 1], waiting > 0);
        setText(m_badgeTexts[tab - 1], "activity_dragon_num", waiting);
    }
}

void NewBieTaskUI::refreshSchedule()
{
    setText(m_pTextSchedule, "activity_dragon_party", TaskDataManager::singleton()->getNewBieValue(),
            QuestConfig::singleton()->getMaxNewBieCount());
}

void NewBieTaskUI::refreshCheckBox()
{
    for (int tab = 1; tab <= kTabs; ++tab)
        SetNodeGray(m_checkBoxes[tab - 1], isLocked(tab));
}

void NewBieTaskUI::clickCheckBox(int tab)
{
    m_tabs.select(m_tabs.find([tab](const TabRow& row) { return row.tab == tab; }));
}

// Choosing the shown tab again only renews the grey look; a reload would throw away the scroll
// position.
void NewBieTaskUI::showTab(int tab)
{
    if (tab == selectedTab) {
        refreshCheckBox();
        return;
    }
    // Set before reloadAll, because getDataSource picks the list by it.
    selectedTab = tab;
    reloadAll();
}

void NewBieTaskUI::updateItem()
{
    showSectionEndRewards(m_bar, rewardPlaces, m_pNodeReward);
}

void NewBieTaskUI::showReward()
{
    toggle(m_pPanelbaglist);
}

void NewBieTaskUI::onClickHelp()
{
    NewBieTaskHelpUI::showUI(false);
}

NewBieTaskCell* NewBieTaskUI::rowAt(int index) const
{
    return tableView ? tableView->itemAt<NewBieTaskCell>(index) : nullptr;
}

// Resolves names of the form "idx/row/widget" and leaves all others to the base class.
// "idx/2/m_pBtnGo" has its second slash at position 5, so the row is 2 and m_pBtnGo is searched
// for inside it. The callback runs once a row has been found, even with a null widget; on the
// earlier exits it is not called.
bool NewBieTaskUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    if (!name.starts_with("idx/"))
        return IUniqueDialog::getWidgetAsync(name, callback);
    const size_t second = name.find('/', 4);
    if (second == std::string::npos || !tableView)
        return false;
    // from_chars leaves the value alone when it can't read a number, so such a name means row 0.
    int row = 0;
    std::from_chars(name.data() + 4, name.data() + second, row);
    // The table's cells in the order they were made, the way the guide counts them.
    const Node::Children& cells = tableView->getContainer()->getChildren();
    if (cells.empty() || row < 0)
        return false;
    // A row past the end is taken as the last one: with 4 cells, row 9 gives cell 3. The test for
    // an empty table above keeps size() - 1 from wrapping round.
    Node* cell = cells[std::min<size_t>(static_cast<size_t>(row), cells.size() - 1)].get();
    auto* task = dynamic_cast<NewBieTaskCell*>(cell->getChildByTag(0));
    if (!task)
        return false;
    Widget* found = task->findWidget(name.substr(second + 1));
    if (callback)
        callback(found);
    return found != nullptr;
}

// Without this the manager would keep a callback into a closed dialog.
void NewBieTaskUI::onClose()
{
    TaskDataManager::singleton()->onUnregisterCallback(this);
}

void NewBieTaskHelpUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.optional<Text>("m_pTextInfo"));
    fillText(find.optional<Text>("m_pTextDescription"));
    find(m_pPanelbaglist, "m_pPanelbaglist");
    safeVisible(m_pPanelbaglist, false);
    find(m_pNodeReward, "m_pNodeReward");
    rewardPlaces = presentPlaces(find, "m_pNodeBaglist_");
    // The bar shares its set-up with the quest dialog; only the label's name differs.
    bindTierBar(
        m_bar, find, "m_pTextTipReward", [this] { _doClose(false); }, [this] { updateItem(); });
    // Rows take their reward list and threshold by the same index from two vectors, while the row
    // count comes from tierRewards alone, so the two must keep the same length.
    tableView = createTable(
        find.optional<Node>("m_pLayer"), [] { return NewBieTaskCell::createCell(0); },
        [this] { return tierRewards.size(); },
        [this](NewBieTaskCell& row, int index) {
            row.setVisible(true);
            row.refreshUI(tierRewards[index], thresholds[index]);
        });
    onClick("m_pImgBox", [this] { showReward(); });
    setText(find.optional<Text>("m_pTextCarry"), "activity_dragon_party",
            TaskDataManager::singleton()->getNewBieValue(), QuestConfig::singleton()->getMaxNewBieCount());
    startCountdown(find.optional<Text>("m_pTextCountdown"));
}

void NewBieTaskHelpUI::initControls() {}

// Fills both vectors in one loop, which keeps them parallel, and clears them first so that a
// second call doesn't list each tier twice. The table is reloaded last, when there is something to
// count.
void NewBieTaskHelpUI::initData()
{
    tierRewards.clear();
    thresholds.clear();
    for (const auto& [threshold, rewards] : QuestConfig::singleton()->getNewBieAllReward()) {
        thresholds.push_back(threshold);
        tierRewards.push_back(rewards);
    }
    // The bar opens in the score's own section, as the quests' dialog does, with that section's tier in the box:
    // from the section before the lowest tier it read the score's distance from a tier already behind it ("-1 to
    // the next tier") and an empty box until it had run on.
    m_bar.setShownValue(TaskDataManager::singleton()->getNewBieValue());
    // Brings the bar to the section of the score just set; updateItem has to follow, since it
    // reads that section's rewards.
    m_bar.refreshLoadingBar();
    updateItem();
    if (tableView)
        tableView->reloadData();
}

void NewBieTaskHelpUI::updateItem()
{
    showSectionEndRewards(m_bar, rewardPlaces, m_pNodeReward);
}

void NewBieTaskHelpUI::showReward()
{
    toggle(m_pPanelbaglist);
}

NewBieTaskCell* NewBieTaskHelpUI::rowAt(int index) const
{
    return tableView ? tableView->itemAt<NewBieTaskCell>(index) : nullptr;
}
