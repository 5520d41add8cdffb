/*
 * Connects two buttons, one that opens the feedback address in the browser and one that sends the
 * network log and reports the outcome in a tip.
 */
#include "UI/role/CSendUserQuestUI.h"

#include "UI/framework/reader/Binding.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/role/SettingLinks.h"
#include "app/host/OpenUrl.h"
#include "app/logic/CGameLogic.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"

void CSendUserQuestUI::bindController(const Finder&, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtntickling_btn_1", [this] { onClickQuest(); });
    onClick("m_pBtntickling_btn_3", [this] { onClickNetLog(); });
}

void CSendUserQuestUI::onClickQuest()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return;
    // The address is built from the player, so nothing opens without one, nor when the address
    // comes back empty.
    const std::string address = settingLinks::feedbackAddress(*player);
    if (!address.empty())
        OpenUrl::open_url(address.c_str());
}

void CSendUserQuestUI::onClickNetLog()
{
    // The log stays when it could not be sent, so that a later press can send it.
    const bool sent = CGameLogic::singleton()->sendNetLog();
    const TextInfo* tip =
        TextConfigManager::singleton()->tryGetConfig(sent ? "msg_setting_tickling_ok" : "msg_setting_tickling_fail");
    // If the tip's entry is missing from the table, the tip is still shown, with a null second
    // line.
    CSystemTip::show({.secondLine = tip ? &tip->text : nullptr});
}
