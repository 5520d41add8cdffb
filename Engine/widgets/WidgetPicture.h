#pragma once

#include "Engine/render/NineSlice.h"

#include <optional>

namespace engine {

/// How a picture and the box it is shown in agree on a size.
enum class PictureMode {
    /// The box takes the size of each new picture. Giving it another size changes the mode to `Fit`.
    Natural,
    /// As large as fits in the box without distortion, centred.
    Fit,
    /// As small as covers the box without distortion, centred; what reaches past the box is not drawn.
    Cover,
    Stretch,
    /// Fills the box by stretching only the middle.
    Sliced,
};

/// The part of a widget that shows a picture in a box whose bottom-left corner is the widget's origin.
class WidgetPicture : public NineSlice {
public:
    WidgetPicture();

    /// An empty or unknown name shows nothing; false for an unknown one.
    bool load(const std::string& picture);
    /// What `load` was last given.
    const std::string& getPictureName() const { return m_pictureName; }
    /// Room for a name of up to `length` characters, in both the name given to `load` and the picture's own.
    void reservePictureName(size_t length)
    {
        NineSlice::reservePictureName(length);
        m_pictureName.reserve(length);
    }

    PictureMode getMode() const { return m_mode; }
    void setMode(PictureMode mode);
    /// Also selects `Sliced`, which otherwise keeps a third of the picture at each edge.
    void setBorders(const CapInsets& borders);
    void setBox(const Rect& box);
    /// For a widget that is its picture: a size other than the picture's ends `Natural` mode.
    void fillWidget(Size size);
    /// Draws only this area, given as fractions of the picture.
    void setCrop(std::optional<Rect> fractions) { m_crop = fractions; }

    void copyLookFrom(const WidgetPicture& source);
    void draw(Renderer& renderer, const Mat4& world) override;

private:
    void arrange();

    std::string m_pictureName;
    PictureMode m_mode = PictureMode::Natural;
    std::optional<CapInsets> m_borders;
    std::optional<Rect> m_crop;
    Rect m_box;
};

} // namespace engine
