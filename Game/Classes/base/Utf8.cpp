#include "base/Utf8.h"

#include <algorithm>

namespace {

constexpr int kBitsPerTrailByte = 6;
constexpr uint32_t kTrailMask = 0x3F;
constexpr uint32_t kTrailMark = 0x80;

int encodedSize(uint32_t codePoint)
{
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
    for (int i = size - 1; i > 0; --i) {
        out[i] = static_cast<char>(kTrailMark | (codePoint & kTrailMask));
        codePoint >>= kBitsPerTrailByte;
    }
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
        if ((trail & ~kTrailMask) != kTrailMark)
            return 0;
        value = value << kBitsPerTrailByte | (trail & kTrailMask);
    }
    codePoint = value;
    return size;
}

std::string validUtf8(std::string_view text)
{
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string valid;
    valid.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // How many bytes the lead byte announces, and the range its second byte must lie in.
        size_t size = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            size = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            size = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            size = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            size = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        size_t taken = size == 0 ? 0 : 1;
        while (taken < size && at + taken < text.size()) {
            const auto trail = static_cast<unsigned char>(text[at + taken]);
            if (trail < (taken == 1 ? low : 0x80) || trail > (taken == 1 ? high : 0xBF))
                break;
            ++taken;
        }
        if (size != 0 && taken == size) {
            valid.append(text.substr(at, size));
            at += size;
        } else {
            valid.append(kReplacement);
            at += std::max<size_t>(taken, 1);
        }
    }
    return valid;
}

void cutUtf8(std::string& text, size_t most)
{
    if (text.size() <= most)
        return;
    size_t end = most;
    // A byte of the form 10xxxxxx goes on a character begun before it.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
}
