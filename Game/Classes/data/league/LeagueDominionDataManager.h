#pragma once

/// The league's territories and their buildings.
class LeagueDominionDataManager {
public:
    static LeagueDominionDataManager* getInstance();
};
