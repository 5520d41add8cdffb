/*
 * Fills the small portrait of a hero that is owned or ready to be recruited, and blanks it for
 * others. The stored id doubles as the sign of a filled cell: setHeroID resets it to 0 when
 * nothing is shown, and the tap handlers and the readiness cell test it.
 */
#include "UI/hero/cells/SimpleOpenHeroCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/cells/HeroReadyEffects.h"
#include "UI/hero/cells/HeroRecruit.h"
#include "UI/hero/cells/NormalOpenHeroCell.h"
#include "data/hero/HeroDataManager.h"

void SimpleOpenHeroCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pLayerHero", [this] { onCellClicked(); });
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pNode_Effict, "m_pNode_Effict");
    m_levelTextId = findSavedText(find, m_pTextLevel, "m_pTextLevel");
}

void SimpleOpenHeroCell::setHeroID(int heroId)
{
    HeroCell::setHeroID(heroId);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    const bool shown = hero && (hero->isOwned || hero->isReadiness());
    safeVisible(m_pImageHero, shown);
    safeVisible(m_pImgHero_photo, shown);
    // A hero still to be recruited has no level to show, so its portrait appears without one.
    safeVisible(m_pTextLevel, shown && hero->isOwned);
    if (!shown) {
        // The base class has already stored the id, so it must be taken back for a blank cell to
        // ignore taps.
        m_heroId = 0;
        return;
    }
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    if (hero->isOwned)
        setText(m_pTextLevel, m_levelTextId, hero->level);
}

void SimpleOpenHeroCell::onCellClicked()
{
    if (m_heroId == 0)
        return;
    openHeroDetail(m_heroId);
    _onCallback();
}

void SimpleReadinessHeroCell::setHeroID(int heroId)
{
    SimpleOpenHeroCell::setHeroID(heroId);
    // The base class has just set the id to 0 if it left the cell blank.
    if (m_heroId == 0)
        return;
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
    replaceReadyEffect(m_pNode_Effict, kReadyEffectFront, hero && hero->isReadiness());
}

void SimpleReadinessHeroCell::onCellClicked()
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
    if (m_heroId == 0 || !hero)
        return;
    // The state is read again at the tap: a hero no longer ready sends no request, but the list
    // still hears of the tap.
    if (hero->isReadiness())
        recruitReadyHero(m_heroId);
    _onCallback();
}
