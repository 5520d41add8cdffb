/*
 * Shows up to three items or resources that an expedition battle brought or cost the league. The
 * widgets are bound by numbered names into slots, and initUI then fills each slot from the entry
 * at the same index. The attacker flag chooses the wording alone; an entry's type decides where
 * its picture comes from and which pop-up a tap opens.
 */
#include "UI/mail/battle/CMailBattleLeagueExpeditionUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewAttributeUI.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"

CMailBattleLeagueExpeditionUI* CMailBattleLeagueExpeditionUI::create()
{
    return createFromFile<CMailBattleLeagueExpeditionUI>("ui/mail_battlefield_7.csb");
}

void CMailBattleLeagueExpeditionUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pText14, "Text_14");
    for (size_t i = 0; i < kSlots; ++i) {
        // The layout counts from 1, so slot 0 is bound to "m_pPanelItem_1" and its companions.
        const std::string number = std::to_string(i + 1);
        find(m_slots[i].panel, "m_pPanelItem_" + number);
        find(m_slots[i].image, "m_pImageItem_" + number);
        find(m_slots[i].value, "m_pTextItem_" + number);
    }
}

void CMailBattleLeagueExpeditionUI::initUI(bool attacker, const std::vector<LeagueExpeditionResource>& entries)
{
    setText(m_pText14, attacker ? "mail_battlefield_guildresource_atk" : "mail_battlefield_guildresource_def");
    const TextInfo& value = TextConfigManager::singleton()->getConfig(attacker ? "mail_battlefield_guildresource_atk1"
                                                                               : "mail_battlefield_guildresource_def1");
    for (size_t i = 0; i < kSlots; ++i) {
        Slot& slot = m_slots[i];
        // With two entries the third panel is hidden; entries beyond the third are not shown.
        if (i >= entries.size()) {
            safeVisible(slot.panel, false);
            continue;
        }
        const LeagueExpeditionResource& entry = entries[i];
        if (entry.type == LeagueExpeditionResource::kItem) {
            // Only an item the player holds has its picture here.
            const ClientItem* const item = ItemManager::singleton()->getItemByID(entry.id);
            if (item != nullptr && item->isOwned() && slot.image) {
                setImageTexture(slot.image, item->info->IconFile);
                // The image and id are copied into the handler, because entry refers to the
                // caller's vector, which need not exist any more when the tap comes.
                slot.image->onClick([image = slot.image, id = entry.id] {
                    CItemViewUI::showUI(false, {.itemId = id, .anchor = image});
                });
            }
        } else if (const UICommonIcon* const icon = CClientGlobalConfig::singleton()->getUICommonIcon(entry.id)) {
            setImageTexture(slot.image, icon->Icon);
            if (slot.image) {
                slot.image->onClick([image = slot.image, id = entry.id] {
                    CItemViewAttributeUI::showUI(false, {.attribute = id, .anchor = image});
                });
            }
        }
        // The amount is written whether or not a picture was found, so an item the player doesn't
        // hold still shows its count.
        setStyledText(slot.value, value, value.filled(FormateNumber(entry.cnt)));
    }
}
