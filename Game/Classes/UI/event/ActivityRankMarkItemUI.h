#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/NumberValue.h"

#include <array>
#include <cstdint>
#include <vector>

/// One score target or one rank range of an event, as its detail lists them.
struct Stu_Activity_Rank_Mark_Info {
    enum Kind : uint32_t { ScoreTarget = 0, RankRange = 1 };

    uint32_t rowKind = ScoreTarget;
    uint32_t rankFrom = 0;
    /// Not included.
    uint32_t rankTo = 0;
    uint32_t mark = 0;
    /// Item id and count of each reward; the detail leaves it empty, since the item rows show them.
    std::vector<NumberValue> rewards = {};
};

/// The header row of a score target or a rank range, with the reached mark.
class AcitiviRankMarkOrRankUI : public IBaseUIComponent {
public:
    static AcitiviRankMarkOrRankUI* createCell();
    void initData(const Stu_Activity_Rank_Mark_Info& info);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    Stu_Activity_Rank_Mark_Info m_info;
    engine::Text* m_pTextQuest = nullptr;
    engine::Node* m_pImageComplete = nullptr;
};

/// One row of an event's rewards: up to five item cells, left to right.
class ActivityRankMarkItemUI : public IBaseUIComponent {
public:
    static constexpr unsigned kPerRow = 5;

    static ActivityRankMarkItemUI* createCell();
    /// Row `rowIndex`, counted from 1, of the reward list. A row shown again for another list first goes back to
    /// its layout's look, so that a table may reuse it.
    void initData(unsigned rowIndex, const std::vector<NumberValue>& rewards);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::array<engine::Node*, kPerRow> m_slots{};
    /// Whether each slot shows as its layout has it.
    std::array<bool, kPerRow> m_slotShown{};
    std::array<engine::Node*, kPerRow> m_cells{};
    unsigned m_rowIndex = 0;
};

/// How a reward list splits into rows of five: the number of rows and the count in the last one (5 for an empty
/// list or a multiple of five).
void getAwardItemIndexInfo(const std::vector<NumberValue>& rewards, unsigned& rows, unsigned& lastRowCount);
