/*
 * Runs the league's search for a territory and its rally against it, both priced in league money.
 * CLaunchExpedition holds the match and the counts of searches and attacks done, from which the
 * next prices are looked up. onSearch empties the panel, disables the buttons and marks a search
 * as running; showInfo ends that state, whether a match arrived or the server refused one. An
 * attack goes through the protection check, the rally dialog and the choice of heroes before its
 * request is sent.
 */
#include "UI/expedition/CLeagueExpeditionUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/expedition/CLeagueExpeditionRecordUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "app/windows/CLoadingManager.h"
#include "config/enums/ChatChannel.h"
#include "config/enums/MarchType.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ChatShareWriter.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "map/world/RurerevMap.h"
#include "map/world/RurerevMapMenuSupport.h"

#include <limits>

namespace {

constexpr int kLeagueAttackMarch = static_cast<int>(EMarchType::ExpeditionRally);

void showCost(engine::ImageView* icon, engine::Text* amount, const NumberValue& cost)
{
    // With no icon row the picture stays as it was, while the amount is written in either case.
    if (const UICommonIcon* row = CClientGlobalConfig::singleton()->getUICommonIcon(cost.first))
        setPicture(icon, row->Icon);
    fillText(amount, cost.second);
}

/// Tells the player that the league money falls short; true when it does.
bool refuseShortMoney(const NumberValue& cost)
{
    // Having exactly the price is enough: 500 pays for 500, and 499 is refused. The balance
    // compared is the league's money whatever resource the price names; that resource is used for
    // the icon and for the name in the tip.
    if (LeagueDataManager::singleton()->getLeagueInfo().money >= cost.second)
        return false;
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(cost.first);
    if (icon)
        CSystemTip::showTid("msg_guild_total_anabasis_nocash", TextConfigManager::singleton()->getText(icon->tid));
    else
        CSystemTip::showTid("msg_guild_total_anabasis_nocash");
    return true;
}

// The next try's number, for the cost table: a count the server sends at the top of its range stays there.
int nextTry(int32_t done)
{
    // Adding 1 to the largest int32_t would overflow, which is undefined for signed numbers.
    return done < std::numeric_limits<int32_t>::max() ? done + 1 : done;
}

NumberValue nextSearchCost()
{
    // The table is read by the number of the coming search: after 2 searches the price is that of
    // the third. The buttons and the checks on tapping share this function and nextAttackCost, so
    // they quote the same price.
    return LeagueWarConfigManager::singleton()->getSearchCost(
        nextTry(CLaunchExpedition::singleton()->getExpeditionDominionInfo().search_times));
}

NumberValue nextAttackCost()
{
    return LeagueWarConfigManager::singleton()->getAttackCost(
        nextTry(CLaunchExpedition::singleton()->getExpeditionDominionInfo().attack_times));
}

SSString serverPart(int serverId)
{
    // For server 12 named North this gives "12 North"; if the name is unknown or empty, just "12".
    const SServerInfo* server = CUserManager::singleton()->getServerInfo(serverId);
    if (server && !server->serverName.empty())
        return SSStringForUI(SSString("{1} {2}")).format(serverId, server->serverName);
    return SSString(std::to_string(serverId));
}

} // namespace

CLeagueExpeditionUI::CLeagueExpeditionUI()
{
    CLaunchExpedition::singleton()->RegListener(this);
}

void CLeagueExpeditionUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pTextNoguild, "m_pTextNoguild");
    find(m_pTextAbbrevianum, "m_pTextAbbrevianum");
    find(m_pImage_7, "Image_7");
    find(m_pTextAbbrevianum_0, "m_pTextAbbrevianum_0");
    find(m_pImage_7_0, "Image_7_0");
    find(m_pButtonAbbr, "m_pButtonAbbr");
    find(m_pButtonAbbr_0, "m_pButtonAbbr_0");
    find(m_pButtonShare, "m_pButtonShare");
    find(m_pPanel_38, "Panel_38");
    find(m_pImageHeroicon, "m_pImageHeroicon");
    find(m_pPanelLoading, "m_pPanelLoading");
    m_territory.bind(find);
    safeVisible(find.get("m_pButtonAbbr_0_0"), false);

    static constexpr Tap<CLeagueExpeditionUI> kTaps[] = {
        {"m_pButtonAbbr", &CLeagueExpeditionUI::onBtnSearch},
        {"m_pButtonAbbr_0", &CLeagueExpeditionUI::onBtnAttack},
        {"m_pButtonShare", &CLeagueExpeditionUI::onBtnShare},
        {"m_pButtonInfo", &CLeagueExpeditionUI::onBtnRecord},
    };
    bindTaps(onClick, this, kTaps);
    // The title for "no match" stands until showInfo has a territory to name.
    setText(m_pTextTitle, "guild_total_anabasis_title_no");
}

void CLeagueExpeditionUI::onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event)
{
    switch (event) {
    case E_EXPEDITION_EVENT_DOMINION_INFO:
        showInfo();
        break;
    case E_EXPEDITION_EVENT_DOMINION_TIMES:
        onFlashTimes();
        break;
    case E_EXPEDITION_EVENT_DOMINION_ERROR:
        // A search that the server refused brings no match: the one held is shown again.
        if (isSearching()) {
            // No match message will come after a refusal, so its id is passed to the loading
            // manager by hand, to end the wait that onSearch registered. showInfo then clears the
            // searching mark and restores the buttons. Outside a search the error changes nothing
            // here.
            CLoadingManager::singleton()->onMsg(CMSG_MATCH_DOMINION_INFO::kId);
            showInfo();
        }
        break;
    default:
        break;
    }
}

void CLeagueExpeditionUI::onFlashTimes()
{
    // Each search or attack moves its count and so its price; both are redrawn from the counts now
    // held.
    showCost(m_pImage_7_0, m_pTextAbbrevianum_0, nextAttackCost());
    showCost(m_pImage_7, m_pTextAbbrevianum, nextSearchCost());
}

void CLeagueExpeditionUI::showEmpty()
{
    // Serves both a search under way and a search without result. It leaves the buttons and
    // m_pTextNoguild to the callers, which treat them differently: onSearch hides the text,
    // showInfo shows it.
    m_territory.clear();
    safeVisible(m_pImageHeroicon, false);
    safeVisible(m_territory.m_pImage_10, true);
    safeVisible(m_pPanel_38, false);
    setText(m_pTextTitle, "guild_total_anabasis_title_no");
}

void CLeagueExpeditionUI::initData(const ShowData& data)
{
    if (data.searching)
        onSearch();
}

void CLeagueExpeditionUI::onSearch()
{
    // Lets a later error event be told apart as the answer to this search; showInfo clears it.
    m_searching = true;
    showEmpty();
    safeEnableButton(m_pButtonAbbr_0, false);
    safeEnableButton(m_pButtonAbbr, false);
    safeEnableButton(m_pButtonShare, false);
    safeVisible(m_pTextNoguild, false);
    // Waits for the message that carries the match; on a refusal onExpeditionEvent has to end this
    // wait itself.
    CLoadingManager::singleton()->addListener(m_pPanelLoading, CMSG_MATCH_DOMINION_INFO::kId);
}

