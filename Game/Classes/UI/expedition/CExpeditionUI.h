#pragma once

#include "UI/expedition/MatchedPlayerPanel.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/expedition/CLaunchExpedition.h"

#include <string>

struct MSG_MATCH_PLAYER_INFO;

/// The chat share of a matched player: compact JSON of type 14 with the player's fields and the cup.
void createExpedition(const MSG_MATCH_PLAYER_INFO& info, int cup, std::string& out);

/// The player's expedition against a matched opponent: who it is, what a new search costs, the revenge list's count
/// and, for a revenge, the boosts bought. Opened by the expedition manager only.
class CExpeditionUI : public IUniqueDialog<CExpeditionUI>, public IExpeditionEventListener {
public:
    struct ShowData {
        /// Opens in the searching state, for a show that has just asked for a match.
        bool searching = false;
    };

    CExpeditionUI();

    const char* getUIFilePath() const override { return "ui/expedition_matching.csb"; }
    void initData(const ShowData& data);

    void onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event) override;
    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    /// Shows the search running until the match arrives.
    void onSearchPlayer();
    /// A search came back without a match: the match held before is shown again, with its buttons.
    void refreshHeldMatch() { showInfo(); }
    void updateResource() { updateTimesInfo(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void showInfo();
    void updateExpeditionInfo();
    void showMatch(const MSG_MATCH_PLAYER_INFO& match, bool revenge);
    void updateTimesInfo();
    void updateRevengeCount();
    void updateBuffInfo();

    void onBtnReset();
    void onBtnFight();
    void onBtnMass();
    void onBtnShare();
    void onBtnRevenge();
    void onBtnAddBuff();

    bool m_featureOpen = false;
    int m_expeditionDistance = 0;
    MatchedPlayerPanel m_target;

    engine::Widget* m_pPanelMessage = nullptr;
    engine::Widget* m_pPanel_2 = nullptr;
    engine::Widget* m_pListView_1 = nullptr;
    engine::Widget* m_pPanelTip = nullptr;
    engine::Widget* m_pPanelText2 = nullptr;
    engine::Widget* m_pPanelLoading = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextTipsss1 = nullptr;
    engine::Text* m_pTextTip = nullptr;
    engine::Button* m_pButtonAbbr = nullptr;
    engine::Button* m_pButtonAbbr_0 = nullptr;
    engine::Button* m_pButtonAbbr_0_0 = nullptr;
    engine::Button* m_pButtonShare = nullptr;
    engine::Button* m_pButton_1 = nullptr;
    engine::Button* m_pButton_2 = nullptr;
    engine::Text* m_pTextBtn1 = nullptr;
    engine::Text* m_pTextBtn1_2 = nullptr;
    engine::Text* m_pTextAbbrevianum = nullptr;
    engine::ImageView* m_pImage_7 = nullptr;
    engine::Text* m_pTextTrophy = nullptr;
    engine::ImageView* m_pImage_11 = nullptr;
    engine::ImageView* m_pImageRedbg = nullptr;
    engine::Text* m_pTextBufftime = nullptr;
    engine::Text* m_pTextBufftxt = nullptr;
    engine::Text* m_pTextCost = nullptr;
    engine::ImageView* m_pImage_34 = nullptr;
    engine::Text* m_pTextRound = nullptr;
};
