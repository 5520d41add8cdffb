#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/LeagueEnums.h"
#include "data/league/CLeagueTechManager.h"
#include "data/league/LeagueDataManager.h"

#include <array>
#include <cstdint>

class CLeagueTechCell;
namespace engine {
class ImageView;
class ListView;
class Text;
class Widget;
} // namespace engine

/// The league's technologies: the league's funds, the study that runs with its countdown, and a collapsible tree
/// for each of the six technology types, each with how far the type before it has come towards opening it.
class CLeagueTechUI : public IUniqueDialog<CLeagueTechUI>, public ILeagueTechListener {
public:
    static constexpr int kTabs = 6;

    CLeagueTechUI();
    ~CLeagueTechUI() override;

    const char* getUIFilePath() const override { return "ui/alliance_technology.csb"; }

    void onMainPlayerExtraAttr(ExtraAttributeNumber) override {}
    void onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event) override;

    void onClickTechType(E_TECH_TYPE type);
    /// Opens or closes a tab's tree; tabs past the last are ignored.
    void clickTechType(int tab);
    /// The list position of the tab's tree: behind its header and the open tabs before it.
    int getListViewByIndex(int tab) const;
    /// The tree of an open tab, or null.
    CLeagueTechCell* treeOf(int tab) const;
    bool isTabExpanded(int tab) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { initUI(); }

private:
    void initUI();
    void addTech(int tab);
    void delTech(int tab);
    bool doLastOperate();
    void doDefaultOperate();
    void flashUI();
    void flashTechInfo();
    void flashTechTime();
    void onClickUpTech();
    void onLeagueMoneyChange(LeagueDataManager::eEvent event);
    bool isLocked(int tab) const;

    std::array<int, 7> m_totals{};
    std::array<int, 7> m_limits{};
    std::array<CLeagueTechCell*, kTabs> m_trees{};
    int64_t m_money = 0;
    int m_shownStudyId = -1;
    int m_shownRemaining = 0;

    engine::Text* m_pTextNum = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextNow = nullptr;
    engine::Widget* m_pPanel_0 = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextLv_0 = nullptr;
    engine::ImageView* m_pImageTechicon_0 = nullptr;
    engine::Text* m_pTextConsuming = nullptr;
    std::array<engine::Node*, kTabs> m_expanded{};
    std::array<engine::Node*, kTabs> m_collapsed{};
    std::array<engine::Text*, kTabs> m_progress{};
    std::array<engine::Widget*, kTabs> m_headers{};
};
