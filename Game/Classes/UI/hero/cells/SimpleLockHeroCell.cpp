/*
 * Shows a hero that is not owned as a portrait with its chip progress. The base class binds and
 * draws the portrait, and this class adds the bar, its text and the ready mark.
 */
#include "UI/hero/cells/SimpleLockHeroCell.h"

#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "data/hero/HeroDataManager.h"

void SimpleLockHeroCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr)
{
    SimplePortraitCell::bindController(find, onClick, onClickPtr);
    fillText(find.get<engine::Text>("m_pTextAwake"));
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pImgLoadingBar_bg, "m_pImgLoadingBar_bg");
    find(m_pBtnAwake, "m_pBtnAwake");
    m_progressTextId = findSavedText(find, m_pTextLoadingBar, "m_pTextLoadingBar");
}

void SimpleLockHeroCell::setHeroID(int heroId)
{
    HeroCell::setHeroID(heroId);
    const ClientHeroInfo* const known = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // Unknown and owned heroes stop here, before the portrait is drawn; the lines below rely on a
    // known record.
    if (!known || known->isOwned)
        return;
    const ClientHeroInfo* const hero = showPortrait(heroId);
    // The mark and the bar's background exclude each other, so one replaces the other as chips are
    // completed.
    safeVisible(m_pBtnAwake, hero->isReadiness());
    safeVisible(m_pImgLoadingBar_bg, !hero->isReadiness());
    if (m_pLoadingBar)
        m_pLoadingBar->setPercent(hero->getChipPercent() * 100);
    setText(m_pTextLoadingBar, m_progressTextId, hero->chipCount, hero->chipNeed);
}
