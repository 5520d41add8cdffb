#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>

class CAccountMailCell;

enum E_ACCOUNT_MAIL : uint8_t {
    E_ACCOUNT_MAIL_BIND = 0,
    E_ACCOUNT_MAIL_SWITCH = 1,
};

/// Lists the device's mail accounts, to bind the game account to one or to switch to the account of one.
class CAccountMailUI : public IUniqueDialog<CAccountMailUI> {
public:
    struct ShowData {
        E_ACCOUNT_MAIL mode = E_ACCOUNT_MAIL_BIND;
    };

    const char* getUIFilePath() const override { return "ui/system_account_list.csb"; }
    UILevel getUILevel() const override { return UILevel::MessageBox; }

    void initData(const ShowData& data) { initUI(data.mode); }
    /// Null clears the choice; choosing the chosen row again changes nothing.
    void onSelect(CAccountMailCell* row);
    const CAccountMailCell* selectedRow() const { return m_selected; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    /// Shows the title of the mode; a mode that is neither shows none.
    void initUI(E_ACCOUNT_MAIL mode);
    void onBtnBindMail();

    engine::Text* m_pTextbinding_title = nullptr;
    engine::Text* m_pTextchange_title = nullptr;
    engine::ListView* m_pListView_3 = nullptr;
    /// A row of the list, which lives as long as the dialog.
    CAccountMailCell* m_selected = nullptr;
    E_ACCOUNT_MAIL m_mode = E_ACCOUNT_MAIL_BIND;
};
