#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The campaign map.
class CPveMainUI : public UnbuiltDialog<CPveMainUI> {
public:
    /// Takes effect with the next refresh.
    void selectChapter(int chapterIndex, int difficultyIndex);
    /// Shows the chat's newest messages in the map's strip.
    void updateChatForAll();
    void updateChatRed(bool on);
    /// Moves the campaign map to a stage's chapter and marks the stage.
    static void selectPoint(int stageId);
    /// Opens the campaign at a stage, with the stage's attack dialog.
    static void selectPointAndOpen(int stageId);
};
