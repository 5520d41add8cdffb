/*
 * Tells an object, without details, that the help requests have changed.
 */
#pragma once

/// Registers with LeagueHelpDataManager.
class LeagueHelpDataListener {
public:
    virtual ~LeagueHelpDataListener() = default;

    virtual void onHelpDataChange() = 0;
};
