#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/mail/CMailUI.h"
#include "data/mail/IMailEventListener.h"

/// The mailbox: the player's mail by group, with the selection, mark-read and delete operations. Every show starts
/// on the group list, so openers pass nothing. It follows the mail manager, and finds its rows for the tutorial.
class CMailAllUI : public IUniqueDialog<CMailAllUI>, public CMailUI, public IMailEventListener {
public:
    CMailAllUI();
    ~CMailAllUI() override;

    void initData() { showInfo(); }

    void showInfo() override;
    void closeDlg() override;
    void closeAllUI() override;
    void onMailEvent(E_MAIL_EVENT_TYPE event) override;

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }
    bool isAutoClosable() const override { return hasBackKey(); }
    /// "cell/<kind>" is the group row of a mail kind ("cell/BattleReport"), "idx/<n>" the row n of the open list.
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;
    /// The mail type that a key of the tutorial names, or 0.
    static int mailTypeOfKey(const std::string& key);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
};
