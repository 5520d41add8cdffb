/*
 * Fills a one-time greeting with the daily login's points, streak and next points, as held by
 * CItemShopManager when the controls are set up; nothing here refreshes them later.
 */
#include "UI/shop/vip/VipLoginUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/vip/VipRules.h"
#include "app/windows/CPopWindowManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"

void VipLoginUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (const char* label : {"m_pTextCount", "m_pTextDay", "m_pTextCount_Next"})
        fillText(find.get<engine::Node>(label));
    find(m_pNodeVip, "m_pNodeVip");
    find(m_pTextCount_Num, "m_pTextCount_Num");
    find(m_pTextDay_Num, "m_pTextDay_Num");
    find(m_pTextCount_Next_Num, "m_pTextCount_Next_Num");
    setText(find.get<engine::Node>("m_pTextOk"), "vip_login_btn");
}

void VipLoginUI::initControls()
{
    const VipEveryDayLoginInfo& login = CItemShopManager::singleton()->getVipEveryDayLoginInfo();
    setText(m_pTextCount_Num, "vip_login_point1_1", login.points);
    setText(m_pTextDay_Num, "vip_login_point2_1", login.loginDays);
    setText(m_pTextCount_Next_Num, "vip_login_point3_1", login.nextPoints);
    // The badge shows the player's current VIP level, which comes from the player and not from the
    // login info; without a player the node stays empty.
    if (const PlayerUser* const player = GetMainPlayer())
        showVipLevelEffect(player->getValue(AttributeNumber::VipLevel), m_pNodeVip);
}

void VipLoginUI::onClose()
{
    // Passes the close on to CPopWindowManager, whose queue of greeting windows depends on hearing
    // of it.
    CPopWindowManager::singleton()->onCloseWindow();
}
