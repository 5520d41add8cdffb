#include "app/logic/LoginProgress.h"

#include "app/logic/CGameLogic.h"
#include "app/screens/LoginUI.h"
#include "base/SSString.h"

namespace LoginProgress {

void showTip(const char* textId)
{
    if (LoginUI* const screen = LoginUI::_getDialog())
        screen->setTip(textId);
}

void showPercent(float percent)
{
    if (LoginUI* const screen = LoginUI::_getDialog())
        screen->onSetLoadPercent(percent);
}

void reach(const char* step)
{
    showPercent(static_cast<float>(SSString::toInteger(step)));
    CGameLogic::singleton()->saveCurStep(step);
}

void armTimeOut(float seconds)
{
    if (LoginUI* const screen = LoginUI::_getDialog())
        screen->loginTimeOut(seconds);
}

void stopTimeOut()
{
    if (LoginUI* const screen = LoginUI::_getDialog())
        screen->stopTimeOut();
}

} // namespace LoginProgress
