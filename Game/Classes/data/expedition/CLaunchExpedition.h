#pragma once

/// The player's expeditions.
class CLaunchExpedition {
public:
    static CLaunchExpedition* singleton();
};
