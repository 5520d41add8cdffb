/*
 * Turns hex text into colour components, two digits at a time, each starting at 255.
 */
#include "config/HexColor.h"

#include <charconv>
#include <cstdint>

engine::Color parseHexColor(std::string_view text)
{
    if (text.size() >= 2 && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    }
    uint8_t bytes[] = {255, 255, 255, 255};
    for (uint8_t& byte : bytes) {
        if (text.size() < 2) {
            break;
        }
        // Without a leading hex digit from_chars leaves the byte unchanged, so it stays 255.
        std::from_chars(text.data(), text.data() + 2, byte, 16);
        text.remove_prefix(2);
    }
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

engine::Color parseHexRgb(std::string_view text)
{
    return parseHexColor(text).withAlpha(255);
}
