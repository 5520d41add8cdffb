#pragma once

/// The player's quests.
class TaskDataManager {
public:
    static TaskDataManager* singleton();
};
