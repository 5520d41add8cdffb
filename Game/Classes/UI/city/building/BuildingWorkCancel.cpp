/*
 * Asks the player before a building's work is cancelled, and tells them when the builders are
 * busy. Both go through the shared confirm box; the cancelling happens in its callback, after the
 * asking function has returned.
 */
#include "UI/city/building/BuildingWorkCancel.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/city/CClientBuildingOpearteConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"

// True means that the question was shown, not that the work was cancelled; false means the state
// has no question.
bool askToCancelBuildingWork(int slot, BuildingState state, bool removable, std::function<void()> done)
{
    const char* question = getCancleMessageContentTid(state, removable);
    if (!question)
        return false;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.content = texts.tryGetConfig(question);
    param.buttonText = texts.tryGetConfig(state != BuildingState::Idle ? "ui_msg_btn_confirm" : "build_remove_cue_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, [slot, state, done = std::move(done)](eMessageBoxEvent result) {
        if (result != eMessageBoxEvent::Confirm)
            return;
        // `done` runs only after a confirmed cancel, and may be empty.
        CBuildingDataManager::singleton()->cancelNowBuildingStatus(state, slot);
        if (done)
            done();
    });
    return true;
}

void showBuildersBusy()
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.content = &texts.getConfig("build_remove_cue_full");
    param.buttonText = &texts.getConfig("ui_msg_btn_confirm");
    CMessageBoxMgr::singleton()->showConfirm(param, nullptr);
}
