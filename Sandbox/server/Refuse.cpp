#include "Sandbox/server/Refuse.h"

#include "Engine/core/Log.h"
#include "Sandbox/server/Player.h"
#include "base/Utf8.h"

namespace sandbox {
namespace {

/// Controls, the characters that change the direction or join of the text around them, the invisible ones, spaces
/// other than the plain one, and the code points that are no characters.
bool isHidden(uint32_t c)
{
    constexpr std::pair<uint32_t, uint32_t> kRanges[] = {
        {0x0000, 0x001F}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},
        {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180E},   {0x2000, 0x200F},
        {0x2028, 0x202F}, {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFDD0, 0xFDEF},
        {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0xE0000, 0xE0FFF},
    };
    for (const auto& [first, last] : kRanges) {
        if (c >= first && c <= last)
            return true;
    }
    return (c & 0xFFFE) == 0xFFFE;
}

/// The control characters: those below the space, the delete and those after it up to the no-break space.
bool isControl(uint32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

uint32_t lowerCase(uint32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F) || (c >= 0xFF21 && c <= 0xFF3A))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    // Latin Extended-A pairs each capital with the small letter after it, but for a few that stand alone.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x178 && c != 0x17F) {
        const bool capitalsOdd = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        if (c % 2 == (capitalsOdd ? 1 : 0))
            return c + 1;
    }
    if (c == 0x178)
        return 0xFF;
    return c;
}

} // namespace

std::optional<size_t> presentableLength(std::string_view text, Presented kind)
{
    const bool isName = kind == Presented::Name;
    if (validUtf8(text) != text)
        return std::nullopt;
    if (isName &&
        (text.empty() || text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string_view::npos))
        return std::nullopt;
    const std::string terminated(text);
    size_t characters = 0;
    for (size_t at = 0; at < terminated.size(); ++characters) {
        uint32_t c = 0;
        const int size = utf8_decode(terminated.c_str() + at, c);
        if (size == 0 || (isName ? isHidden(c) : isControl(c)))
            return std::nullopt;
        at += static_cast<size_t>(size);
    }
    return characters;
}

std::string foldedName(std::string_view name)
{
    const std::string text(name);
    std::string folded;
    for (size_t at = 0; at < text.size();) {
        uint32_t c = 0;
        const int size = utf8_decode(text.c_str() + at, c);
        if (size == 0) {
            folded += text[at++];
            continue;
        }
        char bytes[kMaxUtf8Bytes];
        folded.append(bytes, static_cast<size_t>(utf8_encode(lowerCase(c), bytes)));
        at += static_cast<size_t>(size);
    }
    return folded;
}

void refuse(const Player& player, std::string_view why)
{
    engine::log("sandbox server: refused a request of player %lld: %.*s", static_cast<long long>(player.accountId()),
                static_cast<int>(why.size()), why.data());
}

} // namespace sandbox
