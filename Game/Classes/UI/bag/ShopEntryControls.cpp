/*
 * Finds the controls of one shop entry by the names its caller supplies and fills in the tag line
 * and the goods' icon. The name and price are only bound here; bind must run before showGoods,
 * which skips a tag or holder that is null.
 */
#include "UI/bag/ShopEntryControls.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "config/item/ItemConfig.h"
#include "config/text/TextConfigManager.h"

void ShopEntryControls::bind(const Finder& find, const Names& names)
{
    find(panel, names.panel);
    find(holder, names.holder);
    // The goods' icon shows the tag in its own corner: a shop row's layout need not show it again.
    tag = find.optional<engine::Text>(names.tag);
    nameFormat = findSavedText(find, name, names.name);
    find(price, names.price);
}

IbaseBagList* ShopEntryControls::showGoods(int itemId, const ItemCfgInfo& item) const
{
    if (tag) {
        const bool tagged = !item.Txt.empty();
        safeVisible(tag, tagged);
        if (tagged)
            TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("item_ui_04", item.Txt, tag);
    }
    if (!holder)
        return nullptr;
    // Emptied before the new icon is made, so a failed creation leaves an empty holder, not the
    // last goods' icon.
    holder->removeAllChildren();
    IbaseBagList* icon = createBagIcon(itemId);
    if (!icon)
        return nullptr;
    icon->setEnabled(false);
    addFitted(holder, icon);
    return icon;
}
