/*
 * Builds the settings grid from the configured entries and runs a clock that counts the server's
 * time. bindController finds the widgets and calls initSetButton, which maps entry ids to
 * handlers, drops the entries that isCanShow refuses and hands the rest to CSettingCell rows.
 * initControls then fills in the account id and version and starts the clock, which renews itself
 * through an action on its label. The handlers open other dialogs or pages, except for the
 * particle switch, which changes and saves a setting.
 */
#include "UI/role/CSetingUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatBLockUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/role/CLanguageUI.h"
#include "UI/role/CSendUserQuestUI.h"
#include "UI/role/CSettingCell.h"
#include "UI/role/MusicUI.h"
#include "UI/role/NotifySettingUI.h"
#include "UI/role/SettingLinks.h"
#include "UI/role/account/CAccountUI.h"
#include "UI/role/account/CAccountWeChatUI.h"
#include "app/host/OpenUrl.h"
#include "app/screens/CWebUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/settings/CSettingConfig.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"
#include "map/world/MapOverlay.h"

#include <string>

namespace {

constexpr int kLiveChatEntry = 11;
/// Of the entries 2 to 12, the ones that the mainland-China edition offers: bit (id - 2).
constexpr unsigned kChinaEntries = 0x1FE;
constexpr int kFirstMaskedEntry = 2;
constexpr int kLastMaskedEntry = 12;

bool inChina()
{
    return CUrlConfig::singleton()->isGameVersonInChina();
}

void openInBrowser(const std::string& address)
{
    if (!address.empty())
        OpenUrl::open_url(address.c_str());
}

} // namespace

// Two rules apply in turn: live chat needs the English version, and the mainland-China edition
// filters the ids 2 to 12 by a mask. Ids outside that range, such as 1 and 13, are offered in both
// editions.
bool CSetingUI::isCanShow(int id)
{
    if (id == kLiveChatEntry && !CSystemEnvironment::singleton()->isEnglishVerson())
        return false;
    // The mask 0x1FE has bits 1 to 8 set, so the ids 3 to 10 pass and 2, 11 and 12 do not. Id 3
    // shifts by 1 and finds a 1; id 11 shifts by 9 and finds 0. The range check also keeps the
    // shift from being negative.
    if (inChina() && id >= kFirstMaskedEntry && id <= kLastMaskedEntry)
        return (kChinaEntries >> (id - kFirstMaskedEntry) & 1U) != 0;
    return true;
}

void CSetingUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextSystem_time, "m_pTextSystem_time");
    find(m_pTextSystem_jovid, "m_pTextSystem_jovid");
    find(m_pTextSystem_infotxt_1, "m_pTextSystem_infotxt_1");
    find(m_playerSystemlist, "m_playerSystemlist");
    if (inChina())
        SetButtonGray(find.get<engine::Button>("m_pBtnSystem_info_2"), true);
    initSetButton();
}

void CSetingUI::initSetButton()
{
    // The keys are the ids of the settings table. The map is filled before the rows are built,
    // because each slot receives its handler from it.
    m_actions = {
        {1, [this] { onBtnAccount(); }},     {2, [this] { onBtnLanguage(); }}, {3, [this] { onBtnMessage(); }},
        {4, [this] { onBtnSound(); }},       {5, [this] { onBtnBlock(); }},    {6, [this] { onBtnForum(); }},
        {7, [this] { onBtnServer(); }},      {8, [this] { onBtnPrivate(); }},  {9, [this] { onBtnBug(); }},
        {10, [this] { onBtnDrawEffect(); }}, {11, [this] { onBtnLc(); }},      {12, [this] { onBtnFaceBook(); }},
        {13, [this] { onBtnHelp(); }},
    };
    if (!m_playerSystemlist)
        return;
    const std::vector<SettingUIValue>& entries = CSettingConfig::singleton()->getValue();
    auto next = entries.begin();
    // Hidden entries are passed over before a slot is filled, so they leave no gap in the grid.
    const auto skipHidden = [&] {
        while (next != entries.end() && !isCanShow(next->id))
            ++next;
    };
    while (next != entries.end()) {
        // Each pass fills one row. With three slots to a row, seven offered entries give rows of
        // three, three and one.
        CSettingCell* row = CSettingCell::create();
        int filled = 0;
        for (int slot = 0; slot < CSettingCell::kSlots; ++slot) {
            skipHidden();
            if (next == entries.end())
                break;
            const auto action = m_actions.find(next->id);
            // An id without a handler still gets its button, but with an empty function, and
            // CSettingCell ignores taps on it.
            row->addBtnClick(slot, *next, action != m_actions.end() ? action->second : std::function<void()>());
            ++next;
            ++filled;
        }
        // This happens when only hidden entries were left: the new row has nothing in it and is
        // not added to the list.
        if (filled == 0)
            break;
        m_playerSystemlist->pushBackItem(row);
    }
}

