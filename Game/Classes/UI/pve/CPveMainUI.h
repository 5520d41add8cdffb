#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The campaign map.
class CPveMainUI : public UnbuiltDialog<CPveMainUI> {
public:
    /// Takes effect with the next refresh.
    void selectChapter(int chapterIndex, int difficultyIndex);
};
