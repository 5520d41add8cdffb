/*
 * Runs the given build directly when the cost is 0, and otherwise only once the player confirms
 * the price in a message box.
 */
#include "UI/city/building/GoldBuildConfirm.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/text/TextConfigManager.h"

#include <algorithm>
#include <cstdint>

void confirmGoldBuild(uint64_t cost, const std::function<void()>& build)
{
    if (cost == 0) {
        build();
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.reset();
    param.content = &texts.getConfig("build_once_finish");
    param.buttonText = texts.tryGetConfig("item_pop_btn_01");
    // The price field is signed, so a larger cost is capped instead of turning negative.
    param.gold = static_cast<int64_t>(std::min<uint64_t>(cost, INT64_MAX));
    param.checkGold = true;
    CMessageBoxMgr::singleton()->showConfirm(param, [build](eMessageBoxEvent result) {
        if (result == eMessageBoxEvent::Confirm)
            build();
    });
}
