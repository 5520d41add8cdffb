/*
 * Joins the game's services at launch and chooses the first screen. _gameInit sets up the UI,
 * settings, game logic and addresses in turn, then openFirstScreen leads through the logo, or
 * straight past it, to startAfterLogo and the login screen. The settings file is read and written
 * through the pair restoreSetting and currentSetting. Dialogs and data tables get their services
 * as callbacks, which keeps them free of direct calls to the classes used here.
 */
#include "app/launch/GameInit.h"

#include "Engine/platform/Device.h"
#include "Engine/render/SpriteFrameCache.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "app/audio/AudioManager.h"
#include "app/host/PlatformImpl.h"
#include "app/logic/CGameLogic.h"
#include "app/screens/LoginUI.h"
#include "app/screens/LogoUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/Formatting.h"
#include "base/core/EventManager.h"
#include "config/TableHooks.h"
#include "config/display/PlistTextureConfig.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "playback/stage/DancerManagerChannel.h"

namespace {

/// Hands a value of the device settings file to the class that holds it.
void restoreSetting(const std::string& key, const std::string& value)
{
    // Without a main player, "ServerID" and "JovID" match no branch and their values are dropped.
    PlayerUser* player = GetMainPlayer();
    if (key == "ServerID" && player)
        player->setServerId(SSString::toInteger(value.c_str()));
    else if (key == "JovID" && player)
        player->setJOVID(SSString::toInteger64(value.c_str()));
    else if (key == "AutoRecruit")
        HeroQueueDataManager::singleton()->setAutoRecruit(SSString::toInteger(value.c_str()) > 0);
    else if (key == "GoogleStarShow")
        TaskDataManager::singleton()->setGoogleStarShowForUI(SSString::toInteger(value.c_str()) > 0);
}

std::string currentSetting(const std::string& key)
{
    // Keys and text forms must agree with restoreSetting. A switch that is on goes out as "1" and
    // comes back as true because 1 > 0; "0" comes back as false.
    const PlayerUser* player = GetMainPlayer();
    if (key == "ServerID" && player)
        return std::to_string(player->getServerId());
    if (key == "JovID" && player)
        return std::to_string(player->getJovID());
    if (key == "AutoRecruit")
        return HeroQueueDataManager::singleton()->isAutoRecruit() ? "1" : "0";
    if (key == "GoogleStarShow")
        return TaskDataManager::singleton()->getGoogleStarShow() ? "1" : "0";
    // An unknown key gives an empty text, and so does a player's key while there is no main
    // player.
    return {};
}

void showQuitBox()
{
    ConfirmParam param;
    param.content = &TextConfigManager::singleton()->getConfig("ui_msg_quit");
    param.buttonText = &TextConfigManager::singleton()->getConfig("ui_msg_quit_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, [](eMessageBoxEvent event) {
        // Any other event leaves the game running.
        if (event == eMessageBoxEvent::Confirm)
            CGameLogic::singleton()->exitGame();
    });
}

void installDialogHooks()
{
    IBaseDialog::initResourceFunc([](AttributeNumber resource) { CBuyResourceUI::showUI(false, {resource}); });
    IBaseDialog::setUserMangerInstance(CUserManager::singleton());
    UIManager::setOnShowQuitDialog(showQuitBox);
}

void startAfterLogo()
{
    AudioManager::singleton()->Init();
    // The first pass, with false; createCoreManagers makes the second, with true, during the load.
    PlistTextureConfig::loadPlistInfo(false);
    CGameLogic::singleton()->preInitData();
    LoginUI::showUI(true);
}

void openFirstScreen()
{
    if (CUrlConfig::singleton()->isGameVersonInChina()) {
        startAfterLogo();
        setToolInChina(true);
        return;
    }
    // The logo screen goes on to startAfterLogo when it ends. If showUI leaves no dialog behind,
    // nothing would make that call and the game would stop here, so it is made directly.
    LogoUI::showUI(true, {.onEnd = startAfterLogo});
    if (!LogoUI::_getDialog())
        startAfterLogo();
}

} // namespace

void installTableHooks()
{
    TableHooks& hooks = tableHooks();
    hooks.alert = engine::Device::showAlert;
    hooks.isPadDevice = [] { return CSystemEnvironment::singleton()->isPadDevice(); };
    hooks.loadSpriteSheet = [](const std::string& path) { engine::SpriteFrameCache::instance().addSheet(path); };
    hooks.registerSpriteSheet = [](const std::string& path) {
        engine::SpriteFrameCache::instance().registerSheet(path);
    };
}

void _gameInit(engine::Node* scene)
{
    // The UI manager needs the scene before any dialog can be shown, so it comes ahead of
    // everything that may open one.
    UIManager::singleton()->initialize(scene);
    CLanguageConfig::singleton();
    CSystemEnvironment::singleton()->init(restoreSetting, currentSetting);
    CGameLogic::singleton()->init();
    CGameLogic::singleton()->SetGameState(E_Game_State::Login);
    Core::EventManager::singleton()->addNamedChannel(Core::kFirstChannelID, DancerManagerChannel::singleton());

    CUrlConfig* urls = CUrlConfig::singleton();
    // Must come before getGameInfo() and before openFirstScreen, which asks the same object
    // whether to skip the logo.
    urls->init();
    // The hooks are in place before the first dialog opens.
    installDialogHooks();
    const CUrlConfig::GameInfo& game = urls->getGameInfo();
    PlatformImpl::setGameConfig(game.gameIdText.c_str(), game.secretKey.c_str(), urls->getJovidcType());
    openFirstScreen();
}
