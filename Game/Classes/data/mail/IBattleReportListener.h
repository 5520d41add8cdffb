#pragma once

#include "config/enums/BattleReportFileType.h"

/// Hears how each request for a replay file ends. Registers with CBattleReport.
class IBattleReportListener {
public:
    /// With `ok`, the file was read; without, it could not be asked for or did not arrive.
    static constexpr int kCodeGeneral = 1;
    /// What was downloaded is no replay file.
    static constexpr int kCodeBadFile = 2;

    virtual ~IBattleReportListener() = default;

    /// With `ok`, CBattleReport::getSource() gives the file's text during this call only.
    virtual void onFinish(BattleReportFileType kind, bool ok, int code) = 0;
};
