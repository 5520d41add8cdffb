/*
 * Fills the normal-view tile of a hero that is not owned. bindController collects the controls and
 * the saved text ids, then setHeroID looks up the hero's record and, if `shows` accepts its state,
 * hands it to showChips. The readiness cell reuses that filling, adds two effects and recruits on
 * a tap instead of opening the handbook.
 */
#include "UI/hero/cells/NormalLockHeroCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/cells/HeroReadyEffects.h"
#include "UI/hero/cells/HeroRecruit.h"
#include "UI/hero/cells/NormalOpenHeroCell.h"
#include "config/item/ItemConfig.h"
#include "data/hero/HeroDataManager.h"

void NormalLockHeroCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pBtnAwake, "m_pBtnAwake");
    fillText(m_pBtnAwake);
    onClick("m_pPanelHero", [this] { onCellClicked(); });
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pImageHero_Exp, "m_pImageHero_Exp");
    m_nameTextId = findSavedText(find, m_pTextName, "m_pTextName");
    m_progressTextId = findSavedText(find, m_pTextProgress_Two, "m_pTextProgress_Two");
    find(m_pLoadingBar_One, "m_pLoadingBar_One");
    find(m_pNode_Effict_1, "m_pNode_Effict_1");
    find(m_pNode_Effict_2, "m_pNode_Effict_2");
    find(m_pLayerDetailScore, "m_pLayerDetailScore");
    // One picture name in the layout is enough here: it then serves for full and half stars alike.
    m_stars = starPicturesOf(m_pLayerDetailScore, true);
}

void NormalLockHeroCell::setHeroID(int heroId)
{
    HeroCell::setHeroID(heroId);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // `shows` is virtual, so each class accepts its own state. An unknown or unsuitable hero
    // leaves the controls untouched, though its id is already stored.
    if (hero && shows(*hero))
        showChips(*hero);
}

void NormalLockHeroCell::showChips(const ClientHeroInfo& hero)
{
    setImageTexture(m_pImageHero, hero.iconSmall);
    setImageTexture(m_pImgHero_photo, hero.qualityImage);
    if (m_pTextName)
        hero.setNameLabel(m_pTextName, m_nameTextId.AsStdString());
    SetButtonGray(m_pBtnAwake, !hero.isReadiness());
    // The bar counts to 100 while the record gives a fraction: 0.25 fills a quarter.
    if (m_pLoadingBar_One)
        m_pLoadingBar_One->setPercent(hero.getChipPercent() * 100);
    setText(m_pTextProgress_Two, m_progressTextId, hero.chipCount, hero.chipNeed);
    if (const ItemCfgInfo* const chip = ItemConfig::singleton()->getItemInofByID(hero.pieceID))
        setImageTexture(m_pImageHero_Exp, chip->IconFile);
    HeroInfoUI::setHeroStarShow(m_pLayerDetailScore, m_stars.full, m_stars.half, hero.score);
    // Layout runs last, once the texts and pictures that it has to place are set.
    engine::layOut(m_reader.getRootNode());
}

void NormalLockHeroCell::onCellClicked()
{
    openHandbookDetail(m_heroId);
    _onCallback();
}

void NormalReadinessHeroCell::setHeroID(int heroId)
{
    HeroCell::setHeroID(heroId);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero || !shows(*hero))
        return;
    showChips(*hero);
    // Replacing rather than adding keeps one effect of each id when the same cell is filled again.
    replaceReadyEffect(m_pNode_Effict_1, kReadyEffectFront, true);
    replaceReadyEffect(m_pNode_Effict_2, kReadyEffectBack, true);
}

void NormalReadinessHeroCell::onCellClicked()
{
    recruitReadyHero(m_heroId);
    _onCallback();
}
