#pragma once

#include "Engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

struct PictureHeader {
    Size size;
    /// The picture is an SVG.
    bool scalable = false;
};

/// Finds the size of a PNG, JPEG or SVG file without decoding it; nothing for other bytes or an absurd size.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

} // namespace engine
