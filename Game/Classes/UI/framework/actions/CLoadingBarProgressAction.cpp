/*
 * Moves a loading bar evenly by writing a start plus a span times the progress. The arc variant
 * only mirrors its two ends and inherits the rest.
 */
#include "UI/framework/actions/CLoadingBarProgressAction.h"

#include "Engine/widgets/LoadingBar.h"

CLoadingBarProgressAction::CLoadingBarProgressAction(float fromPercent, float toPercent, double seconds)
    : Action(seconds), m_from(fromPercent), m_span(toPercent - fromPercent)
{}

CLoadingBarProgressAction* CLoadingBarProgressAction::create(float fromPercent, float toPercent, double seconds)
{
    return engine::create<CLoadingBarProgressAction>(fromPercent, toPercent, seconds);
}

void CLoadingBarProgressAction::update(float progress)
{
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(getTarget()))
        bar->setPercent(m_from + m_span * progress);
}

// 20 to 70 is stored as 80 to 30, so the bar shrinks. The inherited clone copies these mirrored
// ends and must not mirror them again.
CArcLoadingBarProgressAction::CArcLoadingBarProgressAction(float fromPercent, float toPercent, double seconds)
    : CLoadingBarProgressAction(100 - fromPercent, 100 - toPercent, seconds)
{}

CArcLoadingBarProgressAction* CArcLoadingBarProgressAction::create(float fromPercent, float toPercent, double seconds)
{
    return engine::create<CArcLoadingBarProgressAction>(fromPercent, toPercent, seconds);
}
