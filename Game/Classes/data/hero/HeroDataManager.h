#pragma once

/// The player's heroes.
class HeroDataManager {
public:
    static HeroDataManager* singleton();
};
