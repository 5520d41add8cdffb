#pragma once

#include "UI/framework/tips/CTipUI.h"

/// Shows what an action has gained the player. The newest five panels stack upwards from two thirds of the screen.
class CTipUIManager {
public:
    static CTipUIManager* singleton();

    /// Entries beyond the fourth are not shown.
    void showTip(const std::vector<TipInfoEx>& entries);

private:
    void stackPanels();

    /// Oldest first.
    std::vector<engine::WeakRef<CTipUI>> m_panels;
};
