/*
 * Fills the detail dialog of a cycle event from the data that CActivityManager holds. updateUiInfo
 * takes in a reply, resets the lists if the event changed, fills the labels and the countdown,
 * opens the first tab and starts the frame update. The two reward tabs only set flags; update then
 * moves awards through fillStep into a RewardList, whose table reads the rows back by index. Both
 * lists share rowsAdded and rowsTotal, so just one can fill at a time, and a switch between them
 * drops a half-filled one.
 */
#include "UI/event/ActivityRandDetailUI.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/event/ActivityRankMarkItemUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/windows/CLoadingManager.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/event/CActivityIconConfig.h"
#include "net/messages/activity.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr uint16_t kDetailReply = CMSG_SYNC_CYCLE_ACTION::kId;
constexpr float kTipSeconds = 2.0f;

CActivityManager& events()
{
    return *CActivityManager::singleton();
}

/// Counts a label down from `seconds`, writing every part of the time into the text's "{1}".
void countDown(Text* label, const char* textId, uint32_t seconds)
{
    setText(label, textId);
    // A later reply starts the countdown again, and the earlier counter would otherwise go on
    // writing to the same label.
    label->stopAllActions();
    const auto from = static_cast<int>(seconds);
    label->runAction(CTimeTextCounterAction::create(tableText(textId), from, 0, static_cast<unsigned>(from)));
}

/// A row of a reward table, which shows a header or a row of rewards as the table asks.
class RewardTableRow : public Node {
public:
    // Both cells are made up front and kept as children, so one node can show either kind of row
    // by switching visibility.
    RewardTableRow()
    {
        m_header = AcitiviRankMarkOrRankUI::createCell();
        m_items = ActivityRankMarkItemUI::createCell();
        addChild(m_header);
        addChild(m_items);
        setContentSize(m_header->getContentSize());
    }

    void show(const Stu_Activity_Rank_Mark_Info& header, bool isHeader, const std::vector<NumberValue>& rewards)
    {
        m_header->setVisible(isHeader);
        m_items->setVisible(!isHeader);
        // An item row receives just its own slice of an award's rewards, at most kPerRow of them,
        // so it asks for row 1 of that slice.
        if (isHeader)
            m_header->initData(header);
        else
            m_items->initData(1, rewards);
        Node& shown = isHeader ? static_cast<Node&>(*m_header) : *m_items;
        // A node placed at its own anchor offset has its lower left corner at the row's origin.
        // The row then takes the shown cell's size, since headers and item rows are measured
        // apart.
        shown.setPosition(shown.getAnchorPointInPoints());
        setContentSize(shown.getContentSize());
    }

private:
    AcitiviRankMarkOrRankUI* m_header = nullptr;
    ActivityRankMarkItemUI* m_items = nullptr;
};

} // namespace

// Row 1 gives positions 1 and 2, row 3 gives 5 and 6. The row has to be at least 1: with 0 the
// unsigned subtraction would wrap to the largest value.
void calculateImageIndex(unsigned rowIndex, unsigned& first, unsigned& second)
{
    first = 2 * rowIndex - 1;
    second = 2 * rowIndex;
}

ActivityDetailCellUI* ActivityDetailCellUI::createCell()
{
    return createFromFile<ActivityDetailCellUI>("ui/event_cell_1.csb");
}

void ActivityDetailCellUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLoadingBarBar, "m_pLoadingBarBar");
    find(m_pTextIntroduce, "m_pTextIntroduce");
    find(m_pPanelBox, "m_pPanelBox");
}

