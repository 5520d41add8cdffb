/*
 * Fills one row of the warehouse list with a picture, a name and an amount. The kind decides
 * whether the item data or the common icons supply the picture and the name, and the index only
 * sets the row's background.
 */
#include "UI/league/war/LeagueDominionWareHouseRewardCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/item/RewardThing64.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

LeagueDominionWareHouseRewardCell* LeagueDominionWareHouseRewardCell::create()
{
    return createFromFile<LeagueDominionWareHouseRewardCell>(SC_UI_FILE_PATH);
}

void LeagueDominionWareHouseRewardCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextProps, "m_pTextProps");
    find(m_pTextProps_Num, "m_pTextProps_Num");
    find(m_pImgProps, "m_pImgProps");
    // Both backgrounds are optional in the layout, and the striping needs the pair: with just one
    // of them it is left as it is.
    m_pImgBlue = find.optional<engine::Node>("m_pImgBlue");
    m_pImgWhite = find.optional<engine::Node>("m_pImgWhite");
}

void LeagueDominionWareHouseRewardCell::initData(int index, unsigned kind, unsigned id, unsigned long long amount)
{
    if (m_pImgBlue && m_pImgWhite) {
        // Rows 0, 2 and 4 are blue, rows 1, 3 and 5 white.
        safeVisible(m_pImgBlue, index % 2 == 0);
        safeVisible(m_pImgWhite, index % 2 != 0);
    }
    // Undoes the hiding at the end of an earlier call, should the row be filled again.
    safeVisible(m_pImgProps, true);
    fillText(m_pTextProps_Num, static_cast<uint64_t>(amount));
    const auto* texts = TextConfigManager::singleton();
    if (kind == RewardThing64::kItem) {
        const ClientItem* item = ItemManager::singleton()->getItemByID(static_cast<int>(id));
        // An item the player holds none of is treated like an unknown one and falls through to the
        // end.
        if (item && item->isOwned()) {
            setPicture(m_pImgProps, item->info->IconFile);
            fillText(m_pTextProps, texts->getText(item->info->NameID));
            return;
        }
    } else if (kind == RewardThing64::kAttribute) {
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(static_cast<int>(id))) {
            setPicture(m_pImgProps, icon->Icon);
            fillText(m_pTextProps, texts->getText(icon->tid));
            return;
        }
    }
    // Reached only when no picture was found, since both successful branches return early. The
    // amount set above still shows.
    safeVisible(m_pImgProps, false);
}
