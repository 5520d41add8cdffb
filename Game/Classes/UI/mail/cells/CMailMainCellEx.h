#pragma once

#include "UI/mail/cells/CMailMainCell.h"

/// A row of the group list: a group of mail with its unread count and its newest mail, or one of the two fixed
/// rows on top of the mailbox's list, the favourites and the personal conversations.
class CMailMainCellEx : public CMailMainCell {
public:
    static constexpr const char* kLayout = "ui/mail_cell_1.csb";
    static constexpr unsigned kFavoritesRow = 0;
    static constexpr unsigned kChatRow = 1;

    void initUI() override;
    IBaseMailCell* getUI() override;
    void updateUI(E_MAIL_LIST_TYPE list, unsigned row) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initController() override;
    IBaseUIComponent* createCloneInstance() const override;
    void clearLines() override;

    void onUpdateCellEx(unsigned row);

    engine::Text* m_pText1 = nullptr;
};
