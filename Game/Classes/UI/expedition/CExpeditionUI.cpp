/*
 * Draws the player's expedition against a matched opponent and turns taps into searches, marches,
 * chat shares and boost purchases. The match, the reset count and the revenge data stay in
 * CLaunchExpedition; the dialog keeps the distance and whether the feature is open, and redraws
 * from that singleton on its events. Widgets must be bound before initControls, whose showInfo
 * makes the loading panel visible, since onSearchPlayer does nothing without it. A search disables
 * the action buttons, and updateExpeditionInfo decides which come back. Marches run through nested
 * callbacks that end in a request and closeUI.
 */
#include "UI/expedition/CExpeditionUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/expedition/CExpeditionRevengeUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "app/windows/CLoadingManager.h"
#include "config/enums/ChatChannel.h"
#include "config/enums/MarchType.h"
#include "config/expedition/CAnabasisResetConfig.h"
#include "config/expedition/CRevengeConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ChatShareWriter.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "map/world/RurerevMapMenuSupport.h"

#include <json/json.h>

namespace {

// dispatchMarch is given the march type as a plain int, hence the casts from the enum.
constexpr int kAttackMarch = static_cast<int>(EMarchType::ExpeditionAttackOnCity);
constexpr int kMassMarch = static_cast<int>(EMarchType::ExpeditionRally);

// Reads as zero while there is no main player, so a price above zero then counts as lacking.
int64_t ownValue(AttributeNumber attribute)
{
    const PlayerUser* self = GetMainPlayer();
    return self ? self->getValue(attribute) : 0;
}

/// Offers a resource other than gold that the player lacks; true when it was lacking.
bool offerResourceIfLacking(AttributeNumber attribute, int64_t amount)
{
    // An exact match is enough: a price of 500 with 500 held returns false, while 499 held opens
    // the purchase. A price of zero or less is free and never opens it.
    if (amount <= 0 || ownValue(attribute) >= amount)
        return false;
    CMessageBoxMgr::singleton()->buyResource(attribute);
    return true;
}

void enable(engine::Button* button, bool on)
{
    safeEnableButton(button, on);
}

} // namespace

// The key names and the type number are the format of the share. Code that parses the chat record
// depends on them, so a change here needs the same change there. The cup is passed apart because
// it is not one of the opponent's fields.
void createExpedition(const MSG_MATCH_PLAYER_INFO& info, int cup, std::string& out)
{
    Json::Value root;
    root["type"] = 14;
    root["name"] = info.name;
    root["league_name"] = info.league_name;
    root["short_l_name"] = info.short_l_name;
    root["league_banner"] = info.league_banner;
    root["server_id"] = info.server_id;
    root["language"] = info.language;
    root["head"] = info.head;
    root["build_lv"] = info.build_lv;
    root["power"] = info.power;
    // The casts pick jsoncpp's own 64-bit type; a raw int64_t can be ambiguous between the
    // overloads of Json::Value on platforms where it is a long.
    root["league_power"] = static_cast<Json::Int64>(info.league_power);
    root["defender_x"] = info.defender_x;
    root["defender_y"] = info.defender_y;
    root["wood"] = static_cast<Json::Int64>(info.wood);
    root["food"] = static_cast<Json::Int64>(info.food);
    root["iron_mine"] = static_cast<Json::Int64>(info.iron_mine);
    root["slave"] = static_cast<Json::Int64>(info.slave);
    root["cup"] = cup;
    out = Json::FastWriter().write(root);
    // FastWriter can end its text with a newline, which would otherwise travel in the chat
    // message.
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
}

// Both sources are needed: expedition events bring matches, revenge data and boosts, while changes
// of the player's attributes make updateTimesInfo draw the search price again.
CExpeditionUI::CExpeditionUI()
{
    CLaunchExpedition::singleton()->RegListener(this);
    CUserManager::singleton()->RegListener(this);
}

void CExpeditionUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pPanelMessage, "m_pPanelMessage");
    find(m_pPanel_2, "Panel_2");
    find(m_pListView_1, "ListView_1");
    find(m_pPanelTip, "m_pPanelTip");
    find(m_pPanelText2, "m_pPanelText2");
    find(m_pPanelLoading, "m_pPanelLoading");
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pTextTipsss1, "m_pTextTipsss1");
    find(m_pTextTip, "m_pTextTip");
    find(m_pButtonAbbr, "m_pButtonAbbr");
    find(m_pButtonAbbr_0, "m_pButtonAbbr_0");
    find(m_pButtonAbbr_0_0, "m_pButtonAbbr_0_0");
    find(m_pButtonShare, "m_pButtonShare");
    find(m_pButton_1, "Button_1");
    find(m_pButton_2, "Button_2");
    find(m_pTextBtn1, "m_pTextBtn1");
    find(m_pTextBtn1_2, "m_pTextBtn1_2");
    find(m_pTextAbbrevianum, "m_pTextAbbrevianum");
    find(m_pImage_7, "Image_7");
    find(m_pTextTrophy, "m_pTextTrophy");
    find(m_pImage_11, "Image_11");
    find(m_pImageRedbg, "m_pImageRedbg");
    find(m_pTextBufftime, "m_pTextBufftime");
    find(m_pTextBufftxt, "m_pTextBufftxt");
    find(m_pTextCost, "m_pTextCost");
    find(m_pImage_34, "Image_34");
    find(m_pTextRound, "m_pTextRound");
    m_target.bind(find);

    // The layout names do not tell what the buttons do; this table does. m_pButtonAbbr searches,
    // m_pButtonAbbr_0 attacks alone and m_pButtonAbbr_0_0 calls a league rally, while Button_1
    // opens the revenge list and Button_2 buys a boost. The strings must equal the names in the
    // layout.
    static constexpr Tap<CExpeditionUI> kTaps[] = {
        {"m_pButtonAbbr", &CExpeditionUI::onBtnReset},    {"m_pButtonAbbr_0", &CExpeditionUI::onBtnFight},
        {"m_pButtonAbbr_0_0", &CExpeditionUI::onBtnMass}, {"m_pButtonShare", &CExpeditionUI::onBtnShare},
        {"Button_1", &CExpeditionUI::onBtnRevenge},       {"Button_2", &CExpeditionUI::onBtnAddBuff},
    };
    bindTaps(onClick, this, kTaps);
}

void CExpeditionUI::initControls()
{
    // Hides what depends on a match or on the feature being open, so that showInfo and the updates
    // it calls need only reveal what applies. The casts give the braced list one element type,
    // without which the loop would not compile.
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_pPanelMessage), static_cast<engine::Node*>(m_pPanel_2),
          static_cast<engine::Node*>(m_pListView_1), static_cast<engine::Node*>(m_pPanelLoading),
          static_cast<engine::Node*>(m_pButtonAbbr_0), static_cast<engine::Node*>(m_pButtonAbbr_0_0),
          static_cast<engine::Node*>(m_pButtonAbbr), static_cast<engine::Node*>(m_pButton_1),
          static_cast<engine::Node*>(m_pImage_11), static_cast<engine::Node*>(m_pImageRedbg)})
        safeVisible(node, false);
    showInfo();
}

void CExpeditionUI::showInfo()
{
    // Kept for onExpeditionEvent, which ignores events while the feature is closed. The closed
    // branch also hides the loading panel, and that in turn makes onSearchPlayer return at once.
    m_featureOpen = CLaunchExpedition::isCanExpedition();
    if (!m_featureOpen) {
        safeVisible(m_pPanelTip, true);
        safeVisible(m_pPanelLoading, false);
        return;
    }
    setText(m_pTextTipsss1, "guild_anabasis_searchtxt");
    safeVisible(m_pPanelLoading, true);
    // Without a match the tip panel is shown instead of the match panels. Its visibility is also a
    // state: updateExpeditionInfo reads it to tell a dialog that has shown no match from one whose
    // match is gone.
    if (CLaunchExpedition::singleton()->isValidExpeditionInfo()) {
        updateExpeditionInfo();
    } else {
        safeVisible(m_pPanelTip, true);
        safeVisible(m_pPanelText2, false);
    }
    updateTimesInfo();
}

void CExpeditionUI::onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event)
{
    if (!m_featureOpen)
        return;
    switch (event) {
    // A new match can come with a new reset count, so the price of the next search is redrawn
    // along with the opponent.
    case E_EXPEDITION_EVENT_INFO:
        updateExpeditionInfo();
        updateTimesInfo();
        break;
    case E_EXPEDITION_EVENT_REVENGE_LIST:
        updateRevengeCount();
        break;
    case E_EXPEDITION_EVENT_REVENGE_BUFF:
        updateBuffInfo();
        break;
    default:
        break;
    }
}

