/*
 * Both draw effects log through UNBUILT() and ignore the draw result.
 */
#include "UI/hero/DrawOneEffect.h"
#include "UI/hero/DrawTenEffect.h"
#include "base/Unbuilt.h"

void DrawOneEffect::setInfo(const CMSG_HERO_DRAW_RETURN&)
{
    UNBUILT();
}

void DrawTenEffect::setInfo(const CMSG_HERO_DRAW_RETURN&)
{
    UNBUILT();
}
