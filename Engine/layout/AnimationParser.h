#pragma once

#include "Engine/layout/Element.h"
#include "Engine/layout/TimelineData.h"

namespace engine::layout {

class Theme;

/// Reads an `<Animation>` whose tracks name nodes below `root`. Throws Error.
TimelineAnimation parseAnimation(Element animation, const Element& root, const Theme& theme);

} // namespace engine::layout
