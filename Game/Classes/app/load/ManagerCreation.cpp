/*
 * Creates the game's managers and configuration tables in batches, one for each call of
 * createManagers, so that frames can be drawn in between. CGameLoad counts the batches up from 0
 * while message handling is halted, so whatever must hear the server's waiting answers has to
 * exist when the last batch returns. The batches pass nothing to each other directly; they meet in
 * the singletons, and some objects made in one batch load their data in a later one. The last
 * batch opens the home screens, after which the late managers start.
 */
#include "app/load/ManagerCreation.h"

#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "app/analytics/CAfAppEvent.h"
#include "app/logic/CKeepLive.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/settings/CUserEnvironment.h"
#include "base/LateManagers.h"
#include "config/buff/CBuffEffect.h"
#include "config/campaign/CPveConfig.h"
#include "config/city/QueueConfig.h"
#include "config/display/CImagePathConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "config/display/CModelConfig.h"
#include "config/display/PlistTextureConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/event/CActivityIconConfig.h"
#include "config/expedition/CAnabasisResetConfig.h"
#include "config/expedition/CRevengeConfig.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/mail/CMailConfig.h"
#include "config/mail/CSystemMailConfig.h"
#include "config/notice/NoctiveGetConfig.h"
#include "config/notice/NotifyConfig.h"
#include "config/quest/CDailyActivityConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "config/shop/CVipCfg.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpeatorBuilding.h"
#include "data/city/COpenAreaManager.h"
#include "data/city/CWorkerManger.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/DailyActivityManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/defence/CCityDurableManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/dominion/DominionInfomationManager.h"
#include "data/equip/CEquipDataManager.h"
#include "data/event/CActivityManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/league/CLeagueTechManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/league/LeagueDominionDataManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/mail/CBattleReport.h"
#include "data/mail/CMailManager.h"
#include "data/march/CFavoriteManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/CLogicStateManager.h"
#include "data/player/CSetingManager.h"
#include "data/player/CUserManager.h"
#include "data/pve/CPveManager.h"
#include "data/science/CScienceManager.h"
#include "data/shop/CGiftPackManager.h"
#include "data/shop/CItemShopManager.h"
#include "data/shop/CProductManager.h"
#include "data/shop/CTokenShopManager.h"
#include "data/shop/CTradeManager.h"
#include "data/shop/CWishPoolManager.h"
#include "data/troops/CFairyCureNotice.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CSacrificeManager.h"
#include "data/troops/CTrapManager.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/dominion.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/garrison.h"
#include "net/messages/league.h"
#include "net/messages/leagueBattle.h"
#include "net/messages/leagueContribution.h"
#include "net/messages/leagueMembers.h"
#include "net/messages/leagueQuest.h"
#include "net/messages/rank.h"
#include "net/messages/serverMap.h"
#include "net/messages/worldTrend.h"
#include "tutorial/CTutorialManager.h"

