/*
 * Keeps the position as a number of pages in `m_scroll` and places each page by its distance from
 * it. Jumps, slides and swipes all move the pages through `setScroll`, which also reports the
 * move. Touches come from the view itself or, through `interceptTouchEvent`, from widgets on the
 * pages, and both feed `press`, `swipe` and `lift`. A gesture goes from pressed to swiping once
 * the finger has moved far enough, and lifting it slides to the nearest fitting page.
 */
#include "Engine/widgets/PageView.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Scroller.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// All slides share this tag, so a new slide, a jump or a swipe can stop the one under way.
constexpr int kTurnActionTag = 0x9A6E;
constexpr double kTurnSeconds = 0.25;
/// A swipe across this share of the view's width turns the page.
constexpr float kTurnShare = 0.2f;
/// How much of a finger's movement the pages follow before the first page and after the last.
constexpr float kOverscrollGrip = 0.3f;

} // namespace

PageView::PageView(Size size) : Panel(size)
{
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void PageView::addChild(Node* child)
{
    // A page that is already here is ignored, so it is never listed twice.
    if (!child || child->getParent() == this)
        return;
    Panel::addChild(child);
    m_pages.emplace_back(child);
    placePages();
}

void PageView::removeChild(Node* child, bool cleanup)
{
    Panel::removeChild(child, cleanup);
    // If the last page was in view and one goes, the new last page takes its place: with three
    // pages and page 2 in view, min(2, 1) gives 1. With no page left the index is -1, which
    // `jumpToPage` ignores, so the position is reset below.
    if (std::erase(m_pages, child) > 0)
        jumpToPage(std::min(m_currentPage, getPageCount() - 1));
    if (m_pages.empty())
        forgetPosition();
}

void PageView::removeAllChildren(bool cleanup)
{
    m_pages.clear();
    forgetPosition();
    Panel::removeAllChildren(cleanup);
}

// Sets the fields without `setScroll`, so the move callback is not called.
void PageView::forgetPosition()
{
    stopActionByTag(kTurnActionTag);
    m_currentPage = 0;
    m_scroll = 0;
}

void PageView::addWidgetToPage(Node* widget, int index)
{
    if (!widget)
        return;
    Node* page = getPage(index);
    // An index without a page, even a negative one, adds one page at the end: with two pages,
    // index 7 creates page 2.
    if (!page) {
        page = create<Panel>(getContentSize());
        addPage(page);
    }
    page->addChild(widget);
}

Node* PageView::getPage(int index) const
{
    return index >= 0 && index < getPageCount() ? m_pages[index].get() : nullptr;
}

void PageView::scrollToPage(int index)
{
    if (!getPage(index))
        return;
    // Changes at the start of the slide, so `getCurrentPageIndex` already names the target while
    // the pages still move.
    m_currentPage = index;
    stopActionByTag(kTurnActionTag);
    Action* slide = act::tween(kTurnSeconds, m_scroll, static_cast<float>(index), [this](float at) { setScroll(at); });
    Action* arrive = act::call([this] {
        // Settles on the exact whole number before the turn is reported.
        setScroll(static_cast<float>(m_currentPage));
        callCopyOf(m_onTurn, this);
    });
    runAction(act::sequence(act::ease(Ease::CubicOut, slide), arrive), kTurnActionTag);
}

void PageView::jumpToPage(int index)
{
    if (!getPage(index))
        return;
    m_currentPage = index;
    // Also drops the slide's final step, so a turn that was under way is not reported.
    stopActionByTag(kTurnActionTag);
    setScroll(static_cast<float>(index));
}

void PageView::setTouchLocked(bool locked)
{
    m_touchLocked = locked;
    if (!locked)
        return;
    // A swipe under way goes back to its page at once, and with the gesture reset below the
    // finger's later moves do nothing.
    if (m_gesture == Gesture::Swiping)
        jumpToPage(m_currentPage);
    m_gesture = Gesture::None;
}

void PageView::setScroll(float pages)
{
    m_scroll = pages;
    placePages();
    callCopyOf(m_onMove);
}

void PageView::placePages()
{
    for (int index = 0; index < getPageCount(); ++index) {
        Node& page = *m_pages[index];
        // With a width of 300 and a scroll of 1.25, page 1 starts at -75 and page 2 at 225.
        const Vec2 corner((static_cast<float>(index) - m_scroll) * getContentSize().width, 0);
        // A position normally refers to the anchor point, so its offset is added to get the left
        // edge to the corner.
        page.setPosition(page.isIgnoreAnchorPointForPosition() ? corner : corner + page.getAnchorPointInPoints());
    }
}

bool PageView::onTouchBegan(const Touch& touch)
{
    if (!Panel::onTouchBegan(touch))
        return false;
    press(touch);
    return true;
}

void PageView::onTouchMoved(const Touch& touch)
{
    swipe(touch, this);
    Panel::onTouchMoved(touch);
}

void PageView::onTouchEnded(const Touch& touch)
{
    lift(touch);
    Panel::onTouchEnded(touch);
}

void PageView::onTouchCancelled(const Touch& touch)
{
    lift(touch);
    Panel::onTouchCancelled(touch);
}

void PageView::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch)
{
    if (phase == TouchPhase::Began) {
        press(touch);
    } else if (phase == TouchPhase::Moved) {
        swipe(touch, sender);
        rememberTouch(touch);
        notifyTouch(phase);
    } else {
        lift(touch);
    }
    propagateTouchEvent(phase, sender, touch);
}

