/*
 * Holds the state of the ranking window and acts as the data source of its table. The table asks
 * for the number, size and content of its rows, answered from m_rows, m_detailRows and m_entries;
 * the button, menu and row handlers change that state and reload the table. A row index is
 * therefore good only until the next sort, opening or closing, so the row handlers pass player ids
 * instead.
 */
#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/contribution/GuildContributionRules.h"

#include <map>
#include <string>
#include <vector>

class GuildContributionMenu;
namespace engine {
class Button;
class Text;
} // namespace engine

/// How much each member of the own league has given it, in war, in resources or both, all told or this week, from
/// the most down. A member's row opens into a detail row, and "show me" keeps the player's own row at the top.
class GuildContributionRankUI : public IUniqueDialog<GuildContributionRankUI>, public engine::TableViewDataSource {
public:
    static constexpr const char* SC_MENU_CHILD_NAME = "menu";
    // Tags of the member row and the detail row inside a cell's wrapper; they must differ, as one
    // cell can hold both.
    static constexpr int SC_CELL_CHILD_TAG = 1024;
    static constexpr int SC_EXCELL_CHILD_TAG = 1025;

    const char* getUIFilePath() const override { return "ui/contribution_leaderboard.csb"; }
    void initData();

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(m_rows.size()); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    void onContributionButtonClicked();
    void onTimeButtonClicked();
    void onShowMeButtonClicked();
    void onMenuClickedCallback(GuildContributionMenu* menu, int menuType, int index);
    void onRankCellClicked(uint64_t playerId, bool open);
    void jumpToCell(int row);
    int _getRankNum(uint64_t playerId) const { return league_contribution::rankOf(m_rows, playerId); }
    bool _isExInfoShow(uint64_t playerId) const;

    const std::vector<uint64_t>& rows() const { return m_rows; }
    int selectedType() const { return m_type; }
    int selectedPeriod() const { return m_period; }
    bool showsMe() const { return m_showMe; }
    engine::TableView* table() const { return m_table; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override {}
    void onClose() override;

private:
    void onMsgLeagueContributeInfoReturn(const CMSG_LEAGUE_CONTRIBUTE_INFO_RETURN& message);
    void _sortContributeInfo();
    void fillCaption(engine::Text* caption, const std::string& savedId, const std::string& textId) const;
    void toggleMenu(engine::Node* anchor, engine::Node* closedArrow, engine::Node* openArrow, int menuType);
    void closeMenu(engine::Node* anchor, engine::Node* closedArrow, engine::Node* openArrow);

    // Keyed by player id and rebuilt as a whole by each answer.
    std::map<uint64_t, GuildContributInfo> m_entries;
    // Player ids in the order shown; an open member's id stands twice running.
    std::vector<uint64_t> m_rows;
    // Derived from m_rows; the two must agree before the table reloads, or sizes and cells do not
    // fit the rows.
    std::vector<int> m_detailRows;
    // Type and period are the indexes of the chosen menu entries, which serve both as the values
    // of the rank enums and as indexes into the caption texts.
    int m_type = kContributionComprehensive;
    int m_period = kContributionThisWeek;
    bool m_showMe = false;
    int m_ownRow = 0;
    // Both sizes get their width in bindController and their height in initData.
    engine::Size m_rowSize;
    engine::Size m_detailSize;
    std::string m_typeId;
    std::string m_periodId;
    std::string m_showMeId;
    std::string m_showMeOff;
    std::string m_showMeOn;

    engine::TableView* m_table = nullptr;
    engine::Node* m_pImageDown_contribution = nullptr;
    engine::Node* m_pImageUp_contribution = nullptr;
    engine::Node* m_pImageDown_Time = nullptr;
    engine::Node* m_pImageUp_Time = nullptr;
    engine::Node* m_pNodeComplex_contribution = nullptr;
    engine::Node* m_pNodeTime_Week = nullptr;
    engine::Text* m_pTextComplex_contribution = nullptr;
    engine::Text* m_pTextTime_Week = nullptr;
    engine::Text* m_pTextRanking = nullptr;
    engine::Node* m_pListView = nullptr;
};
