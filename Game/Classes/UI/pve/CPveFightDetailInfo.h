#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <array>

namespace engine {
class Text;
}

/// The figures of the last campaign fight, the player's side against the enemy's, over the result card.
class CPveFightDetailInfo : public IUniqueDialog<CPveFightDetailInfo> {
public:
    const char* getUIFilePath() const override { return "ui/card_reward_message.csb"; }
    UILevel getUILevel() const override { return UILevel::Detail; }

private:
    /// The rows of one side: its troops, its kills, its losses in percent and its survivors.
    struct Side {
        engine::Text* troopsLabel = nullptr;
        engine::Text* killsLabel = nullptr;
        engine::Text* survivorsLabel = nullptr;
        engine::Text* troops = nullptr;
        engine::Text* kills = nullptr;
        engine::Text* survivors = nullptr;
        engine::Text* lossLabel = nullptr;
        engine::Text* loss = nullptr;
    };

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

    engine::Text* m_title = nullptr;
    engine::Text* m_playerName = nullptr;
    engine::Text* m_enemyName = nullptr;
    std::array<Side, 2> m_sides;
};
