/*
 * Builds one row of two resource slots, where the range of an entry's key decides how it is drawn.
 * Low keys use a common icon and a value formatted for that key; higher ones hide the slot's
 * picture and put an item or equipment icon in its place. Entries are only read while the row is
 * created.
 */
#include "UI/mail/battle/CMailBattleResourceItem.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/item/CItemViewAttributeUI.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/AttributeFormatting.h"

namespace {

// Keys up to 61 have a common icon, 62 shows a count without any icon, 63 to 100000 are item
// cells, and those above are hero equipment.
constexpr int32_t kLastResource = 61;
constexpr int32_t kNoIcon = 62;
constexpr int32_t kLastItem = 100000;

} // namespace

CMailBattleResourceItem* CMailBattleResourceItem::create(const Pair& entries)
{
    auto* row = createFromFile<CMailBattleResourceItem>("ui/mail_battlefield_2_cell.csb");
    for (size_t i = 0; i < row->m_slots.size(); ++i) {
        // When the first slot stops the filling, the second is not touched at all: it is neither
        // filled nor hidden.
        if (!row->fill(row->m_slots[i], i == 0 ? entries.first : entries.second))
            break;
    }
    return row;
}

void CMailBattleResourceItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        find(m_slots[i].image, "m_pImage_" + number);
        find(m_slots[i].value, "m_pTextWild_" + number);
        find(m_slots[i].panel, "m_pPanel_" + number);
    }
    // Read before fill overwrites the text; the first slot's id serves both slots.
    m_valueText = ownTextId(m_slots[0].value);
}

bool CMailBattleResourceItem::fill(Slot& slot, const MailBattleREsourceData* entry)
{
    if (entry == nullptr) {
        safeVisible(slot.panel, false);
        return true;
    }
    if (entry->key <= kLastResource) {
        const UICommonIcon* const icon = CClientGlobalConfig::singleton()->getUICommonIcon(entry->key);
        if (icon == nullptr)
            return false;
        setImageTexture(slot.image, icon->Icon);
        if (slot.image) {
            // The key is copied because entry points into the caller's data, which the handler may
            // outlive.
            slot.image->onClick([image = slot.image, key = entry->key] {
                CItemViewAttributeUI::showUI(false, {.attribute = key, .anchor = image});
            });
        }
        setText(slot.value, m_valueText, getFormatValue(static_cast<AttributeNumber>(entry->key), entry->value));
        return true;
    }
    if (!slot.image)
        return true;
    // The hidden picture still serves as the template for the new icon's size and position.
    slot.image->setVisible(false);
    IbaseBagList* icon = nullptr;
    if (entry->key > kLastItem)
        icon = HeroEquipIcon::createCell();
    else if (entry->key != kNoIcon)
        icon = ItemCellUI::createItemCell();
    if (icon != nullptr) {
        icon->setItemID(entry->key);
        icon->setItemCount(0);
        icon->setAnchorPoint({0.5F, 0.5F});
        const float width = icon->getContentSize().width;
        // The check avoids dividing by a width of 0. A 160 wide icon over an 80 wide picture is
        // scaled to 0.5.
        if (width > 0)
            icon->setScale(slot.image->getContentSize().width / width);
        icon->setPosition(slot.image->getPosition());
        if (slot.panel)
            slot.panel->addChild(icon);
    }
    // The icon's own count was set to 0, so the amount appears in this text.
    setText(slot.value, "box_number", entry->value);
    return true;
}
