#pragma once

/// The running events.
class CActivityManager {
public:
    static CActivityManager* singleton();
};
