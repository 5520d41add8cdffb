#include "UI/hero/cells/SimpleLockHeroCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/cells/NormalOpenHeroCell.h"
#include "data/hero/HeroDataManager.h"

void SimpleLockHeroCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.get<engine::Text>("m_pTextAwake"));
    onClick("m_pLayerHero", [this] { onCellClicked(); });
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pImgLoadingBar_bg, "m_pImgLoadingBar_bg");
    find(m_pBtnAwake, "m_pBtnAwake");
    m_progressTextId = findSavedText(find, m_pTextLoadingBar, "m_pTextLoadingBar");
}

void SimpleLockHeroCell::setHeroID(int heroId)
{
    HeroCell::setHeroID(heroId);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero || hero->isOwned)
        return;
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    safeVisible(m_pBtnAwake, hero->isReadiness());
    safeVisible(m_pImgLoadingBar_bg, !hero->isReadiness());
    if (m_pLoadingBar)
        m_pLoadingBar->setPercent(hero->getChipPercent() * 100);
    setText(m_pTextLoadingBar, m_progressTextId, hero->chipCount, hero->chipNeed);
}

void SimpleLockHeroCell::onCellClicked()
{
    openHandbookDetail(m_heroId);
    _onCallback();
}

void SimpleHeroHandbookCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pLayerHero", [this] { onCellClicked(); });
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pTextLevel, "m_pTextLevel");
}

void SimpleHeroHandbookCell::setHeroID(int heroId)
{
    HeroCell::setHeroID(heroId);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    safeVisible(m_pTextLevel, false);
}

void SimpleHeroHandbookCell::onCellClicked()
{
    openHandbookDetail(m_heroId);
    _onCallback();
}
