#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/layout/Element.h"
#include "Engine/layout/Placement.h"

namespace engine::layout {

/// Takes the attributes of size, place and arrangement from the element, and fills in what they leave unsaid.
/// `parent` is null for a root. Throws Error.
Placement takePlacement(Element& element, const Placement* parent);

/// Whether the tag is one of the labels.
bool isTextTag(std::string_view tag);

} // namespace engine::layout