void ActivityDetailCellUI::initData()
{
    if (m_pTextIntroduce) {
        fillText(m_pTextIntroduce);
        runShowLongTextAction(m_pTextIntroduce);
    }
    const SMyActionInfo& standing = events().getMyActivityInfo();
    const std::vector<SMarkAwardInfo>& awards = events().getMarkAwardInfo();
    // The bar is measured against the targets, and the divisions by n below need at least one of
    // them.
    if (awards.empty() || awards.front().mark == 0 || !m_pPanelBox)
        return;
    const auto n = static_cast<float>(awards.size());
    const Size panel = m_pPanelBox->getContentSize();
    // The bar fills by every target, but stands up only as many boxes as lie side by side along it, spread over
    // the targets from the highest down: thousands of targets would otherwise make thousands of boxes in one place.
    const auto lowerOf = [&awards](size_t i) { return i + 1 < awards.size() ? awards[i + 1].mark : 0U; };
    // Awards run from the highest target down, so an award's lower bound is the mark of the next
    // entry, or 0 for the last. With targets 300, 200 and 100 and a score of 150 the fills are 0,
    // 0.5 and 1, a sum of 1.5 out of 3. Each segment weighs the same, however many points it
    // spans.
    float sum = 0;
    for (size_t i = 0; i < awards.size(); ++i)
        sum += segmentFill(standing.score, lowerOf(i), awards[i].mark);
    ActivityLoadingBarBoxCell* first = ActivityLoadingBarBoxCell::CreateCell();
    const float boxWidth = first->getContentSize().width;
    // A panel 500 wide has room for 4 boxes of 120. At least one box is kept when the panel is
    // narrower than a box, and a box without width counts as one to avoid dividing by zero.
    const size_t room = boxWidth > 0 ? std::max<size_t>(1, static_cast<size_t>(panel.width / boxWidth)) : 1;
    const size_t boxes = std::min(awards.size(), room);
    for (size_t k = 0; k < boxes; ++k) {
        // Spreads the boxes evenly over the awards and keeps both ends: 10 awards and 4 boxes pick
        // indices 0, 3, 6 and 9. A single box takes the highest target, as boxes - 1 would be a
        // zero divisor.
        const size_t i = boxes == 1 ? 0 : k * (awards.size() - 1) / (boxes - 1);
        // The box made for measuring is placed as the first one, so it is not left without a
        // parent.
        ActivityLoadingBarBoxCell* box = k == 0 ? first : ActivityLoadingBarBoxCell::CreateCell();
        box->initData(lowerOf(i), awards[i].mark, false);
        box->setAnchorPoint({0.5f, 0.5f});
        // A box stands at the right end of its target's segment: with 4 awards on a panel 400
        // wide, index 0 is at 400 and index 3 at 100.
        box->setPosition({(n - static_cast<float>(i)) * panel.width / n, panel.height / 2});
        m_pPanelBox->addChild(box);
    }
    ActivityLoadingBarBoxCell* origin = ActivityLoadingBarBoxCell::CreateCell();
    origin->initData(0, 0, true);
    origin->setAnchorPoint({0.5f, 0.5f});
    origin->setPosition({0, panel.height / 2});
    m_pPanelBox->addChild(origin);

    if (!m_pLoadingBarBar)
        return;
    // The formula below adds the left margin even to a sum of 0, so an empty bar is set here.
    if (standing.score == 0) {
        m_pLoadingBarBar->setPercent(0);
        return;
    }
    // The box panel lies centred over the bar, so the bar's ends stand outside the boxes' reach.
    const float barWidth = m_pLoadingBarBar->getContentSize().width;
    // A bar 500 wide over a panel 400 wide has a margin of 50, so start is 10 and span is 80. A
    // sum of 1.5 out of 3 then gives 50 percent, level with the middle of the boxes. A full sum
    // goes straight to 100 to fill the right margin as well; the comparison can be exact because a
    // reached target adds exactly 1.
    const float margin = (barWidth - panel.width) / 2;
    const float start = margin / barWidth * 100;
    const float span = (barWidth - 2 * margin) / barWidth * 100;
    m_pLoadingBarBar->setPercent(sum == n ? 100.0f : start + span * sum / n);
}

ActivityLoadingBarBoxCell* ActivityLoadingBarBoxCell::CreateCell()
{
    return createFromFile<ActivityLoadingBarBoxCell>("ui/event_1_box.csb");
}

void ActivityLoadingBarBoxCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("Panel_5", [this] { onClickBox(); });
    find(Text_1, "Text_1");
    find(Image_6, "Image_6");
    // Taps are handled on Panel_5, so the picture is kept from taking touches itself.
    if (Image_6)
        Image_6->setTouchEnabled(false);
}

void ActivityLoadingBarBoxCell::initData(unsigned lower, unsigned boxTarget, bool originMarker)
{
    target = boxTarget;
    // This is a copy, so getPercent stays with the score of this moment, while onClickBox asks the
    // manager again.
    standing = events().getMyActivityInfo();
    if (standing.score < target)
        SetNodeGray(Image_6, true);
    setText(Text_1, "activity_act_acttarget", SSString(FormateNumber(target)));
    if (originMarker) {
        safeVisible(Image_6, false);
        safeVisible(Text_1, false);
    }
    lowerBound = lower;
    upperBound = target;
}

// The first test keeps the unsigned subtraction from wrapping. The division is reached only with
// the score strictly between the bounds, so its divisor cannot be zero, even for equal bounds.
// From 100 to 200, a score of 150 gives 0.5 and 200 gives 1.
float segmentFill(unsigned score, unsigned lowerBound, unsigned upperBound)
{
    if (score <= lowerBound)
        return 0;
    if (score < upperBound)
        return static_cast<float>(score - lowerBound) / static_cast<float>(upperBound - lowerBound);
    return 1;
}

float ActivityLoadingBarBoxCell::getPercent() const
{
    return segmentFill(standing.score, lowerBound, upperBound);
}

void ActivityLoadingBarBoxCell::onClickBox()
{
    // Read afresh, so the tip follows a score that has changed since the box was filled. The
    // branch below also keeps target - score from wrapping: a target of 500 and a score of 320
    // report 180 still to go.
    const uint32_t score = events().getMyActivityInfo().score;
    if (score < target) {
        SetNodeGray(Image_6, true);
        tipText = tableText("activity_act_reward_no", target, score, target - score);
    } else {
        tipText = tableText("activity_act_reward_ok", target, score);
    }
    // The tip is given a pointer, so the text is kept in a member, which outlives this call, and
    // not in a local.
    CSystemTip::show({.secondLine = &tipText, .duration = kTipSeconds});
}

ActivityDetailImageCellUI* ActivityDetailImageCellUI::CreateCell()
{
    return createFromFile<ActivityDetailImageCellUI>("ui/event_cell_2.csb");
}

void ActivityDetailImageCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(Image_14, "Image_14");
    find(Image_15, "Image_15");
    find(Text_26, "Text_26");
    find(Text_26_0, "Text_26_0");
    onClick("Image_14", [this] { onClickFirstTarget(); });
    onClick("Image_15", [this] { onClickSecondTarget(); });
}

void ActivityDetailImageCellUI::initData(unsigned row)
{
    rowIndex = row;
    const std::vector<uint32_t>& tasks = events().getEnumTask();
    unsigned first = 0;
    unsigned second = 0;
    calculateImageIndex(row, first, second);
    // Positions count from 1, hence the step down for the index. The lambda does no range check,
    // so callers compare the position with tasks.size() first. A task without a config entry
    // leaves its picture and label untouched.
    const auto fill = [&tasks](unsigned position, ImageView* icon, Text* name) {
        const Stu_Activity_Target_Cfg_Info* target =
            CActivityIconConfig::singleton()->getActivityTargetCfgInfo(tasks[position - 1]);
        if (!target)
            return;
        setImageTexture(icon, target->Icon);
        setText(name, "activity_act_quest", tableText(target->NameTid));
    };
    // With 5 tasks, row 3 covers positions 5 and 6: the first is filled and the second picture is
    // hidden. A row that starts past the end hides both pictures.
    if (first > tasks.size()) {
        safeVisible(Image_14, false);
        safeVisible(Image_15, false);
        return;
    }
    fill(first, Image_14, Text_26);
    if (second > tasks.size()) {
        safeVisible(Image_15, false);
        return;
    }
    fill(second, Image_15, Text_26_0);
}

