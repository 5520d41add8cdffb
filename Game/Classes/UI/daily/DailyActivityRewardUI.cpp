/*
 * Fills the detail dialog of one daily task from the task data it was shown with and the config
 * row for its type. bindController reads m_data, so handleCustomData must have stored the task by
 * then; it sets the texts, the bar and the two buttons, and initControls then adds the reward
 * cells to the two lists. Item rewards go four to a row: getDailyActivityItemIndexInfo does the
 * split for both the dialog, which creates the rows, and DailyRewardItem, which picks its share of
 * the items.
 */
#include "UI/daily/DailyActivityRewardUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CActivityBagListCellItem.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "config/quest/CDailyActivityConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/daily/DailyActivityManager.h"
#include "data/item/ClientItem.h"
#include "data/item/ItemManager.h"

using namespace engine;

namespace {

constexpr unsigned kPerRow = 4;
/// A row of one or three items stands this far to the right, to look centred.
constexpr float kOddRowShift = 80;

// The config row depends on the current city level as well as the task's type. It can be null, and
// callers return early then.
const Stu_DailyActivity* rowOf(const DailyData& task)
{
    return CDailyActivityConfig::singleton()->getDailyActivtyConfigByType(
        DailyActivityManager::singleton()->getCityLevel(), static_cast<unsigned>(task.type));
}

} // namespace

void getDailyActivityItemIndexInfo(const std::vector<NumberValue>& rewards, unsigned& rows, unsigned& lastRowCount)
{
    const auto count = static_cast<unsigned>(rewards.size());
    // Rounds up: 5 items give (5 + 3) / 4 = 2 rows with 1 in the last, and 8 items give 2 rows
    // with 4 in the last. No items give 0 rows.
    rows = (count + kPerRow - 1) / kPerRow;
    lastRowCount = count % kPerRow == 0 ? kPerRow : count % kPerRow;
}

DailyRewardAttribute* DailyRewardAttribute::createCell()
{
    return createFromFile<DailyRewardAttribute>("ui/event_day_item_cell.csb");
}

void DailyRewardAttribute::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImage_1, "m_pImage_1");
    find(m_pTextWild_1, "m_pTextWild_1");
}

void DailyRewardAttribute::initData(int resourceId, int amount)
{
    if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(resourceId); icon && m_pImage_1)
        setImageTexture(m_pImage_1, icon->Icon);
    fillText(m_pTextWild_1, SSString(FormateNumber(amount)));
}

DailyRewardItem* DailyRewardItem::createCell()
{
    return createFromFile<DailyRewardItem>("ui/event_day_item.csb");
}

void DailyRewardItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The layout counts its slots from 1, the vectors from 0. Names and panels start hidden, and
    // initData shows those it fills, so the slots past a short row's last item stay hidden.
    for (unsigned slot = 1; slot <= kPerRow; ++slot) {
        if (auto* name = find.optional<Text>("m_pText_" + std::to_string(slot))) {
            name->setVisible(false);
            m_names.push_back(name);
        }
        if (auto* panel = find.optional<Node>("m_pLayerBaglistback_" + std::to_string(slot))) {
            panel->setVisible(false);
            m_slots.push_back(panel);
        }
    }
}

void DailyRewardItem::initData(const DailyData& task, unsigned row)
{
    const Stu_DailyActivity* config = rowOf(task);
    if (!config || row == 0)
        return;
    const std::vector<NumberValue>& items = config->ActItem;
    unsigned rows = 0;
    unsigned lastRowCount = 0;
    getDailyActivityItemIndexInfo(items, rows, lastRowCount);
    const unsigned count = row < rows ? kPerRow : lastRowCount;
    for (unsigned slot = 0; slot < count; ++slot) {
        // Rows count from 1, so row 2 of a task with 6 items starts at index 4 and its two slots
        // take items 4 and 5.
        const size_t k = kPerRow * (row - 1) + slot;
        if (k >= items.size())
            continue;
        if (slot < m_slots.size()) {
            CActivityBagListCellItem* icon = CActivityBagListCellItem::createCell();
            icon->initData(items[k].first, items[k].second);
            addFitted(m_slots[slot], icon);
            m_slots[slot]->setVisible(true);
        }
        const ClientItem* item = ItemManager::singleton()->getItemByID(items[k].first);
        if (item && item->info && slot < m_names.size()) {
            fillText(m_names[slot], tableText(item->info->NameID));
            m_names[slot]->setVisible(true);
        }
    }
    // Tests the task's whole item count, not this row's, so only a task with a single short row is
    // shifted: with 5 items, the second row holds one item and stays at the left. The shift adds
    // to the current position, so a second initData on the same cell would move the panels again.
    if (items.size() == 1 || items.size() == 3) {
        for (Node* panel : m_slots)
            panel->setPosition(panel->getPosition() + Vec2(kOddRowShift, 0));
    }
}

void DailyActivityRewardUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pButtonGo", [this] { onClickGoTo(); });
    onClick("Button_1_0", [this] { onClickGetReward(); });
    find(Image_9, "Image_9");
    find(Text_6, "Text_6");
    find(m_pListViewItem1, "m_pListViewItem1");
    find(m_pListViewItem2, "m_pListViewItem2");
    fillText(find.optional<Text>("Text_1"));

    const Stu_DailyActivity* row = rowOf(m_data);
    if (!row)
        return;
    // Only the target is used from the result, hence the 0 for progress. The online task's
    // m_data.progress is already in minutes, and passing it here would divide it a second time.
    const DailyTaskNumbers numbers = dailyTaskNumbers({m_data.type, 0, m_data.state}, row->ActNum);
    fillText(find.optional<Text>("m_pTextLvtext"), tableText(row->ActName, numbers.target));
    if (auto* icon = find.optional<ImageView>("m_pImageIcon"))
        setImageTexture(icon, row->ActIcon);
    fillText(find.optional<Text>("m_pTextBarmun"), static_cast<uint32_t>(m_data.progress), numbers.target);
    fillText(Text_6);
    fillText(find.optional<Text>("Text_5"));
    fillText(find.optional<Text>("m_pTextGet"));

    auto* go = find.optional<Widget>("m_pButtonGo");
    auto* claim = find.optional<Widget>("Button_1_0");
    const auto state = static_cast<EQuestState>(m_data.state);
    safeVisible(go, state == EQuestState::InProgress);
    safeVisible(claim, state == EQuestState::Awardable);
    // The order of these checks matters. A task that has reached its target offers the claim even
    // if its state still says InProgress; then tasks without a destination lose the go button;
    // Finished comes last, because a finished task can also have reached its target and must show
    // neither button.
    if (static_cast<uint32_t>(m_data.progress) >= static_cast<uint32_t>(numbers.target)) {
        safeVisible(claim, true);
        safeVisible(go, false);
    }
    if (!hasGoTo(m_data.type))
        safeVisible(go, false);
    if (state == EQuestState::Finished) {
        safeVisible(go, false);
        safeVisible(claim, false);
    }
    // The row shows the online task in minutes; its bar counts seconds.
    const int64_t progress = m_data.type == DailyActivityManager::kOnlineTimeType
                                 ? int64_t{m_data.progress} * DailyActivityManager::kMinuteSeconds
                                 : m_data.progress;
    // ActNum is in seconds for the online task, so 15 minutes against an ActNum of 1800 fill 900 /
    // 1800, or 50 percent, with 60 seconds to the minute. An ActNum of 0 is skipped, as it would
    // divide by zero.
    if (auto* bar = find.optional<LoadingBar>("m_pLoadingBarBar"); bar && row->ActNum != 0)
        bar->setPercent(static_cast<float>(progress) / static_cast<float>(row->ActNum) * 100.0f);
}

void DailyActivityRewardUI::initControls()
{
    const Stu_DailyActivity* row = rowOf(m_data);
    if (!row)
        return;
    if (m_pListViewItem1) {
        for (const NumberValue& resource : row->ActAttReward) {
            DailyRewardAttribute* cell = DailyRewardAttribute::createCell();
            cell->initData(resource.first, resource.second);
            m_pListViewItem1->pushBackItem(cell);
        }
    }
    if (m_pListViewItem2) {
        unsigned rows = 0;
        unsigned lastRowCount = 0;
        getDailyActivityItemIndexInfo(row->ActItem, rows, lastRowCount);
        // With no items, rows is 0 and the loop below adds nothing, so the text and image that go
        // with the item list are hidden too.
        if (row->ActItem.empty()) {
            safeVisible(Text_6, false);
            safeVisible(Image_9, false);
        }
        for (unsigned line = 1; line <= rows; ++line) {
            DailyRewardItem* cell = DailyRewardItem::createCell();
            cell->initData(m_data, line);
            m_pListViewItem2->pushBackItem(cell);
        }
    }
}

void DailyActivityRewardUI::onClickGoTo()
{
    // The dialog stays open when goToDailyTask reports that it went nowhere.
    if (goToDailyTask(m_data.type))
        _doClose(false);
}

void DailyActivityRewardUI::onClickGetReward()
{
    DailyActivityManager::singleton()->reqDailyActivityReward(static_cast<unsigned>(m_data.type));
    _doClose(false);
}
