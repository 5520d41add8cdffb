#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/worldTrend.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class ListView;
class Text;
} // namespace engine
class SimpleTable;

/// The world trend: the kingdom's territory battles on one tab, the ranking of its forces on the other.
/// Each tab asks the server for its list when it is shown with none.
class CWorldTrendUI : public IUniqueDialog<CWorldTrendUI> {
public:
    /// Told each ranking that arrives; the list may be reordered or trimmed for the table.
    using RankCallback = std::function<void(CWorldTrendUI& dialog, std::vector<LeagueForce>& forces)>;
    enum class Tab { World, Forces };

    struct ShowData {
        Tab tab = Tab::World;
        RankCallback onRankData;
    };

    CWorldTrendUI();

    const char* getUIFilePath() const override { return "ui/ui5_world_trend.csb"; }
    /// A show without data opens the battles.
    using IUniqueDialog::initData;
    void handleCustomData(const ShowData& data) { m_tab = data.tab; }
    void initData(const ShowData& data);

    void onClickWorldTrend();
    /// Turns to the ranking of the forces.
    void onClickThirdPartyForce();
    void setOnRankDataReceived(RankCallback callback) { m_onRankData = std::move(callback); }
    /// Scrolls the ranking so that the row stands at the top, as far as the table scrolls.
    void jumpToCell(unsigned index);

    /// Asks for the battles again, with the waiting sign over them, when the dialog is open.
    static void requestBattles();

    const std::vector<LeagueForce>& getForces() const { return m_forces; }
    const std::vector<SDominionBattleInfoBase>& getBattles() const { return m_battles; }
    SimpleTable* getForceTable() const { return m_forceTable; }
    SimpleTable* getBattleTable() const { return m_battleTable; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    void onMsgReturn(const CMSG_LEAGUE_RANK_RETURN& message);
    void onWorldTrendMsgReturn(const CMSG_SYNC_ALL_DOMINION_BATTLE& message);
    struct TabRow {
        const char* button;
        const char* highlight;
        Tab tab;
    };

    void showTab(Tab tab);
    void showEmptyBattles();

    std::vector<LeagueForce> m_forces;
    std::vector<SDominionBattleInfoBase> m_battles;
    /// The pages of an answer until its last one arrives.
    std::vector<SDominionBattleInfoBase> m_pages;
    RankCallback m_onRankData;
    Tab m_tab = Tab::World;
    TabBar<TabRow> m_tabs;
    float m_forceCellHeight = 0;

    engine::Text* m_pTextinfo = nullptr;
    engine::Node* m_pLayerIntelligence = nullptr;
    engine::Node* m_pLayerWorld = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Button* m_pBtnWorld = nullptr;
    engine::Button* m_pBtnTerritory = nullptr;
    SimpleTable* m_forceTable = nullptr;
    SimpleTable* m_battleTable = nullptr;
};
