/*
 * Joins and leaves CGameLogic's per-frame work by passing it the runner's own pointer.
 */
#include "app/logic/ILogicRunner.h"

#include "app/logic/CGameLogic.h"

void ILogicRunner::enter()
{
    CGameLogic::singleton()->addRunner(this);
}

void ILogicRunner::exit()
{
    CGameLogic::singleton()->removeRunner(this);
}
