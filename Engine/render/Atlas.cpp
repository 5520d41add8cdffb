#include "Engine/render/Atlas.h"

#include "Engine/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kPageSide = 4096;
constexpr int kLongestSide = 1600;
constexpr int kLargestArea = 640 * 640;
constexpr int kShelfStep = 8;
/// What is on screen may itself need two pages; this keeps it from being rasterised again in every frame.
constexpr unsigned kFramesBetweenClears = 900;

constexpr float kCoarsestScale = 0.25f;
/// Sampling a finer picture keeps edges sharp when they fall between pixels.
constexpr float kOversampling = 1.15f;

} // namespace

Atlas& Atlas::instance()
{
    static auto* atlas = new Atlas;
    return *atlas;
}

bool Atlas::accepts(int width, int height)
{
    return std::max(width, height) <= std::min(kLongestSide, gpu::maxTextureSize() / 2) &&
           width * height <= kLargestArea;
}

Atlas::Shelf* Atlas::Page::shelfFor(int width, int height)
{
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        const bool snug = shelf.height >= height && shelf.height <= shelfHeight + shelfHeight / 3;
        if (snug && shelf.usedWidth + width <= side)
            return &shelf;
    }
    if (usedHeight + shelfHeight > side)
        return nullptr;
    shelves.push_back({usedHeight, shelfHeight, 0});
    usedHeight += shelfHeight;
    return &shelves.back();
}

Atlas::Page& Atlas::addPage()
{
    Page& page = *m_pages.emplace_back(std::make_unique<Page>());
    page.side = std::min(kPageSide, gpu::maxTextureSize());
    glBindTexture(GL_TEXTURE_2D, page.texture.create());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, page.side, page.side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return page;
}

TexturePlace Atlas::add(const Image& image)
{
    const Image padded = image.withExtrudedEdges();
    Page* page = m_pages.empty() ? nullptr : m_pages.back().get();
    Shelf* shelf = page ? page->shelfFor(padded.width(), padded.height()) : nullptr;
    if (!shelf) {
        page = &addPage();
        shelf = page->shelfFor(padded.width(), padded.height());
    }
    if (!shelf)
        return {};

    const int left = shelf->usedWidth;
    shelf->usedWidth += padded.width();
    glBindTexture(GL_TEXTURE_2D, page->texture.name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, shelf->top, padded.width(), padded.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.row(0));

    const auto fraction = [page](int pixels) { return static_cast<float>(pixels) / static_cast<float>(page->side); };
    return {page->texture.name(), fraction(left + 1), fraction(shelf->top + 1), fraction(image.width()),
            fraction(image.height())};
}

TexturePlace Atlas::white()
{
    if (m_white.texture == 0) {
        Image pixel(1, 1);
        pixel.setPixel(0, 0, {255, 255, 255, 255});
        m_white = add(pixel);
    }
    return m_white;
}

void Atlas::beginFrame()
{
    if (++m_framesSinceClear > kFramesBetweenClears && m_pages.size() > 1)
        clear();
}

void Atlas::clear()
{
    m_pages.clear();
    m_white = {};
    m_framesSinceClear = 0;
    ++m_epoch;
}

int DetailLevel::forPixelsPerPoint(float pixelsPerPoint)
{
    int level = 0;
    while (level < kCount - 1 && scaleOf(level) < pixelsPerPoint * kOversampling)
        ++level;
    return level;
}

float DetailLevel::scaleOf(int level)
{
    return kCoarsestScale * static_cast<float>(1 << level);
}

} // namespace engine
