#include "UI/hero/cells/SimpleHeroHandbookCell.h"

#include "UI/framework/WidgetUtils.h"

void SimpleHeroHandbookCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr)
{
    SimplePortraitCell::bindController(find, onClick, onClickPtr);
    find(m_pTextLevel, "m_pTextLevel");
}

void SimpleHeroHandbookCell::setHeroID(int heroId)
{
    showPortrait(heroId);
    // The shared layout has a level; a handbook entry has none to show.
    safeVisible(m_pTextLevel, false);
}
