#pragma once

#include <string>
#include <string_view>

/// The bytes that pairs of hexadecimal digits spell, for frames written by hand: bytesOf("0600 2100 ff01").
/// Anything that is not a digit is skipped.
std::string bytesOf(std::string_view hex);

/// Lower-case digits without spaces.
std::string hexOf(std::string_view bytes);

/// A frame with this id and body; the length is worked out.
std::string frameOf(unsigned id, std::string_view bodyHex = {});
