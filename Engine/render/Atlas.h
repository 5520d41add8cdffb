#pragma once

#include "Engine/render/Gpu.h"

#include <memory>
#include <vector>

namespace engine {

class Image;

/// Where a picture's pixels lie on the GPU: a GL texture and the part of it that they fill.
struct TexturePlace {
    unsigned texture = 0;
    float left = 0;
    float top = 0;
    float width = 1;
    float height = 1;
};

/// The shared pages that hold small pictures and glyphs, so that unrelated nodes draw in one call.
/// Nothing is removed singly: when the pages overflow they are all dropped, and what is still shown comes back.
class Atlas {
public:
    static Atlas& instance();

    static bool accepts(int width, int height);

    TexturePlace add(const Image& image);
    /// A white patch for untextured quads.
    TexturePlace white();

    /// Changes whenever the pages are dropped; a place is valid only under the epoch it was given in.
    unsigned epoch() const { return m_epoch; }
    size_t pageCount() const { return m_pages.size(); }

    void beginFrame();
    void clear();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };
    struct Page {
        GpuHandle texture{GpuHandle::Kind::Texture};
        int side = 0;
        int usedHeight = 0;
        std::vector<Shelf> shelves;

        Shelf* shelfFor(int width, int height);
    };

    Page& addPage();

    std::vector<std::unique_ptr<Page>> m_pages;
    TexturePlace m_white;
    unsigned m_epoch = 1;
    unsigned m_framesSinceClear = 0;
};

/// Outlines (SVG pictures, glyphs) are rasterised at a power of two of their size, a little finer than they are shown.
struct DetailLevel {
    static constexpr int kCount = 6;

    static int forPixelsPerPoint(float pixelsPerPoint);
    static float scaleOf(int level);
};

} // namespace engine
