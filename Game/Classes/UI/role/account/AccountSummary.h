#pragma once

#include "UI/framework/WidgetTypes.h"

#include <functional>

class BindByName;
class Finder;

/// What the account dialogs show of the player: lord and realm, account id, the account it is bound to, the kind of
/// login, castle level and portrait, and the device button that goes back to the guest account.
class AccountSummary {
public:
    /// Which of the optional parts a dialog's layout has.
    struct Parts {
        bool boundAccount = true;
        bool deviceButton = true;
    };

    explicit AccountSummary(Parts parts) : m_parts(parts) {}

    void bind(const Finder& find);
    /// `root` is laid out again once the values are in.
    void fill(engine::Node* root) const;

private:
    Parts m_parts;
    engine::Text* m_pTextSystem_account_name = nullptr;
    engine::Text* m_pTextSystem_account_city = nullptr;
    engine::Text* m_pTextSystem_id_list = nullptr;
    engine::Text* m_pTextSystem_mail_list = nullptr;
    engine::Text* m_pTextSystem_login_list = nullptr;
    engine::ImageView* m_pimgHero = nullptr;
    engine::Widget* m_pBtnSystem_account_3 = nullptr;
    engine::ImageView* m_pImage_26 = nullptr;
    engine::Text* m_pTextSystem_account_3 = nullptr;
};

/// What the four buttons of an account dialog do: bind the account, switch to another, go back to the device's own,
/// and bind Facebook. An edition without Facebook gives no tap for it, and its button, where the layout has one, does
/// nothing.
struct AccountTaps {
    std::function<void()> bind;
    std::function<void()> switchAccount;
    std::function<void()> device;
    std::function<void()> facebook;
};

/// Binds what every account dialog binds: the summary, the controls that each account layout has, and the taps.
void bindAccountDialog(const Finder& find, const BindByName& onClick, AccountSummary& summary, AccountTaps taps);