// The changed attribute is not looked at, because the price may be in gold or in another resource;
// the whole price line is redrawn for each change.
void CExpeditionUI::onMainPlayerAttrChange(AttributeNumber)
{
    updateTimesInfo();
}

void CExpeditionUI::updateExpeditionInfo()
{
    const CLaunchExpedition& expedition = *CLaunchExpedition::singleton();
    const bool held = expedition.isValidExpeditionInfo();
    // With no match held and the tip still up, the search has brought nothing to draw, so the tip
    // stays and just the search button that onSearchPlayer disabled is given back. With the tip
    // already hidden, the code goes on and draws the match layout emptied, under the "no match"
    // title.
    if (!held && m_pPanelTip && m_pPanelTip->isVisible()) {
        enable(m_pButtonAbbr, true);
        return;
    }
    safeVisible(m_pPanelTip, false);
    safeVisible(m_pPanelMessage, true);
    safeVisible(m_pPanel_2, true);
    safeVisible(m_pListView_1, true);
    // The plain state is set first and showMatch changes it for a revenge: it shows the red
    // background again and hides the text tip. Calling showMatch before these lines would undo
    // that.
    safeVisible(m_pImageRedbg, false);

    // A rally and a share both go to the league. Outside one the rally button stays in view but
    // disabled, and the share button is hidden.
    const bool inLeague = LeagueDataManager::singleton()->isSelfInLeague();
    safeVisible(m_pButtonAbbr_0_0, true);
    enable(m_pButtonAbbr_0_0, inLeague);
    safeVisible(m_pButtonAbbr_0, true);
    enable(m_pButtonAbbr_0, held);
    safeVisible(m_pButtonShare, inLeague);
    enable(m_pButtonAbbr, true);
    safeVisible(m_pTextTip, true);
    fillText(m_pTextTrophy, expedition.getPlayerCup());

    if (held) {
        showMatch(expedition.getExpeditionInfo(), expedition.isExpeditionRenvengeState());
        return;
    }
    setText(m_pTextTitle, "guild_anabasis_title_no");
    m_target.clearAmounts();
    setText(m_pTextBtn1, "guild_anabasis_btn_4");
    safeVisible(m_target.m_pTextNoguild, false);
}

void CExpeditionUI::showMatch(const MSG_MATCH_PLAYER_INFO& match, bool revenge)
{
    const SServerInfo* server = CUserManager::singleton()->getServerInfo(match.server_id);
    // The server's name is optional. For server 12 named North the text is "12 North"; with no row
    // or an empty name it is just "12". The revenge title takes this joined text as one value,
    // while the other two titles take the id and the name separately.
    const bool named = server && !server->serverName.empty();
    const SSString serverText = named ? SSStringForUI(SSString("{1} {2}")).format(match.server_id, server->serverName)
                                      : SSStringForUI::fromVariant(match.server_id).text();
    if (revenge)
        setText(m_pTextTitle, "guild_anabasis_revengetitle", serverText);
    else if (named)
        setText(m_pTextTitle, "guild_anabasis_title_new", match.server_id, server->serverName);
    else
        setText(m_pTextTitle, "guild_anabasis_title", match.server_id);

    // Filling the panel also yields the distance, which onBtnFight and onBtnMass later hand to the
    // march. It must therefore be stored for each match shown, or a march would be planned with
    // the distance of an earlier opponent.
    m_expeditionDistance = m_target.show(match);
    setText(m_pTextBtn1, "guild_anabasis_btn_1");
    if (revenge) {
        safeVisible(m_pTextTip, false);
        safeVisible(m_pImage_11, true);
        safeVisible(m_pImageRedbg, true);
        updateBuffInfo();
    }
}

void CExpeditionUI::updateTimesInfo()
{
    // Prices are looked up by the number of the coming search, not by the count done: after 2
    // resets the row asked for is 3. onBtnReset makes the same lookup, so the price shown and the
    // price checked agree.
    const NumberValue* cost =
        CAnabasisResetConfig::singleton()->getSearchCost(CLaunchExpedition::singleton()->getResetTimes() + 1);
    // No row, or an amount below 1, means a free search. The free caption and the priced caption
    // with its icon exclude each other, so both sets are switched on every call.
    const bool free = !cost || cost->second < 1;
    safeVisible(m_pButtonAbbr, true);
    safeVisible(m_pButton_1, true);
    safeVisible(m_pTextBtn1, free);
    safeVisible(m_pTextBtn1_2, !free);
    safeVisible(m_pTextAbbrevianum, !free);
    safeVisible(m_pImage_7, !free);
    if (!free) {
        const auto attribute = static_cast<AttributeNumber>(cost->first);
        showPriceText(m_pTextAbbrevianum, attribute, cost->second, "", "guild_anabasis_btn_num_red");
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(cost->first))
            setPicture(m_pImage_7, icon->Icon);
    }
    updateRevengeCount();
}

