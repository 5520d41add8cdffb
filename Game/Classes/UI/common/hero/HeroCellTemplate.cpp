/*
 * Fills hero rows and portraits either from the player's own hero data or from numbers handed in,
 * in which case the local hero data gives only the looks and the soldiers' place. The text ids
 * read from the layout during binding are the patterns for later fills, so binding has to come
 * first. A row remembers the hero, the owner and the hero list, and a tap uses them to choose the
 * detail view before the callback runs. The row with an explanation passes its fills on to an
 * inner row, while the small portrait just reports its hero id.
 */
#include "UI/common/hero/HeroCellTemplate.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HeroInfoUI.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"

namespace {

/// The detail dialog's view of another player's hero.
constexpr int32_t kOtherPlayersHero = 1;

/// Name, portrait, frame and soldier type: what a row shows of any hero.
void showLooks(const ClientHeroInfo& hero, engine::Text* name, const SSString& nameTextId, engine::ImageView* portrait,
               engine::ImageView* frame, engine::ImageView* army)
{
    // The label is checked here because the hero's own method writes to it.
    if (name)
        hero.setNameLabel(name, nameTextId.AsStdString());
    setImageTexture(portrait, hero.iconSmall);
    setImageTexture(frame, hero.qualityImage);
    setImageTexture(army, hero.getSoldierInfo()->iconSmall);
}

} // namespace

float heroSoldierPercent(int count, int maximum)
{
    // The division runs in double, as 250 / 1000 in whole numbers would be 0 instead of 25
    // percent. The result is not limited: 1200 of 1000 gives 120. A maximum of 0 gives an empty
    // bar rather than a division by zero.
    return maximum == 0 ? 0 : static_cast<float>(static_cast<double>(count) / maximum * 100);
}

void HeroCellTemplate::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    find(m_pArmyIcon, "m_pArmyIcon");
    // Filling a label replaces its text, so the layout's text id is kept apart and each fill
    // formats from it again.
    m_levelTextId = findSavedText(find, m_pTextLevel, "m_pTextLevel");
    m_powerTextId = findSavedText(find, m_pTextHeroPower, "m_pTextHeroPower");
    m_nameTextId = findSavedText(find, m_pTextName, "m_pTextName");
    m_soldierTextId = findSavedText(find, m_pTextSoiderNum, "m_pTextSoiderNum");
    m_soldierLevelTextId = findSavedText(find, m_pTextExplanation, "m_pTextExplanation");
    m_placeTextId = findSavedText(find, m_pTextQualifying_num, "m_pTextQualifying_num");
    find(m_pSoldierBar, "LoadingBar_1");
    find(m_pTextQualifying, "m_pTextQualifying");
    onClick("m_pLayerOne", [this] { onCellClicked(); });
}

void HeroCellTemplate::setHeroID(int64_t ownerId, int heroId, const std::vector<int>& heroList)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    showLooks(*hero, m_pTextName, m_nameTextId, m_pImageHero, m_pImgHero_photo, m_pArmyIcon);
    // The looks are known for any hero, but level, power and soldiers are filled in only for one
    // that the player owns.
    if (!hero->isOwned)
        return;
    // The hero gives a share of 1 and the bar takes percent, so 0.4 becomes 40. setHeroInfo uses
    // heroSoldierPercent, which gives percent already.
    if (m_pSoldierBar)
        m_pSoldierBar->setPercent(hero->getArmyPercent() * 100);
    const ClientSoldierInfo& soldier = *hero->getSoldierInfo();
    setText(m_pTextHeroPower, m_powerTextId, hero->power);
    setText(m_pTextSoiderNum, m_soldierTextId, hero->soldierAmount, hero->soldierMaxAmountEx);
    setText(m_pTextLevel, m_levelTextId, hero->level);
    setText(m_pTextExplanation, m_soldierLevelTextId, soldier.levelEx);
    setText(m_pTextQualifying_num, m_placeTextId, soldier.getArmyPlaceText());
    // The layout pass comes after the last text is set, because the new texts can differ in length
    // from the old ones.
    engine::layOut(getRootNode());
    m_heroId = heroId;
    m_ownerId = ownerId;
    m_heroList = heroList;
}

void HeroCellTemplate::setHeroInfo(const HeroCellStruct& info, int64_t ownerId, const std::vector<int>& heroList)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(info.heroId);
    if (!hero)
        return;
    showLooks(*hero, m_pTextName, m_nameTextId, m_pImageHero, m_pImgHero_photo, m_pArmyIcon);
    // Without a soldier level the type icon, the level line and both place labels are hidden,
    // while the bar and the soldier count stay. The flag is applied in both directions, so a row
    // used again for a hero with soldiers gets these parts back.
    const bool hasSoldiers = info.soldierLevel > 0;
    safeVisible(m_pArmyIcon, hasSoldiers);
    if (m_pSoldierBar)
        m_pSoldierBar->setPercent(heroSoldierPercent(info.soldierCount, info.soldierMax));
    setText(m_pTextHeroPower, m_powerTextId, info.power);
    setText(m_pTextSoiderNum, m_soldierTextId, info.soldierCount, info.soldierMax);
    setText(m_pTextLevel, m_levelTextId, info.level);
    setText(m_pTextExplanation, m_soldierLevelTextId, info.soldierLevel);
    // The record has no field for the place, so it comes from the local hero data, unlike the
    // numbers above.
    setText(m_pTextQualifying_num, m_placeTextId, hero->getSoldierInfo()->getArmyPlaceText());
    safeVisible(m_pTextExplanation, hasSoldiers);
    safeVisible(m_pTextQualifying_num, hasSoldiers);
    safeVisible(m_pTextQualifying, hasSoldiers);
    engine::layOut(getRootNode());
    m_heroId = info.heroId;
    m_ownerId = ownerId;
    m_heroList = heroList;
}

