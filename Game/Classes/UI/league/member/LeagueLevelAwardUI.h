/*
 * Declares the dialog for handing out ranks together with its two kinds of row and the record of
 * one rank's group. ShowData enters through initData, which builds the groups; from then on
 * refreshData renews their entries and updateCellSelected only the ticks. Row handling is shared
 * with the table base, which takes this class as its template argument.
 */
#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/member/LeagueBaseMemberTitle.h"
#include "UI/league/member/LeagueOfficalCell.h"
#include "UI/league/member/OfficeEntryRows.h"
#include "UI/league/member/OfficeEntryTable.h"

#include <set>
#include <vector>

namespace engine {
class Button;
} // namespace engine

/// Gives a member another rank or title: every rank below the officer's own, each with its titles, their holders
/// and their free seats. Taking a held seat displaces its holder.
class LeagueLevelAwardUI : public IUniqueDialog<LeagueLevelAwardUI>, public OfficeEntryTable<LeagueLevelAwardUI> {
public:
    struct ShowData {
        uint64_t playerId = 0;
    };

    /// The title of one rank's group.
    class LeagueLevelTitleCell : public LeagueBaseMemberTitle {
    public:
        using OnTap = std::function<void(LeagueBaseMemberTitle*)>;
        static LeagueLevelTitleCell* create(engine::TableView* table, uint32_t power, OnTap onTap);
        void initData(uint32_t power);
    };

    /// A rank or title to hand out, or the member's present one.
    class LeagueLevelCell : public LeagueOfficalCell {
    public:
        static LeagueLevelCell* create(engine::TableView* table, OnCheck onCheck);
        const char* getFilePath() const override { return "ui/alliance_view_official_3.csb"; }
        void initData(const Param& entry);
        void hideName();
    };

    // One rank's group: the title is held by reference so that it survives while the table swaps
    // rows, and the entries are replaced as a whole on each refresh.
    struct MemCellInfo {
        uint32_t power = 0;
        engine::Ref<LeagueLevelTitleCell> title;
        std::vector<LeagueOfficalCell::Param> entries;
    };

    const char* getUIFilePath() const override { return "ui/alliance_view_official_class.csb"; }
    using IUniqueDialog::initData;
    void initData(const ShowData& data);
    void refreshData();

    // Sets the ticks and the award button without rebuilding entries or reloading the table, which
    // is enough when only the choice has changed.
    void updateCellSelected();

    const std::vector<MemCellInfo>& groups() const { return m_groups; }
    // Is 0 when nothing is chosen and after a request has been sent.
    uint32_t selectedPower() const { return m_selectedPower; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    // Opens the private groups, rows and cell factory to the table base.
    friend OfficeEntryTable;

    LeagueLevelCell* createOfficalCell();
    void onSelected(LeagueOfficalCell* cell, bool ticked);
    void onButtonClicked();
    bool isSelection(const LeagueOfficalCell::Param& entry) const;

    uint64_t m_targetId = 0;
    std::vector<MemCellInfo> m_groups;
    uint32_t m_selectedPower = 0;
    // The member who would lose the seat; 0 for a free seat. It has a meaning only together with a
    // chosen power other than 0.
    uint64_t m_selectedHolder = 0;
    // Null until initControls has run, which is why refreshData tests it.
    engine::Ref<LeagueLevelCell> m_currentCell;
    // Takes two callbacks: one makes a new cell, the other tells whether an entry is the chosen
    // one.
    OfficeEntryRows<LeagueLevelCell> m_rows{
        [this] { return createOfficalCell(); },
        [this](const LeagueOfficalCell::Param& entry) { return isSelection(entry); }};

    engine::Node* m_pNodeOffice = nullptr;
    engine::Button* m_pBtnRemove = nullptr;
    engine::Button* m_pBtnAward = nullptr;
    engine::Node* m_pListView_1 = nullptr;
};
