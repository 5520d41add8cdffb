#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The quests.
class TaskUI : public UnbuiltDialog<TaskUI> {
public:
    /// Takes the player to where the quest is done.
    static void onTaskClicked(int questId);
};
