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
};
