#pragma once

#include "UI/framework/WidgetTypes.h"

#include <functional>

struct TrapConfig;
class PageNewTrapCell;

/// The carousel of trap kinds that the trap pages share: a page per trap of the table, the trap in view drawn in
/// front and its neighbours smaller and fainter behind it.
class TrapCarousel {
public:
    void bind(engine::PageView* pages) { m_pages = pages; }

    /// Makes the pages anew and turns to the one of `frontTrapId`, if there is one. `startup` runs once the pages
    /// have their places, at the next frame.
    void build(int frontTrapId, std::function<void()> startup);
    PageNewTrapCell* currentCell() const;
    const TrapConfig* getCurrentConfig() const;
    /// 0 when none is in view.
    int getCurrentId() const;

    /// Sizes, fades and stacks the pages by their distance from the view.
    void updateCellSizeAndOrder() const;
    /// The trap in view in colour, the others greyed.
    void updateAllImageView() const;
    /// Every page shows its trap's own picture again.
    void refreshCellUI() const;

private:
    engine::PageView* m_pages = nullptr;
};
