#pragma once

#include "Engine/widgets/Widget.h"
#include "Engine/widgets/WidgetPicture.h"

namespace engine {

/// A bar filled to a percentage, over an optional track. A sliced picture gets shorter; any other is cut off.
class LoadingBar : public Widget {
public:
    enum class Direction { LeftToRight, RightToLeft };

    explicit LoadingBar(const std::string& picture = {}, float percent = 100);

    /// A bar that has no size yet takes the picture's.
    void setPicture(const std::string& picture);
    const std::string& getPicture() const { return m_fill->getPictureName(); }
    /// Slices the fill.
    void setCapInsets(const CapInsets& insets);
    void setTrackPicture(const std::string& picture);
    /// The part behind the fill, made on first use.
    WidgetPicture* getTrack();
    void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }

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
    Direction m_direction = Direction::LeftToRight;
    float m_percent = 100;
};

} // namespace engine
