/*
 * Draws the donation dialog from config once, then keeps it current through listener callbacks.
 * initUI fills the fixed parts and calls the same refresh methods that later events call:
 * attribute changes redraw the costs, the cool-down attribute restarts the countdown, and the tech
 * manager's critical event redraws the third way. A click goes through onBtnDonate, which checks
 * the cool-down, then the price, then shows the tips and sends the request. No resource is
 * deducted here; the figures move when the player's attributes change.
 */
#include "UI/league/tech/CLeagueDonateUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CTipUI.h"
#include "UI/framework/tips/CTipUIManager.h"
#include "UI/league/tech/DonationCoolDown.h"
#include "base/Formatting.h"
#include "config/display/CImagePathConfig.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

#include <string>

using namespace engine;

namespace {

constexpr int kHonourIcon = 9;
constexpr int kFundsIcon = 15;

// The returned pointer refers to the config's own string, so it is good only as long as that
// config entry lives; an unknown id gives null.
const char* commonIcon(int id)
{
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(id);
    return icon ? icon->Icon.c_str() : nullptr;
}

std::string indexed(const char* prefix, int index)
{
    return prefix + std::to_string(index);
}

TextInfo filled(const char* textId, int64_t value)
{
    // A copy is filled in, so the shared config entry keeps its placeholder for the next call.
    TextInfo text = TextConfigManager::singleton()->getConfig(textId);
    text.text = text.filled(value);
    return text;
}

const LeagueDonateData* blockOf(int type)
{
    return CLeagueTechConfig::singleton()->getLeagueDonateData(static_cast<ELeagueDonateType>(type));
}

} // namespace

CLeagueDonateUI::CLeagueDonateUI()
{
    CUserManager::singleton()->RegListener(this);
    CLeagueTechManager::singleton()->RegListener(this);
}

CLeagueDonateUI::~CLeagueDonateUI()
{
    // Mirrors the constructor: a listener left registered would be called after the dialog is
    // destroyed.
    CUserManager::singleton()->UnRegListener(this);
    CLeagueTechManager::singleton()->UnRegListener(this);
}

void CLeagueDonateUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption :
         {"m_pTextInfo", "m_pTextObtain0", "m_pTextObtain1", "m_pTextObtain2", "m_pTextDonate_btn"})
        fillText(find.optional<Text>(caption));
    find(m_pImgIcon, "m_pImgIcon");
    find(m_pTextName, "m_pTextName");
    find(m_pTextDescription, "m_pTextDescription");
    find(m_pTextTime, "m_pTextTime");
    // The widget names end in 0, 1 and 2, and the same index is later cast to ELeagueDonateType by
    // blockOf, so widget order and enum order must agree.
    for (int i = 0; i < kTypes; ++i) {
        const auto at = static_cast<size_t>(i);
        find(m_honour[at], indexed("m_pTextHonor", i));
        find(m_money[at], indexed("m_pTextMoney", i));
        find(m_cost[at], indexed("m_pTextResource", i));
        find(m_costIcon[at], indexed("m_pImgResource", i));
    }
    find(m_pButtonNomal_Three, "m_pButtonNomal_Three");
    find(m_pPanelNomal_Three, "m_pPanelNomal_Three");
    find(m_pTextDonate_btn, "m_pTextDonate_btn");
    onClick("m_pButtonNomal_One", [this] { onBtnDonate(ELeagueDonateType::E_LEAGUE_DONATE_ONE); });
    onClick("m_pButtonNomal_Two", [this] { onBtnDonate(ELeagueDonateType::E_LEAGUE_DONATE_TWO); });
    onClick("m_pButtonNomal_Three", [this] { onBtnDonate(ELeagueDonateType::E_LEAGUE_DONATE_THREE); });
}

void CLeagueDonateUI::initUI()
{
    const LeagueDonateInfo& info = CLeagueTechConfig::singleton()->getLeagueDonateInfo();
    setImageTexture(m_pImgIcon, info.Icon);
    TextConfigManager* const texts = TextConfigManager::singleton();
    // The style comes from the text id the layout gave the widget, and the words come from the
    // config entry.
    if (m_pTextName)
        setStyledText(m_pTextName, texts->getConfig(ownTextId(m_pTextName).view()), texts->getText(info.Tid));
    if (m_pTextDescription)
        setStyledText(m_pTextDescription, texts->getConfig(ownTextId(m_pTextDescription).view()),
                      texts->getText(info.Info));
    // Called by hand as if the attribute had just changed, to load the player's cool-down and
    // start the countdown without waiting for an event.
    onMainPlayerExtraAttr(ExtraAttributeNumber::LeagueCoolDown);
    for (int i = 0; i < kTypes; ++i) {
        const LeagueDonateData* block = blockOf(i);
        if (!block)
            continue;
        const auto at = static_cast<size_t>(i);
        fillText(m_honour[at], block->Honor);
        fillText(m_money[at], block->Get);
        if (const char* icon = commonIcon(block->Resource.first))
            setImageTexture(m_costIcon[at], icon);
    }
    updateResource();
    updateCrite();
}

