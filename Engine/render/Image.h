#pragma once

#include "Engine/core/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

/// Pixels in memory: RGBA with premultiplied alpha, top row first.
class Image {
public:
    Image() = default;
    /// A transparent image.
    Image(int width, int height);

    /// Decodes a PNG or JPEG file; empty when the bytes are neither.
    static Image decode(std::string_view bytes);
    /// Draws an SVG document so that it fills the size; empty when it cannot be parsed.
    static Image rasterize(std::string_view svg, int width, int height);
    /// Copies a surface and frees it; empty for null.
    static Image adopt(SDL_Surface* surface);

    bool empty() const { return m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    uint8_t* row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width * kPixelBytes; }
    const uint8_t* row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width * kPixelBytes; }

    /// The pixel at a column and a row counted from the top; transparent outside the image.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    Image resized(int width, int height) const;
    /// The part may reach beyond the image, where it is transparent.
    Image cropped(int left, int top, int width, int height) const;
    /// A copy whose edge pixels are repeated once all round, so that filtering never reads an atlas neighbour.
    Image withExtrudedEdges() const;

    bool savePng(const std::string& path) const;

    static constexpr int kPixelBytes = 4;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

} // namespace engine
