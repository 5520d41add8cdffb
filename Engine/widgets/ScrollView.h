#pragma once

#include "Engine/widgets/Scroller.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
    /// A one-finger drag was released, whether or not the view glides on. Not for a tap or the end of a pinch.
    virtual void onDeaccelerateScrolling(ScrollView*) {}
    /// The player started to move the view, and it has come to rest again.
    virtual void onScrollBegin(ScrollView*) {}
    virtual void onScrollEnd(ScrollView*) {}
};

/// A view that is dragged in both directions and zoomed by pinching, for maps and scenes.
/// `setContentSize` sizes the view; what is scrolled is sized by `setContainerSize`.
class ScrollView : public Scroller {
public:
    /// Without a `container` the view makes its own.
    explicit ScrollView(Size viewSize = {}, Node* container = nullptr);

    Size getViewSize() const { return getContentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    void setContainer(Node* container) { replaceContainer(container); }
    /// Before zooming.
    void setContainerSize(Size size) { getContainer()->setContentSize(size); }

    /// Not owned. It is not called while the view leaves the scene.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    /// Kept within the scrollable range if the view does not bounce.
    void setContentOffset(Vec2 offset);
    /// Runs as an action of the container.
    virtual void setContentOffsetInDuration(Vec2 offset, float seconds);

    /// The container's scale.
    float getZoomScale() const { return getContainer()->getScale(); }
    /// Zooms about the middle of the view, within the limits.
    void setZoomScale(float scale);
    /// Runs as an action of the view.
    void setZoomScaleInDuration(float scale, float seconds);
    /// True while a step of `setZoomScaleInDuration` moves the view, so that a delegate can tell it from a scroll.
    bool isZoomAnimating() const { return m_zoomAnimating; }
    /// Both limits are 1 at first.
    void setZoomLimits(float minimum, float maximum);
    float getMinScale() const { return m_minScale; }
    float getMaxScale() const { return m_maxScale; }

    /// The frame rate to run at while the player scrolls; 0 leaves it alone.
    void setSpeedUpFrameRate(float framesPerSecond) { m_speedUpFrameRate = framesPerSecond; }

    void onExit() override;

protected:
    void onContainerMoved(Cause cause) override;
    void onScrollBegan() override;
    void onScrollEnded() override;
    void onDragReleased() override;
    bool canPinch() const override { return m_minScale < m_maxScale; }
    void onPinched(Vec2 worldCenter, float factor) override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void zoomAbout(Vec2 viewPoint, float scale);
    void restoreFrameRate();

    ScrollViewDelegate* m_delegate = nullptr;
    float m_minScale = 1;
    float m_maxScale = 1;
    float m_speedUpFrameRate = 0;
    bool m_zoomAnimating = false;
    /// What to go back to; 0 while the frame rate is not raised.
    double m_normalFrameInterval = 0;
};

} // namespace engine
