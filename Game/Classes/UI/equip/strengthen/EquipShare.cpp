/*
 * Copies a piece for display and hands the copy to the chat share dialog or the detail pop-up, so
 * that neither has to read the player's own record again.
 */
#include "UI/equip/strengthen/EquipShare.h"

#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "data/chat/ChatShareWriter.h"
#include "data/equip/CEquipDataManager.h"
#include "net/messages/equip.h"

EquipData shownEquipCopy(const EquipData& piece)
{
    return {.keyID = 0,
            .level = piece.level,
            .configID = piece.configID,
            .heroID = 0,
            .extraAttributes = piece.extraAttributes,
            .rerolledAttributes = {}};
}

void shareEquipToChat(const EquipData& piece)
{
    DominionInfomationShareUI::showUI(false,
                                      {.kind = 0,
                                       .mode = 1,
                                       .write =
                                           [shared = shownEquipCopy(piece)](MyEnumShareType, std::string& text) {
                                               // The lambda owns its copy of the piece, because it
                                               // may run after this function has returned and the
                                               // piece has changed or gone. When no message can be
                                               // made, the text stays as it was.
                                               if (std::optional<std::string> message = createEquipShareInfo(shared))
                                                   text = std::move(*message);
                                           },
                                       .x = 0,
                                       .y = 0});
}

void showOwnedEquipDetail(int keyId, int heroId)
{
    const clientEquipData* const piece = CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(keyId);
    if (keyId == 0 || !piece)
        return;
    EquipData shown = shownEquipCopy(piece->data);
    // shownEquipCopy leaves the hero at 0, so the caller's hero is put in here.
    shown.heroID = heroId;
    HeroEquipDetailInfo::showUI(false, {.mode = 0, .piece = shown});
}
