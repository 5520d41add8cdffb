#include "UI/framework/messagebox/MessageBoxParams.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/text/TextConfigManager.h"

const TextInfo* defaultButtonText()
{
    return TextConfigManager::singleton()->tryGetConfig("ui_msg_quit_btn");
}

void ConfirmParam::reset()
{
    *this = {};
}

void TwoButtonParam::reset()
{
    *this = {};
}

void BoxGold::offerGold() const
{
    CMessageBoxMgr::singleton()->buyGold();
    if (m_whenShort)
        m_whenShort();
}
