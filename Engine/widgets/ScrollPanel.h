#pragma once

#include "Engine/widgets/Scroller.h"

namespace engine {

/// A scrolling panel for layouts, vertical at first. When its contents or its size change, its top left stays put.
class ScrollPanel : public Scroller {
public:
    /// Only the player's scrolling is reported. An edge is reported once each time it is reached, and a bounce once
    /// each time the contents go past it.
    enum class Event {
        ScrolledToTop,
        ScrolledToBottom,
        ScrolledToLeft,
        ScrolledToRight,
        Scrolling,
        BounceTop,
        BounceBottom,
        BounceLeft,
        BounceRight,
    };
    using EventCallback = std::function<void(ScrollPanel* sender, Event event)>;

    explicit ScrollPanel(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);

    Node* getInnerContainer() const { return getContainer(); }
    /// The container is never smaller than the view.
    void setInnerContainerSize(Size size);
    /// Lays out first, if that is due.
    Size getInnerContainerSize();
    /// Does not lay out, so it tells where the view was before the latest items were added.
    Vec2 getInnerContainerPosition() const { return getContentOffset(); }
    /// Kept within the scrollable range.
    void setInnerContainerPosition(Vec2 position);

    /// Percentages run from 0 at the left or top to 100 at the right or bottom. A time of 0 jumps.
    void scrollToPercent(Vec2 percent, float seconds, bool slowsDown = true);
    void scrollToPercentVertical(float percent, float seconds, bool slowsDown = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool slowsDown = true);
    void jumpToTop() { scrollToPercentVertical(0, 0); }
    void jumpToBottom() { scrollToPercentVertical(100, 0); }
    void jumpToLeft() { scrollToPercentHorizontal(0, 0); }
    void jumpToRight() { scrollToPercentHorizontal(100, 0); }

    const EventCallback& getEventCallback() const { return m_onEvent; }
    void setEventCallback(EventCallback callback) { m_onEvent = std::move(callback); }

protected:
    virtual void layOutIfNeeded() {}
    /// Gives the container exactly this size.
    void resizeContainer(Size size);
    void scrollTo(Vec2 offset, float seconds, bool slowsDown);

    void onSizeChanged() override;
    void onContainerMoved(Cause cause) override;
    void onScrollBegan() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

    /// The size that the container should have for the present view.
    virtual Size wantedContainerSize() const;

private:
    Vec2 offsetAtPercent(Vec2 percent);
    void reportEdge(Event reached, Event bounced, float overshoot, bool approaching);
    void reportOnce(Event event, bool holds, bool approaching);

    EventCallback m_onEvent;
    Size m_requestedSize;
    Vec2 m_lastReportedOffset;
    /// The view height that the content offset was last worked out for.
    float m_viewHeight = 0;
    /// One bit for each event that was reported and still holds.
    unsigned m_reported = 0;
};

} // namespace engine
