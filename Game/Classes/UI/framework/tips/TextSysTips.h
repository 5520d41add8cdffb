#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "UI/framework/WidgetTypes.h"

#include <cstdint>
#include <list>

/// Notes over everything that fade out by themselves, in a centre stack and a bottom stack that share five labels.
/// Take a label, give it its text, then lay its stack out.
class TextSysTips {
public:
    /// The size of a label as it is handed out, and the box to fit a long text into.
    static constexpr engine::Size Label_Default_size{700, 50};

    /// Null until the UI manager has its layers.
    static TextSysTips* singleton();
    bool initialize();

    /// When none is free the stack's oldest is cut short; null if the other stack holds them all.
    engine::Text* getReleaseLabel() { return handOut(m_centre); }
    engine::Text* getBottomLabel() { return handOut(m_bottom); }
    void layoutLabel();
    void layoutBottomLabel();
    /// Takes the centre stack's notes away at once: a screen opened over everything that they spoke of.
    void clearCentre();

private:
    /// Oldest first.
    using Labels = std::list<engine::Ref<engine::Text>>;

    engine::Text* handOut(Labels& stack);
    void release(Labels& stack, engine::Text* label, int64_t use);
    static void layOutStack(const Labels& stack, float heightShare);

    Labels m_centre;
    Labels m_bottom;
    Labels m_free;
    /// The layer that the notes are shown on.
    engine::WeakRef<engine::Widget> m_layer;
    /// A label carries the number of its present use, which tells a late release that it was handed out again.
    int64_t m_useCount = 0;
};
