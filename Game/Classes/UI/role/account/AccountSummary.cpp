#include "UI/role/account/AccountSummary.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "app/account/AuthManager.h"
#include "config/display/CLordHeadConfig.h"
#include "config/enums/BuildingType.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/PlayerUser.h"

#include <string>

namespace {

constexpr int kGuestLogin = 1;

/// The portrait number is the low half of the attribute.
int headNumber(const PlayerUser& player)
{
    return static_cast<int32_t>(static_cast<uint32_t>(player.getValue(AttributeNumber::HeadId)));
}

} // namespace

void AccountSummary::bind(const Finder& find)
{
    find(m_pTextSystem_account_name, "m_pTextSystem_account_name");
    find(m_pTextSystem_account_city, "m_pTextSystem_account_city");
    find(m_pTextSystem_id_list, "m_pTextSystem_id_list");
    find(m_pTextSystem_login_list, "m_pTextSystem_login_list");
    find(m_pimgHero, "m_pimgHero");
    if (m_parts.boundAccount)
        find(m_pTextSystem_mail_list, "m_pTextSystem_mail_list");
    if (m_parts.deviceButton) {
        find(m_pBtnSystem_account_3, "m_pBtnSystem_account_3");
        find(m_pImage_26, "Image_26");
        find(m_pTextSystem_account_3, "m_pTextSystem_account_3");
    }
}

void AccountSummary::fill(engine::Node* root) const
{
    fillText(m_pTextSystem_account_city, CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall));
    if (const PlayerUser* player = GetMainPlayer()) {
        if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(headNumber(*player)))
            setImageTexture(m_pimgHero, head->smallIcon);
        fillText(m_pTextSystem_account_name, player->getName(), player->getServerId());
        fillText(m_pTextSystem_id_list, std::to_string(static_cast<uint64_t>(player->getJovID())));
        if (m_parts.boundAccount)
            fillText(m_pTextSystem_mail_list, player->getAccount());
    }
    if (root)
        engine::layOut(root);

    const int loginType = AuthManager::singleton()->getLoginType();
    if (m_pTextSystem_login_list) {
        const TextInfo& style = TextConfigManager::singleton()->getConfig(ownTextId(m_pTextSystem_login_list).view());
        setStyledText(m_pTextSystem_login_list, style, tableText("setting_account_login_" + std::to_string(loginType)));
    }
    if (!m_parts.deviceButton)
        return;
    const bool onGuest = loginType == kGuestLogin;
    if (m_pBtnSystem_account_3)
        m_pBtnSystem_account_3->setEnabled(!onGuest);
    SetSpriteGray(m_pImage_26, onGuest);
    setText(m_pTextSystem_account_3, onGuest ? "setting_account_btn_fix_ok" : "setting_account_btn_fix");
}

void bindAccountDialog(const Finder& find, const BindByName& onClick, AccountSummary& summary, AccountTaps taps)
{
    summary.bind(find);
    find.get("m_pBtnSystem_account_1");
    find.get("m_pTextSystem_account_1");
    find.get("Image_24");
    onClick("m_pBtnSystem_account_1", std::move(taps.bind));
    onClick("m_pBtnSystem_account_2", std::move(taps.switchAccount));
    onClick("m_pBtnSystem_account_3", std::move(taps.device));
    if (taps.facebook)
        onClick("m_pBtnSystem_account_4", std::move(taps.facebook));
    else
        onClick.optional("m_pBtnSystem_account_4", [] {});
}
