#include "UI/framework/messagebox/MessageBoxParams.h"

#include "config/text/TextConfigManager.h"

namespace {

const TextInfo* defaultButtonText()
{
    return &TextConfigManager::singleton()->getConfig("ui_msg_quit_btn");
}

} // namespace

void ConfirmParam::reset()
{
    *this = {};
    buttonText = defaultButtonText();
}

void TwoButtonParam::reset()
{
    *this = {};
    yesText = defaultButtonText();
    noText = yesText;
}
