#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/mail/CMailUI.h"
#include "data/mail/CMail.h"

/// Shows one mail from outside the mailbox, the one its show hands it: a mail shared in chat, a league expedition
/// record's or a battle opened by its id. It has no levels; back closes it.
class CMailOtherUI : public CMailUI, public IUniqueDialog<CMailOtherUI> {
public:
    struct ShowData {
        MailInfo mail;
    };

    /// Every show builds the page of the mail it hands over.
    void initData(const ShowData& data);
    /// Draws the page of the mail shown again.
    void showInfo() override;
    /// The mail on show; its favourite mark is changed here.
    CMail& getShownMail() { return m_mail; }
    void closeDlg() override;
    void closeAllUI() override;

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    CMail m_mail;
};
