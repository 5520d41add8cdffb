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
#include "UI/framework/tips/CSystemTip.h"
#include "app/windows/CLoadingManager.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/event/CActivityIconConfig.h"
#include "net/messages/activity.h"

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
    label->stopAllActions();
    const auto from = static_cast<int>(seconds);
    label->runAction(CTimeTextCounterAction::create(tableText(textId), from, 0, static_cast<unsigned>(from)));
}

} // namespace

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
    if (awards.empty() || awards.front().mark == 0 || !m_pPanelBox)
        return;
    const auto n = static_cast<float>(awards.size());
    const Size panel = m_pPanelBox->getContentSize();
    float sum = 0;
    for (size_t i = 0; i < awards.size(); ++i) {
        ActivityLoadingBarBoxCell* box = ActivityLoadingBarBoxCell::CreateCell();
        const unsigned lower = i + 1 < awards.size() ? awards[i + 1].mark : 0;
        box->initData(lower, awards[i].mark, false);
        box->setAnchorPoint({0.5f, 0.5f});
        box->setPosition({(n - static_cast<float>(i)) * panel.width / n, panel.height / 2});
        m_pPanelBox->addChild(box);
        sum += box->getPercent();
    }
    ActivityLoadingBarBoxCell* origin = ActivityLoadingBarBoxCell::CreateCell();
    origin->initData(0, 0, true);
    origin->setAnchorPoint({0.5f, 0.5f});
    origin->setPosition({0, panel.height / 2});
    m_pPanelBox->addChild(origin);

    if (!m_pLoadingBarBar)
        return;
    if (standing.score == 0) {
        m_pLoadingBarBar->setPercent(0);
        return;
    }
    // The box panel lies centred over the bar, so the bar's ends stand outside the boxes' reach.
    const float barWidth = m_pLoadingBarBar->getContentSize().width;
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
    if (Image_6)
        Image_6->setTouchEnabled(false);
}

