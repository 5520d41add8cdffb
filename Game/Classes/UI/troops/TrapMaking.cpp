#include "UI/troops/TrapMaking.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/troops/TroopRules.h"
#include "base/Formatting.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CTrapManager.h"

namespace {

int64_t held(AttributeNumber resource)
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(resource) : 0;
}

const char* shownFor(bool enough)
{
    return enough ? "build_ui_pitfall_res" : "build_ui_pitfall_res_red";
}

} // namespace

bool trapWorksHasRoom()
{
    if (CTrapManager::singleton()->getAllTrapNum() < CTrapManager::getConfigMaxCapacity())
        return true;
    CSystemTip::showTid("build_pit_num_top");
    return false;
}

bool showTrapNeed(engine::Text* label, AttributeNumber resource, int64_t amount)
{
    const bool enough = holdsEnough(held(resource), amount);
    setText(label, shownFor(enough), FormateNumber(amount));
    return enough;
}

void showTrapGold(engine::Text* label, int64_t price)
{
    setText(label, shownFor(holdsEnough(held(AttributeNumber::Gold), price)), price);
}
