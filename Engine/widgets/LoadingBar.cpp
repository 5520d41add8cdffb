/*
 * Shows a percentage by cutting, shortening or sweeping one picture. The setters store their value
 * and call `placeFill`, which works out the whole fill again from percentage, direction, shape and
 * picture mode. A line uses the picture part itself, while an arc hides it and lends its frame to
 * a separate sweep. The track depends only on the widget's size.
 */
#include "Engine/widgets/LoadingBar.h"

#include "Engine/render/RadialProgress.h"

#include <algorithm>

namespace engine {

LoadingBar::LoadingBar(const std::string& picture, float percent) : m_fill(addPart<WidgetPicture>())
{
    m_fill->setMode(PictureMode::Stretch);
    setPicture(picture);
    setPercent(percent);
}

void LoadingBar::setPicture(const std::string& picture)
{
    m_fill->load(picture);
    if (getContentSize() == Size())
        setContentSize(m_fill->getPictureSize());
    placeFill();
}

void LoadingBar::setCapInsets(const CapInsets& insets)
{
    m_fill->setBorders(insets);
    placeFill();
}

WidgetPicture* LoadingBar::getTrack()
{
    if (!m_track) {
        m_track = addPart<WidgetPicture>(-2);
        m_track->setMode(PictureMode::Sliced);
        // The track may be made long after the last resize, so it takes the present size here.
        m_track->setBox({{}, getContentSize()});
    }
    return m_track;
}

void LoadingBar::setTrackPicture(const std::string& picture)
{
    getTrack()->load(picture);
}

void LoadingBar::setDirection(Direction direction)
{
    m_direction = direction;
    placeFill();
}

void LoadingBar::setShape(Shape shape)
{
    m_shape = shape;
    placeFill();
}

void LoadingBar::setPercent(float percent)
{
    // Written so that the NaN of a division by zero gives an empty bar.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
    placeFill();
}

void LoadingBar::placeFill()
{
    const Size size = getContentSize();
    const float filled = m_percent / 100;
    if (m_shape == Shape::Arc) {
        if (!m_sweep)
            m_sweep = addPart<RadialProgress>();
        m_fill->setVisible(false);
        m_sweep->setVisible(true);
        // The hidden picture part stays the source of the arc's frame, so `load` is needed only
        // there.
        m_sweep->setSpriteFrame(m_fill->getSpriteFrame());
        m_sweep->setContentSize(size);
        m_sweep->setPosition(size.center());
        m_sweep->setReverseDirection(m_direction == Direction::RightToLeft);
        m_sweep->setPercent(m_percent);
        return;
    }
    if (m_sweep)
        m_sweep->setVisible(false);
    // Where the filled part begins, as a share of the width. At 30 percent from right to left it
    // is 0.7, so a sliced bar 200 wide gets a box at x = 140 that is 60 wide.
    const float start = m_direction == Direction::LeftToRight ? 0 : 1 - filled;
    const bool shortens = m_fill->getMode() == PictureMode::Sliced;

    m_fill->setVisible(filled > 0);
    if (shortens || filled == 1) {
        m_fill->setCrop(std::nullopt);
        m_fill->setBox({start * size.width, 0, filled * size.width, size.height});
    } else {
        // The box keeps its full size and the crop, in fractions of the picture, hides the rest,
        // so the picture is not squeezed as the bar empties.
        m_fill->setCrop(Rect(start, 0, filled, 1));
        m_fill->setBox({{}, size});
    }
}

void LoadingBar::onSizeChanged()
{
    if (m_track)
        m_track->setBox({{}, getContentSize()});
    placeFill();
}

Node* LoadingBar::createBlank() const
{
    return create<LoadingBar>();
}

void LoadingBar::copyFrom(const Node& source)
{
    Widget::copyFrom(source);
    const auto& bar = static_cast<const LoadingBar&>(source);
    // The fields are set directly, not by their setters, so that the fill is placed once, after
    // its look has been copied.
    m_direction = bar.m_direction;
    m_shape = bar.m_shape;
    m_percent = bar.m_percent;
    m_fill->copyLookFrom(*bar.m_fill);
    if (bar.m_track)
        getTrack()->copyLookFrom(*bar.m_track);
    placeFill();
}

} // namespace engine
