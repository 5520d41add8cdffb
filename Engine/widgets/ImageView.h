#pragma once

#include "Engine/widgets/Widget.h"
#include "Engine/widgets/WidgetPicture.h"

namespace engine {

/// Shows a picture. It has the picture's size until it is given one; from then on pictures are fitted into it.
class ImageView : public Widget {
public:
    explicit ImageView(const std::string& picture = {});

    /// Takes any name that SpriteFrameCache knows. An empty or unknown name shows nothing.
    void setPicture(const std::string& picture);
    const std::string& getPicture() const { return m_picture->getPictureName(); }
    /// Room for picture names of up to `length` characters: a view that shows many pictures in turn, each named once
    /// it is needed, then takes nothing from the heap for a longer name.
    void reservePictureName(size_t length) { m_picture->reservePictureName(length); }
    Size getPictureSize() const { return m_picture->getPictureSize(); }

    PictureMode getPictureMode() const { return m_picture->getMode(); }
    void setPictureMode(PictureMode mode);
    /// Also selects `PictureMode::Sliced`.
    void setCapInsets(const CapInsets& insets) { m_picture->setBorders(insets); }
    void setFlippedX(bool flipped) { m_picture->setFlippedX(flipped); }
    void setFlippedY(bool flipped) { m_picture->setFlippedY(flipped); }

    WidgetPicture* getRenderer() override { return m_picture; }

protected:
    void onSizeChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void adoptNaturalSize();

    WidgetPicture* m_picture;
};

} // namespace engine
