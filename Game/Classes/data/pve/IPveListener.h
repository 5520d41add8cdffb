#pragma once

enum class E_PVE_EVENT {
    /// Anything may have changed. The value is the stage that has just been passed for the first time, or 0.
    Refresh = 0,
    /// The value is the stage id.
    StageChanged = 1,
    /// The value is the chapter id.
    ChapterRewardChanged = 2,
};

/// Hears of the campaign's progress; see CPveManager.
class IPveListener {
public:
    virtual ~IPveListener() = default;

    virtual void onPveEvent(E_PVE_EVENT event, int value) = 0;
};
