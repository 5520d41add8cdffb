#pragma once

/// The league's help requests.
class LeagueHelpDataManager {
public:
    static LeagueHelpDataManager* singlton();
};
