/*
 * Carries the game through the engine's application callbacks: display settings, launch on one
 * scene, and the moves to and from the background. The order of the launch matters: search paths
 * and table hooks must stand before _gameInit reads any configuration, and the scene runs only
 * once shaders and renderer are set up. The destructor ends or resets singletons that would
 * otherwise carry their state into the next launch.
 */
#include "app/launch/AppDelegate.h"

#include "Engine/audio/AudioEngine.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/Sprite3D.h"
#include "Engine/scene/Director.h"
#include "app/audio/AudioManager.h"
#include "app/frame/Stage.h"
#include "app/launch/GameInit.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/SSTimer.h"
#include "render/RenderMgr.h"
#include "render/ShaderMgr.h"

using engine::AudioEngine;
using engine::Director;

namespace {

constexpr float kDesignWidth = 768;
constexpr double kForegroundFrameInterval = 1.0 / 30;
// Five frames a second, against thirty in the foreground.
constexpr double kBackgroundFrameInterval = 0.2;
constexpr engine::Vec3 kShadowLight{30, 100, -20};
constexpr float kShadowFactor = 0.8f;

// The path added last stands first: on a pad the list begins with "resource/ipad", then
// "resource/", then the earlier paths.
void putFirstInSearchPaths(const char* path)
{
    auto& files = engine::FileSystem::instance();
    std::vector<std::string> paths = files.searchPaths();
    paths.insert(paths.begin(), path);
    files.setSearchPaths(std::move(paths));
}

} // namespace

AppDelegate::~AppDelegate()
{
    // A game launched after this one in the same process starts as the first one did.
    AudioManager::destroyInstance();
    ShaderMgr::singleton()->shutDown();
    CKeepLive::singleton()->endRun();
    CGameLogic::singleton()->endRun();
    SSTimer::forgetServerTime();
}

void AppDelegate::configureDisplay(engine::DisplayOptions& options, engine::ContextFormat& format)
{
    options.title = "quennithsaloma App";
    format = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::didFinishLaunching()
{
    Director& director = Director::instance();
    director.setFrameInterval(kForegroundFrameInterval);
    director.setDesignWidth(kDesignWidth);

    auto* scene = engine::create<engine::Node>();
    scene->setContentSize(director.getWinSize());
    scene->addChild(Stage::singleton(), Stage::kZOrder);

    putFirstInSearchPaths("resource/");
    if (CSystemEnvironment::singleton()->isPadDevice())
        putFirstInSearchPaths("resource/ipad");

    installTableHooks();
    _gameInit(scene);
    ShaderMgr::singleton()->init();
    RenderMgr::singleton()->Init();
    engine::Sprite3D::setShadowLight(kShadowLight, kShadowFactor);
    director.runScene(scene);
    return true;
}

void AppDelegate::didEnterBackground()
{
    Director& director = Director::instance();
    director.pause();
    director.stopAnimation();
    AudioEngine::instance().pauseMusic();
    AudioEngine::instance().pauseAllEffects();
    // Every call here has its counterpart in willEnterForeground. A new one needs its pair there,
    // or its effect would outlast the return to the game.
    director.setFrameInterval(kBackgroundFrameInterval);
}

void AppDelegate::willEnterForeground()
{
    Director& director = Director::instance();
    director.resume();
    director.startAnimation();
    AudioEngine::instance().resumeMusic();
    AudioEngine::instance().resumeAllEffects();
    director.setFrameInterval(kForegroundFrameInterval);
    // Comes last, when the director, the sound and the frame rate are already back.
    CGameLogic::singleton()->onWillEnterForeground();
}
