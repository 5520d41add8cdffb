/*
 * Loading a picture or changing its mode may resize the widget to the picture, and a resize in
 * turn fits the picture part into the widget's box.
 */
#include "Engine/widgets/ImageView.h"

namespace engine {

ImageView::ImageView(const std::string& picture) : m_picture(addPart<WidgetPicture>())
{
    if (!picture.empty())
        setPicture(picture);
}

void ImageView::setPicture(const std::string& picture)
{
    m_picture->load(picture);
    adoptNaturalSize();
}

void ImageView::setPictureMode(PictureMode mode)
{
    m_picture->setMode(mode);
    adoptNaturalSize();
}

void ImageView::adoptNaturalSize()
{
    // Outside Natural mode the widget adopts a size only while its own is still empty, so later
    // pictures leave it alone.
    if (m_picture->getMode() == PictureMode::Natural || getContentSize() == Size())
        setContentSize(m_picture->getPictureSize());
}

void ImageView::onSizeChanged()
{
    m_picture->fillWidget(getContentSize());
}

Node* ImageView::createBlank() const
{
    return create<ImageView>();
}

void ImageView::copyFrom(const Node& source)
{
    Widget::copyFrom(source);
    m_picture->copyLookFrom(*static_cast<const ImageView&>(source).m_picture);
}

} // namespace engine