namespace {

/// The answers that only a screen hears while it is open: whatever the server sends after it closed is dropped on
/// purpose.
void declareScreensOwnMessages()
{
    // One hub serves the whole game, so a type belongs here only if no manager depends on hearing
    // it. A new answer that a screen alone listens for needs its own line.
    MessageSubject& hub = *MessageSubject::singleton();
    // Heard by the province map while it is open, and by nothing otherwise.
    hub.ignoreMessage<CMSG_SYNC_ALL_DOMINION_OCCUPY>();
    hub.ignoreMessage<CMSG_SYNC_DOMINION_OCCUPY_VERSION>();
    hub.ignoreMessage<CMSG_LEAGUE_RANK_RESPONSE>();
    // Answers that only a league screen asks for and hears while it is open; one that comes after the player closed
    // the screen has nobody left to tell.
    hub.ignoreMessage<CMSG_RESP_LEAGUE_INFO_LIST>();
    hub.ignoreMessage<CMSG_RESP_LEAGUE_INVITE_LIST>();
    hub.ignoreMessage<CMSG_SYNC_OTHER_LEAGUE_INFO>();
    hub.ignoreMessage<CMSG_LEAGUE_SET_COLOR_RETURN>();
    hub.ignoreMessage<CMSG_RANK_INFO_RETURN>();
    // The world trend's lists, heard only while it is open.
    hub.ignoreMessage<CMSG_SYNC_ALL_DOMINION_BATTLE>();
    hub.ignoreMessage<CMSG_LEAGUE_RANK_RETURN>();
    // The territory's garrison and detail, heard only by their dialogs while they are open.
    hub.ignoreMessage<CMSG_SYNC_DOMINION_DEFEND_INFO>();
    hub.ignoreMessage<CMSG_SYNC_DOMINION_DEFEND_VERSION>();
    hub.ignoreMessage<CMSG_SYNC_DOMINION_DETAIL_INFO>();
    // Answers heard only by the member screens while they are open.
    hub.ignoreMessage<CMSG_HANDLE_APPLY_ENTER_LEAGUE_REPLY_EX>();
    hub.ignoreMessage<CMSG_SYNC_OTHER_LEAGUE_MEMBER>();
    hub.ignoreMessage<CMSG_RESPONSE_OFFICIAL_COOLDOWN>();
    hub.ignoreMessage<CMSG_RESPONSE_PLAYER_INFO>();
    // Heard by the quest dialog's ranking tab and by the contribution ranking while they are open.
    hub.ignoreMessage<CMSG_RESPONSE_LEAGUE_QUEST_RANK_VALUE>();
    hub.ignoreMessage<CMSG_RESPONSE_LEAGUE_MEMBER_QUEST_INFO>();
    hub.ignoreMessage<CMSG_LEAGUE_CONTRIBUTE_INFO_RETURN>();
    // The war records' pages and the embassy's version, heard by the war record and the reinforcements while they
    // are open; the server map's battles and the migration's cost, by the server map and the migration dialog.
    hub.ignoreMessage<CMSG_SYNC_LEAGUE_BATTLE_RECORD>();
    hub.ignoreMessage<CMSG_SYNC_DEFEND_VERSION>();
    hub.ignoreMessage<CMSG_SYNC_LAND_BATTLE>();
    hub.ignoreMessage<CMSG_MIGRATE_ITEM_COST_RETURN>();
}

// Runs again with every load, since CGameLoad::reset sets the step's progress back to 0. The
// singletons are then found rather than made, but the explicit calls, such as initialize,
// initData, init and load, are repeated and must bear it.
void createCoreManagers()
{
    // Stands before the managers and well before ResumeMessages, so the declarations are in force
    // when the first waiting answer is handled.
    declareScreensOwnMessages();
    NotifyConfig::singleton()->initialize();
    LeagueDataManager::getInstance();
    CLogicStateManager::singleton();
    // The second pass over the sheets: startAfterLogo has already made the one with false, ahead
    // of the login screen.
    PlistTextureConfig::loadPlistInfo(true);
    CImagePathConfig::singleton();
    // The language is read at this moment, so the texts follow the one that is current when the
    // load runs, not the one at launch.
    TextConfigManager::singleton()->initFromFile(TextConfigManager::eConfigFileType::Main,
                                                 CSystemEnvironment::singleton()->getCurLanguage());
    // Where the result is dropped, the call is there to make sure that the object exists. This one
    // does already, because installDialogHooks handed it to the dialogs at launch.
    CUserManager::singleton();
    CSetingManager::singleton();
    CKeepLive::singleton();
    ItemManager::singleton();
    CScienceManager::singleton();
    CWishPoolManager::singleton();
    HeroDataManager::singleton();
    CTokenShopManager::singleton();
    CMailConfig::singleton();
    // Only made here; its local data is read three batches later, in createMailAndShopManagers.
    CMailManager::singleton();
    CLeagueTechManager::singleton()->initData();
    CWatchTowerManager::singleton();
    CSacrificeManager::singleton();
    CCityDurableManager::singleton();
    CWorldTrendManager::singleton();
    CFavoriteManager::singleton();
    // restoreSetting may have reached this object at launch. It is the same instance, so the
    // AutoRecruit value set then is not lost by the call here.
    HeroQueueDataManager::singleton();
    OwnMarchManager::singleton();
    CItemShopManager::singleton();
    CActivityManager::singleton();
    DominionInfomationManager::singleton();
    TaskDataManager::singleton();
    CProductManager::singleton()->init();
    CRevengeConfig::singleton();
    CPveManager::singleton()->readLastPveHero();
    UIManager::singleton()->initButtonClickEffect();
    NewBieAcitveManager::singleton();
    // Last in the batch, so the managers above exist by the time the user environment is loaded.
    CUserEnvironment::getInstance()->load();
}

void createTroopAndDailyManagers()
{
    CTrapManager::singleton();
    CWorkerManger::singleton();
    CModelConfig::singleton();
    CFairyManager::singleton();
    CFairyCureNotice::singleton();
    CCityPlusManager::singleton();
    LeagueHelpDataManager::singlton();
    CDailySignManager::singleton();
    // The local chat data follows in the next batch, which puts the reading in another frame.
    ChatManager::getInstance();
    DailyActivityManager::singleton();
    NoctiveGetConfig::singleton();
    CPveConfig::singleton();
    CLaunchExpedition::singleton();
}

void createCityAndMapManagers()
{
    COpenAreaManager::singleton();
    COpeatorBuilding::singleton();
    CBuildingDataManager::singleton();
    CLordHeadConfig::singleton();
    CLeagueTechConfig::singleton();
    CDominionPlaceConfig::singleton();
    CDominionMemberManager::singleton();
    // Needs the chat manager that createTroopAndDailyManagers has made; the two batches cannot
    // change places without moving this line.
    ChatManager::getInstance()->loadLocalData();
    CAnabasisResetConfig::singleton();
    QueueConfig::singleton();
    // Runs after CImagePathConfig was made in the first batch, and two batches before
    // openHomeScreens shows the city.
    CImagePathConfig::preLoadMaincityImage();
    LeagueDominionDataManager::getInstance();
    // Making the map and preloading it are split between this batch and the next, so the two costs
    // do not fall in one frame.
    RurerevMap::getInstance();
    CTutorialManager::singleton();
}

void createMailAndShopManagers()
{
    // The manager dates from the first batch; this call adds what is stored on the device.
    CMailManager::singleton()->loadLocalData();
    CBattleReport::singleton();
    CVipCfg::singleton();
    CBuffEffect::singleton();
    CSystemMailConfig::singleton();
    CActivityIconConfig::singleton();
    CGiftPackManager::singleton();
    CItemShopConfig::singleton();
    CTradeManager::singleton();
    // Relies on the map made in createCityAndMapManagers.
    RurerevMap::getInstance()->preload();
    CDailyActivityConfig::singleton();
    HeroEquipConfig::singleton();
    CEquipDataManager::singleton();
    // At the end of the last data batch, when the managers of all four are there.
    CAfAppEvent::singleton()->init();
}

void openHomeScreens()
{
    // The screens come after every data batch because they may draw on any manager. They open
    // while messages are still halted, so they first show what the managers hold without the
    // waiting answers. The login screen stays until CGameLoad::onExit closes it.
    CMainUI::showUI(false);
    CMainCityUI::showUI(true);
}

// The position in the list is the batch number, and so the order of creation. The list must have
// exactly kManagerBatches entries: one too many does not compile, and one too few leaves a null
// pointer at the end that createManagers would call. CGameLoad uses the same constant as the
// step's weight, so the step keeps its 20 percent whatever the number of batches.
constexpr void (*kBatches[kManagerBatches])() = {createCoreManagers, createTroopAndDailyManagers,
                                                 createCityAndMapManagers, createMailAndShopManagers, openHomeScreens};

} // namespace

void createManagers(int batch)
{
    // A number outside the range creates nothing; the check keeps the index within the list.
    if (batch >= 0 && batch < kManagerBatches)
        kBatches[batch]();
    // With five batches this holds for batch 4 alone, after openHomeScreens has returned, so the
    // late managers start when all the others and the home screens are in place.
    if (batch == kManagerBatches - 1)
        lateManagers::startMadeItsManagers();
}
