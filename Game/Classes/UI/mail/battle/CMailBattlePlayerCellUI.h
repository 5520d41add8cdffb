#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/mail/battle/MailBattleRecords.h"

#include <array>

/// Both sides of a battle report: who, where, with what power, and what became of their troops. A tap on a
/// position shows it on the world map.
class CMailBattlePlayerCellUI : public IBaseUIComponent {
public:
    static CMailBattlePlayerCellUI* create(const PlayerData& left, const PlayerData& right);

    void refreshUI(const PlayerData& left, const PlayerData& right);
    void onClickLeftPosion();
    void onClickRightPosion();

    struct SideTexts;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Side {
        engine::ImageView* portrait = nullptr;
        engine::Text* name = nullptr;
        engine::Text* coordinate = nullptr;
        engine::Text* power = nullptr;
        std::array<engine::Text*, 6> counts{};
        float x = 0;
        float y = 0;
        uint32_t server = 0;
    };

    void fillSide(Side& side, const PlayerData& data, const SideTexts& texts, bool left);

    std::array<Side, 2> m_sides;
};
