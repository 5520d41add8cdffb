#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>

/// The players whose chat the player has blocked, one row each; a row's button lifts the block. The rows are made
/// once, when the dialog opens: only its own unblocking removes one while it is open.
class ChatBLockUI : public IUniqueDialog<ChatBLockUI> {
public:
    const char* getUIFilePath() const override { return "ui/chat_talkinfo_shields.csb"; }

    /// Appends a row for every blocked player, in the order of their ids.
    void initListview();
    /// Removes the first row of the player.
    void removeByPlayerId(uint64_t playerId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    engine::ListView* m_pListViewAll = nullptr;
};
