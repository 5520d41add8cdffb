#include "UI/role/account/CAccountMailUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/role/account/CAccountMailCell.h"
#include "app/account/AuthManager.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"

void CAccountMailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextbinding_title, "m_pTextbinding_title");
    find(m_pTextchange_title, "m_pTextchange_title");
    find(m_pListView_3, "ListView_3");
    onClick("m_pBtncheck", [this] { onBtnBindMail(); });
}

void CAccountMailUI::initControls()
{
    // The host hands the addresses over within this call.
    const std::vector<std::string> mails = AuthManager::singleton()->getGoogleAcountLst();
    if (mails.empty()) {
        CSystemTip::showTid("msg_setting_account_no");
        return;
    }
    // Rows live in the list; without it none could be chosen, so none is made.
    if (!m_pListView_3)
        return;
    for (const std::string& mail : mails) {
        CAccountMailCell* row = CAccountMailCell::create();
        row->initUI(this, mail);
        m_pListView_3->pushBackItem(row);
        if (!m_selected)
            onSelect(row);
    }
}

void CAccountMailUI::initUI(E_ACCOUNT_MAIL mode)
{
    m_mode = mode;
    safeVisible(m_pTextbinding_title, mode == E_ACCOUNT_MAIL_BIND);
    safeVisible(m_pTextchange_title, mode == E_ACCOUNT_MAIL_SWITCH);
}

void CAccountMailUI::onSelect(CAccountMailCell* row)
{
    if (row == m_selected)
        return;
    if (m_selected)
        m_selected->setSelect(false);
    m_selected = row;
    if (m_selected)
        m_selected->setSelect(true);
}

void CAccountMailUI::onBtnBindMail()
{
    if (m_selected) {
        CKeepLive::singleton()->resetNet();
        const std::string mail = m_selected->getMail();
        if (m_mode == E_ACCOUNT_MAIL_SWITCH)
            CGameLogic::singleton()->loginByMailInfo(mail.c_str());
        else if (m_mode == E_ACCOUNT_MAIL_BIND)
            AuthManager::singleton()->bindGooglePlay(mail.c_str());
    }
    close();
}
