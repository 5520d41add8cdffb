/*
 * Fills one gift row for a hero from the hero table: create loads the layout, and init puts in
 * portrait, quality picture, stars, level, name and count. bindController has to come before init,
 * since it hides the stars that init then turns on.
 */
#include "UI/mail/notice/CMailNoticeHero.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

#include <algorithm>
#include <string>

CMailNoticeHero* CMailNoticeHero::create(const MailNoticeHeroData& hero)
{
    auto* line = createFromFile<CMailNoticeHero>(SC_UI_FILE_PATH);
    line->init(hero);
    return line;
}

void CMailNoticeHero::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageHero, "m_pImageHero");
    find(m_pTextHerolv, "m_pTextHerolv");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    for (int i = 0; i < kStars; ++i) {
        find(m_stars[static_cast<size_t>(i)], "m_pImageStars_" + std::to_string(i));
        safeVisible(m_stars[static_cast<size_t>(i)], false);
    }
    find(m_pTextItemname, "m_pTextItemname");
    find(m_pTextItemnum, "m_pTextItemnum");
}

void CMailNoticeHero::init(const MailNoticeHeroData& gift)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(gift.id);
    // An id that the hero table does not know ends here, with no picture or text set and no star
    // turned on.
    if (!hero)
        return;
    setImageTexture(m_pImageHero, SSString(hero->iconSmall));
    setImageTexture(m_pImgHero_photo, SSString(hero->qualityImage));
    // A star count above kStars is cut to it, so 7 lights five stars; zero or less lights none.
    for (int i = 0; i < std::min(gift.star, kStars); ++i)
        safeVisible(m_stars[static_cast<size_t>(i)], true);
    setText(m_pTextHerolv, "mail_spy_hero_lv", gift.level);
    setText(m_pTextItemname, "mail_notice_item", hero->getNameText());
    setText(m_pTextItemnum, "mail_notice_itemnum", gift.count);
}
