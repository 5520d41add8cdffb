#pragma once

#include "Engine/core/Geometry.h"
#include "UI/expedition/MatchedTerritoryPanel.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/expedition.h"

/// A league expedition's target territory that a member shared, measured from the sharer's castle. Its one button
/// leads to the league's rallies.
class CLeagueExpeditionViewUI : public IUniqueDialog<CLeagueExpeditionViewUI> {
public:
    struct ShowData {
        MSG_MATCH_DOMINION_INFO target;
        engine::Vec2 position;
    };

    const char* getUIFilePath() const override { return "ui/expedition_atlantis.csb"; }

    void initData(const ShowData& data) { showInfo(data.target, data.position); }
    void showInfo(const MSG_MATCH_DOMINION_INFO& target, engine::Vec2 position);
    void onBtnJoin();

    int getDistance() const { return m_territory.getDistance(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    MatchedTerritoryPanel m_territory;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextNoguild = nullptr;
};
