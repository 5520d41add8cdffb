/*
 * Draws an equipment icon that starts bare and gains its picture, quality frame, level and marks
 * through separate calls, and answers taps. The id given last decides which name is returned and
 * which piece a tap opens; a ready-made id is divided down to its equipment id before the config
 * is asked. A handler set by the holder takes the tap in place of the detail pop-up. Two further
 * checks compare the player's stock with the config, one for a better piece to wear and one for
 * forging materials.
 */
#include "UI/common/equip/HeroEquipIcon.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/item/ItemConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/item/ItemManager.h"

namespace {

/// Whether one material family of a recipe passes: it fails only when every candidate is owned but short.
bool materialFamilyPasses(const NumberValue& need)
{
    // The pair holds a material subtype and an amount, not an item id: every item of that subtype
    // is a candidate.
    const std::vector<ItemCfgInfo> candidates =
        ItemConfig::singleton()->getItemByTypeAndSubType(ItemType::EquipMaterial, need.first);
    if (candidates.empty())
        return true;
    size_t short_ = 0;
    for (const ItemCfgInfo& candidate : candidates) {
        const ClientItem* owned = ItemManager::singleton()->getItemByID(candidate.Id);
        if (!owned || !owned->isOwned())
            continue;
        // One candidate must reach the amount alone, as counts are not added up. Where a family
        // has just two candidates and 3 of each are owned, a need of 5 is not met although 6 are
        // there in all.
        if (owned->count >= need.second)
            return true;
        ++short_;
    }
    return short_ != candidates.size();
}

/// The first pair of "item,count;...", if any.
bool firstPair(const std::string& list, NumberValue& pair)
{
    int item = 0;
    int count = 0;
    // Reading stops after the first pair, so "101,5;102,3" gives 101 and 5. An empty or malformed
    // text converts fewer than two numbers and leaves the caller's pair untouched.
    if (std::sscanf(list.c_str(), "%d,%d", &item, &count) != 2)
        return false;
    pair = {item, count};
    return true;
}

} // namespace

bool hasForgingMaterials(int configId)
{
    const Stu_Equip_Cfg* row = HeroEquipConfig::singleton()->getEquipConfig(configId);
    if (!row)
        return false;
    // The families are all required, so the first one that fails settles the answer before the
    // scroll is looked at.
    for (const NumberValue& need : row->Upgrade_Item) {
        if (!materialFamilyPasses(need))
            return false;
    }
    // A piece without a scroll entry cannot be forged; where there are several entries, only the
    // first is checked.
    if (row->Upgrade_Reel.empty())
        return false;
    const NumberValue scroll = row->Upgrade_Reel.front();
    // The scroll is found by its record: with too few of them, and none at all is too few, its pieces may do.
    const ClientItem* scrollItem = ItemManager::singleton()->getItemByID(scroll.first);
    if (!scrollItem)
        return false;
    if (scrollItem->count >= scroll.second)
        return true;
    NumberValue part;
    if (!scrollItem->info || !firstPair(scrollItem->info->Compose, part))
        return true;
    return ItemManager::singleton()->getItemCount(part.first) >= part.second;
}

HeroEquipIcon* HeroEquipIcon::createCell()
{
    return createFromFile<HeroEquipIcon>(SC_UI_FILE_PATH);
}

void HeroEquipIcon::bindController(const Finder& find, const BindByName&, const BindByPtr& onClickPtr)
{
    find(m_pLayerBaglist_2, "m_pLayerBaglist_2");
    safeVisible(find.get("Image_2"), false);
    find(m_pImgEquipment, "m_pImgEquipment");
    find(m_pImgEquipment_Add, "m_pImgEquipment_Add");
    find(m_pImgEquipment_Max, "m_pImgEquipment_Max");
    find(m_pImgEffect, "m_pImgEffect");
    // The layout numbers these pictures from 1, so index 0 holds m_pImgEquip_1. setDefaltIcon
    // relies on the same shift.
    for (size_t i = 0; i < m_emptySlots.size(); ++i)
        find(m_emptySlots[i], "m_pImgEquip_" + std::to_string(i + 1));
    m_qualityFrame.bind(find.get<engine::Sprite>("bag_back_2_3_5"));
    find(m_pTextCount, "m_pTextCount");
    find(m_pImgPrompt, "m_pImgPrompt");
    engine::Node* hidden[] = {m_pImgEquipment,      m_pImgEquipment_Add, m_pImgEquipment_Max, m_pImgEffect,
                              m_qualityFrame.get(), m_pTextCount,        m_pImgPrompt};
    // The mark setters only switch their parts on, so the parts have to start hidden, whatever the
    // layout says.
    for (engine::Node* node : hidden)
        safeVisible(node, false);
    for (engine::ImageView* slot : m_emptySlots)
        safeVisible(slot, false);
    auto* touch = find.get<engine::Widget>("m_pLayerEquipment");
    if (touch)
        touch->setTouchEnabled(true);
    onClickPtr(touch, [this] { onClickDeatailInfo(); });
}