void CExpeditionUI::updateRevengeCount()
{
    // At zero the image is hidden and the number is left as it was, since the next count above
    // zero writes it again.
    const unsigned count = CLaunchExpedition::singleton()->getRevengeCount();
    safeVisible(m_pImage_34, count > 0);
    if (count > 0)
        fillText(m_pTextRound, count);
}

void CExpeditionUI::updateBuffInfo()
{
    const RevengeTarget& revenge = CLaunchExpedition::singleton()->getRevengeInfo();
    const auto value = static_cast<uint16_t>(revenge.buff_value);
    fillText(m_pTextBufftime, revenge.buff_times);
    fillText(m_pTextBufftxt, value);
    const CRevengeConfig& table = *CRevengeConfig::singleton();
    // Below the cap the price of the next boost is drawn, or 0 if the table has no row for it; at
    // the cap the button disappears. With a cap of 20, a value of 15 keeps the button and 20
    // removes it.
    const bool more = value < table.getMaxAddBuff();
    if (more) {
        const RevengeBuffInfo* next = table.getRevengeBuffInfo(revenge.buff_times + 1U);
        fillText(m_pTextCost, next ? next->cost : 0);
    }
    safeVisible(m_pButton_2, more);
    // Also gives the button back after a purchase, because onBtnAddBuff disables it before sending
    // the request.
    enable(m_pButton_2, more);
}

void CExpeditionUI::initData(const ShowData& data)
{
    if (data.searching)
        onSearchPlayer();
}

void CExpeditionUI::onSearchPlayer()
{
    // The loading panel is visible only after showInfo has found the feature open, so a closed or
    // unbound dialog never enters the searching state.
    if (!m_pPanelLoading || !m_pPanelLoading->isVisible())
        return;
    enable(m_pButtonAbbr, false);
    // The old opponent is wiped and the actions on it are disabled before the reply, so nobody
    // marches on or shares a match that is being replaced. The revenge image goes too and the text
    // tip returns, as the coming match may be an ordinary one.
    m_target.clear();
    enable(m_pButtonAbbr_0_0, false);
    safeVisible(m_pButtonShare, false);
    enable(m_pButtonAbbr_0, false);
    safeVisible(m_pTextTip, true);
    safeVisible(m_pImage_11, false);
    // Ties the loading panel to the message that carries the match.
    CLoadingManager::singleton()->addListener(m_pPanelLoading, CMSG_EXPEDITION_INFO_RETURN::kId);
}

const GoldAsk kSearch{"expedition: search", {.unasked = true}, GoldShortBox{}};

void CExpeditionUI::onBtnReset()
{
    // Asks again instead of using m_featureOpen, which holds the answer from the last showInfo.
    if (!CLaunchExpedition::isCanExpedition()) {
        CSystemTip::showTid("msg_anabasis_notlv");
        return;
    }
    // Holds the part that follows payment, so that the gold route and the direct route share it.
    // In the revenge state the player must first confirm the search hint, and any other answer
    // sends nothing and leaves the current match on screen.
    const auto search = [this] {
        if (!CLaunchExpedition::singleton()->isExpeditionRenvengeState()) {
            CLaunchExpedition::requestMatch();
            onSearchPlayer();
            return;
        }
        ConfirmParam param;
        param.content = &TextConfigManager::singleton()->getConfig("guild_anabasis_searchhint");
        CMessageBoxMgr::singleton()->showConfirm(param, guarded([this](eMessageBoxEvent answer) {
                                                     if (answer != eMessageBoxEvent::Confirm)
                                                         return;
                                                     CLaunchExpedition::requestMatch();
                                                     onSearchPlayer();
                                                 }));
    };
    // A null row is a free search and runs at once. A price of 1000 in a resource of which the
    // player has 800 opens the purchase instead, and nothing here resumes the search afterwards:
    // the player has to tap again.
    const NumberValue* cost =
        CAnabasisResetConfig::singleton()->getSearchCost(CLaunchExpedition::singleton()->getResetTimes() + 1);
    const auto paidIn = cost ? static_cast<AttributeNumber>(cost->first) : AttributeNumber::None;
    // A price in gold is judged by the gold helper, which tells a player short of it so; another is offered here.
    if (paidIn == AttributeNumber::Gold)
        askToSpendGold(kSearch, {.gold = cost->second}, search);
    else if (!cost || !offerResourceIfLacking(paidIn, cost->second))
        search();
}

