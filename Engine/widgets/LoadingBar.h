#pragma once

#include "Engine/widgets/Widget.h"
#include "Engine/widgets/WidgetPicture.h"

namespace engine {

class RadialProgress;

/// A bar filled to a percentage, over an optional track. A sliced picture gets shorter; any other is cut off.
/// Drawn as an arc, the fill is a sector of its picture that grows from twelve o'clock around the centre.
class LoadingBar : public Widget {
public:
    enum class Direction { LeftToRight, RightToLeft };
    enum class Shape { Line, Arc };

    explicit LoadingBar(const std::string& picture = {}, float percent = 100);

    /// A bar that has no size yet takes the picture's.
    void setPicture(const std::string& picture);
    const std::string& getPicture() const { return m_fill->getPictureName(); }
    /// Slices the fill.
    void setCapInsets(const CapInsets& insets);
    void setTrackPicture(const std::string& picture);
    /// The part behind the fill, made on first use.
    WidgetPicture* getTrack();
    /// An arc grows clockwise from left to right, anticlockwise from right to left.
    void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    void setShape(Shape shape);
    Shape getShape() const { return m_shape; }

    /// Kept within 0 and 100.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }

    /// The fill.
    WidgetPicture* getRenderer() override { return m_fill; }

protected:
    void onSizeChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void placeFill();

    WidgetPicture* m_fill;
    WidgetPicture* m_track = nullptr;
    /// The fill of an arc, made on first use.
    RadialProgress* m_sweep = nullptr;
    Direction m_direction = Direction::LeftToRight;
    Shape m_shape = Shape::Line;
    float m_percent = 100;
};

} // namespace engine