void PageView::propagateTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch)
{
    // While this view swipes, its ancestors hear a cancelled touch, so that an outer scroller does
    // not follow the same finger.
    Panel::propagateTouchEvent(m_gesture == Gesture::Swiping ? TouchPhase::Cancelled : phase, sender, touch);
}

void PageView::press(const Touch& touch)
{
    // Another finger cannot take over a swipe, but it does replace one that is merely pressed.
    if (!followsDrags() || m_pages.empty() || (m_gesture == Gesture::Swiping && touch.id != m_touchId))
        return;
    m_gesture = Gesture::Pressed;
    m_touchId = touch.id;
}

void PageView::swipe(const Touch& touch, Widget* sender)
{
    // The width is a divisor below, so a view without one does not swipe.
    if (m_gesture == Gesture::None || touch.id != m_touchId || m_pages.empty() || getContentSize().width <= 0)
        return;

    // Measured in the view's own space, so the pages keep up with the finger when the view is
    // scaled; the threshold below uses the touch's own coordinates.
    const Vec2 travelled = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.startLocation);
    if (m_gesture == Gesture::Pressed) {
        if (touch.startLocation.distance(touch.location) < kDragThreshold)
            return;
        // A mostly vertical drag is left to an enclosing draggable for the rest of the touch.
        // Without one, it still counts as a swipe.
        if (std::abs(travelled.y) > std::abs(travelled.x) && isInsideDraggable()) {
            m_gesture = Gesture::None;
            return;
        }
        m_gesture = Gesture::Swiping;
        // May be a fraction when the finger catches a slide midway; the swipe goes on from there.
        m_scrollAtSwipe = m_scroll;
        stopActionByTag(kTurnActionTag);
    }

    sender->setHighlighted(false);
    const float wanted = m_scrollAtSwipe - travelled.x / getContentSize().width;
    const float limit = std::clamp(wanted, 0.0f, static_cast<float>(getPageCount() - 1));
    // Past either end only part of the movement counts: with three pages, a wanted 2.5 is limited
    // to 2 and shown at 2 + 0.5 * 0.3 = 2.15.
    setScroll(limit + (wanted - limit) * kOverscrollGrip);
}

void PageView::lift(const Touch& touch)
{
    // The finger is checked first, so that lifting another one leaves the gesture alone. The
    // exchange then ends the gesture even if it was just a press.
    if (touch.id != m_touchId || std::exchange(m_gesture, Gesture::None) != Gesture::Swiping || m_pages.empty())
        return;

    const float moved = m_scroll - m_scrollAtSwipe;
    int page = static_cast<int>(std::lround(m_scroll));
    // Rounding alone would need half a page. From page 1, letting go at 1.3 rounds to 1 but has
    // moved more than 0.2, so it turns to page 2; at 1.15 it slides back.
    if (page == m_currentPage && std::abs(moved) > kTurnShare)
        page += moved > 0 ? 1 : -1;
    // A pull beyond the last page can ask for one more, which the clamp turns into a slide back.
    scrollToPage(std::clamp(page, 0, getPageCount() - 1));
}

void PageView::onSizeChanged()
{
    Panel::onSizeChanged();
    placePages();
}

Node* PageView::createBlank() const
{
    return create<PageView>();
}

void PageView::copyFrom(const Node& source)
{
    Panel::copyFrom(source);
    const auto& view = static_cast<const PageView&>(source);
    // The position is not copied, so a copy starts at its first page.
    m_onTurn = view.m_onTurn;
    m_onMove = view.m_onMove;
    m_touchLocked = view.m_touchLocked;
}

void PageView::cloneChildrenFrom(const Node& source)
{
    for (const Ref<Node>& page : static_cast<const PageView&>(source).m_pages)
        addPage(page->clone());
}

} // namespace engine
