#pragma once

#include "Engine/widgets/Panel.h"

namespace engine {

/// Pages side by side, turned by swiping. The pages themselves move: the one in view has its left edge at x = 0,
/// and its neighbours lie one view width to either side.
class PageView : public Panel {
public:
    /// Called when a swipe or `scrollToPage` has come to rest, even on the page it started from.
    using TurnCallback = std::function<void(PageView* sender)>;

    explicit PageView(Size size = {});

    /// The pages are the children, in the order they were added.
    void addPage(Node* page) { addChild(page); }
    void removeAllPages() { removeAllChildren(); }
    /// Puts a widget on a page; an index past the last page adds a new page, of the view's size, for it.
    void addWidgetToPage(Node* widget, int index);
    const Children& getPages() const { return m_pages; }
    int getPageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null when there is no such page.
    Node* getPage(int index) const;

    int getCurrentPageIndex() const { return m_currentPage; }
    /// Both ignore a page that does not exist. A jump is not reported.
    void scrollToPage(int index);
    void jumpToPage(int index);
    /// A locked view ignores swipes; the widgets on its pages still work.
    bool isTouchLocked() const { return m_touchLocked; }
    void setTouchLocked(bool locked);

    const TurnCallback& getTurnCallback() const { return m_onTurn; }
    void setTurnCallback(TurnCallback callback) { m_onTurn = std::move(callback); }
    /// Called whenever the pages have moved, for effects that depend on where they are.
    void setMoveCallback(std::function<void()> callback) { m_onMove = std::move(callback); }

    using Panel::addChild;
    void addChild(Node* child) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// The touch callback also hears the moves of a swipe that started on a widget inside.
    void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) override;
    void propagateTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) override;

protected:
    bool followsDrags() const override { return isTouchEnabled() && !m_touchLocked; }
    void onSizeChanged() override;
    Node* createBlank() const override;
    void copyFrom(const Node& source) override;
    void cloneChildrenFrom(const Node& source) override;

private:
    enum class Gesture { None, Pressed, Swiping };

    void press(const Touch& touch);
    void swipe(const Touch& touch, Widget* sender);
    void lift(const Touch& touch);
    void setScroll(float pages);
    void placePages();
    void forgetPosition();

    Children m_pages;
    TurnCallback m_onTurn;
    std::function<void()> m_onMove;
    /// The page at the view's left edge, with a fraction while it moves.
    float m_scroll = 0;
    float m_scrollAtSwipe = 0;
    int m_currentPage = 0;
    int m_touchId = 0;
    Gesture m_gesture = Gesture::None;
    bool m_touchLocked = false;
};

} // namespace engine
