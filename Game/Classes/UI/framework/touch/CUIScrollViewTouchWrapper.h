#pragma once

#include "Engine/widgets/Widget.h"

#include <optional>

namespace engine {
class ScrollView;
}

/// Hands the touches of the widgets inside it to one scroll view, once a finger has moved far enough to mean
/// "scroll". Widgets that lie inside their scroll view do that without a wrapper; use one to reach a view elsewhere in
/// the tree, or to switch a whole group of widgets off with `setEnabled`.
class CUIScrollViewTouchWrapper : public engine::Widget {
public:
    explicit CUIScrollViewTouchWrapper(engine::ScrollView* scrollView);

    static CUIScrollViewTouchWrapper* create(engine::ScrollView* scrollView);

    engine::ScrollView* getScrollView() const { return m_scrollView; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void interceptTouchEvent(engine::TouchPhase phase, Widget* sender, const engine::Touch& touch) override;

protected:
    Node* createBlank() const override { return create(m_scrollView); }

private:
    engine::WeakRef<engine::ScrollView> m_scrollView;
    std::optional<engine::Touch> m_heldTouch;
};
