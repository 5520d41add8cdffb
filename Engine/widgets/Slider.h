#pragma once

#include "Engine/widgets/LoadingBar.h"

namespace engine {

/// Chooses a whole number from 0 to a maximum by dragging a thumb along a bar. Its size is the bar's.
class Slider : public Widget {
public:
    enum class Event { PercentChanged, Pressed, Released, Cancelled };
    using EventCallback = std::function<void(Slider* sender, Event event)>;

    Slider();

    /// Give it its track and fill pictures.
    LoadingBar* getBar() const { return m_bar; }
    /// Fitted into `size`, or at its own size when that is zero.
    void setThumbPicture(const std::string& picture, Size size = {});
    WidgetPicture* getThumb() const { return m_thumb; }

    /// The value, kept within 0 and the maximum. Setting either fires no event.
    int getPercent() const { return m_percent; }
    void setPercent(int percent);
    /// 100 at first; below 0 counts as 0.
    int getMaxPercent() const { return m_maxPercent; }
    void setMaxPercent(int maximum);

    const EventCallback& getEventCallback() const { return m_onEvent; }
    void setEventCallback(EventCallback callback) { m_onEvent = std::move(callback); }

    /// The bar, widened by the thumb.
    bool hitTest(Vec2 world) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    Node* getRenderer() override { return m_bar; }

protected:
    void onSizeChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;

private:
    void dragTo(Vec2 world);
    void placeThumb();

    LoadingBar* m_bar;
    WidgetPicture* m_thumb;
    Size m_thumbSize;
    EventCallback m_onEvent;
    int m_percent = 0;
    int m_maxPercent = 100;
};

} // namespace engine