void ActivityDetailImageCellUI::openHelp(unsigned position) const
{
    const std::vector<uint32_t>& tasks = events().getEnumTask();
    // The task list is read at the time of the tap and may differ from the one the row was filled
    // from, so the position is checked again.
    if (position == 0 || position > tasks.size())
        return;
    const uint32_t task = tasks[position - 1];
    const Stu_Activity_Target_Cfg_Info* target = CActivityIconConfig::singleton()->getActivityTargetCfgInfo(task);
    if (!target)
        return;
    // The task's marks become the arguments of its help text, in the order in which the manager
    // returns them.
    std::vector<SSString> numbers;
    for (const int value : events().getTargetMarkDetail(task))
        numbers.emplace_back(std::to_string(value));
    CHelpUI::showUI(false, {.keys = target->DescribeTid, .arguments = numbers});
}

void ActivityDetailImageCellUI::onClickFirstTarget() const
{
    openHelp(2 * rowIndex - 1);
}

void ActivityDetailImageCellUI::onClickSecondTarget() const
{
    openHelp(2 * rowIndex);
}

void ActivityRandDetailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    const char* tabs[] = {"m_pButton_Info", "m_pButton_Reward_1", "m_pButton_Reward_2"};
    // Tabs count from 0 in the code and from 1 in the layout's names.
    for (int tab = 0; tab < 3; ++tab) {
        m_tabButtons[tab] = find.optional<Widget>(tabs[tab]);
        const std::string number = std::to_string(tab + 1);
        fillText(find.optional<Text>("m_pTextAct_title_" + number));
        safeVisible(find.optional<Node>("m_pImageBtn_" + number), false);
    }
    // A tab is tapped on its button and ticked in its check box.
    static constexpr TabRow kTabs[] = {
        {"m_pButton_Info", "m_pCheckBox_1", &ActivityRandDetailUI::onClickActivityDetail},
        {"m_pButton_Reward_1", "m_pCheckBox_2", &ActivityRandDetailUI::onClickMarkReward},
        {"m_pButton_Reward_2", "m_pCheckBox_3", &ActivityRandDetailUI::onClickRankReward}};
    // A tap comes back through the lambda, which calls the row's member function on this dialog,
    // so the order of kTabs has to match the tab numbers that selectTab lights.
    m_tabs.bind(
        find, onClick, kTabs, [this](const TabRow& tab) { (this->*tab.show)(); }, TabBar<TabRow>::Look::TickedBox);
    for (size_t tab = 0; tab < m_checkBoxes.size(); ++tab)
        m_checkBoxes[tab] = find.optional<CheckBox>(kTabs[tab].highlight);
    m_pTextTitle = find.optional<Text>("m_pTextTitle");
    Image_44 = find.optional<ImageView>("Image_44");
    Panel_1_0 = find.optional<Node>("Panel_1_0");
    m_pListView_Info = find.optional<ListView>("m_pListView_Info");
    m_pListView_Reward = find.optional<ListView>("m_pListView_Reward");
    m_pListView_RankReward = find.optional<ListView>("m_pListView_RankReward");
    // The list views must be found before this. Without its list view a list keeps a null table,
    // which clearRewards and fillStep check for.
    makeRewardTable(m_markList, m_pListView_Reward);
    makeRewardTable(m_rankList, m_pListView_RankReward);
    m_pPanelTime = find.optional<Node>("m_pPanelTime");
    Text_3 = find.optional<Text>("Text_3");
    m_pTextTimenum = find.optional<Text>("m_pTextTimenum");
    m_pTextMyscore = find.optional<Text>("m_pTextMyscore");
    m_pTextMyrank = find.optional<Text>("m_pTextMyrank");
    m_pTextDes = find.optional<Text>("m_pTextDes");
    // These stay hidden until there is something to show: updateUiInfo brings back the title, the
    // picture and the labels, and selectTab the reward lists. The casts give the braced list a
    // single element type.
    for (Node* hidden :
         {static_cast<Node*>(m_pTextTitle), static_cast<Node*>(Image_44), Panel_1_0,
          static_cast<Node*>(m_pListView_Reward), static_cast<Node*>(m_pListView_RankReward),
          static_cast<Node*>(Text_3), static_cast<Node*>(m_pTextTimenum), static_cast<Node*>(m_pTextMyrank),
          static_cast<Node*>(m_pTextDes), find.optional<Node>("m_pTextNull")})
        safeVisible(hidden, false);
}