void CLeagueDonateUI::updateResource()
{
    PlayerUser* const player = GetMainPlayer();
    for (int i = 0; i < kTypes; ++i) {
        const LeagueDonateData* block = blockOf(i);
        Text* const line = m_cost[static_cast<size_t>(i)];
        if (!block || !player || !line)
            continue;
        showPriceText(line, static_cast<AttributeNumber>(block->Resource.first), block->Resource.second, "",
                      "guild_donate_nomal_btn_red");
    }
}

// Shows the remaining seconds, then books itself one second ahead and counts down. From 2 it shows
// 2, 1 and 0 and then books nothing more. While a tick is pending, m_coolDown is already one less
// than the number on screen. Without the time label there is no countdown, and m_coolDown keeps
// its last loaded value.
void CLeagueDonateUI::updateTime()
{
    if (!m_pTextTime)
        return;
    // The counter is unsigned, so it is widened before the comparison. Reaching the ceiling
    // exactly already turns the text red, matching the test in onBtnDonate.
    const bool belowCeiling = static_cast<int64_t>(m_coolDown) < CLeagueTechConfig::singleton()->getTotalDonateTime();
    setText(m_pTextTime, belowCeiling ? "guild_donate_cd" : "guild_donate_cd_red",
            SSString(FormateDateTime(m_coolDown)));
    if (m_coolDown != 0) {
        // A new cool-down value can arrive while a tick is pending; dropping that tick first keeps
        // a single chain running, where two would count twice as fast.
        m_pTextTime->stopAllActions();
        m_pTextTime->runAction(act::callAfter(1.0, [this] { updateTime(); }));
        --m_coolDown;
    }
}

// The panel and the caption on the third button exclude each other: the panel shows while the
// critical donation is on, the caption while it is off.
void CLeagueDonateUI::updateCrite()
{
    const bool critical = CLeagueTechManager::singleton()->isLeagueDonateCrit();
    if (m_pButtonNomal_Three) {
        m_pButtonNomal_Three->setEnabled(critical);
        SetButtonGray(m_pButtonNomal_Three, !critical);
    }
    safeVisible(m_pPanelNomal_Three, critical);
    safeVisible(m_pTextDonate_btn, !critical);
}

void CLeagueDonateUI::onBtnDonate(ELeagueDonateType type)
{
    PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    // With a ceiling of 600, a cool-down of 599 still lets the donation through and 600 opens the
    // offer to clear it instead. This comes before the price check, so a player who is both too
    // early and too poor sees the cool-down offer.
    if (static_cast<uint32_t>(CLeagueTechConfig::singleton()->getTotalDonateTime()) <= m_coolDown) {
        clearCdCost();
        return;
    }
    if (const LeagueDonateData* block = CLeagueTechConfig::singleton()->getLeagueDonateData(type)) {
        const auto resource = static_cast<AttributeNumber>(block->Resource.first);
        // Returning here, before the third way is switched off below, means that a player short of
        // the resource keeps the critical donation.
        if (player->getValue(resource) < block->Resource.second) {
            CMessageBoxMgr::singleton()->buyResource(resource);
            return;
        }
        // The critical flag is dropped locally before the request goes out, so the third button is
        // disabled without waiting for the manager's event.
        if (type == ELeagueDonateType::E_LEAGUE_DONATE_THREE && m_pButtonNomal_Three) {
            CLeagueTechManager::singleton()->setLeagueCritByClient(false);
            updateCrite();
        }
        const TextInfo honour = filled("item_ui_05", block->Honor);
        const TextInfo funds = filled("item_ui_05", block->Get);
        const TextInfo paid = filled("item_ui_06", block->Resource.second);
        const TextInfo contribution = filled("guild_contribution_domain_value", block->ContributionValue);
        const std::string contributionIcon = CImagePathConfig::singleton()->getPath("aui_contribution");
        // The tips are given pointers to these local texts and to contributionIcon, so the locals
        // must stay in scope until the call returns.
        CTipUIManager::singleton()->showTip({
            {commonIcon(kHonourIcon), &honour},
            {commonIcon(kFundsIcon), &funds},
            {commonIcon(block->Resource.first), &paid},
            {contributionIcon.empty() ? nullptr : contributionIcon.c_str(), &contribution},
        });
    }
    CLeagueTechManager::singleton()->requestLeagueDonate(type);
}

void CLeagueDonateUI::clearCdCost()
{
    offerToClearDonationCoolDown(CoolDownClearing::FromVipLevel);
}

void CLeagueDonateUI::onMainPlayerAttrChange(AttributeNumber)
{
    updateResource();
}

void CLeagueDonateUI::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    // Other extra attributes must not get past here, since reloading the cool-down also restarts
    // the countdown.
    if (attribute != ExtraAttributeNumber::LeagueCoolDown)
        return;
    if (PlayerUser* player = GetMainPlayer()) {
        m_coolDown = static_cast<uint32_t>(player->getLeagueCoolDown());
        updateTime();
    }
}

void CLeagueDonateUI::onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event)
{
    if (event == E_LEAGUE_TECH_EVENT_LEAGUE_CRIT)
        updateCrite();
}
