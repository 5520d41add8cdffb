#pragma once

/// The player's quests.
class TaskDataManager {
public:
    static TaskDataManager* singleton();

    /// The rating prompt's flag, which the device settings file stores.
    bool getGoogleStarShow() const { return m_googleStarShow; }
    /// Does not save it.
    void setGoogleStarShowForUI(bool show) { m_googleStarShow = show; }

private:
    bool m_googleStarShow = false;
};
