#pragma once

/// The league's technologies and the player's donations.
class CLeagueTechManager {
public:
    static CLeagueTechManager* singleton();

    void initData();
};
