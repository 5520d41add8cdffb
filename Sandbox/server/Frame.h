#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sandbox {

/// One message as it is on the wire: length, id and body.
using Frame = std::string;

constexpr size_t kFrameHeaderSize = 4;

/// Both need the whole header.
uint16_t frameLength(std::string_view frame);
uint16_t frameId(std::string_view frame);

Frame makeFrame(uint16_t id, std::string_view body);

} // namespace sandbox
