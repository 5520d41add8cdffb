#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/mail/CMailUI.h"

/// The mails the player keeps. Unticking a favourite takes it off the list at once; closing the window redraws the
/// mailbox below, whose favourites row counts them.
class CMailFavoriteUI : public CMailUI, public IUniqueDialog<CMailFavoriteUI> {
public:
    ~CMailFavoriteUI() override;

    void initData() { showInfo(); }

    void showInfo() override;
    void closeDlg() override;
    void closeAllUI() override;

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }
    bool isAutoClosable() const override { return hasBackKey(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
};
