/*
 * Draws the two kinds of row in a reward list: a header for a score target or a range of ranks,
 * and a row of reward cells. Item rows can be filled again, so initData first takes out the cells
 * of the earlier fill and then puts new ones into the slots that bindController found.
 */
#include "UI/event/ActivityRankMarkItemUI.h"

#include "Engine/widgets/Text.h"
#include "UI/common/item/CActivityBagListCellItem.h"
#include "UI/framework/WidgetUtils.h"
#include "data/event/CActivityManager.h"

void getAwardItemIndexInfo(const std::vector<NumberValue>& rewards, unsigned& rows, unsigned& lastRowCount)
{
    const auto count = static_cast<unsigned>(rewards.size());
    constexpr unsigned perRow = ActivityRankMarkItemUI::kPerRow;
    // Rounds up: with five to a row, 12 rewards make 3 rows with 2 in the last, and 10 make 2 rows
    // with 5. An empty list gives 0 rows but a full last count, so the caller still checks its
    // index against the list.
    rows = (count + perRow - 1) / perRow;
    lastRowCount = count % perRow == 0 ? perRow : count % perRow;
}

AcitiviRankMarkOrRankUI* AcitiviRankMarkOrRankUI::createCell()
{
    return createFromFile<AcitiviRankMarkOrRankUI>("ui/event_item1.csb");
}

void AcitiviRankMarkOrRankUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextQuest, "m_pTextQuest");
    find(m_pImageComplete, "m_pImageComplete");
    safeVisible(m_pImageComplete, false);
}

void AcitiviRankMarkOrRankUI::initData(const Stu_Activity_Rank_Mark_Info& info)
{
    m_info = info;
    if (info.rowKind == Stu_Activity_Rank_Mark_Info::ScoreTarget) {
        setText(m_pTextQuest, "activity_reward_score", info.mark);
        if (CActivityManager::singleton()->getMyActivityInfo().rewardScore >= info.mark)
            safeVisible(m_pImageComplete, true);
        return;
    }
    safeVisible(m_pImageComplete, false);
    // rankTo lies one past the last rank: 1 to 2 is rank 1 alone, and 4 to 11 is shown as 4 to 10.
    if (info.rankTo - info.rankFrom == 1)
        setText(m_pTextQuest, "activity_reward_rank_1", info.rankFrom);
    else
        setText(m_pTextQuest, "activity_reward_rank_2", info.rankFrom, info.rankTo - 1);
}

ActivityRankMarkItemUI* ActivityRankMarkItemUI::createCell()
{
    return createFromFile<ActivityRankMarkItemUI>("ui/event_item.csb");
}

void ActivityRankMarkItemUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (size_t i = 0; i < m_slots.size(); ++i) {
        find(m_slots[i], "m_pPanelBaglist_" + std::to_string(i + 1));
        // Remembers the layout's own visibility, which a later fill restores for slots that it
        // leaves empty.
        m_slotShown[i] = m_slots[i] && m_slots[i]->isVisible();
    }
}

void ActivityRankMarkItemUI::initData(unsigned rowIndex, const std::vector<NumberValue>& rewards)
{
    m_rowIndex = rowIndex;
    unsigned rows = 0;
    unsigned lastRowCount = 0;
    getAwardItemIndexInfo(rewards, rows, lastRowCount);
    const unsigned count = rowIndex < rows ? kPerRow : lastRowCount;
    for (unsigned slot = 0; slot < kPerRow; ++slot) {
        if (!m_slots[slot])
            continue;
        // What an earlier fill put in goes first.
        if (m_cells[slot]) {
            m_cells[slot]->removeFromParent();
            m_cells[slot] = nullptr;
            m_slots[slot]->setVisible(m_slotShown[slot]);
        }
        // Rows count from 1: with five to a row, row 2 and slot 3 give index 8. For row 0 the
        // subtraction wraps, and the test below drops it before the index is used.
        const size_t at = size_t{kPerRow} * (rowIndex - 1) + slot;
        if (slot >= count || rowIndex < 1 || at >= rewards.size())
            continue;
        CActivityBagListCellItem* cell = CActivityBagListCellItem::createCell();
        cell->initData(rewards[at].first, rewards[at].second);
        m_slots[slot]->addChild(cell);
        m_cells[slot] = cell;
        safeVisible(m_slots[slot], true);
    }
}
