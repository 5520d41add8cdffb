#pragma once

#include "data/Manager.h"

struct LanguageData;

/// Switches the game's language.
class CSetingManager : public Manager<CSetingManager> {
public:
    /// Asks the player first, then restarts the game, even when the language is the current one.
    void switchLanguage(const LanguageData* language);
};
