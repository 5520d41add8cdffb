#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/mail/CMailUI.h"

/// Shows one mail from outside the mailbox: CMailManager::getViewMail(), a mail shared in chat, a league
/// expedition record's or a battle opened by its id. It has no levels; back closes it.
class CMailOtherUI : public CMailUI, public IUniqueDialog<CMailOtherUI> {
public:
    /// Every show builds the page of the mail service's view mail, which it has just set.
    void initData() { showInfo(); }
    /// Reads the view mail again.
    void showInfo() override;
    void closeDlg() override;
    void closeAllUI() override;

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
};
