#pragma once

#include "Engine/platform/Application.h"

/// Launches the game on its one scene, and slows and silences it while it is in the background.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

protected:
    void configureDisplay(engine::DisplayOptions& options, engine::ContextFormat& format) override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
