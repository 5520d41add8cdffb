#pragma once

#include "Engine/scene/EventDispatcher.h"
#include "Engine/widgets/Button.h"
#include "Tests/support/scene/SceneTest.h"

#include <gmock/gmock.h>

/// A scene test with short ways to place widgets and to hold a finger down.
class WidgetFixture : public SceneTest {
protected:
    using SceneTest::SceneTest;

    static engine::EventDispatcher& finger() { return engine::EventDispatcher::instance(); }

    /// Adds a widget that covers `area` of its parent.
    template <class T>
    static T* put(engine::Node* parent, const engine::Rect& area)
    {
        T* widget = engine::create<T>();
        widget->setAnchorPoint(engine::kAnchorBottomLeft);
        widget->setContentSize(area.size);
        widget->setPosition(area.origin);
        parent->addChild(widget);
        return widget;
    }

    /// A button that counts its clicks in `m_clicks`.
    engine::Button* putButton(engine::Node* parent, const engine::Rect& area)
    {
        auto* button = put<engine::Button>(parent, area);
        button->onClick([this] { ++m_clicks; });
        return button;
    }

    /// A drag whose finger rests before it lifts, so that nothing glides.
    void dragSlowly(engine::Vec2 from, engine::Vec2 to)
    {
        finger().touchBegan(from);
        for (int frame = 1; frame <= 5; ++frame) {
            finger().touchMoved(engine::mix(from, to, static_cast<float>(frame) / 5));
            step();
        }
        advance(0.2s);
        finger().touchEnded(to);
        step();
    }

    int m_clicks = 0;
};
