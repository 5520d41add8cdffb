/*
 * Stands between the scroll view's touch listener and the view, passing touches on while telling
 * taps from drags. `attach` routes the listener's four callbacks here. The count of taken touches
 * links them: it tells a first finger from a further one, and at zero a lifted finger starts the
 * zoom's return.
 */
#include "map/world/MapViewTouches.h"

#include "Engine/widgets/ScrollView.h"

void MapViewTouches::attach(engine::ScrollView* view, TapCallback onTap)
{
    detach();
    m_view = view;
    m_onTap = std::move(onTap);
    m_touchCount = 0;
    m_moved = false;
    if (!view)
        return;
    view->setTouchEnabled(true);
    engine::TouchListener* listener = view->getTouchListener();
    if (!listener)
        return;
    listener->onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const engine::Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this](const engine::Touch& touch) { onTouchEnded(touch); };
    listener->onCancelled = [this](const engine::Touch& touch) { onTouchCancelled(touch); };
}

void MapViewTouches::detach()
{
    if (m_view) {
        // Giving the view its own handling back means switching its touches off and on.
        m_view->setTouchEnabled(false);
        m_view->setTouchEnabled(true);
    }
    m_view = nullptr;
    m_touchCount = 0;
}

bool MapViewTouches::onTouchBegan(const engine::Touch& touch)
{
    if (!m_view)
        return false;
    // A new finger halts a running scroll or zoom return, which would otherwise pull against it.
    m_view->stopAllActions();
    m_view->stopScrolling();
    if (m_touchCount > 0) {
        // A further finger rules out a tap for the whole gesture, as the flag is reset only when a
        // touch begins with none counted.
        m_moved = true;
    } else {
        m_moved = false;
        m_start = touch.location;
    }
    m_current = touch.location;
    const bool taken = m_view->onTouchBegan(touch);
    // A touch the view refused ends nowhere, so it must not be counted.
    if (taken)
        ++m_touchCount;
    return taken;
}

void MapViewTouches::onTouchMoved(const engine::Touch& touch)
{
    if (!m_view)
        return;
    m_view->onTouchMoved(touch);
    m_current = touch.location;
    // The flag stays set, so a finger that returns to its start is still a drag.
    if (m_start.distance(m_current) > kTapSlop)
        m_moved = true;
}

void MapViewTouches::onTouchEnded(const engine::Touch& touch)
{
    if (!m_view)
        return;
    m_view->onTouchEnded(touch);
    m_touchCount = std::max(m_touchCount - 1, 0);
    if (!m_moved) {
        m_tap = touch.location;
        if (m_onTap) {
            // The copy keeps the callback alive if the call replaces m_onTap.
            const TapCallback onTap = m_onTap;
            onTap(m_tap);
        }
    }
    if (m_touchCount == 0)
        easeZoomBack();
}

void MapViewTouches::onTouchCancelled(const engine::Touch& touch)
{
    if (!m_view)
        return;
    m_view->onTouchCancelled(touch);
    // A cancelled touch makes no tap and starts no zoom return.
    m_touchCount = std::max(m_touchCount - 1, 0);
}

void MapViewTouches::easeZoomBack()
{
    const float zoom = m_view->getZoomScale();
    // With the default limits a zoom of 1.5 eases to 1.2, while 1.0 starts no animation.
    if (const float settled = settledZoom(zoom); settled != zoom)
        m_view->setZoomScaleInDuration(settled, kZoomBackSeconds);
}
