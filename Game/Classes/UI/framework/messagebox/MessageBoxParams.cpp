/*
 * Supplies the defaults of the box requests and carries out BoxGold's two decisions, whether the
 * price is held and what to offer when it is not.
 */
#include "UI/framework/messagebox/MessageBoxParams.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/MessageBoxParts.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/text/TextConfigManager.h"

const TextInfo* defaultButtonText()
{
    return TextConfigManager::singleton()->tryGetConfig("ui_msg_quit_btn");
}

// Assigning a fresh record looks the default button text up again.
void ConfirmParam::reset()
{
    *this = {};
}

void TwoButtonParam::reset()
{
    *this = {};
}

std::optional<bool> BoxGold::affordable() const
{
    return messagebox::canAfford(m_price, m_paidIn);
}

void BoxGold::offerGold() const
{
    if (m_shortTip)
        CSystemTip::showTid(m_shortTip);
    else
        CMessageBoxMgr::singleton()->buyGold();
    if (m_whenShort)
        m_whenShort();
}
