/*
 * Converts between code points and UTF-8 of up to six bytes, and cuts a text at a character
 * boundary.
 */
#include "base/Utf8.h"

#include <algorithm>

namespace {

constexpr int kBitsPerTrailByte = 6;
constexpr uint32_t kTrailMask = 0x3F;
constexpr uint32_t kTrailMark = 0x80;

int encodedSize(uint32_t codePoint)
{
    // Each limit is the first code point too large for that many bytes: 0x20AC is below 0x10000
    // and takes three.
    constexpr uint32_t kLimits[kMaxUtf8Bytes] = {0x80, 0x800, 0x10000, 0x200000, 0x4000000, 0x80000000};
    for (int i = 0; i < kMaxUtf8Bytes; ++i) {
        if (codePoint < kLimits[i])
            return i + 1;
    }
    return 0;
}

} // namespace

int utf8_encode(uint32_t codePoint, char* out)
{
    const int size = encodedSize(codePoint);
    if (size == 0)
        return 0;
    // Filled from the back, as the lowest six bits belong in the last byte.
    for (int i = size - 1; i > 0; --i) {
        out[i] = static_cast<char>(kTrailMark | (codePoint & kTrailMask));
        codePoint >>= kBitsPerTrailByte;
    }
    // For three bytes the low byte of the shifted mark is 0xE0; 0x20AC has 2 left over, giving E2
    // 82 AC.
    const uint32_t leadMark = size == 1 ? 0 : 0xFF00U >> size;
    out[0] = static_cast<char>(leadMark | codePoint);
    return size;
}

int utf8_decode(const char* text, uint32_t& codePoint)
{
    const auto size = static_cast<int>(utf8CharSize(text[0]));
    if (size == 0)
        return 0;
    uint32_t value = static_cast<unsigned char>(text[0]) & (size == 1 ? 0x7FU : 0x7FU >> size);
    for (int i = 1; i < size; ++i) {
        const uint32_t trail = static_cast<unsigned char>(text[i]);
        // The terminator fails this test too, so a character cut short is not read past the end.
        if ((trail & ~kTrailMask) != kTrailMark)
            return 0;
        value = value << kBitsPerTrailByte | (trail & kTrailMask);
    }
    codePoint = value;
    return size;
}

void cutUtf8(std::string& text, size_t most)
{
    if (text.size() <= most)
        return;
    size_t end = most;
    // A byte of the form 10xxxxxx goes on a character begun before it.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    // A copy, so that the text holds no more than it keeps.
    text = text.substr(0, end);
}
