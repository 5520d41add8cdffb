/*
 * Fits a picture into a box and draws it, clipped where that is needed. A change of picture, mode,
 * borders or box ends in arrange, the one place that turns them into cap insets, content size and
 * position. The crop takes no part in that layout: draw reads it afresh and combines it with the
 * clip for Cover.
 */
#include "Engine/widgets/WidgetPicture.h"

#include <algorithm>

namespace engine {

WidgetPicture::WidgetPicture()
{
    setCapInsets({});
}

bool WidgetPicture::load(const std::string& picture)
{
    // A name that failed to load left no frame behind, so asking for it again makes a new attempt
    // instead of reporting success.
    if (picture == m_pictureName && getSpriteFrame())
        return true;

    m_pictureName = picture;
    const bool loaded = !picture.empty() && setPicture(picture);
    if (!loaded)
        setSpriteFrame(nullptr);
    arrange();
    return loaded || picture.empty();
}

void WidgetPicture::setMode(PictureMode mode)
{
    m_mode = mode;
    arrange();
}

void WidgetPicture::setBorders(const CapInsets& borders)
{
    m_borders = borders;
    setMode(PictureMode::Sliced);
}

void WidgetPicture::setBox(const Rect& box)
{
    m_box = box;
    arrange();
}

void WidgetPicture::fillWidget(Size size)
{
    if (m_mode == PictureMode::Natural && size != getPictureSize())
        m_mode = PictureMode::Fit;
    setBox({{}, size});
}

void WidgetPicture::arrange()
{
    // A 100 by 50 picture in a 200 by 200 box has the ratios 2 and 4: Fit takes the smaller and
    // shows 200 by 100, Cover the larger and shows 400 by 200. In these modes a picture without
    // width or height skips the division and takes the size of the box.
    const Size picture = getPictureSize();
    Size shown = m_box.size;
    if (m_mode == PictureMode::Natural)
        shown = picture;
    else if (m_mode == PictureMode::Fit && picture.width > 0 && picture.height > 0)
        shown = picture * std::min(shown.width / picture.width, shown.height / picture.height);
    else if (m_mode == PictureMode::Cover && picture.width > 0 && picture.height > 0)
        shown = picture * std::max(shown.width / picture.width, shown.height / picture.height);

    const CapInsets thirds{picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
    setCapInsets(m_mode == PictureMode::Sliced ? m_borders.value_or(thirds) : CapInsets{});
    setContentSize(shown);
    setPosition(m_box.center());
}

void WidgetPicture::copyLookFrom(const WidgetPicture& source)
{
    NineSlice::copyFrom(source);
    m_pictureName = source.m_pictureName;
    m_mode = source.m_mode;
    m_borders = source.m_borders;
    m_crop = source.m_crop;
    m_box = source.m_box;
}

void WidgetPicture::draw(Renderer& renderer, const Mat4& world)
{
    const Size size = getContentSize();
    const bool overflows =
        m_mode == PictureMode::Cover && (size.width > m_box.size.width || size.height > m_box.size.height);
    if (!m_crop && !overflows) {
        NineSlice::draw(renderer, world);
        return;
    }
    // Crop and box are both expressed in the picture's own coordinates, so they can be
    // intersected. A Cover picture of 400 by 200 on a 200 by 200 box is clipped from x 100, 200
    // wide.
    Rect area({}, size);
    if (m_crop)
        area = Rect(m_crop->minX() * size.width, m_crop->minY() * size.height, m_crop->size.width * size.width,
                    m_crop->size.height * size.height);
    // The picture stands centred on its box.
    if (overflows)
        area = area.intersected({Vec2(size.width - m_box.size.width, size.height - m_box.size.height) / 2, m_box.size});
    renderer.pushClip(area, world);
    NineSlice::draw(renderer, world);
    renderer.popClip();
}

} // namespace engine
