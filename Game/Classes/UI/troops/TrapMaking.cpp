/*
 * Holds the checks, price labels and destroy action shared by the trap pages. Holdings come from
 * the main player, while trap counts and the capacity come from CTrapManager. The destroy action
 * is returned as a record with a callback, so a page can hand it to its own count dialog.
 */
#include "UI/troops/TrapMaking.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/troops/TroopRules.h"
#include "base/Formatting.h"
#include "config/city/CTrapConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CTrapManager.h"

namespace {

// Without a player the holding counts as 0.
int64_t held(AttributeNumber resource)
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(resource) : 0;
}

} // namespace

// Counts traps of all kinds together: 999 of 1000 passes, 1000 of 1000 does not. A caller that
// wants several must limit the count itself.
bool trapWorksHasRoom()
{
    if (CTrapManager::singleton()->getAllTrapNum() < CTrapManager::getConfigMaxCapacity())
        return true;
    CSystemTip::showTid("build_pit_num_top");
    return false;
}

bool showTrapNeed(engine::Text* label, AttributeNumber resource, int64_t amount)
{
    showPriceText(label, resource, amount, "build_ui_pitfall_res", "build_ui_pitfall_res_red",
                  SSString(FormateNumber(amount)));
    // Uses the same resource and amount as the label, so callers can enable a button from the
    // result.
    return holdsEnough(held(resource), amount);
}

void showTrapGold(engine::Text* label, int64_t price)
{
    showPriceText(label, AttributeNumber::Gold, price, "build_ui_pitfall_res", "build_ui_pitfall_res_red");
}

std::optional<TrapDestroying> trapDestroying(int trapId, std::function<void()> greyButton)
{
    const TrapConfig* trap = CTrapConfigManager::singleton()->getTrap(trapId);
    if (!trap)
        return std::nullopt;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    TrapDestroying destroying;
    destroying.title = texts.getConfig("build_ui_pitfall_move_name");
    // The title is the record's own copy, so filling in the trap's name leaves the table's text as
    // it was. The button text below is only a pointer into the table.
    destroying.title.text = destroying.title.filled(tableText(trap->pitfall_name));
    destroying.button = &texts.getConfig("build_ui_pitfall_move_btn");
    destroying.held = CTrapManager::singleton()->getTrapNum(trapId);
    // The holding is captured as it was when the record was made, and later changes do not reach
    // it. The dialog's item argument is ignored, since the trap id is captured as well.
    destroying.onUse = [trapId, held = destroying.held, greyButton = std::move(greyButton)](int, int count) {
        // None held, none to destroy, whatever the count shows.
        if (held < 1)
            return;
        // The callback may be empty for a page with no button to grey.
        if (greyButton)
            greyButton();
        CTrapManager::singleton()->destoryTrap(trapId, count);
    };
    return destroying;
}
