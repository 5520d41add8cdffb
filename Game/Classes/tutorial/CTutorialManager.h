#pragma once

/// Runs the tutorial's script.
class CTutorialManager {
public:
    static CTutorialManager* singleton();

    bool isInTutorial() const;
};