void ActivityRandDetailUI::makeRewardTable(RewardList& list, ListView* holder)
{
    if (!holder)
        return;
    // Both tables share these heights, measured once from sample cells; 0 means not measured yet.
    if (m_headerHeight == 0) {
        m_headerHeight = AcitiviRankMarkOrRankUI::createCell()->getContentSize().height;
        m_itemRowHeight = ActivityRankMarkItemUI::createCell()->getContentSize().height;
    }
    // The callbacks hold a reference to the list, so it must live as long as the table does; both
    // lists are members of this dialog.
    list.table = SimpleTable::createIn(
        holder, [&list] { return list.rows.size(); }, [](float) { return create<RewardTableRow>(); },
        [&list](Node& item, int index) {
            const RewardRow& row = list.rows[static_cast<size_t>(index)];
            static_cast<RewardTableRow&>(item).show(row.header, row.isHeader, row.rewards);
        });
    // Header and item rows are mixed in one table, so the length is looked up for each row.
    list.table->setRowLength([this, &list](int row) {
        return list.rows[static_cast<size_t>(row)].isHeader ? m_headerHeight : m_itemRowHeight;
    });
}

void ActivityRandDetailUI::clearRewards(RewardList& list)
{
    // The table's callbacks index straight into rows, so the reload follows at once to let the
    // table see that they are gone.
    list.rows.clear();
    if (list.table)
        list.table->reloadData();
}

void ActivityRandDetailUI::initControls()
{
    // The tabs stay dead until selectTab turns them on, which first happens when updateUiInfo has
    // a reply to show.
    setButtonTouch(false);
    CLoadingManager::singleton()->addListener(m_pListView_Info, kDetailReply);
    fillText(m_pTextMyscore);
}

void ActivityRandDetailUI::setButtonTouch(bool on)
{
    for (Widget* button : m_tabButtons) {
        if (button)
            button->setTouchEnabled(on);
    }
}

