/*
 * Hands over to the caller, then holds, fades and closes the logo through actions.
 */
#include "app/screens/LogoUI.h"

#include "Engine/actions/Actions.h"
#include "UI/framework/WidgetUtils.h"

using namespace engine;

namespace {

constexpr double kStaySeconds = 0.5;
constexpr double kFadeSeconds = 1.0;

} // namespace

void LogoUI::initUI(std::function<void()> onEnd)
{
    // The fade runs on the root alone, so opacity must cascade for the children to fade with it.
    CUIWalkForNodes(this, [](Node* node) { node->setCascadeOpacityEnabled(true); });
    runAction(act::call([this, onEnd = std::move(onEnd)] {
        callCopyOf(onEnd);
        runAction(act::sequence(act::delay(kStaySeconds), act::fadeOut(kFadeSeconds), act::call([this] { close(); })));
    }));
}
