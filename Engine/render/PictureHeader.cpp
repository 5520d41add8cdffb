/*
 * Chooses a reader by the file's first bytes, and anything that is neither PNG nor JPEG is tried
 * as SVG. The readers report failure through an unusable size, which the range check at the end
 * turns into nothing.
 */
#include "Engine/render/PictureHeader.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

constexpr float kLongestSide = 16384;

uint32_t bigEndian(std::string_view bytes, size_t offset, size_t width)
{
    uint32_t value = 0;
    // Bytes past the end count as 0, so a cut-off file needs no checks in the callers.
    for (size_t i = offset; i < offset + width; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    return value;
}

Size pngSize(std::string_view bytes)
{
    // The 8-byte signature and the first chunk's 4-byte length and 4-byte type come before the
    // width.
    constexpr size_t kWidthOffset = 16;
    return {static_cast<float>(bigEndian(bytes, kWidthOffset, 4)),
            static_cast<float>(bigEndian(bytes, kWidthOffset + 4, 4))};
}

Size jpegSize(std::string_view bytes)
{
    constexpr uint32_t kBaselineFrame = 0xFFC0;
    constexpr uint32_t kProgressiveFrame = 0xFFC2;
    // Starts after the 2-byte start marker. A segment's length counts itself but not its marker,
    // so a segment at 2 with length 16 leads to 20. Each step is at least 2, so the loop ends.
    for (size_t segment = 2; segment < bytes.size(); segment += 2 + bigEndian(bytes, segment + 2, 2)) {
        const uint32_t marker = bigEndian(bytes, segment, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // Length and sample precision follow the marker, then height comes before width.
            return {static_cast<float>(bigEndian(bytes, segment + 7, 2)),
                    static_cast<float>(bigEndian(bytes, segment + 5, 2))};
        }
    }
    return {};
}

/// The text of a tag from the start of an attribute's value; empty when the tag lacks the attribute.
std::string fromAttribute(std::string_view tag, const std::string& name)
{
    for (size_t at = tag.find(name + '='); at != std::string_view::npos; at = tag.find(name + '=', at + 1)) {
        // Skips the equals sign and the opening quote.
        const size_t value = at + name.size() + 2;
        // The blank before the name keeps "stroke-width" from passing for "width".
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && value < tag.size())
            return std::string(tag.substr(value));
    }
    return {};
}

Size svgSize(std::string_view bytes)
{
    const size_t begin = bytes.find("<svg");
    if (begin == std::string_view::npos)
        return {};
    const std::string_view tag = bytes.substr(begin, bytes.find('>', begin) - begin);

    // strtof stops at a unit, so "100px" gives 100, and a missing attribute gives 0.
    Size size{std::strtof(fromAttribute(tag, "width").c_str(), nullptr),
              std::strtof(fromAttribute(tag, "height").c_str(), nullptr)};
    // Skips the first two numbers: "0 0 24 48" gives 24 by 48.
    if (size.width <= 0 || size.height <= 0)
        std::sscanf(fromAttribute(tag, "viewBox").c_str(), "%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &size.width, &size.height);
    return size;
}

} // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes)
{
    PictureHeader header;
    if (bytes.starts_with("\x89PNG"))
        header.size = pngSize(bytes);
    else if (bytes.starts_with("\xFF\xD8"))
        header.size = jpegSize(bytes);
    else
        header = {svgSize(bytes), true};

    // NaN fails the first comparison, so it is refused too.
    const auto sane = [](float side) { return side > 0 && side <= kLongestSide; };
    return sane(header.size.width) && sane(header.size.height) ? std::optional(header) : std::nullopt;
}

} // namespace engine
