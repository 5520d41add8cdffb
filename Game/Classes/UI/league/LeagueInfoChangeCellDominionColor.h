#pragma once

#include "UI/framework/reader/LayoutTexts.h"
#include "UI/league/LeagueInfoChangeUI.h"

#include <set>

struct CMSG_LEAGUE_RANK_RESPONSE;
struct CMSG_LEAGUE_SET_COLOR_RETURN;

/// The settings row of the league's territory colour: which colours other leagues hold, the league's own, a
/// preview on the province map, and setting a free one, which only the five strongest leagues may.
class LeagueInfoChangeCellDominionColor : public LeagueInfoChangeCell {
public:
    ~LeagueInfoChangeCellDominionColor() override;

    void onCellClicked(engine::Widget* widget);
    void updateSelectInfo();
    void onMsgSync(const CMSG_LEAGUE_RANK_RESPONSE& message);
    void onMsgResult(const CMSG_LEAGUE_SET_COLOR_RETURN& message);

    uint32_t selectedColor() const { return m_selected; }
    uint32_t ownColor() const { return m_own; }

protected:
    const char* getUIFile() const override { return "ui/alliance_change_colour.csb"; }
    void bindCellCtrl(const Finder& find, const BindByName& onClick) override;

private:
    struct Slot {
        engine::Widget* color = nullptr;
        engine::Node* taken = nullptr;
        engine::Node* chosen = nullptr;
    };

    void requestRank();
    void onSettings();
    void onPreview();
    void onRanking();

    std::vector<Slot> m_slots;
    std::set<uint32_t> m_taken;
    uint32_t m_own = 0;
    uint32_t m_selected = 0;
    bool m_topFive = false;
    UITextInfo m_power;
    engine::Button* m_preview = nullptr;
    engine::Button* m_settings = nullptr;
    engine::Node* m_costPanel = nullptr;
    engine::Text* m_gold = nullptr;
    engine::Text* m_settingsCaption = nullptr;
};
