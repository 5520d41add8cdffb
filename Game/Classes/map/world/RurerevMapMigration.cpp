/*
 * Puts a server move to the player for confirmation. The shop's realm migration entries are
 * searched for an item the player holds; finding none ends in a tip, otherwise a box shows how
 * many are held and passes the answer to onServerMigrationConfirmed. No request is sent from here.
 */
#include "map/world/RurerevMap.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/display/CImagePathConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/shop/CItemShopManager.h"
#include "map/world/ServerMigration.h"

void RurerevMap::onServerMigrate()
{
    // The first migration item of the shop that the player holds at least one of.
    int held = 0;
    const ItemManager& items = *ItemManager::singleton();
    for (const ItemShopInfo& entry :
         CItemShopManager::singleton()->getItemShopInfoByType(ITEM_SHOP_TYPE::RealmMigration)) {
        if (items.isHaveItem(entry.Value.first)) {
            // The count is of this one item, not a sum over the entries: with 2 of the first and 3
            // of the second, the box shows 2.
            held = items.getItemCount(entry.Value.first);
            break;
        }
    }
    if (held < 1) {
        CSystemTip::showTid("move_server_note_7");
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    TextInfo content = texts.getConfig("move_server_note_6");
    TextInfo count = texts.getConfig("move_server_item_num");
    count.text = count.filled(held);
    ConfirmParam param;
    param.content = &content;
    param.iconImage = CImagePathConfig::singleton()->getPath("server_move_item_icon").c_str();
    param.iconText = &count;
    CMessageBoxMgr::singleton()->showConfirm(param, onServerMigrationConfirmed);
}
