#pragma once

#include "config/enums/BattleReportFileType.h"

/// Plays battles back.
class VideoBattleManager {
public:
    static VideoBattleManager* singleton();

    void update(float dt);
    /// How the download of a replay asked for playback ended.
    void onFinish(BattleReportFileType kind, bool ok, int code);
    /// The campaign stage of the battle loaded; 0 for another battle.
    int getPVEID() const;
};