void ActivityRandDetailUI::updateUiInfo(uint32_t id)
{
    // Compared before actionId is overwritten. A further reply for the same event keeps the lists
    // as they are and refreshes only the labels and the countdown before going back to the first
    // tab.
    const bool anotherEvent = id != actionId;
    actionId = id;
    // A reply for another event replaces everything the lists show.
    if (anotherEvent) {
        if (m_pListView_Info)
            m_pListView_Info->removeAllItems();
        clearRewards(m_markList);
        clearRewards(m_rankList);
        // Clearing the rows is not enough: with a done flag left set, its tab would not start the
        // filling again and the list would stay empty.
        markDone = rankDone = markFilling = rankFilling = false;
        markRestart = rankRestart = true;
        rowsAdded = 0;
    }
    safeVisible(m_pTextTitle, true);
    safeVisible(Panel_1_0, true);
    const SMyActionInfo& standing = events().getMyActivityInfo();
    if (const Stu_Activity_Cfg_Info* icon = CActivityIconConfig::singleton()->getActivityCfgInfo(standing.actionId)) {
        setText(m_pTextTitle, "activity_act_title", tableText(icon->NameTid));
        setImageTexture(Image_44, icon->Icon);
        safeVisible(Image_44, true);
    }
    // Despite its name, this label shows the score; the rank goes to m_pTextDes below.
    if (standing.score != 0)
        setText(m_pTextMyrank, "activity_act_score_txt", standing.score);
    else
        setText(m_pTextMyrank, "activity_reward_norank");
    safeVisible(m_pTextMyrank, true);
    setText(m_pTextDes, "activity_act_rank_yes", standing.rank);
    safeVisible(m_pTextDes, true);

    if (Text_3 && m_pTextTimenum) {
        const SActionInfo& action = events().getActionInfoByActionID(id);
        // The phase is worked out from server time, so a wrong device clock does not shift the
        // countdown.
        const CActivityManager::Phase phase = CActivityManager::phaseOf(action, SSTimer::getServerTime());
        switch (phase.kind) {
        case CActivityManager::Phase::NotOpened:
        case CActivityManager::Phase::Resting:
            safeVisible(m_pPanelTime, true);
            m_pTextTimenum->setVisible(false);
            countDown(Text_3, "activity_act_time_2", phase.seconds);
            Text_3->setVisible(true);
            break;
        case CActivityManager::Phase::Open:
            safeVisible(m_pPanelTime, false);
            m_pTextTimenum->setVisible(true);
            countDown(m_pTextTimenum, "activity_act_time_1_1", phase.seconds);
            break;
        case CActivityManager::Phase::NoCycle:
            // An event without a cycle has no countdown, nor its empty frame; the rest of the dialog works as for
            // any other.
            safeVisible(m_pPanelTime, false);
            break;
        }
    }
    // Runs after the reset above, so an info list that was just emptied is built again from the
    // new event's data.
    onClickActivityDetail();
    // Several replies may come while the dialog is open, but the frame update is scheduled once.
    if (!updating) {
        updating = true;
        scheduleUpdate();
    }
}

void ActivityRandDetailUI::selectTab(int tab)
{
    setButtonTouch(true);
    m_tabs.light(static_cast<size_t>(tab));
    safeVisible(m_pListView_Info, tab == 0);
    safeVisible(m_pListView_Reward, tab == 1);
    safeVisible(m_pListView_RankReward, tab == 2);
}

void ActivityRandDetailUI::onClickActivityDetail()
{
    currentTab = 0;
    selectTab(0);
    // The item count tells whether the tab was built before; updateUiInfo empties the list when
    // the event changes. A reward list that is being filled goes on filling behind this tab, and a
    // return to it before it is done starts it over through resetPending.
    if (m_pListView_Info && m_pListView_Info->getItemCount() == 0) {
        ActivityDetailCellUI* intro = ActivityDetailCellUI::createCell();
        intro->initData();
        m_pListView_Info->pushBackItem(intro);
        const auto tasks = static_cast<unsigned>(events().getEnumTask().size());
        // Rounds up to whole rows of two: 5 tasks make 3 rows. Rows start at 1, as
        // calculateImageIndex needs.
        for (unsigned row = 1; row <= (tasks + 1) / 2; ++row) {
            ActivityDetailImageCellUI* pictures = ActivityDetailImageCellUI::CreateCell();
            pictures->initData(row);
            m_pListView_Info->pushBackItem(pictures);
        }
    }
}

void ActivityRandDetailUI::onClickMarkReward()
{
    selectTab(1);
    // Tested before currentTab is set below, so a second tap on the open tab lets its list go on
    // growing from where it is.
    if (currentTab != 1)
        resetPending = true;
    // rowsAdded is about to count for the other list, so a half-filled rank list could not be
    // resumed; it is emptied and marked to start over.
    if (rankFilling && !rankDone) {
        clearRewards(m_rankList);
        rankFilling = false;
        rankRestart = true;
        rowsAdded = 0;
    }
    if (!markDone)
        markFilling = true;
    currentTab = 1;
    // Counts awards, not table rows: one award adds a header and its item rows.
    rowsTotal = static_cast<uint32_t>(events().getMarkAwardInfo().size());
}

