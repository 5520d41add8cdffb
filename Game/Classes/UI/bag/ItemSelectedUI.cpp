/*
 * Shows one item's name and description and carries out its use. setItemID stores the id and fills
 * the texts; a tap on the button looks the item up again and picks a path by the type in its row.
 * Special types open a dialog, check a condition or ask for confirmation, and what remains ends in
 * _defaultTypeUseItem, which sends one use or opens the batch dialog. Most helpers are static and
 * work on the item passed in, so callbacks that run later carry ids instead of relying on this
 * view.
 */
#include "UI/bag/ItemSelectedUI.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/equip/forge/HeroEquipBookComposition.h"
#include "UI/equip/materials/EquipMaterialCompos.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroAddExpUI.h"
#include "UI/hero/HeroShowUI.h"
#include "UI/hero/soul/HeroSoulUI.h"
#include "UI/role/CRoleHeadSelect.h"
#include "UI/role/ChangeRoleNameUI.h"
#include "app/audio/AudioManager.h"
#include "base/DelayCaller.h"
#include "config/buff/CBuffConfig.h"
#include "config/buff/CBuffEffect.h"
#include "config/city/CbuildingTipsConfig.h"
#include "config/enums/BuildingType.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/item/BoxConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"

namespace {

constexpr const char* kOkButton = "item_pop_btn_01";
constexpr int kUseSound = 74;
/// The resource sounds of a box, by the attribute that it holds first.
constexpr std::pair<int, int> kBoxSounds[] = {{3, 75}, {4, 76}, {5, 77}};
/// The building tip that says which town hall level hero souls need.
constexpr int kSoulTipId = 10;
// Milliseconds that the hero show stays up before closeHeroShow ends it.
constexpr int kHeroShowMs = 5000;
constexpr int kSoulListOwned = 1;
/// The kinds of boost use that the city boosts know.
constexpr int kBoostUseByItem = 2;

void sendItemUse(int itemId, int count)
{
    CMSG_ITEM_USE request;
    request.itemId = itemId;
    request.count = count;
    sendMessage(request);
}

void sendDraw(E_HERO_DRAW_KIND kind)
{
    CMSG_HERO_DRAW_REQUEST request;
    request.kind = kind;
    sendMessage(request);
}

// Without a callback the box is a plain notice; _useBuffItem passes one to learn whether the
// player agreed.
void confirm(const std::string& textId, const MessageBoxCallback& callback = nullptr)
{
    CMessageBoxMgr::singleton()->showConfirm(textId, callback, kOkButton);
}

SSString itemName(const ItemCfgInfo& row)
{
    return TextConfigManager::singleton()->getText(row.NameID);
}

/// Fills an equipment scroll's target: "{1}" the equipment, "{2}" its hero or nothing.
bool fillEquipmentName(const ItemCfgInfo& row, TextInfo& name)
{
    // For a scroll, ToItem is an equipment id and not an item id, hence the lookup in another
    // table. A missing equipment leaves the name as it was; a missing hero just makes "{2}" empty.
    const Stu_Equip_Cfg* equipment = HeroEquipConfig::singleton()->getEquipConfig(row.ToItem);
    if (!equipment)
        return false;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const HeroCfgInfo* hero = HeroConfig::singleton()->getHeroCfgInfoByID(row.Hero);
    name.text = name.filled(texts.getText(equipment->NameID), hero ? texts.getText(hero->Name) : SSString());
    return true;
}

/// The name of what an item turns into, itself filled one level down.
void fillTarget(const ItemCfgInfo& row, TextInfo& name, bool deeper)
{
    // An item that turns into nothing keeps its name unchanged.
    if (row.ToItem < 1)
        return;
    if (row.Type == ItemType::EquipScroll) {
        fillEquipmentName(row, name);
        return;
    }
    // If the target is not in the item table, the name also stays as it came in.
    const ClientItem* target = ItemManager::singleton()->getItemByID(row.ToItem);
    if (!target || !target->info)
        return;
    // A local copy is filled, so the text table's own entry keeps its placeholders.
    TextInfo targetName = TextConfigManager::singleton()->getConfig(target->info->NameID);
    // The recursive call passes false, which ends the descent. If A turns into B and B into C, A's
    // name receives B's, already filled with C's, while C's own placeholder is left alone. Two
    // items that point at each other therefore cannot loop.
    if (deeper)
        fillTarget(*target->info, targetName, false);
    name.text = name.filled(targetName.text);
}

// Runs from a timer, by which time the player may have closed the show; then there is nothing to
// do.
void closeHeroShow()
{
    if (HeroShowUI::_getDialog())
        HeroShowUI::closeUI();
}

// Given to the batch dialog as its callback, so it gets an id and a count and looks the item up
// anew. The request goes out even if that lookup fails; only the boost tip depends on it.
void batchUse(int itemId, int count)
{
    sendItemUse(itemId, count);
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (item && item->info && item->info->Type == ItemType::Boost)
        CSystemTip::showTid("item_msg_06", itemName(*item->info));
    AudioManager::singleton()->PlayEffect(static_cast<uint16_t>(batchUseSound(itemId)));
}

} // namespace