void HeroCellTemplate::onCellClicked()
{
    const PlayerUser* player = GetMainPlayer();
    // There are three cases: the player's own id opens the own view without a list, another
    // owner's id opens that player's hero with the list to go through, and owner 0 opens nothing.
    // The callback follows in all three.
    if (player && m_ownerId == player->getJovID()) {
        HeroInfoUI::showUI(
            false,
            {.heroId = static_cast<int32_t>(m_heroId), .viewMode = HeroInfoUI::kOwnHero, .playerId = 0, .heroIds = {}});
    } else if (m_ownerId != 0) {
        HeroInfoUI::showUI(false, {.heroId = static_cast<int32_t>(m_heroId),
                                   .viewMode = kOtherPlayersHero,
                                   .playerId = static_cast<int64_t>(m_ownerId),
                                   .heroIds = {m_heroList.begin(), m_heroList.end()}});
    }
    _onClickedCallback();
}

void HeroCellWithExplanation::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    m_explanationTextId = findSavedText(find, m_pTextQueue, "m_pTextQueue");
    // The place is looked up as optional. Without it m_row stays null, and both fill methods then
    // do nothing.
    engine::Node* place = finder().optional<engine::Node>("hero_list_5");
    if (!place)
        return;
    // A row whose layout does not load stays out: the explanation still shows.
    HeroCellTemplate* row = HeroCellTemplate::create();
    if (!row->getRootNode())
        return;
    m_row = row;
    // An anchor at the lower left corner puts that corner on the place's origin, instead of
    // centring the row there.
    row->setAnchorPoint({0, 0});
    place->addChild(row);
}

void HeroCellWithExplanation::setHeroID(int64_t ownerId, int heroId, const std::vector<int>& heroList)
{
    if (m_row)
        m_row->setHeroID(ownerId, heroId, heroList);
}

void HeroCellWithExplanation::setHeroInfo(const HeroCellStruct& hero, int64_t ownerId, const std::vector<int>& heroList)
{
    if (m_row)
        m_row->setHeroInfo(hero, ownerId, heroList);
}

void HeroCellWithExplanation::setExplation(const SSString& text)
{
    // The text id supplies only the style here. The config's text is replaced in a local copy, so
    // the shared entry keeps its own wording.
    TextInfo style = TextConfigManager::singleton()->getConfig(m_explanationTextId.AsStdString());
    style.text = text;
    style.applyTo(m_pTextQueue);
}

void HeroSelectCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pLayerHero", [this] { onTapped(); });
    // Binding again must not append a second set: showStars takes an index in this list for the
    // star's rank. The names count from 0, up to m_pImageStars_4.
    m_stars.clear();
    for (int i = 0; i < SC_HERO_STAR_MAX_COUNT; ++i)
        m_stars.push_back(find.get<engine::Node>("m_pImageStars_" + std::to_string(i)));
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    m_levelTextId = findSavedText(find, m_pTextLevel, "m_pTextLevel");
    find(m_pImageBright, "m_pImageBright");
}

void HeroSelectCell::showStars(int count)
{
    // A count of 3 shows indexes 0 to 2, and a count above 5 shows them all. The index is cast to
    // int so that a negative count hides every star; compared as unsigned, it would show them all.
    for (size_t i = 0; i < m_stars.size(); ++i)
        safeVisible(m_stars[i], static_cast<int>(i) < count);
}

const ClientHeroInfo* HeroSelectCell::showHeroParts(int heroId, bool levelShown)
{
    // The id is stored even when no record is found, so a tap reports the id that was asked for.
    m_heroId = heroId;
    const bool shown = heroId != 0;
    safeVisible(m_pImageHero, shown);
    safeVisible(m_pTextLevel, shown && levelShown);
    // This switches all the stars on or off together; for a hero with a record the callers then
    // cut them down to the real count with showStars.
    for (engine::Node* star : m_stars)
        safeVisible(star, shown);
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (hero) {
        setImageTexture(m_pImageHero, hero->iconSmall);
        setImageTexture(m_pImgHero_photo, hero->qualityImage);
    }
    return hero;
}

void HeroSelectCell::setHeroID(int heroId, bool bright)
{
    const ClientHeroInfo* hero = showHeroParts(heroId, true);
    if (!hero)
        return;
    setText(m_pTextLevel, m_levelTextId, hero->level);
    showStars(hero->showStar);
    safeVisible(m_pImageBright, bright);
}

void HeroSelectCell::setHero(int heroId, int level, int stars)
{
    // A level of 0 or below hides the level text. Level and stars come from the caller, as the
    // local record describes the player's own progress with that hero.
    if (!showHeroParts(heroId, level > 0))
        return;
    setText(m_pTextLevel, m_levelTextId, level);
    showStars(stars);
    safeVisible(m_pImageBright, false);
}

void HeroSelectCell::setLvVisible(bool visible)
{
    safeVisible(m_pTextLevel, visible);
}

void HeroSelectCell::onTapped()
{
    // An empty portrait reports hero 0, so the receiver has to expect that id.
    if (m_callback)
        engine::callCopyOf(m_callback, m_heroId);
}