void CSetingUI::initControls()
{
    // Without a player the id label is not filled; the version and the clock do not depend on one.
    if (const PlayerUser* player = GetMainPlayer())
        fillText(m_pTextSystem_jovid, std::to_string(player->getJovID()));
    fillText(m_pTextSystem_infotxt_1, CUrlConfig::singleton()->getGameInfo().version);
    updateWorldTime();
}

void CSetingUI::updateWorldTime()
{
    // Zero means that the clock has not started, and only then is the server's time read. After
    // that each call adds one second, so 1000 is followed by 1001 without asking again.
    m_seconds = m_seconds == 0 ? SSTimer::getServerTime() : m_seconds + 1;
    if (!m_pTextSystem_time)
        return;
    fillText(m_pTextSystem_time, FormateGmDate(m_seconds));
    // Removes an action that is still waiting, so that another call cannot leave two of them
    // counting at once.
    m_pTextSystem_time->stopAllActions();
    m_pTextSystem_time->runAction(
        engine::act::sequence(engine::act::delay(1), engine::act::call([this] { updateWorldTime(); })));
}

void CSetingUI::onBtnAccount()
{
    if (inChina())
        CAccountWeChatUI::showUI(false);
    else
        CAccountUI::showUI(false);
}

void CSetingUI::onBtnLanguage()
{
    CLanguageUI::showUI(false);
}

void CSetingUI::onBtnMessage()
{
    NotifySettingUI::showUI(false);
}

void CSetingUI::onBtnSound()
{
    MusicUI::showUI(false);
}

void CSetingUI::onBtnBlock()
{
    ChatBLockUI::showUI(false);
}

void CSetingUI::onBtnForum()
{
    // Needs the player to build the address, and openInBrowser drops an empty one.
    if (const PlayerUser* player = GetMainPlayer())
        openInBrowser(settingLinks::forumAddress(*player));
}

void CSetingUI::onBtnServer()
{
    CWebUI::showUI(false, {.titleTextId = "setting_info_btn_7", .url = CUrlConfig::singleton()->getTermsServiceUrl()});
}

void CSetingUI::onBtnPrivate()
{
    CWebUI::showUI(false, {.titleTextId = "setting_info_btn_8", .url = CUrlConfig::singleton()->getPrivacyPolicyUrl()});
}

void CSetingUI::onBtnBug()
{
    CSendUserQuestUI::showUI(false);
}

void CSetingUI::onBtnDrawEffect()
{
    CSystemEnvironment* environment = CSystemEnvironment::singleton();
    // The old state is read before the switch, and everything after it relies on that value. The
    // setting and the map overlay both get its opposite, then the file is saved. If it was on, the
    // tip is the "off" text.
    const bool wasOn = environment->isOpenParticleSyetem();
    environment->switchParticleSyetem(!wasOn);
    RurerevMapSetPsOverlayEnabled(!wasOn);
    environment->saveLocalFile();
    const TextInfo* tip =
        TextConfigManager::singleton()->tryGetConfig(wasOn ? "setting_info_hd_off" : "setting_info_hd_on");
    CSystemTip::show({.secondLine = tip ? &tip->text : nullptr});
}

void CSetingUI::onBtnLc()
{
    // The address goes to the browser even when empty, as the support service expects.
    if (const PlayerUser* player = GetMainPlayer())
        OpenUrl::open_url(settingLinks::liveChatAddress(*player).c_str());
}

void CSetingUI::onBtnFaceBook()
{
    openInBrowser(CUrlConfig::singleton()->getFaceBookUrl());
}

void CSetingUI::onBtnHelp()
{
    if (const PlayerUser* player = GetMainPlayer()) {
        std::string address = settingLinks::helpAddress(*player);
        // An empty address opens no page.
        if (!address.empty())
            CWebUI::showUI(false, {.titleTextId = nullptr, .url = std::move(address)});
    }
}
