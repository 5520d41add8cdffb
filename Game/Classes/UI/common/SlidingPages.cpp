/*
 * Moves a panel between two resting places and remembers the chosen page. `bind` comes first, then
 * `takePlaces` while the panel still stands at its first page, and only then `slideTo`.
 */
#include "UI/common/SlidingPages.h"

#include "Engine/actions/Actions.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"

void SlidingPages::bind(const Finder& find, const Names& names)
{
    find(m_panel, names.panel);
    find(m_pages[0], names.first);
    find(m_pages[1], names.second);
}

void SlidingPages::takePlaces()
{
    if (!m_panel)
        return;
    m_places[0] = m_panel->getPosition();
    // A panel at height 100 that is 800 tall gets its second place at 500.
    m_places[1] = m_places[0] + engine::Vec2(0, m_panel->getContentSize().height * 0.5f);
}

bool SlidingPages::slideTo(int page, engine::InlineFunction<void()> ended)
{
    if (page == m_chosen || !m_panel || (page != 0 && page != 1))
        return false;
    m_chosen = page;
    safeVisible(m_pages[0], true);
    safeVisible(m_pages[1], true);
    // Stopping the earlier slide also drops its pending `ended` call, so only the newest choice
    // reports.
    m_panel->stopAllActions();
    m_panel->runAction(
        engine::act::sequence(engine::act::moveTo(kSlideSeconds, m_places[page]), engine::act::call(std::move(ended))));
    return true;
}

void SlidingPages::settle() const
{
    safeVisible(m_pages[0], m_chosen == 0);
    safeVisible(m_pages[1], m_chosen == 1);
}
