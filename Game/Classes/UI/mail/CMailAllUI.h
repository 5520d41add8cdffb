#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The mailbox. Every show shows its content (`initData` calls `showInfo`), so openers pass nothing.
class CMailAllUI : public UnbuiltDialog<CMailAllUI> {
public:
    void closeDlg();
    /// Shows the content of the open mailbox.
    void showInfo();
    /// Refreshes the unread counts of the chat-mail row.
    void onChatCountUpdate();
};
