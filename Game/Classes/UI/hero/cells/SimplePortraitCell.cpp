/*
 * Fills a small hero portrait from the hero's record and turns a tap on its layer into opening the
 * handbook and then running the callback.
 */
#include "UI/hero/cells/SimplePortraitCell.h"

#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/cells/NormalOpenHeroCell.h"
#include "data/hero/HeroDataManager.h"

void SimplePortraitCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pLayerHero", [this] { onCellClicked(); });
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
}

const ClientHeroInfo* SimplePortraitCell::showPortrait(int heroId)
{
    HeroCell::setHeroID(heroId);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // An unknown id stops here with both images untouched, though the base has already been given
    // the id.
    if (!hero)
        return nullptr;
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    return hero;
}

void SimplePortraitCell::onCellClicked()
{
    openHandbookDetail(m_heroId);
    _onCallback();
}
