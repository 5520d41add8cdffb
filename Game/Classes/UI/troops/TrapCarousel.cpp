/*
 * Builds one page per trap of the config table and derives the look of the pages from the page
 * view's current state. The cells are not stored: each method finds them again through the pages,
 * so the page view is the one record of what exists and what is in view. bind must come before
 * build, and without a page view the methods do nothing or return null or 0.
 */
#include "UI/troops/TrapCarousel.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/PageView.h"
#include "UI/troops/PageNewTrapCell.h"
#include "UI/troops/TroopRules.h"
#include "config/city/CTrapConfigManager.h"

#include <cmath>

namespace {

// Null for a missing page, for a page without a child of that name and for a child of another
// type, so callers check the result.
PageNewTrapCell* cellOf(const engine::Node* page)
{
    return page ? dynamic_cast<PageNewTrapCell*>(page->getChildByName(PageNewTrapCell::kName)) : nullptr;
}

} // namespace

void TrapCarousel::build(int frontTrapId, std::function<void()> startup)
{
    if (!m_pages)
        return;
    m_pages->removeAllPages();
    int front = -1;
    int index = 0;
    for (const auto& [trapId, trap] : CTrapConfigManager::singleton()->getAll()) {
        auto* page = engine::create<engine::Widget>();
        page->setContentSize(m_pages->getContentSize());
        page->setAnchorPoint({0, 0});
        page->setPosition({0, 0});
        page->setTouchEnabled(true);
        PageNewTrapCell* cell = PageNewTrapCell::createPageNewBuildingCell();
        // The trap is bound by reference, so the cell points at the table's entry and not at a
        // copy that would end with the loop pass.
        cell->initData({&trap});
        // cellOf searches by this name; without it no cell would be found again.
        cell->setName(PageNewTrapCell::kName);
        page->addChild(cell, 0);
        m_pages->addPage(page);
        if (trapId == frontTrapId)
            front = index;
        ++index;
    }
    // The pages need their places before the jump below.
    engine::layOut(m_pages);
    m_pages->scheduleOnce("startup", 0, std::move(startup));
    if (front >= 0)
        m_pages->jumpToPage(front);
}

PageNewTrapCell* TrapCarousel::currentCell() const
{
    return m_pages ? cellOf(m_pages->getPage(m_pages->getCurrentPageIndex())) : nullptr;
}

const TrapConfig* TrapCarousel::getCurrentConfig() const
{
    const PageNewTrapCell* cell = currentCell();
    return cell ? cell->getConfig() : nullptr;
}

int TrapCarousel::getCurrentId() const
{
    const TrapConfig* trap = getCurrentConfig();
    return trap ? trap->id : 0;
}

void TrapCarousel::updateCellSizeAndOrder() const
{
    if (!m_pages)
        return;
    const float width = m_pages->getContentSize().width;
    for (const engine::Ref<engine::Node>& page : m_pages->getPages()) {
        const engine::Vec2 position = page->getPosition();
        // The distance ignores direction: pages at (-300, 0) and (300, 0) both give 300 and look
        // alike. It is taken from the positions of the moment, so the method has to run again once
        // the pages have moved.
        const CarouselLook look = carouselLook(std::hypot(position.x, position.y), width);
        page->setLocalZOrder(look.z);
        PageNewTrapCell* cell = cellOf(page.get());
        if (!cell)
            continue;
        cell->setPageScal(look.scale);
        cell->setPageOpti(look.opacity);
        cell->setPositionY(look.y);
    }
}

void TrapCarousel::updateAllImageView() const
{
    if (!m_pages)
        return;
    // May be null, and then every cell is greyed.
    const PageNewTrapCell* current = currentCell();
    for (const engine::Ref<engine::Node>& page : m_pages->getPages()) {
        PageNewTrapCell* cell = cellOf(page.get());
        if (!cell)
            continue;
        if (cell == current)
            cell->showHighLightIcon();
        else
            cell->showIcon();
    }
}

// Sets the normal icon on the page in view too and leaves the grey alone; updateAllImageView
// brings the highlight back.
void TrapCarousel::refreshCellUI() const
{
    if (!m_pages)
        return;
    for (const engine::Ref<engine::Node>& page : m_pages->getPages()) {
        if (PageNewTrapCell* cell = cellOf(page.get()))
            cell->refreshUI();
    }
}
