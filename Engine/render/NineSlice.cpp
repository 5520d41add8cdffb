/*
 * Draws a picture cut into three rows and three columns, so that its borders keep their
 * proportions while the middle stretches to the content size. Setters record their value and mark
 * the quads dirty; draw() rebuilds them once before using them, however many setters ran.
 * rebuildQuads() fits the insets to the picture and then to the content, cuts both axes into
 * bands, and pairs each row with each column.
 */
#include "Engine/render/NineSlice.h"

#include "Engine/render/SpriteFrameCache.h"
#include "Engine/render/Stretch.h"

#include <algorithm>

namespace engine {

namespace {

/// A stretch of the picture along one axis, and where it is shown.
struct Band {
    float sourceStart = 0;
    float sourceLength = 0;
    float targetStart = 0;
    float targetLength = 0;

    /// The part whose source lies between two bounds; a sheet may have trimmed the rest away.
    Band within(float low, float high) const
    {
        // The scale below would divide by zero. A middle band left without source keeps its target
        // length and is still drawn.
        if (sourceLength <= 0)
            return *this;
        // For a source from 0 to 10 shown from 0 to 20, a lower bound of 4 leaves a source of
        // length 6, shown from 8 with length 12.
        const float start = std::clamp(sourceStart, low, high);
        const float length = std::clamp(sourceStart + sourceLength, low, high) - start;
        const float scale = targetLength / sourceLength;
        return {start, length, targetStart + (start - sourceStart) * scale, length * scale};
    }

    /// The same band seen in a mirror; its length is then negative.
    Band mirrored(float extent) const { return {sourceStart, sourceLength, extent - targetStart, -targetLength}; }
};

// A picture 30 long with borders of 10, shown 100 long at border scale 1, gives targets of 10, 80
// and 10.
std::array<Band, 3> cut(float picture, float before, float after, float extent, float borderScale)
{
    const float shownBefore = before * borderScale;
    const float shownAfter = after * borderScale;
    return {{
        {0, before, 0, shownBefore},
        {before, picture - before - after, shownBefore, extent - shownBefore - shownAfter},
        {picture - after, after, extent - shownAfter, shownAfter},
    }};
}

// Borders of 40 in an extent of 20 give 0.5; borders that fit give 1 and are not enlarged.
float fitOf(float borders, float extent)
{
    return borders > extent ? extent / borders : 1;
}

} // namespace

NineSlice::NineSlice()
{
    setAnchorPoint(kAnchorCenter);
}

bool NineSlice::setPicture(const std::string& picture)
{
    SpriteFrame* frame = SpriteFrameCache::instance().find(picture);
    if (!frame)
        return false;
    // Setting the frame forgets the name, so a name of our own is copied first; any other goes into the room that the
    // last one had.
    if (&picture == &m_picture) {
        const std::string name = picture;
        setSpriteFrame(frame);
        m_picture = name;
    } else {
        setSpriteFrame(frame);
        m_picture.assign(picture);
    }
    return true;
}

void NineSlice::setSpriteFrame(SpriteFrame* frame)
{
    m_frame = frame;
    m_picture.clear();
    m_dirty = true;
    // Only a slice without a size takes the picture's; one that has a size keeps it when the
    // picture changes.
    if (frame && getContentSize() == Size())
        setContentSize(frame->size());
}

Texture* NineSlice::getTexture() const
{
    return m_frame ? m_frame->texture() : nullptr;
}

Size NineSlice::getPictureSize() const
{
    return m_frame ? m_frame->size() : Size();
}

void NineSlice::setCapInsets(const CapInsets& insets)
{
    m_insets = insets;
    m_dirty = true;
}

CapInsets NineSlice::getCapInsets() const
{
    // Worked out on each call, so the default follows the picture: 30 by 60 gives 10 at the sides
    // and 20 at top and bottom.
    const Size third = getPictureSize() / 3;
    return m_insets.value_or(CapInsets{third.width, third.height, third.width, third.height});
}

void NineSlice::setFlippedX(bool flipped)
{
    m_flippedX = flipped;
    m_dirty = true;
}

void NineSlice::setFlippedY(bool flipped)
{
    m_flippedY = flipped;
    m_dirty = true;
}

void NineSlice::setContentSize(Size size)
{
    Drawable::setContentSize(size);
    m_dirty = true;
}

void NineSlice::draw(Renderer& renderer, const Mat4& transform)
{
    if (!m_frame || !renderer.isDrawing())
        return;
    // Reached only when something can be drawn, so the mark survives calls that return above.
    if (std::exchange(m_dirty, false))
        rebuildQuads();
    Material paint = material();
    paint.stretch = m_stretch;
    renderer.drawQuads(paint, m_quads, transform, getDisplayedColor());
}

Node* NineSlice::createBlank() const
{
    return create<NineSlice>();
}

void NineSlice::copyFrom(const Node& source)
{
    Drawable::copyFrom(source);
    const auto& other = static_cast<const NineSlice&>(source);
    m_frame = other.m_frame;
    m_picture = other.m_picture;
    m_insets = other.m_insets;
    m_flippedX = other.m_flippedX;
    m_flippedY = other.m_flippedY;
    // The quads are not copied; the copy builds its own from the fields above.
    m_dirty = true;
}

void NineSlice::rebuildQuads()
{
    m_quads.clear();
    const Size size = getContentSize();
    const Size picture = m_frame->size();
    if (Rect({}, size).isEmpty() || Rect({}, picture).isEmpty())
        return;

    // Insets made for another picture must not reach outside this one.
    CapInsets insets = getCapInsets();
    // Each axis is fitted by itself: insets of 20 and 20 in a picture 30 wide become 15 and 15,
    // leaving no middle.
    const float fitX = fitOf(insets.left + insets.right, picture.width);
    const float fitY = fitOf(insets.top + insets.bottom, picture.height);
    insets = {insets.left * fitX, insets.top * fitY, insets.right * fitX, insets.bottom * fitY};

    // One scale for all borders keeps round corners round.
    const float across = insets.left + insets.right;
    const float down = insets.top + insets.bottom;
    const float borderScale = std::min(fitOf(across, size.width), fitOf(down, size.height));
    // Without borders the whole picture is stretched, so the stretch comes from the scales of both
    // axes.
    m_stretch = across + down > 0 ? borderScale : evenScale(size.width / picture.width, size.height / picture.height);

    const Rect visible = m_frame->visibleRect();
    // Rows are counted from the bottom up, so the bottom inset comes first.
    for (const Band& wholeRow : cut(picture.height, insets.bottom, insets.top, size.height, borderScale)) {
        for (const Band& wholeColumn : cut(picture.width, insets.left, insets.right, size.width, borderScale)) {
            // Trimming and the test for empty bands come before mirroring, because a mirrored band
            // has a negative length and would be skipped as empty.
            Band row = wholeRow.within(visible.minY(), visible.maxY());
            Band column = wholeColumn.within(visible.minX(), visible.maxX());
            if (row.targetLength <= 0 || column.targetLength <= 0)
                continue;
            row = m_flippedY ? row.mirrored(size.height) : row;
            column = m_flippedX ? column.mirrored(size.width) : column;
            m_quads.push_back(
                m_frame->quad({column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength},
                              {column.targetStart, row.targetStart, column.targetLength, row.targetLength}));
        }
    }
}

} // namespace engine
