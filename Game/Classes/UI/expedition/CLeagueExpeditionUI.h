#pragma once

#include "UI/expedition/MatchedTerritoryPanel.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/expedition/CLaunchExpedition.h"

/// The league's expedition against a matched territory: what is there to win, what a search and an attack cost
/// from the league money, and the search, share, attack and records.
class CLeagueExpeditionUI : public IUniqueDialog<CLeagueExpeditionUI>, public IExpeditionEventListener {
public:
    struct ShowData {
        /// Opens in the searching state, for a show that has just asked for a match.
        bool searching = false;
    };

    CLeagueExpeditionUI();

    const char* getUIFilePath() const override { return "ui/expedition_atlantis.csb"; }
    void initData(const ShowData& data);

    void onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event) override;

    /// Shows the search running until the match arrives.
    void onSearch();
    void showInfo();
    void onFlashTimes();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { onFlashTimes(); }

private:
    bool isSearching() const { return m_searching; }
    void showEmpty();
    void onBtnSearch();
    void onBtnAttack();
    void onBtnShare();
    void onBtnRecord();

    MatchedTerritoryPanel m_territory;
    bool m_searching = false;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextNoguild = nullptr;
    engine::Text* m_pTextAbbrevianum = nullptr;
    engine::ImageView* m_pImage_7 = nullptr;
    engine::Text* m_pTextAbbrevianum_0 = nullptr;
    engine::ImageView* m_pImage_7_0 = nullptr;
    engine::Button* m_pButtonAbbr = nullptr;
    engine::Button* m_pButtonAbbr_0 = nullptr;
    engine::Button* m_pButtonShare = nullptr;
    engine::Widget* m_pPanel_38 = nullptr;
    engine::ImageView* m_pImageHeroicon = nullptr;
    engine::Widget* m_pPanelLoading = nullptr;
};