// Works like onClickMarkReward with the two lists swapped, so a change to the order of steps in
// one belongs in the other as well.
void ActivityRandDetailUI::onClickRankReward()
{
    selectTab(2);
    if (currentTab != 2)
        resetPending = true;
    if (markFilling && !markDone) {
        clearRewards(m_markList);
        markFilling = false;
        markRestart = true;
        rowsAdded = 0;
    }
    if (!rankDone)
        rankFilling = true;
    currentTab = 2;
    rowsTotal = static_cast<uint32_t>(events().getRankAwardInfo().size());
}

void ActivityRandDetailUI::update(float)
{
    // Handled before the filling, so the new tab's list starts from its first award with no rows
    // left from an earlier visit. A list that is done keeps its rows.
    if (resetPending) {
        if (!markDone)
            clearRewards(m_markList);
        if (!rankDone)
            clearRewards(m_rankList);
        resetPending = false;
        rowsAdded = 0;
    }
    // The tab handlers drop the other list's filling first, so at most one of these flags is set,
    // and one award a frame spreads the cost of a long list.
    if (markFilling)
        dealWithMarkInfoListLogic();
    else if (rankFilling)
        dealWithRankRewardListLogic();
}

void ActivityRandDetailUI::dealWithMarkInfoListLogic()
{
    fillStep(m_markList, markRestart, markDone, false);
}

void ActivityRandDetailUI::dealWithRankRewardListLogic()
{
    fillStep(m_rankList, rankRestart, rankDone, true);
}

bool ActivityRandDetailUI::fillStep(RewardList& list, bool& restart, bool& done, bool rank)
{
    // Without awards or a table nothing is added, and done stays false.
    if (rowsTotal == 0 || !list.table)
        return false;
    if (restart) {
        restart = false;
        rowsAdded = 0;
    }
    // Completion is noticed one call after the last award: with 3 awards, three calls add rows and
    // the fourth sets done.
    if (rowsAdded >= rowsTotal) {
        markFilling = rankFilling = false;
        done = true;
        return false;
    }
    Stu_Activity_Rank_Mark_Info header;
    const std::vector<NumberValue>* rewards = nullptr;
    if (rank) {
        const std::vector<STopAwardInfo>& awards = events().getRankAwardInfo();
        // rowsTotal was taken when the tab was opened, but the awards are read anew on each call.
        // An index past a list that has become shorter adds no rows, yet is still counted below,
        // so the filling comes to an end.
        if (rowsAdded < awards.size()) {
            header.rowKind = Stu_Activity_Rank_Mark_Info::RankRange;
            header.rankFrom = awards[rowsAdded].rankFrom;
            header.rankTo = awards[rowsAdded].rankTo;
            rewards = &awards[rowsAdded].rewards;
        }
    } else {
        const std::vector<SMarkAwardInfo>& awards = events().getMarkAwardInfo();
        if (rowsAdded < awards.size()) {
            header.mark = awards[rowsAdded].mark;
            rewards = &awards[rowsAdded].rewards;
        }
    }
    if (rewards) {
        // With five to a row, an award of 12 rewards becomes four table rows: the header, then
        // slices of 5, 5 and 2. std::min keeps the last slice inside the vector, and each row
        // holds its own copy of its rewards.
        list.rows.push_back({.header = header, .isHeader = true, .rewards = {}});
        constexpr size_t perRow = ActivityRankMarkItemUI::kPerRow;
        for (size_t first = 0; first < rewards->size(); first += perRow) {
            const auto from = rewards->begin() + static_cast<std::ptrdiff_t>(first);
            const auto to = rewards->begin() + static_cast<std::ptrdiff_t>(std::min(first + perRow, rewards->size()));
            list.rows.push_back({.header = {}, .isHeader = false, .rewards = {from, to}});
        }
        // Reloaded once all of the award's rows are in, so the table does not show a header
        // without its items.
        list.table->reloadDataInPlace();
    }
    ++rowsAdded;
    return true;
}