int batchUseSound(int itemId)
{
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info || item->info->Type != ItemType::Box)
        return kUseSound;
    const BoxConfigInfo* box = BoxConfig::singleton()->getBoxInfoByID(itemId);
    // Only the first fixed reward counts, and it must be an attribute; otherwise the general sound
    // is used.
    if (!box || box->Fixed.empty() || box->Fixed.front().type != RewardThing64::kAttribute)
        return kUseSound;
    // A box that holds attribute 4 first plays sound 76; an attribute outside the table falls
    // through to 74.
    for (const auto& [attribute, sound] : kBoxSounds) {
        if (box->Fixed.front().id == attribute)
            return sound;
    }
    return kUseSound;
}

ItemSelectedUI* ItemSelectedUI::createSelectedUI()
{
    auto* view = createFromFile<ItemSelectedUI>(SC_UI_FILE_PATH);
    view->setTouchEnabled(true);
    return view;
}

void ItemSelectedUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnItemuse", [this] { onUseButtonClicked(); });
    find(m_pBtnItemuse, "m_pBtnItemuse");
    // The layout's texts are saved as formats before setItemID overwrites them, so the same view
    // can be filled for one item after another.
    m_nameFormat = findSavedText(find, m_pTextItemusea, "m_pTextItemusea");
    m_describeFormat = findSavedText(find, m_pTextItemuseb, "m_pTextItemuseb");
    engine::Text* caption = nullptr;
    find(caption, "Text_1");
    fillText(caption);
}

void ItemSelectedUI::composNameOrDescribTid(const ClientItem* item, TextInfo& name)
{
    if (item && item->info)
        fillTarget(*item->info, name, true);
}

void ItemSelectedUI::setItemID(int itemId)
{
    // Stored before the lookup, so the id changes even when the texts do not; the button then
    // looks up this new id.
    m_itemId = itemId;
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info)
        return;
    const ItemCfgInfo& row = *item->info;
    // Set on each call, because the one view passes from items that can be used to items that
    // cannot.
    safeVisible(m_pBtnItemuse, row.Use != ItemUseMode::NotUsable);
    TextInfo name = TextConfigManager::singleton()->getConfig(row.NameID);
    composNameOrDescribTid(item, name);
    if (m_pTextItemusea)
        TextConfigManager::singleton()->getAndSetToUI(m_nameFormat.AsStdString(), m_pTextItemusea, name.text);
    if (m_pTextItemuseb) {
        // The width stays fixed while the height is given as 0. The real height is taken from the
        // rendered text afterwards, so the text must be set between these two steps.
        m_pTextItemuseb->setTextAreaSize({m_pTextItemuseb->getContentSize().width, 0});
        setText(m_pTextItemuseb, m_describeFormat, SSString(row.getDepictText()));
        m_pTextItemuseb->setContentSize(m_pTextItemuseb->getRenderedSize());
    }
}

