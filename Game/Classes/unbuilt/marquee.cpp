/*
 * pushNotice runs UNBUILT() and reads none of its arguments, so nothing is queued here.
 */
#include "UI/city/main/CMarqueeUI.h"
#include "base/Unbuilt.h"

void CMarqueeUI::pushNotice(const SSString&, int, const char*)
{
    UNBUILT();
}
