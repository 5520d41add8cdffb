/*
 * Fills one line of a gathering report, either from an icon path and a name or from an item id.
 * Both ways load the same layout first, since the widgets are bound from it, and then show one of
 * the two picture areas and hide the other. A line is created empty and is meant to be filled
 * once, by one of them.
 */
#include "UI/mail/gather/CMailResourceItem.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/framework/WidgetUtils.h"
#include "data/item/ItemManager.h"

CMailResourceItem* CMailResourceItem::create()
{
    auto* item = new CMailResourceItem;
    engine::ReleasePool::add(item);
    return item;
}

void CMailResourceItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextItemname, "m_pTextItemname");
    find(m_pTextItemnum, "m_pTextItemnum");
    find(m_pSprite, "Sprite_1");
    find(m_pIconResource, "m_pIconResource");
    // The item view finds its own widgets in the same layout, so its touch area can be used once
    // this has run.
    m_item.bindIcon(find);
}

void CMailResourceItem::initUI(const char* iconPath, const char* name, int count)
{
    initFromFile(SC_UI_FILE_PATH, nullptr);
    safeVisible(m_pIconResource, true);
    if (iconPath)
        setImageTexture(m_pIconResource, SSString(iconPath));
    safeVisible(m_item.touchArea(), false);
    const TextConfigManager& texts = *TextConfigManager::singleton();
    if (name) {
        m_text = texts.getConfig("mail_resource_item");
        setStyledText(m_pTextItemname, m_text, SSString(name));
    }
    setText(m_pTextItemnum, "mail_resource_itemnum", count);
}

void CMailResourceItem::initUIByItem(int itemId, int count)
{
    initFromFile(SC_UI_FILE_PATH, nullptr);
    if (engine::Widget* const area = m_item.touchArea()) {
        safeVisible(area, true);
        // The id is captured by value because the tap comes after this call has ended; the touched
        // area also serves as the popup's anchor.
        BindByPtr()(area, [area, itemId] { CItemViewUI::showUI(false, {.itemId = itemId, .anchor = area}); });
    }
    safeVisible(m_pIconResource, false);
    // Every item of the table has a record, held or not: a drop is pictured and named whether or not the player
    // still has it. Only an id that the table lacks shows nothing.
    if (!m_item.showItem(itemId))
        return;
    // The record is used without a null check because showItem has just succeeded for the same id;
    // keep this below that test.
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("mail_resource_item", item->info->NameID,
                                                                   m_pTextItemname);
    setText(m_pTextItemnum, "mail_resource_itemnum", count);
}