void ActivityLoadingBarBoxCell::initData(unsigned lower, unsigned boxTarget, bool originMarker)
{
    target = boxTarget;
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

float ActivityLoadingBarBoxCell::getPercent() const
{
    if (standing.score <= lowerBound)
        return 0;
    if (standing.score < upperBound)
        return static_cast<float>(standing.score - lowerBound) / static_cast<float>(upperBound - lowerBound);
    return 1;
}

void ActivityLoadingBarBoxCell::onClickBox()
{
    const uint32_t score = events().getMyActivityInfo().score;
    if (score < target) {
        SetNodeGray(Image_6, true);
        tipText = tableText("activity_act_reward_no", target, score, target - score);
    } else {
        tipText = tableText("activity_act_reward_ok", target, score);
    }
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
    const auto fill = [&tasks](unsigned position, ImageView* icon, Text* name) {
        const Stu_Activity_Target_Cfg_Info* target =
            CActivityIconConfig::singleton()->getActivityTargetCfgInfo(tasks[position - 1]);
        if (!target)
            return;
        setImageTexture(icon, target->Icon);
        setText(name, "activity_act_quest", tableText(target->NameTid));
    };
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
    if (position == 0 || position > tasks.size())
        return;
    const uint32_t task = tasks[position - 1];
    const Stu_Activity_Target_Cfg_Info* target = CActivityIconConfig::singleton()->getActivityTargetCfgInfo(task);
    if (!target)
        return;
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
    m_pPanelTime = find.optional<Node>("m_pPanelTime");
    Text_3 = find.optional<Text>("Text_3");
    m_pTextTimenum = find.optional<Text>("m_pTextTimenum");
    m_pTextMyscore = find.optional<Text>("m_pTextMyscore");
    m_pTextMyrank = find.optional<Text>("m_pTextMyrank");
    m_pTextDes = find.optional<Text>("m_pTextDes");
    for (Node* hidden :
         {static_cast<Node*>(m_pTextTitle), static_cast<Node*>(Image_44), Panel_1_0,
          static_cast<Node*>(m_pListView_Reward), static_cast<Node*>(m_pListView_RankReward),
          static_cast<Node*>(Text_3), static_cast<Node*>(m_pTextTimenum), static_cast<Node*>(m_pTextMyrank),
          static_cast<Node*>(m_pTextDes), find.optional<Node>("m_pTextNull")})
        safeVisible(hidden, false);
}

void ActivityRandDetailUI::initControls()
{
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
    const bool anotherEvent = id != actionId;
    actionId = id;
    // A reply for another event replaces everything the lists show.
    if (anotherEvent) {
        for (ListView* list : {m_pListView_Info, m_pListView_Reward, m_pListView_RankReward}) {
            if (list)
                list->removeAllItems();
        }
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
    if (standing.score != 0)
        setText(m_pTextMyrank, "activity_act_score_txt", standing.score);
    else
        setText(m_pTextMyrank, "activity_reward_norank");
    safeVisible(m_pTextMyrank, true);
    setText(m_pTextDes, "activity_act_rank_yes", standing.rank);
    safeVisible(m_pTextDes, true);

    if (Text_3 && m_pTextTimenum) {
        const SActionInfo& action = events().getActionInfoByActionID(id);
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
    onClickActivityDetail();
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
    if (m_pListView_Info && m_pListView_Info->getItemCount() == 0) {
        ActivityDetailCellUI* intro = ActivityDetailCellUI::createCell();
        intro->initData();
        m_pListView_Info->pushBackItem(intro);
        const auto tasks = static_cast<unsigned>(events().getEnumTask().size());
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
    if (currentTab != 1)
        resetPending = true;
    if (rankFilling && !rankDone) {
        if (m_pListView_RankReward)
            m_pListView_RankReward->removeAllItems();
        rankFilling = false;
        rankRestart = true;
        rowsAdded = 0;
    }
    if (!markDone)
        markFilling = true;
    currentTab = 1;
    rowsTotal = static_cast<uint32_t>(events().getMarkAwardInfo().size());
}

void ActivityRandDetailUI::onClickRankReward()
{
    selectTab(2);
    if (currentTab != 2)
        resetPending = true;
    if (markFilling && !markDone) {
        if (m_pListView_Reward)
            m_pListView_Reward->removeAllItems();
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
    if (resetPending) {
        if (!markDone && m_pListView_Reward)
            m_pListView_Reward->removeAllItems();
        if (!rankDone && m_pListView_RankReward)
            m_pListView_RankReward->removeAllItems();
        resetPending = false;
        rowsAdded = 0;
    }
    if (markFilling)
        dealWithMarkInfoListLogic();
    else if (rankFilling)
        dealWithRankRewardListLogic();
}

void ActivityRandDetailUI::dealWithMarkInfoListLogic()
{
    fillStep(m_pListView_Reward, markRestart, markDone, false);
}

void ActivityRandDetailUI::dealWithRankRewardListLogic()
{
    fillStep(m_pListView_RankReward, rankRestart, rankDone, true);
}

bool ActivityRandDetailUI::fillStep(ListView* list, bool& restart, bool& done, bool rank)
{
    if (rowsTotal == 0 || !list)
        return false;
    if (restart) {
        restart = false;
        rowsAdded = 0;
    }
    if (rowsAdded >= rowsTotal) {
        markFilling = rankFilling = false;
        done = true;
        return false;
    }
    Stu_Activity_Rank_Mark_Info header;
    const std::vector<NumberValue>* rewards = nullptr;
    if (rank) {
        const std::vector<STopAwardInfo>& awards = events().getRankAwardInfo();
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
        AcitiviRankMarkOrRankUI* title = AcitiviRankMarkOrRankUI::createCell();
        title->initData(header);
        list->pushBackItem(title);
        unsigned rows = 0;
        unsigned last = 0;
        getAwardItemIndexInfo(*rewards, rows, last);
        for (unsigned row = 1; row <= rows; ++row) {
            ActivityRankMarkItemUI* items = ActivityRankMarkItemUI::createCell();
            items->initData(row, *rewards);
            list->pushBackItem(items);
        }
    }
    ++rowsAdded;
    return true;
}
