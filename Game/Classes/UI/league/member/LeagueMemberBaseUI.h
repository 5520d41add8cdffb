#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "UI/league/member/LeagueMemberCell.h"
#include "base/CallbackOwner.h"
#include "config/league/LeagueConfigManager.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class BindByName;
class Finder;
class LeagueBaseMemberTitle;
class LeagueMemberFuncBtnCell;

/// The members of a league as a table grouped by rank, each rank a group that opens and closes, with sub-ranks
/// inside their rank. For officers who look at their own league it adds the applicants, with boxes to tick and
/// buttons to accept or refuse them. The member dialogs derive from it beside their dialog base and decide what a
/// tap on a member opens.
class LeagueMemberBaseUI : public BaseTableViewDataSource {
public:
    /// One rank's group.
    struct MemCellInfo {
        const LeagueConfigManager::LvIconInfo* row = nullptr;
        engine::Ref<LeagueBaseMemberTitle> title;
        /// Only the applicants' group has one.
        engine::Ref<LeagueMemberFuncBtnCell> buttons;
        /// In the order shown.
        std::vector<LeagueMemberCell::Param> members;
    };

    LeagueMemberBaseUI();
    ~LeagueMemberBaseUI() override;

    static const char* getUIFile() { return "ui/alliance_view.csb"; }

    /// From the dialog's bindController.
    void doBindController(const Finder& find, const BindByName& onClick);
    /// From the dialog's initControls.
    void doInitControls(engine::Node* dialog);
    /// Groups the members afresh. What stays from the last fill is which groups were open and which applicants
    /// were ticked, and the title rows, filled again. The rank names and the flag are not used.
    void initDataFromInfo(const std::vector<const SLeagueMemberSynInfo*>& members,
                          const std::vector<std::string>& rankNames, uint64_t leagueId, bool flag);
    /// Lays out the rows from the groups, keeping the scroll position.
    void reloadTableView(bool keep = true);
    void onTitleClicked(LeagueBaseMemberTitle* title);
    /// The select-all box and the buttons, from the applicants' ticks.
    void updateCellSelected();

    int numberOfCellsInTableView(engine::TableView* table) override;

    const std::map<uint32_t, MemCellInfo>& groups() const { return m_groups; }
    uint64_t shownLeagueId() const { return m_leagueId; }
    /// The applicants' row of buttons now on show, or null.
    LeagueMemberFuncBtnCell* applicantButtons() const { return m_buttons.get(); }

protected:
    engine::Node* getCellAtIdx(int index, bool fill) override;
    void recycleCell(engine::TableViewCell* cell) override;
    virtual void onMemberClicked(engine::Widget* sender, const SLeagueMemberSynInfo* member) = 0;
    /// Runs after each fill, before the rows are laid out.
    virtual void updateCellStatus() {}

    std::map<uint32_t, MemCellInfo> m_groups;

private:
    void addCellInfo(const LeagueConfigManager::LvIconInfo& row, const MemCellInfo& group);
    engine::Node* getMemberCell(uint32_t rank, int index, bool fill);
    void doProcessPendingMember(engine::Widget* sender, bool accept);
    void onSelectAll(bool ticked);
    LeagueBaseMemberTitle* makeTitle(const LeagueConfigManager::LvIconInfo& row, uint32_t rank, size_t count);
    /// The rank's title of the last fill, filled again with the count; null when that fill had none. Reading a
    /// title's layout costs many times what filling it does.
    static LeagueBaseMemberTitle* keptTitle(const std::map<uint32_t, MemCellInfo>& previous, uint32_t rank,
                                            size_t count);

    CallbackOwner m_owner;
    engine::Node* m_container = nullptr;
    uint64_t m_leagueId = 0;
    std::vector<engine::Ref<LeagueMemberCell>> m_pool;
    engine::Ref<LeagueMemberFuncBtnCell> m_buttons;
    std::vector<std::function<engine::Node*(bool fill)>> m_rows;
};