void ItemSelectedUI::onUseButtonClicked()
{
    // Nothing changes here until the server's new counts arrive; the grid then reloads.
    const ClientItem* item = ItemManager::singleton()->getItemByID(m_itemId);
    // The item may have been used up since it was shown, so ownership is checked again at the tap.
    if (!item || !item->isOwned() || !item->info || item->info->Use == ItemUseMode::NotUsable)
        return;
    const ItemCfgInfo& row = *item->info;
    switch (row.Type) {
    case ItemType::Box: {
        const BoxConfigInfo* box = BoxConfig::singleton()->getBoxInfoByID(row.Id);
        // A box without a row of its own is used like any other item.
        if (box && box->Type == BoxConfigInfo::kLeagueBox && !LeagueDataManager::singleton()->isSelfInLeague())
            confirm("item_err_02");
        else
            _defaultTypeUseItem(item);
        return;
    }
    case ItemType::HeroExperience:
        HeroAddExpUI::showUI(false, {.itemId = row.Id});
        return;
    case ItemType::Soul: {
        const BuildingTipsActive* tip = CbuildingTipsConfig::singleton()->getActvie(kSoulTipId);
        // With a required level of 8, a highest town hall of 7 gets the tip and one of 8 opens the
        // dialog. If the tip's row is missing, no level is required.
        if (tip && CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall) < tip->lv) {
            CSystemTip::showTid("item_pop_02", tip->lv);
            return;
        }
        HeroSoulUI::showUI(false, {.listMode = kSoulListOwned, .itemId = row.Id, .heroId = 0, .slotIndex = -1});
        return;
    }
    case ItemType::Hero: {
        // For this type Value is a hero id. A hero already owned blocks the use; one that the list
        // lacks does not.
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(row.Value);
        if (hero && hero->isOwned)
            CSystemTip::showTid("msg_item_heroitem_no", hero->getNameText());
        else
            _defaultTypeUseItem(item);
        return;
    }
    case ItemType::EquipMaterial:
        EquipMaterialCompos::showUI(false, {.itemId = row.Id});
        return;
    case ItemType::EquipScrollPiece:
        // Opens on the item that the piece turns into, not on the piece itself.
        HeroEquipBookComposition::showUI(false, {.itemId = row.ToItem});
        return;
    case ItemType::Boost:
        _useBuffItem(item);
        return;
    case ItemType::Function:
        onUseFunctionItem(item);
        return;
    default:
        _defaultTypeUseItem(item);
        return;
    }
}

void ItemSelectedUI::onUseFunctionItem(const ClientItem* item)
{
    if (!item || !item->info || item->info->Type != ItemType::Function)
        return;
    // For function items Value selects the function. A number without a case of its own goes to
    // the default and is used normally.
    switch (static_cast<ItemFunctionType>(item->info->Value)) {
    case ItemFunctionType::Rename:
        ChangeRoleNameUI::showUI(false);
        return;
    case ItemFunctionType::ChangePortrait:
        CRoleHeadSelect::showUI(false);
        return;
    case ItemFunctionType::MoveCity:
        // A march under way blocks moving the city; the player gets a notice and no request is
        // sent.
        if (HeroQueueDataManager::singleton()->haveExpedition())
            confirm("map_move_city_limit_note");
        else
            _defaultTypeUseItem(item);
        return;
    case ItemFunctionType::Wish:
        // A highest level of 0 means that there is no wishing pool to use the item on.
        if (CBuildingDataManager::singleton()->getHighestLvl(BuildingType::WishingPool) == 0)
            CSystemTip::showTid("item_use_wishing_note");
        else
            _defaultTypeUseItem(item);
        return;
    case ItemFunctionType::DrawOneHero:
        // The draws have their own request, which carries the kind of draw instead of an item id.
        sendDraw(HERO_DRAW_ITEM_ONE);
        return;
    case ItemFunctionType::DrawTenHeroes:
        sendDraw(HERO_DRAW_ITEM_TEN);
        return;
    case ItemFunctionType::RecallMarch:
        // With all heroes at home there is no march to recall, so the item is not spent.
        if (HeroQueueDataManager::singleton()->isAllHeroAtHome())
            CSystemTip::showTid("msg_item_recall");
        else
            _defaultTypeUseItem(item);
        return;
    default:
        _defaultTypeUseItem(item);
        return;
    }
}

