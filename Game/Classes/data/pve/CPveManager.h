#pragma once

/// The player's progress in the campaign.
class CPveManager {
public:
    static CPveManager* singleton();

    void readLastPveHero();
};
