#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "UI/league/member/LeagueBaseMemberTitle.h"

/// The table of a dialog that hands out offices or ranks, listed by group: it lays out the dialog's groups with the
/// dialog's `OfficeEntryRows`, and a tap on a group's title opens or closes that group. `Dialog` derives from it and
/// lets it reach its `m_groups` and `m_rows`.
template <class Dialog>
class OfficeEntryTable : public BaseTableViewDataSource {
public:
    int numberOfCellsInTableView(engine::TableView*) override { return dialog().m_rows.count(dialog().m_groups); }

    /// Opens or closes the group under `title`; a title of no group of this table is left as it is.
    void onTitleClicked(LeagueBaseMemberTitle* title)
    {
        if (!title)
            return;
        for (const auto& group : dialog().m_groups) {
            if (group.title.get() == title) {
                title->setOpened(!title->isOpened());
                reloadTableViewAndKeepPos(getTableView());
                return;
            }
        }
    }

protected:
    engine::Node* getCellAtIdx(int index, bool fill) override
    {
        return dialog().m_rows.at(dialog().m_groups, index, fill);
    }
    void recycleCell(engine::TableViewCell* cell) override { dialog().m_rows.recycle(cell); }

    /// What a group's title calls when it is tapped.
    auto titleTap()
    {
        return [this](LeagueBaseMemberTitle* title) { onTitleClicked(title); };
    }

    /// Puts the cell that shows the member's present entry into its place on the dialog, if the layout has one.
    template <class Cell>
    static void placeCurrentCell(Cell* cell, engine::Node* holder)
    {
        cell->setAnchorPoint({0, 0});
        cell->setPosition({0, 0});
        if (holder)
            holder->addChild(cell);
    }

private:
    Dialog& dialog() { return static_cast<Dialog&>(*this); }
};
