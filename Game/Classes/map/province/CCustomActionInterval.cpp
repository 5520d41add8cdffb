/*
 * Passes the running action's target and progress to a stored function.
 */
#include "map/province/CCustomActionInterval.h"

#include "Engine/core/Object.h"

CCustomActionInterval* CCustomActionInterval::create(double duration, Function function)
{
    auto* action = engine::create<CCustomActionInterval>();
    return action->initWithFunction(duration, std::move(function)) ? action : nullptr;
}

bool CCustomActionInterval::initWithFunction(double duration, Function function)
{
    // Refusing an empty function here lets update call the stored one without a check of its own.
    if (!function)
        return false;
    setDuration(duration);
    m_function = std::move(function);
    return true;
}

void CCustomActionInterval::update(float progress)
{
    m_function(getTarget(), progress);
}
