/*
 * Holds the small steps that several map menus share: tips and confirm boxes, the march dialog,
 * recall and rally requests, and the checks on castles and dominions. The functions keep no state
 * of their own; they read the data and config singletons at the moment of the call. Requests are
 * sent without waiting for a reply. The march dialog is opened through the map's showQueueUI, so
 * the test whether a march may leave stays in one place.
 */
#include "map/world/RurerevMapMenuSupport.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/defence/CCityPlusUI.h"
#include "UI/dominion/detail/DominionInfoUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/framework/menu/CPopMenuInfoVec.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueWarDeclareUI.h"
#include "UI/march/CServerMigrationUI.h"
#include "UI/march/CSpyUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/MapDetailCollectUI.h"
#include "UI/march/MapDetailTrainUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "UI/shop/trade/CTradeUI.h"
#include "app/audio/AudioManager.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/hero/HeroDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "map/menu/MapCoordForPopMenu.h"
#include "map/menu/MapMenuRules.h"
#include "map/menu/MapTileMarker.h"
#include "map/menu/MenuInfo_Castle.h"
#include "map/menu/MenuInfo_Dominion.h"
#include "map/menu/MenuInfo_Resource.h"
#include "map/model/CDominionCastleModel.h"
#include "map/model/CMarchTentModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleModel.h"
#include "map/model/MapCastleMovingModel.h"
#include "map/model/MapResourceModel.h"
#include "map/model/MapThirdCastleModel.h"
#include "map/world/CachedTMXTileMap.h"
#include "net/MessageSubject.h"
#include "net/messages/boosts.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>

namespace worldmenu {

// Both arguments are text ids that are looked up here, not the words to show.
void showTitledTip(const char* title, const char* body)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    // The tip takes pointers, so both texts sit in named locals that live until show returns.
    const SSString first = texts.getText(title);
    const SSString second = texts.getText(body);
    CSystemTip::show({.imagePath = nullptr, .firstLine = &first, .secondLine = &second, .duration = kTipSeconds});
}

void showProtectionTip()
{
    showTitledTip("map_protect_noattack_title", "map_protect_noattack_text");
}

// Shows a box with one button. The callback is moved into the box, and the header lets callers
// leave it out.
void showConfirmText(const char* textId, const char* buttonId, MessageBoxCallback then)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.content = &texts.getConfig(textId);
    param.buttonText = &texts.getConfig(buttonId);
    CMessageBoxMgr::singleton()->showConfirm(param, std::move(then));
}

/// Opens the march dispatch dialog when a march may leave; otherwise the queue manager has told the player why.
void dispatchMarch(int marchType, float distance, HeroExpeditionUI::DispatchCallback start, int resourceId)
{
    // The callback is moved into the data and travels with it in the stream, because showQueueUI
    // accepts nothing else.
    const HeroExpeditionUI::ShowData data{
        .dispatch = std::move(start), .marchKind = marchType, .distance = distance, .resourceKind = resourceId};
    RurerevMap::getInstance()->showQueueUI(HeroExpeditionUI::writeShowData(data));
}

bool closeOpenMenu(RurerevMap& map)
{
    // The result tells the caller whether the tap is used up: true means that a ring was closed,
    // and menuModel then opens no other.
    if (!map.getOpenMenu())
        return false;
    map.removeMenu();
    return true;
}

uint64_t selfId()
{
    const PlayerUser* self = GetMainPlayer();
    // 0 stands for no player, so comparing it with an owner id says nothing until there is one.
    return self ? static_cast<uint64_t>(self->getJovID()) : 0;
}

// Sends at once and asks nothing; RurerevMap::doBackDefence sends the same message after the
// player confirms.
void sendRecall(uint16_t queueId)
{
    CMSG_BACK_DEFEND recall;
    recall.queueIds.push_back(queueId);
    MessageSubject::singleton()->sendMessage(recall);
}

bool castleProtected(const MapCastleModel* castle)
{
    // Protection is the lowest bit of the state, whatever the other bits are: 5 counts as
    // protected, 4 does not. A null castle counts as unprotected.
    return castle && (castle->getData().state & 1) != 0;
}

std::string headPicture(int headId)
{
    const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(headId);
    // An unknown head gives an empty string, which the caller has to expect.
    return head ? head->smallIcon : std::string();
}

/// The dominion attack check: the league may take it, the rank may declare war, and the war season runs.
bool dominionAttackable(int dominionId, bool tips)
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    // The three checks run in this order and the first to fail ends the function, so later reasons
    // aren't reported. The tips flag is also passed to the league's own check; with false, this
    // function shows no tip itself.
    if (!league.checkDominionAttackable(dominionId, tips)) {
        if (tips)
            CSystemTip::showTid("war_tips_text2");
        return false;
    }
    if (!LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::DeclareWar, league.getSelfRank())) {
        if (tips)
            CSystemTip::showTid("war_tips_text3");
        return false;
    }
    // Only whether the season is running matters here; the remaining time is filled in by the call
    // and not used.
    uint32_t remaining = 0;
    if (!LeagueWarConfigManager::singleton()->getActiveRemainTime(SSTimer::getServerTime(), remaining)) {
        if (tips)
            CSystemTip::showTid("war_tips_text4");
        return false;
    }
    return true;
}

// Builds the request from plain ints. The march type and the time type are cut to 8 bits, so they
// must lie within 0 to 255: 256 would be sent as 0. The rally types in the header, 6 and 9, fit.
void sendRally(int marchType, uint64_t targetId, int timeType, uint32_t context, const std::vector<int>& heroIds)
{
    CMSG_START_BUILDUP request;
    request.marchType = static_cast<uint8_t>(marchType);
    request.targetId = targetId;
    request.timeType = static_cast<uint8_t>(timeType);
    request.context = context;
    // The heroes keep their order, and an empty list sends none. The ids must not be negative, as
    // the cast would turn -1 into 4294967295.
    for (const int hero : heroIds)
        request.heroIds.push_back(static_cast<uint32_t>(hero));
    MessageSubject::singleton()->sendMessage(request);
}

} // namespace worldmenu
