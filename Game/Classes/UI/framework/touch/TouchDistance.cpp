/*
 * Turns design points into inches through the mean of the horizontal and vertical pixel scales: 21
 * points at scale 2 and 320 dpi give 0.13125.
 */
#include "UI/framework/touch/TouchDistance.h"

#include "Engine/platform/Device.h"
#include "Engine/scene/Director.h"

float pointsToInches(float points)
{
    const engine::Size pixels = engine::Director::instance().getFrameSize();
    const engine::Size design = engine::winSize();
    const float pixelsPerPoint = (pixels.width / design.width + pixels.height / design.height) / 2;
    return points * pixelsPerPoint / static_cast<float>(engine::Device::getDpi());
}
