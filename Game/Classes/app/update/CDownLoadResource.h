#pragma once

#include "base/SSTimer.h"

/// Waits, showing progress on the login screen, while the host downloads the expansion file; then mounts the file
/// and restarts the game softly.
class CDownLoadResource : public ISSTimerListener {
public:
    static CDownLoadResource* singleton();

    /// 1 if an expansion file must be opened before the game can log in, else 0.
    int checkObb() const;
    void startUpdate();

    int onTimeUp(unsigned elapsedMs) override;

private:
    CDownLoadResource() = default;

    void updateProcess();
    void updateState();
    void finish();
    void initApk();

    bool m_opened = false;
};
