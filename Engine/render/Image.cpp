/*
 * Decodes, edits and saves pictures held as RGBA bytes, using SDL for file formats and scaling.
 * `decode` and `rasterize` both pass SDL's surface to `adopt`, which converts it and multiplies
 * its colours by alpha. A picture that cannot be read comes out empty.
 */
#include "Engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface over the image's own pixels.
Surface viewOf(const Image& image)
{
    // The surface borrows the pixels, so the image must outlive it. SDL wants a mutable pointer
    // even for a source that it only reads.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.row(0)), image.width(), image.height(), 32,
                                               image.width() * Image::kPixelBytes, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

SDL_RWops* streamOf(std::string_view bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height * kPixelBytes)
{}

Image Image::decode(std::string_view bytes)
{
    // `SDL_TRUE` lets SDL close the stream.
    return bytes.empty() ? Image() : adopt(IMG_Load_RW(streamOf(bytes), SDL_TRUE));
}

Image Image::rasterize(std::string_view svg, int width, int height)
{
    if (svg.empty())
        return {};
    SDL_RWops* stream = streamOf(svg);
    Image image = adopt(IMG_LoadSizedSVG_RW(stream, width, height));
    // The SVG loader leaves the stream open, unlike the call in `decode`.
    SDL_RWclose(stream);
    // SDL keeps the drawing's proportions: 100 by 50 asked for at 64 by 64 comes as 64 by 32, and
    // is then stretched.
    const bool fits = image.empty() || (image.m_width == width && image.m_height == height);
    return fits ? image : image.resized(width, height);
}

// Takes ownership of the surface, which is freed on every path; null gives an empty image.
Image Image::adopt(SDL_Surface* surface)
{
    const Surface source(surface, SDL_FreeSurface);
    if (!source)
        return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return {};

    // SDL premultiplies ARGB words only; on a little-endian machine RGBA bytes keep their alpha in the same place.
    Image image(rgba->w, rgba->h);
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.row(0), rgba->w * kPixelBytes);
    return image;
}

Color Image::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {0, 0, 0, 0};
    const uint8_t* bytes = row(y) + x * kPixelBytes;
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void Image::setPixel(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const uint8_t bytes[kPixelBytes] = {color.r, color.g, color.b, color.a};
    std::memcpy(row(y) + x * kPixelBytes, bytes, kPixelBytes);
}

Image Image::resized(int width, int height) const
{
    Image result(width, height);
    if (!empty() && !result.empty())
        SDL_SoftStretchLinear(viewOf(*this).get(), nullptr, viewOf(result).get(), nullptr);
    return result;
}

Image Image::cropped(int left, int top, int width, int height) const
{
    Image result(width, height);
    // Only the overlap is copied. With left -2, width 5 and a picture 10 wide, columns 0 to 2 land
    // in the result's columns 2 to 4.
    const int firstColumn = std::max(left, 0);
    const int columns = std::min(left + width, m_width) - firstColumn;
    if (columns <= 0)
        return result;
    for (int y = std::max(top, 0); y < std::min(top + height, m_height); ++y) {
        std::memcpy(result.row(y - top) + (firstColumn - left) * kPixelBytes, row(y) + firstColumn * kPixelBytes,
                    static_cast<size_t>(columns) * kPixelBytes);
    }
    return result;
}

// Adds a border of one pixel that repeats the nearest edge, so smooth sampling just past the edge
// meets the same colour.
Image Image::withExtrudedEdges() const
{
    Image result(m_width + 2, m_height + 2);
    if (empty())
        return result;
    const size_t rowBytes = static_cast<size_t>(m_width) * kPixelBytes;
    for (int y = 0; y < result.m_height; ++y) {
        // For a height of 4, the result's rows 0 to 5 come from rows 0, 0, 1, 2, 3, 3.
        const uint8_t* source = row(std::clamp(y - 1, 0, m_height - 1));
        uint8_t* target = result.row(y);
        std::memcpy(target, source, kPixelBytes);
        std::memcpy(target + kPixelBytes, source, rowBytes);
        std::memcpy(target + kPixelBytes + rowBytes, source + rowBytes - kPixelBytes, kPixelBytes);
    }
    return result;
}

bool Image::savePng(const std::string& path) const
{
    return !empty() && IMG_SavePNG(viewOf(*this).get(), path.c_str()) == 0;
}

} // namespace engine
