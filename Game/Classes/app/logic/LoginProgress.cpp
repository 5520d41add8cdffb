/*
 * Turns each call into a LoginNotice and passes it straight to the listeners on one shared list.
 * Nothing is stored here, so a listener bound later has missed the earlier notices. Only reach
 * does more: it also hands the step to CGameLogic.
 */
#include "app/logic/LoginProgress.h"

#include "app/logic/CGameLogic.h"
#include "base/CallbackList.h"
#include "base/SSString.h"

namespace LoginProgress {

namespace {

// Built on first use, so it is ready however early a caller comes.
CallbackList<const LoginNotice&>& listeners()
{
    static CallbackList<const LoginNotice&> list;
    return list;
}

void tell(const LoginNotice& notice)
{
    listeners().notify(notice);
}

} // namespace

void listen(const CallbackOwner* owner, std::function<void(const LoginNotice&)> listener)
{
    listeners().bind(owner, std::move(listener));
}

void showTip(const char* textId)
{
    tell({.kind = LoginNotice::Kind::Tip, .text = textId});
}

void rotateTips()
{
    tell({.kind = LoginNotice::Kind::RotateTips});
}

void showPercent(float percent)
{
    tell({.kind = LoginNotice::Kind::JumpTo, .value = percent});
}

void glideTo(float percent)
{
    tell({.kind = LoginNotice::Kind::GlideTo, .value = percent});
}

void showServerVersion(const char* text)
{
    tell({.kind = LoginNotice::Kind::ServerVersion, .text = text});
}

void reach(const char* step)
{
    // The step's text doubles as the percent: kServerListRequested, "18", moves the bar to 18.
    showPercent(static_cast<float>(SSString::toInteger(step)));
    CGameLogic::singleton()->saveCurStep(step);
}

void armTimeOut(float seconds)
{
    tell({.kind = LoginNotice::Kind::ArmTimeOut, .value = seconds});
}

void stopTimeOut()
{
    tell({.kind = LoginNotice::Kind::StopTimeOut});
}

} // namespace LoginProgress