void CLeagueExpeditionUI::showInfo()
{
    m_searching = false;
    const CLaunchExpedition& expedition = *CLaunchExpedition::singleton();
    const MSG_MATCH_DOMINION_INFO& territory = expedition.getExpeditionDominionInfo().dominion;
    // The validity test must come first, as show already draws the territory. show can also refuse
    // it, and the dialog then falls back to the empty state as if nothing were held. The player's
    // own position is passed along for the distance that onBtnAttack reads later.
    if (expedition.isValidDominonInfo() && m_territory.show(territory, RurerevMap::getSelfPos())) {
        safeVisible(m_pPanel_38, true);
        setText(m_pTextTitle, "guild_total_anabasis_title", serverPart(territory.server_id));
        safeVisible(m_pImageHeroicon, true);
        onFlashTimes();
        safeEnableButton(m_pButtonShare, true);
        safeEnableButton(m_pButtonAbbr_0, true);
        safeVisible(m_pTextNoguild, false);
    } else {
        safeVisible(m_pTextNoguild, true);
        showEmpty();
        safeEnableButton(m_pButtonAbbr_0, false);
        safeEnableButton(m_pButtonShare, false);
    }
    // Given back in both cases, since onSearch disabled it and a league without a match must be
    // able to search again.
    safeEnableButton(m_pButtonAbbr, true);
}

void CLeagueExpeditionUI::onBtnSearch()
{
    // Checked before the request so that a league short of money stays on its current match;
    // onSearch would already have wiped it from the panel.
    if (refuseShortMoney(nextSearchCost()))
        return;
    CLaunchExpedition::singleton()->requestDominionMatch();
    onSearch();
}

void CLeagueExpeditionUI::onBtnShare()
{
    const CLaunchExpedition& expedition = *CLaunchExpedition::singleton();
    if (!expedition.isValidDominonInfo())
        return;
    // The sharer's own castle position goes into the message along with the territory.
    const engine::Vec2 castle = RurerevMap::getSelfPos();
    const std::string record =
        createLeagueDominionShareMessage(expedition.getExpeditionDominionInfo().dominion, castle.x, castle.y);
    // The tip confirms the share, so it depends on the chat having accepted the message.
    if (ChatManager::getInstance()->sendChatMessageWithChatCD(ChatChannel::League, {}, 0, 0, record))
        CSystemTip::showTid("msg_chat_guild_total_anabasis");
}

void CLeagueExpeditionUI::onBtnAttack()
{
    if (!HeroQueueDataManager::singleton()->canExpedition())
        return;
    // Taken once and by value: the amount checked here is the same one the rally dialog receives,
    // even if the attack count changes in between.
    const NumberValue cost = nextAttackCost();
    if (refuseShortMoney(cost))
        return;
    // The territory and its distance are fixed at the tap, because the callbacks below run later
    // and hold no pointer to this dialog.
    const auto target =
        static_cast<uint32_t>(CLaunchExpedition::singleton()->getExpeditionDominionInfo().dominion.dominion_id);
    const float distance = static_cast<float>(m_territory.getDistance());
    RurerevMap::getInstance()->checkProtect([target, distance, cost] {
        LeagueWarDeclareUI::showUI(
            false,
            {.alternativeLayout = false,
             .deletePanel = false,
             .dominionId = target,
             .cost = cost.second,
             .onConfirm = [distance](int choice, bool) {
                 worldmenu::dispatchMarch(kLeagueAttackMarch, distance, [choice](const std::vector<int>& heroes) {
                     // The request goes out before the league message and the closing. The choice
                     // made in the rally dialog is narrowed to a byte, so it must fit in 0 to 255.
                     CLaunchExpedition::requestDominionAttack(heroes, static_cast<uint8_t>(choice));
                     // Named after the match held when the heroes set out.
                     const MSG_MATCH_DOMINION_INFO& held =
                         CLaunchExpedition::singleton()->getExpeditionDominionInfo().dominion;
                     ChatManager::getInstance()->sendChatMessageWithChatCD(
                         ChatChannel::League, {}, 0, 0,
                         createLeagueDominionAttackMessage(held.server_id, territoryName(held)));
                     CLeagueExpeditionUI::closeUI();
                 });
             }});
    });
}

void CLeagueExpeditionUI::onBtnRecord()
{
    // The records are requested anew on each tap. The dialog opens without waiting for them and
    // fills when their event arrives.
    CLaunchExpedition::requestDominionRecord();
    CLeagueExpeditionRecordUI::showUI(false);
}
