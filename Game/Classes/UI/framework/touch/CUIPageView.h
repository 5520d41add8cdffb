#pragma once

#include "Engine/widgets/ScrollView.h"

#include <optional>

/// A scroll view that shows one page at a time and snaps to a page when it is let go.
/// It pages along x if its direction is horizontal, and otherwise along y; set that before adding pages.
class CUIPageView : public engine::ScrollView {
public:
    using PageCallback = std::function<void(int page)>;

    explicit CUIPageView(engine::Size size) : ScrollView(size), m_pageSize(size) {}

    static CUIPageView* create(engine::Size size) { return engine::create<CUIPageView>(size); }

    /// The page's position counts from the corner of its own slot.
    void pushPage(engine::Node* page);
    int getPageCount() const { return m_pageCount; }
    int getCurPageIndex() const { return m_currentPage; }
    /// Jumps to the nearest page there is, and reports it.
    void setCurPageIndex(int index);

    /// Also called when a snap ends on another page than the one last reported.
    void setCallback(PageCallback callback) { m_onPage = std::move(callback); }
    const PageCallback& getCallback() const { return m_onPage; }

    void setContentOffsetInDuration(engine::Vec2 offset, float seconds) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void interceptTouchEvent(engine::TouchPhase phase, Widget* sender, const engine::Touch& touch) override;
    void onExit() override;

private:
    bool pagesAlongX() const { return getDirection() == engine::ScrollDirection::Horizontal; }
    float alongAxis(engine::Vec2 vector) const { return pagesAlongX() ? vector.x : vector.y; }
    engine::Vec2 onAxis(float distance) const;
    engine::Vec2 offsetOfPage(int page) const;
    int nearestPage(int page) const;
    void snap(float draggedDistance);
    void stoppedAnimatedScroll();
    void reportPage();

    PageCallback m_onPage;
    engine::Size m_pageSize;
    int m_pageCount = 0;
    int m_currentPage = 0;
    int m_reportedPage = -1;
    std::optional<int> m_touchId;
    float m_startOffset = 0;
};
