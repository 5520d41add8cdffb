#pragma once

/// The daily activity and its rewards.
class DailyActivityManager {
public:
    static DailyActivityManager* singleton();
};