void ItemSelectedUI::_useBuffItem(const ClientItem* item)
{
    if (!item || !item->info || item->count == 0)
        return;
    // The callbacks below may run after the player has answered a box, so they hold the id by
    // value and not the item pointer.
    const int itemId = item->id;
    // Value is the buff's id here. Without both the buff and its effect nothing is used, since the
    // effect's type decides how to send the request.
    const BuffData* buff = CBuffConfig::singleton()->getBuff(item->info->Value);
    const Buff_Effect_Data* effect = buff ? CBuffEffect::singleton()->getBuffEffectData(buff->EffectID) : nullptr;
    if (!effect)
        return;
    const bool shield = effect->Type == EffectType::PeaceShield;
    const auto use = [itemId, shield] {
        if (!shield) {
            // Looked up again when the use really happens, because the item's state may have
            // changed while the box was open.
            if (const ClientItem* now = ItemManager::singleton()->getItemByID(itemId))
                _defaultTypeUseItem(now);
        } else if (RurerevMap::getInstance()->checkAndNoticeShieldUse()) {
            // A shield goes through the city boost manager instead of the plain item request, and
            // only after the map's check has agreed.
            CCityPlusManager::singleton()->sendNormalUse(kBoostUseByItem, itemId, 1);
        }
    };
    // A time rule other than 0 asks with the "add" text, 0 with the "replace" text. Closing the
    // box in any way but Confirm uses nothing.
    const auto askFirst = [use, timeRule = buff->TimeRule] {
        confirm(timeRule != 0 ? "msg_item_add" : "msg_item_replace", [use](const eMessageBoxEvent& event) {
            if (event == eMessageBoxEvent::Confirm)
                use();
        });
    };

    const CCityPlusManager& boosts = *CCityPlusManager::singleton();
    // The same buff is looked for first. An end time of 1 or more counts as running and asks; a
    // lower one is used at once. Either way the class is not searched.
    if (const CityPlusData* active = boosts.getData(item->info->Value)) {
        if (active->endTime >= 1)
            askFirst();
        else
            use();
        return;
    }
    const std::vector<const BuffData*>* sameClass = CBuffConfig::singleton()->getBuffByClass(buff->Class);
    if (!sameClass)
        return;
    // The first buff of the class with city data decides, and the search ends there. Against a
    // running buff of priority 2, a new one of 2 or 3 asks first and one of 1 is refused.
    for (const BuffData* other : *sameClass) {
        const CityPlusData* active = boosts.getData(other->ID);
        if (!active)
            continue;
        if (active->endTime < 1)
            use();
        else if (buff->Priority >= other->Priority)
            askFirst();
        else
            confirm("msg_item_nouse");
        return;
    }
    // Reached when no buff of the class has data, so there is nothing to replace.
    use();
}

void ItemSelectedUI::_defaultTypeUseItem(const ClientItem* item)
{
    if (!item || !item->info)
        return;
    const ItemCfgInfo& row = *item->info;
    // Handles two use modes; an item with another mode passes through without effect.
    if (row.Use == ItemUseMode::OneAtATime) {
        sendItemUse(row.Id, 1);
        AudioManager::singleton()->PlayEffect(kUseSound);
        if (row.Type == ItemType::Hero) {
            // A hero missing from the list gets neither the show nor the tip.
            const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(row.Value);
            if (!hero)
                return;
            HeroShowUI::showUI(true, {.heroId = row.Value, .onClicked = nullptr});
            // The timer holds no pointer to this view or to the show, so both may be gone when it
            // fires.
            DelayCaller::callOnce([](int) { closeHeroShow(); }, kHeroShowMs);
            CSystemTip::showTid("msg_item_heroitem_ok", hero->getNameText());
        } else if (row.Type == ItemType::Boost) {
            CSystemTip::showTid("item_msg_06", itemName(row));
        }
    } else if (row.Use == ItemUseMode::InBatches) {
        // Nothing is sent yet: batchUse sends the request with the chosen count and plays the
        // sound.
        UsedItemInBatches::showUI(false, {.itemId = row.Id,
                                          .nameTextId = {},
                                          .nameText = nullptr,
                                          .confirmText = nullptr,
                                          .onUse = batchUse,
                                          .count = 1,
                                          .maxCount = 1,
                                          .capAt999 = false,
                                          .showBoxValue = true});
    }
}
