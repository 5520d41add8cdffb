#pragma once

#include "Engine/core/Color.h"

#include <string_view>

/// Reads "RRGGBBAA" after an optional "0x". A component that the text does not supply is 255.
engine::Color parseHexColor(std::string_view text);

/// The same, but always opaque.
engine::Color parseHexRgb(std::string_view text);
