#pragma once

#include "Engine/scene/Director.h"
#include "UI/framework/UIManager.h"
#include "base/SSTimer.h"
#include "config/text/TextConfigManager.h"

#include <benchmark/benchmark.h>

/// Starts the engine on an offscreen display of that size with a virtual clock: an empty scene under the UI manager,
/// the English texts and the game's timers, what the game's own screens need to be drawn. False, with the benchmark
/// skipped, when no display can be made.
inline bool startGameScreen(benchmark::State& state, engine::Size screen)
{
    engine::Director& director = engine::Director::instance();
    engine::DisplayOptions options;
    options.mode = engine::DisplayMode::Offscreen;
    options.frameSize = screen;
    options.virtualClock = true;
    if (!director.start(options)) {
        state.SkipWithError("no offscreen display");
        return false;
    }
    director.runScene(engine::create<engine::Node>());
    engine::Node& scene = *director.getRunningScene();
    UIManager::singleton()->initialize(&scene);
    for (const auto kind : {TextConfigManager::eConfigFileType::Login, TextConfigManager::eConfigFileType::Main})
        TextConfigManager::singleton()->initFromFile(kind, E_LANGUAGE_TYPE::English);
    scene.schedule("timers", 0, [](float) { SSTimer::sharedInstance()->update(); });
    return true;
}
