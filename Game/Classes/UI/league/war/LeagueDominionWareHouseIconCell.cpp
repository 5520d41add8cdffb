/*
 * Turns a kind and an id into a picture, from the item data or from the common icons, and hides
 * the image when there is none to show.
 */
#include "UI/league/war/LeagueDominionWareHouseIconCell.h"

#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"
#include "config/item/RewardThing64.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/item/ItemManager.h"

LeagueDominionWareHouseIconCell* LeagueDominionWareHouseIconCell::create()
{
    return createFromFile<LeagueDominionWareHouseIconCell>(SC_UI_FILE_PATH);
}

void LeagueDominionWareHouseIconCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImgIcon, "m_pImgIcon");
}

void LeagueDominionWareHouseIconCell::initData(int kind, int id)
{
    // Stays empty when a lookup fails or the kind is unknown, so the single test below covers
    // every case without a picture and no earlier one stays visible.
    SSString picture;
    if (kind == RewardThing64::kItem) {
        const ClientItem* item = ItemManager::singleton()->getItemByID(id);
        if (item && item->isOwned())
            picture = item->info->IconFile;
    } else if (kind == RewardThing64::kAttribute) {
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(id))
            picture = icon->Icon;
    }
    safeVisible(m_pImgIcon, !picture.empty());
    if (!picture.empty())
        setPicture(m_pImgIcon, picture);
}

// Only the type and the id matter here; the reward's count is not shown.
void LeagueDominionWareHouseIconCell::initReward(const RewardThing64& reward)
{
    initData(reward.type, reward.id);
}
