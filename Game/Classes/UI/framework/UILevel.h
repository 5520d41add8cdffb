#pragma once

/// Where a dialog stacks. Among equals the one opened last is on top.
enum class UILevel {
    CityScene = 1,
    MapSwitch = 2,
    MainScreen = 3,
    Default = 10,
    ServerMap = 16,
    ServerMapControls = 17,
    SceneLayout = 18,
    /// Results, detail views and item tips.
    Detail = 19,
    TutorialOverlay = 30,
    Tutorial = 31,
    Waiting = 32,
    /// The login screen, the scene transition and battle loading.
    Transition = 33,
    /// Message boxes, tips and the scrolling notice.
    MessageBox = 40,
    /// The logo and web pages.
    Topmost = 41,
};