void HeroEquipIcon::setItemID(int id)
{
    // Decided afresh for every id, so that a reused icon never takes a plain id for a ready-made one.
    m_encoded = id >= kFirstEncodedId;
    m_shownId = id;
    // 100101002 lies above the limit and gives 100101 with a factor of 1000; a plain 100101 lies
    // below it and is used unchanged.
    const int configId = m_encoded ? id / Stu_Equip_Diy::kIdFactor : id;
    const Stu_Equip_Cfg* row = HeroEquipConfig::singleton()->getEquipConfig(configId);
    if (!row)
        return;
    if (m_pImgEquipment) {
        setImageTexture(m_pImgEquipment, row->Texture);
        safeVisible(m_pImgEquipment, true);
        // The icon may have stood for an empty slot before, and that slot's picture would remain
        // beside the piece.
        for (engine::ImageView* slot : m_emptySlots)
            safeVisible(slot, false);
    }
    if (m_qualityFrame && !row->qualityImage.empty()) {
        m_qualityFrame.setPicture(row->qualityImage);
        m_qualityFrame.setVisible(true);
    }
}

std::string HeroEquipIcon::getName()
{
    // m_shownId keeps the id as it was given, so a ready-made id is split here again. An unknown
    // id gives an empty name.
    const int configId = m_encoded ? m_shownId / Stu_Equip_Diy::kIdFactor : m_shownId;
    const Stu_Equip_Cfg* row = HeroEquipConfig::singleton()->getEquipConfig(configId);
    return row ? TextConfigManager::singleton()->getText(row->NameID).AsStdString() : std::string();
}

void HeroEquipIcon::setShowEquipLv(int level)
{
    if (m_pTextCount)
        setText(m_pTextCount, "herouinew_equip_iconlv_small", level);
    safeVisible(m_pTextCount, true);
}

void HeroEquipIcon::setHideLevel()
{
    safeVisible(m_pTextCount, false);
}

void HeroEquipIcon::setShowAddSign()
{
    safeVisible(m_pImgEquipment_Add, true);
}

void HeroEquipIcon::setShowMaxEquipLV()
{
    safeVisible(m_pImgEquipment_Max, true);
}

void HeroEquipIcon::setShowRedSign()
{
    safeVisible(m_pImgPrompt, true);
}

void HeroEquipIcon::setShowEffect()
{
    safeVisible(m_pImgEffect, true);
}

void HeroEquipIcon::setHideQuality()
{
    safeVisible(m_pLayerBaglist_2, false);
}

void HeroEquipIcon::setDefaltIcon(EquipType type)
{
    m_slotType = type;
    // Slot types count from 1 and the array from 0: the type with value 2 shows index 1 and hides
    // the others.
    for (size_t i = 0; i < m_emptySlots.size(); ++i)
        safeVisible(m_emptySlots[i], static_cast<int>(i) + 1 == static_cast<int>(type));
    setShowEquipLv(0);
}

bool HeroEquipIcon::isShowAddSign(EquipType type, int keyId)
{
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    const clientEquipData* worn = equipment.getHeroEquipInfoByKeyID(keyId);
    const std::vector<clientEquipData> warehouse = equipment.getEquipBagByType(type);
    // Key id 0 means that nothing is worn, so there is no power to beat and one piece of the type
    // in the warehouse is enough. This has to come before the check on the worn piece, which would
    // answer false.
    if (keyId == 0)
        return !warehouse.empty();
    if (!worn || warehouse.empty() || worn->data.configID < 1)
        return false;
    const Stu_Equip_Cfg* wornRow = HeroEquipConfig::singleton()->getEquipConfig(worn->data.configID);
    // Pieces are compared by the starting power in their config, so levels do not count. A worn
    // piece without a config row counts as 0.
    const int wornPower = wornRow ? wornRow->BeginPower : 0;
    for (const clientEquipData& piece : warehouse) {
        const clientEquipData* stored = equipment.getEquipBagInfoByKeyID(piece.keyID);
        const Stu_Equip_Cfg* row =
            stored ? HeroEquipConfig::singleton()->getEquipConfig(stored->data.configID) : nullptr;
        // The comparison is strict: against a worn power of 300, a piece of 300 gives no sign and
        // one of 320 does. Pieces without a stored record or a config row are passed over.
        if (row && row->Position == type && row->BeginPower > wornPower)
            return true;
    }
    return false;
}

void HeroEquipIcon::isShowRedPoint(int configId)
{
    if (hasForgingMaterials(configId))
        setShowRedSign();
}

void HeroEquipIcon::onClickDeatailInfo()
{
    if (m_onClick) {
        // The handler receives 0, not the shown id, and the return keeps the detail pop-up closed.
        engine::callCopyOf(m_onClick, 0);
        return;
    }
    if (m_shownId == 0)
        return;
    HeroEquipDetailInfo::ShowData data;
    data.mode = m_encoded ? HeroEquipDetailInfo::kEncodedId : 0;
    data.piece.keyID = 0;
    // The pop-up describes the piece as such, not an owned one: key id 0 and level 1, whatever the
    // badge shows. The id goes over undivided, since the pop-up splits it itself when the mode
    // says so.
    data.piece.level = 1;
    data.piece.configID = m_shownId;
    HeroEquipDetailInfo::showUI(false, data);
}
