/*
 * Fills the normal-view tile of an owned hero and its equipment slots. bindController gathers the
 * controls, setHeroID writes the hero's values and then showEquipment rebuilds the slot icons,
 * giving each the tap action that fits its content. Taps on the portrait or the equipment button
 * open the hero's details and then tell the list. getWidgetAsync reaches into the slot icons by
 * the name they are given here.
 */
#include "UI/hero/cells/NormalOpenHeroCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/equip/strengthen/HeroEquipStrong.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HandbookHeroInfo.h"
#include "UI/hero/HeroInfoUI.h"
#include "config/equip/HeroEquipConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/hero/HeroDataManager.h"

namespace {

// Set on every slot icon and looked up again in getWidgetAsync, so both must use this one name.
constexpr const char* kEquipIconName = "EquipIcon";

} // namespace

void openHeroDetail(int heroId)
{
    HeroInfoUI::showUI(false, {.heroId = heroId, .viewMode = HeroInfoUI::kOwnHero, .playerId = 0, .heroIds = {}});
}

void openHandbookDetail(int heroId)
{
    HandbookHeroInfo::showUI(false, {.heroId = heroId});
}

void NormalOpenHeroCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextNumber_Text", "m_pTextSoider_Text"})
        fillText(find.get<engine::Text>(caption));
    onClick("m_pPanelHero", [this] { onCellClicked(); });
    onClick("m_pBtnEquipment", [this] { onCellClicked(); });
    find(m_pImageHero, "m_pImageHero");
    find(m_pImgHero_photo, "m_pImgHero_photo");
    m_levelTextId = findSavedText(find, m_pTextLevel, "m_pTextLevel");
    m_numberTextId = findSavedText(find, m_pTextNumber, "m_pTextNumber");
    m_soldierTextId = findSavedText(find, m_pTextSoiderNum, "m_pTextSoiderNum");
    m_nameTextId = findSavedText(find, m_pTextName, "m_pTextName");
    m_powerTextId = findSavedText(find, m_pTextHeroPower, "m_pTextHeroPower");
    // Layout names count from 1 and the array from 0: slot 0 is "m_pLayerEquipment_default_1". A
    // slot missing from the layout is tested for before its holder is emptied or searched.
    for (size_t slot = 0; slot < m_equipHolders.size(); ++slot)
        find(m_equipHolders[slot], "m_pLayerEquipment_default_" + std::to_string(slot + 1));
}

void NormalOpenHeroCell::setHeroID(int heroId)
{
    HeroCell::setHeroID(heroId);
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // Only an owned hero has the values shown here; for others the id is stored and nothing is
    // drawn.
    if (!hero || !hero->isOwned)
        return;
    setImageTexture(m_pImageHero, hero->iconSmall);
    setImageTexture(m_pImgHero_photo, hero->qualityImage);
    if (m_pTextName)
        hero->setNameLabel(m_pTextName, m_nameTextId.AsStdString());
    setText(m_pTextLevel, m_levelTextId, hero->level);
    setText(m_pTextHeroPower, m_powerTextId, hero->power);
    setText(m_pTextSoiderNum, m_soldierTextId, hero->soldierAmount, hero->soldierMaxAmountEx);
    setText(m_pTextNumber, m_numberTextId, hero->getSoldierInfo()->getArmyPlaceText());
    engine::layOut(m_reader.getRootNode());
    showEquipment(*hero);
}

void NormalOpenHeroCell::showEquipment(const ClientHeroInfo& hero)
{
    // Old icons go first, in all the holders, or filling the cell again would stack new icons on
    // them. Slots beyond the hero's equipment stay empty.
    for (engine::Widget* holder : m_equipHolders)
        if (holder)
            holder->removeAllChildren();
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    const size_t slots = std::min(hero.equips.size(), m_equipHolders.size());
    for (size_t slot = 0; slot < slots; ++slot) {
        const EquipData& worn = hero.equips[slot];
        // Equipment types follow the slot order from 1, so slot 2 holds type 3. Reordering the
        // holders would change what each slot offers.
        const auto type = static_cast<EquipType>(slot + 1);
        // The config is tested first, so an empty slot or an unknown item never counts as being at
        // its highest level.
        const bool atMaxLevel = HeroEquipConfig::singleton()->getEquipConfig(worn.configID) &&
                                worn.level >= equipment.getEquipLvLimit(worn.configID);
        HeroEquipIcon* const icon = HeroEquipIcon::createCell();
        if (!icon)
            return;
        icon->setName(kEquipIconName);
        icon->setDefaltIcon(type);
        icon->setItemID(worn.configID);
        const bool betterInBag = HeroEquipIcon::isShowAddSign(type, worn.keyID);
        // A tap has three outcomes: a worn item opens strengthening, an empty slot with something
        // to wear opens the comparison, and an empty slot without it opens the picture of that
        // type.
        if (worn.configID != 0) {
            icon->setShowEquipLv(worn.level);
            // The ids are copied into the callback because `worn` and `hero` are references that
            // end with this method, while the tap comes later.
            icon->setClickedFun([keyId = worn.keyID, heroId = hero.heroID](int) {
                HeroEquipStrong::showUI(false, {.keyId = keyId, .heroId = heroId});
            });
        } else {
            icon->setHideLevel();
            if (betterInBag)
                icon->setClickedFun([this, type, keyId = worn.keyID](int) { openCompare(type, keyId); });
            else
                icon->setClickedFun([type](int) { HeroEquipPicture::showUI(false, {.type = type}); });
        }
        if (atMaxLevel)
            icon->setShowMaxEquipLV();
        if (betterInBag)
            icon->setShowAddSign();
        addFitted(m_equipHolders[slot], icon);
    }
}

void NormalOpenHeroCell::openCompare(EquipType type, int keyId) const
{
    // The worn item is looked up at the time of the tap, not when the cell was filled. If none is
    // found, the comparison starts from a blank EquipData.
    const clientEquipData* const worn = CEquipDataManager::singleton()->getHeroEquipInfoByKeyID(keyId);
    openComparison(slotComparison(m_heroId, type, worn ? worn->data : EquipData()));
}

bool NormalOpenHeroCell::getWidgetAsync(const std::vector<std::string>& parts, const WidgetCallback& callback)
{
    // "equip", "2" and a control name search the icon in holder 2, which is the layout's third
    // slot. Shorter paths and other first words go to the base class, which looks in the cell's
    // own layout.
    if (parts.size() < 3 || parts[0] != "equip")
        return HeroCell::getWidgetAsync(parts, callback);
    const int slot = SSString::toInteger(parts[1].c_str());
    if (slot < 0 || slot >= kSlotCount || !m_equipHolders[static_cast<size_t>(slot)])
        return false;
    // The icon may be absent, as after a failed creation; the cast passes null on and the method
    // answers false without calling back.
    auto* const icon =
        dynamic_cast<HeroEquipIcon*>(m_equipHolders[static_cast<size_t>(slot)]->getChildByName(kEquipIconName));
    engine::Widget* const widget = icon ? icon->findWidget(parts[2]) : nullptr;
    if (!widget)
        return false;
    if (callback)
        callback(widget);
    return true;
}

void NormalOpenHeroCell::onCellClicked()
{
    openHeroDetail(m_heroId);
    _onCallback();
}
