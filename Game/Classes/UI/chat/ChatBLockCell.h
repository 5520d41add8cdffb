#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <cstdint>
#include <functional>
#include <string>

/// A row of the block list: the blocked player's portrait, league flag, name with league and power, and the button
/// that lifts the block. A tap on the portrait asks for the player's profile.
class ChatBLockCell : public IBaseUIComponent {
public:
    /// Told once a row's block has been lifted, with the player's id.
    using UnblockCallback = std::function<void(uint64_t playerId)>;

    /// A player who is not blocked (any longer) gives a row that keeps its layout and ignores taps. `onUnblocked`
    /// belongs to the list that holds the row; may be empty.
    static ChatBLockCell* create(uint64_t playerId, UnblockCallback onUnblocked = {});

    uint64_t getPlayerId() const { return m_playerId; }

    void onClick();
    void onClickImage();

protected:
    void initController() override;

private:
    uint64_t m_playerId = 0;
    std::string m_name;
    UnblockCallback m_onUnblocked;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::Button* m_pButtonSure = nullptr;
    engine::ImageView* m_pImageFlag = nullptr;
};
