#pragma once

#include "UI/expedition/MatchedPlayerPanel.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/expedition.h"

/// An expedition target that another player shared: who it is and what can be won there. Its one button leads to
/// the league's rallies.
class CExpeditionViewUI : public IUniqueDialog<CExpeditionViewUI> {
public:
    struct ShowData {
        MSG_MATCH_PLAYER_INFO target;
        int cup = 0;
    };

    const char* getUIFilePath() const override { return "ui/expedition_matching.csb"; }

    void initData(const ShowData& data) { showInfo(data.target, data.cup); }
    void showInfo(const MSG_MATCH_PLAYER_INFO& target, int cup);
    void onBtnFightHome();

    int getDistance() const { return m_distance; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    MatchedPlayerPanel m_target;
    int m_distance = 0;
    engine::Widget* m_pPanelMessage = nullptr;
    engine::Widget* m_pPanel_2 = nullptr;
    engine::Widget* m_pListView_1 = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextTrophy = nullptr;
};
