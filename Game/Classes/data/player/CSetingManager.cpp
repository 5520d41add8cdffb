/*
 * Asks the player to confirm a new language and, on a yes, stores it and reloads the game. Any
 * other answer changes nothing.
 */
#include "data/player/CSetingManager.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "app/host/PlatformImpl.h"
#include "app/logic/CGameLogic.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

void restartIn(E_LANGUAGE_TYPE language)
{
    // Compared before the new language is stored; afterwards the two would always be equal and the
    // platform would not be told.
    if (language != CSystemEnvironment::singleton()->getCurLanguage())
        PlatformImpl::onSwitchLanguage();
    CSystemEnvironment::singleton()->setCurLanguage(language);
    CGameLogic::singleton()->reloadGame();
}

} // namespace

void CSetingManager::switchLanguage(const LanguageData* language)
{
    if (!language)
        return;
    const auto* texts = TextConfigManager::singleton();
    // A copy, because the language's name is filled into it and the shared text must keep its
    // placeholder.
    TextInfo question = texts->getConfig("msg_setting_lang_modify");
    question.text = question.filled(texts->getText(language->name));
    ConfirmParam box;
    box.content = &question;
    box.buttonText = &texts->getConfig("item_pop_btn_01");
    // The key is captured by value, so the answer does not depend on the caller's LanguageData
    // still being there.
    CMessageBoxMgr::singleton()->showConfirm(box, [chosen = language->key](eMessageBoxEvent event) {
        if (event == eMessageBoxEvent::Confirm)
            restartIn(chosen);
    });
}
