/*
 * Draws one hero cell and keeps it current. The constructor registers with HeroDataManager under
 * this cell's pointer and the destructor takes that back, so no callback reaches a destroyed cell.
 * setHeroID does the drawing and stores the id, from which the change callback, the click and
 * setSelected then work.
 */
#include "UI/hero/soul/SoulHeroCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "config/hero/SoulConfig.h"
#include "data/hero/HeroDataManager.h"

#include <algorithm>

SoulHeroCell::SoulHeroCell()
{
    HeroDataManager::singleton()->registerHeroDataChangedCallback(this, [this](const std::vector<int>& heroIds) {
        if (std::find(heroIds.begin(), heroIds.end(), m_heroId) != heroIds.end())
            setHeroID(m_heroId);
    });
}

SoulHeroCell::~SoulHeroCell()
{
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
}

void SoulHeroCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (size_t i = 0; i < m_soulIcons.size(); ++i)
        find(m_soulIcons[i], "m_pImageSoul_" + std::to_string(i));
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pIgmHeroEffect, "m_pIgmHeroEffect");
    m_levelTid = findSavedText(find, m_pTextLevel, "m_pTextLevel");
    onClick("m_pImageGray", [this] {
        if (m_onHeroClicked)
            engine::callCopyOf(m_onHeroClicked, m_heroId);
    });
}

void SoulHeroCell::setHeroID(int heroId)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    setText(m_pTextLevel, m_levelTid, hero->level);
    size_t shown = 0;
    for (const ClientSoulSlot& slot : hero->soulSlots) {
        // Closed and empty slots take no icon, so the souls close up: slots holding 7, 0 and 9
        // fill icons 0 and 1.
        if (!slot.isOpen || slot.soulID == 0 || shown >= m_soulIcons.size())
            continue;
        if (const SoulCfgInfo* const row = SoulConfig::singleton()->getSoulConfigInfo(slot.soulID))
            setImageTexture(m_soulIcons[shown], row->Icon);
        ++shown;
    }
    // Runs over all the icons, since the cell may have shown a hero with more souls before. A
    // count of 2 shows icons 0 and 1 and hides 2 to 4.
    for (size_t i = 0; i < m_soulIcons.size(); ++i)
        safeVisible(m_soulIcons[i], static_cast<int>(i) < hero->embeddedSoulCount);
    const HeroSoulUI* const dialog = HeroSoulUI::_getDialog();
    // Asks the dialog for its chosen hero, so a redraw sets the mark without a call to
    // setSelected.
    safeVisible(m_pIgmHeroEffect, dialog && dialog->getHeroID() == heroId);
    m_heroId = heroId;
}

void SoulHeroCell::setSelected(int heroId)
{
    safeVisible(m_pIgmHeroEffect, heroId == m_heroId);
}
