/*
 * Fills a hero's head cell and passes taps on to its owner. The cell is built from its layout file
 * and then given a hero by setHeroID, which may be called again to reuse it. The stored hero id
 * doubles as the tap switch, with 0 meaning blank.
 */
#include "UI/equip/wear/HeroHeadIconCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "data/hero/HeroDataManager.h"

HeroHeadIconCell* HeroHeadIconCell::createCell()
{
    return createFromFile<HeroHeadIconCell>(SC_UI_FILE_PATH);
}

void HeroHeadIconCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pLayerHero", [this] { onCellClicked(); });
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pNode_Effict, "m_pNode_Effict");
    m_levelTextId = findSavedText(find, m_pTextLevel, "m_pTextLevel");
}

void HeroHeadIconCell::setHeroID(int heroId, std::function<void()> callback)
{
    m_heroId = heroId;
    m_onClick = std::move(callback);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // An unknown id ends up like a locked hero: getHeroId reports 0 and the callback just stored
    // can't fire.
    if (!hero || (!hero->isOwned && !hero->isReadiness())) {
        m_heroId = 0;
        safeVisible(m_pImageHero, false);
        safeVisible(m_pImgHero_photo, false);
        safeVisible(m_pTextLevel, false);
        return;
    }
    safeVisible(m_pImageHero, true);
    safeVisible(m_pImgHero_photo, true);
    // A hero ready to be recruited but not owned shows its head without a level.
    safeVisible(m_pTextLevel, hero->isOwned);
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    setText(m_pTextLevel, m_levelTextId, hero->level);
}

void HeroHeadIconCell::onCellClicked()
{
    if (m_heroId != 0 && m_onClick)
        engine::callCopyOf(m_onClick);
}
