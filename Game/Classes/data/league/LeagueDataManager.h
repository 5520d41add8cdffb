#pragma once

/// The player's league: its record, members and wars.
class LeagueDataManager {
public:
    static LeagueDataManager* getInstance();
};
