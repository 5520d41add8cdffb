#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/league/LeagueConfigManager.h"
#include "data/league/LeagueRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

/// The league's war list: every battle the league is in, one cell each, in three tabs (all, the player's own and
/// the defences) picked by the league table's rules. Cells live from one refresh to the next; many triggers in a
/// frame give one refresh.
class LeagueWarRallyUI : public IUniqueDialog<LeagueWarRallyUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_attack.csb";
    static constexpr int kTabs = 3;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();
    void refreshData(bool unused);
    void showListTop();
    void onTabClicked(engine::Widget* sender);

    /// The tab shown, or -1; it outlives the dialog.
    static int& currentTab();
    const std::vector<engine::Ref<engine::Widget>>& tabCells(int tab) const { return m_tabCells[tab]; }
    engine::Widget* cellOf(uint64_t battleId) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override {}

private:
    void scheduleRefresh();

    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextHelp = nullptr;
    struct TabRow {
        const char* button;
        const char* highlight;
        int tab;
    };
    std::array<engine::Button*, kTabs> m_tabs{};
    TabBar<TabRow> m_tabBar;
    std::array<engine::Node*, kTabs> m_badges{};
    std::array<engine::Text*, kTabs> m_counts{};
    std::array<std::vector<engine::Ref<engine::Widget>>, kTabs> m_tabCells;
    std::map<uint64_t, engine::Ref<engine::Widget>> m_cells;
    bool m_keepOrder = false;
};

/// Which battles go into a tab, as the league table's rules pick them.
namespace warlist {

struct Battle {
    bool rally = false;
    uint64_t id = 0;

    bool operator==(const Battle&) const = default;
};

struct Facts {
    uint32_t now = 0;
    uint64_t me = 0;
    std::function<bool(uint64_t playerId)> isMember;
};

/// The battles of one tab in the order its rules give; tab 0 (`leftovers`) also takes what no rule took.
std::vector<Battle> select(const std::vector<LeagueConfigManager::RallyOrder>& orders,
                           const std::map<uint64_t, ClientLeagueBuildupBattleSyncInfo>& rallies,
                           const std::map<uint64_t, ClientLeagueNormalBattleSyncInfo>& battles, const Facts& facts,
                           bool leftovers);

} // namespace warlist
