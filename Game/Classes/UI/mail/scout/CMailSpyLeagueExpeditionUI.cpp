/*
 * Shows up to three goods of a scouted target, each with picture, amount and a tap on the picture
 * that opens a details view. bindController gathers the slots and the text id that initUI needs
 * for the amounts. An item takes its picture from the item table, any other good from the common
 * icons.
 */
#include "UI/mail/scout/CMailSpyLeagueExpeditionUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewAttributeUI.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/item/ItemManager.h"

CMailSpyLeagueExpeditionUI* CMailSpyLeagueExpeditionUI::create()
{
    return createFromFile<CMailSpyLeagueExpeditionUI>(SC_UI_FILE_PATH);
}

void CMailSpyLeagueExpeditionUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The loader has put the text of its id into the title, "Text_14".
    for (size_t i = 0; i < kSlots; ++i) {
        // The layout counts from 1: slot 0 is m_pPanelItem_1, slot 2 is m_pPanelItem_3.
        const std::string n = std::to_string(i + 1);
        find(m_slots[i].panel, "m_pPanelItem_" + n);
        find(m_slots[i].image, "m_pImageItem_" + n);
        find(m_slots[i].text, "m_pTextItem_" + n);
    }
    // The first slot's text id serves all three slots as the template of the amount.
    m_itemTextId = ownTextId(m_slots[0].text).AsStdString();
}

void CMailSpyLeagueExpeditionUI::initUI(std::vector<LeagueExpeditionResource> goods)
{
    const TextInfo& format = TextConfigManager::singleton()->getConfig(m_itemTextId);
    for (size_t i = 0; i < kSlots; ++i) {
        Slot& slot = m_slots[i];
        // With two goods, slots 0 and 1 are filled and the panel of slot 2 is hidden; no goods
        // hide all three.
        if (i >= goods.size()) {
            safeVisible(slot.panel, false);
            continue;
        }
        const LeagueExpeditionResource& good = goods[i];
        engine::ImageView* image = slot.image;
        if (good.type == LeagueExpeditionResource::kItem) {
            // Any item of the table is pictured, held or not: it is what the target holds, not the player.
            const ClientItem* item = ItemManager::singleton()->getItemByID(good.id);
            if (item && item->info && image) {
                setImageTexture(image, SSString(item->info->IconFile));
                // The id is captured by value, because goods ends with this call while the tap
                // comes later.
                BindByPtr()(image,
                            [image, id = good.id] { CItemViewUI::showUI(false, {.itemId = id, .anchor = image}); });
            }
        } else if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(good.id)) {
            setImageTexture(image, SSString(icon->Icon));
            if (image) {
                BindByPtr()(image, [image, id = good.id] {
                    CItemViewAttributeUI::showUI(false, {.attribute = id, .anchor = image});
                });
            }
        }
        // Runs for an unknown id as well, so the amount is written even where no picture could be
        // set.
        setStyledText(slot.text, format, format.filled(FormateNumber(good.cnt)));
    }
}
