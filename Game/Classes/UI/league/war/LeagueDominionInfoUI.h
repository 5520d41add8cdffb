#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/war/LeagueDominionInfoBaseUI.h"
#include "config/text/TextInfo.h"

#include <cstdint>
#include <functional>
#include <map>

struct SDominionInfoBase;
struct ClientDominionInfo;
class CDominionBuildingConfig;
struct CMSG_SYNC_DOMINION_INFO;
struct CMSG_DOMINION_BUILD_INFO;
struct CMSG_SYNC_LEAGUE_MEMBER;

/// The league's territories: how many it holds against its limit, what they produce, the territory war's
/// countdown, and a table of them in four tabs (buildings, offices, garrison, warehouse). From here a member jumps
/// to the nearest territory, upgrades or shields them all, and opens a territory's building, offices or garrison.
class LeagueDominionInfoUI : public IUniqueDialog<LeagueDominionInfoUI>, public LeagueDominionInfoBaseUI {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_building.csb";
    /// The common icon of the league's funds.
    static constexpr int kMithrilIcon = 15;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();

    /// Opens the speed-up dialog while the territory's building is being upgraded, and the upgrade dialog otherwise;
    /// nothing for a territory without buildings.
    static void ShowDominionUpgradeOrSpeedUpUI(const SDominionInfoBase& dominion);

    void onTabClicked(engine::Widget* tab) override;
    void refreshData();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    struct TabRow {
        const char* button;
        const char* highlight;
        engine::Button* LeagueDominionInfoUI::*widget;
        void (LeagueDominionInfoBaseUI::*show)(engine::Widget* tab);
    };

    /// Each refreshes in the next frame; a refresh already pending under its key takes the place of another.
    void refreshInfo(const CMSG_SYNC_DOMINION_INFO& message);
    void refreshBuildInfo(const CMSG_DOMINION_BUILD_INFO& message);
    void refreshJobInfo(const CMSG_SYNC_LEAGUE_MEMBER& message);
    void layOutButtons();
    void refreshButton();
    void refreshActivity();
    void upgradeAll();
    void shieldAll();
    void jumpToNearest();

    std::function<void()> m_lastTab;
    TabBar<TabRow> m_tabBar;
    bool m_wareHouseSelected = false;
    /// The cost line of the all-shield question.
    TextInfo m_shieldCost;

    engine::ListView* m_pListView = nullptr;
    engine::Button* m_pBtnBuild = nullptr;
    engine::Button* m_pBtnJobs = nullptr;
    engine::Button* m_pBtnDefend = nullptr;
    engine::Button* m_pBtnWarehouse = nullptr;
    engine::Text* m_pTextActivity = nullptr;
    engine::Text* m_pTextTerritory_Num = nullptr;
    engine::Button* m_pBtnJump = nullptr;
    engine::Button* m_pBtnBuildup = nullptr;
    engine::Button* m_pBtnShield = nullptr;
    engine::Text* m_pTextResources_Num = nullptr;
};

/// Rules of the territory screen that need no widget.
namespace dominionrules {

/// The lowest building id of a territory; 0 when it has none.
int lowestBuildingId(uint32_t dominionId);
/// Whether a shield may be raised on the territory now.
bool mayShield(const SDominionInfoBase& dominion, uint32_t now);
/// What raising every shield that may be raised costs the league.
int64_t allShieldCost(const std::map<uint32_t, ClientDominionInfo>& dominions, uint32_t now);
/// The first territory, by id, whose building is idle and has a next level; 0 for none.
uint32_t firstUpgradable(const std::map<uint32_t, ClientDominionInfo>& dominions, uint32_t now);
/// What the territories produce at their levels.
int64_t productionTotal(const std::map<uint32_t, ClientDominionInfo>& dominions);

} // namespace dominionrules
