#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/InlineFunction.h"

class Finder;

namespace engine {
class Node;
}

/// Two pages laid one above the other on a panel that shows one of them: choosing the other slides the panel by
/// half its height, up to the second page and back down to the first, with both pages shown while it moves and only
/// the chosen one once it stands. The hero camp and the wall show their owned and locked heroes so.
///
///     m_pages.bind(find, {"m_pPanel", "m_pPanelOpen", "m_pPanelLock"});   // bindController
///     m_pages.takePlaces();                                             // initControls, once laid out
///     m_pages.slideTo(1, [this] { onShowHeroTypeAnimEnd(); });          // ended: calls m_pages.settle()
class SlidingPages {
public:
    struct Names {
        const char* panel;
        const char* first;
        const char* second;
    };

    static constexpr int kNone = -1;
    static constexpr float kSlideSeconds = 0.3f;

    void bind(const Finder& find, const Names& names);
    /// The first page's place is where the panel stands now; the second's is half the panel's height above it.
    void takePlaces();
    /// Chooses page 0 or 1 at once and slides the panel to it, stopping a slide still under way; `ended` runs once the
    /// panel stands there. Does nothing, and answers false, when that page is chosen already or there is no panel.
    bool slideTo(int page, engine::InlineFunction<void()> ended);
    /// Shows only the chosen page, as the end of a slide does.
    void settle() const;

    int chosen() const { return m_chosen; }

private:
    engine::Node* m_panel = nullptr;
    engine::Node* m_pages[2] = {};
    engine::Vec2 m_places[2];
    int m_chosen = kNone;
};
