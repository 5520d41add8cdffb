#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The longest sequence of the original, 31-bit UTF-8.
constexpr int kMaxUtf8Bytes = 6;

/// Writes the code point's one to six bytes and returns their number; 0 when its top bit is set.
int utf8_encode(uint32_t codePoint, char* out);

/// Reads one character of a terminated text and returns its length in bytes; 0 when it is malformed.
int utf8_decode(const char* text, uint32_t& codePoint);

/// The length of the character that starts with this byte; 0 when none can.
constexpr unsigned utf8CharSize(char leadByte)
{
    const auto lead = static_cast<unsigned char>(leadByte);
    if (lead < 0x80)
        return lead == 0 ? 0 : 1;
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF8)
        return 4;
    if (lead < 0xFC)
        return 5;
    return lead < 0xFE ? 6 : 0;
}

/// Cuts the text to at most `most` bytes, at the first byte of a character, so that a character is never left
/// halved.
void cutUtf8(std::string& text, size_t most);
