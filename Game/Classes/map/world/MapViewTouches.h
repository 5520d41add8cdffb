#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "Engine/scene/Events.h"

#include <functional>

namespace engine {
class ScrollView;
}

/// The world map's own handling of its scroll view's touches: each touch goes to the view first, a touch that
/// stays within 5 points of where it began and had no second finger beside it is a tap, and when the last finger
/// lifts the zoom eases back into its limits.
class MapViewTouches {
public:
    using TapCallback = std::function<void(engine::Vec2 tapPoint)>;

    /// Further than this from its start, a touch is a drag.
    static constexpr float kTapSlop = 5;
    static constexpr float kZoomBackSeconds = 1.5f;

    MapViewTouches() = default;
    MapViewTouches(const MapViewTouches&) = delete;
    MapViewTouches& operator=(const MapViewTouches&) = delete;

    /// Takes over the view's touch callbacks; they call this object, which must outlive the view's touches or
    /// `detach` first. Starts from no touch.
    void attach(engine::ScrollView* view, TapCallback onTap);
    void detach();
    /// The zoom that the view eases back into once the last finger lifts, inside its own hard limits.
    void setSoftZoomLimits(float lowest, float highest)
    {
        m_softMin = lowest;
        m_softMax = highest;
    }

    /// The zoom that the view would ease back into from `zoom`.
    float settledZoom(float zoom) const { return zoom < m_softMin ? m_softMin : zoom > m_softMax ? m_softMax : zoom; }

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch);

    /// Touches that the view took and that have not ended.
    int getTouchCount() const { return m_touchCount; }
    bool isMoved() const { return m_moved; }
    engine::Vec2 getStartPoint() const { return m_start; }
    engine::Vec2 getCurrentPoint() const { return m_current; }
    engine::Vec2 getTapPoint() const { return m_tap; }

private:
    void easeZoomBack();

    engine::WeakRef<engine::ScrollView> m_view;
    TapCallback m_onTap;
    int m_touchCount = 0;
    bool m_moved = false;
    engine::Vec2 m_start;
    engine::Vec2 m_current;
    engine::Vec2 m_tap;
    float m_softMin = 0.8F;
    float m_softMax = 1.2F;
};