void CExpeditionUI::onBtnFight()
{
    if (!HeroQueueDataManager::singleton()->canExpedition())
        return;
    // The distance is copied because the callbacks run in later steps; they capture no pointer to
    // the dialog and close it through the static closeUI. The request carries just the heroes
    // chosen, not the opponent.
    const float distance = static_cast<float>(m_expeditionDistance);
    RurerevMap::getInstance()->checkProtect([distance] {
        worldmenu::dispatchMarch(kAttackMarch, distance, [](const std::vector<int>& heroes) {
            CLaunchExpedition::requestExpedition(heroes);
            CExpeditionUI::closeUI();
        });
    });
}

void CExpeditionUI::onBtnMass()
{
    if (!HeroQueueDataManager::singleton()->canExpedition())
        return;
    const float distance = static_cast<float>(m_expeditionDistance);
    // Copied by value, so that the league message names the opponent held at the moment of the
    // tap, whatever CLaunchExpedition holds by the time the heroes are chosen.
    const std::string name = CLaunchExpedition::singleton()->getExpeditionInfo().name;
    RurerevMap::getInstance()->checkProtect([distance, name] {
        // The steps are protection check, rally choice, hero choice, then the request, the league
        // message and the closing. The option picked in the second step is carried into the last
        // one and narrowed to a byte, so it must fit in 0 to 255.
        LeagueWarDeclareUI::showUI(
            false, {.alternativeLayout = false,
                    .deletePanel = true,
                    .dominionId = 0,
                    .cost = -1,
                    .onConfirm = [distance, name](int option, bool) {
                        worldmenu::dispatchMarch(kMassMarch, distance, [option, name](const std::vector<int>& heroes) {
                            CLaunchExpedition::requestExpeditionBuildup(heroes, static_cast<uint8_t>(option));
                            ChatManager::getInstance()->sendChatMessageWithChatCD(ChatChannel::League, {}, 0, 0,
                                                                                  createLeagueAttackMessage(name));
                            CExpeditionUI::closeUI();
                        });
                    }});
    });
}

void CExpeditionUI::onBtnShare()
{
    const CLaunchExpedition& expedition = *CLaunchExpedition::singleton();
    // The share button's visibility depends on league membership alone, so a tap can come with no
    // match held; this check keeps an empty record out of the chat.
    if (!expedition.isValidExpeditionInfo())
        return;
    std::string record;
    createExpedition(expedition.getExpeditionInfo(), expedition.getPlayerCup(), record);
    if (ChatManager::getInstance()->sendChatMessageWithChatCD(ChatChannel::League, {}, 0, 0, record))
        CSystemTip::showTid("tid_chat_share_mail_union");
}

void CExpeditionUI::onBtnRevenge()
{
    CExpeditionRevengeUI::showUI(false);
}

const GoldAsk kBoost{"expedition: buy a boost", {.unasked = true}, GoldShortBox{}};

void CExpeditionUI::onBtnAddBuff()
{
    const RevengeTarget& revenge = CLaunchExpedition::singleton()->getRevengeInfo();
    // Boosts are priced by their number: with 2 bought, row 3 is read. No row means there is
    // nothing further to buy, and the tap does nothing.
    const RevengeBuffInfo* next = CRevengeConfig::singleton()->getRevengeBuffInfo(revenge.buff_times + 1U);
    if (!next)
        return;
    // The button names the boost's price: a player with it buys at once, and one short of it is told so.
    askToSpendGold(kBoost, {.gold = next->cost}, [this] {
        // Disabled before the request so that a second tap cannot buy twice; updateBuffInfo
        // enables it again when the new boost data is drawn.
        enable(m_pButton_2, false);
        CLaunchExpedition::singleton()->requestAddBuff();
    });
}
