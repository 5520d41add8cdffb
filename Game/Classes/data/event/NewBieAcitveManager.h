#pragma once

/// The events for new players.
class NewBieAcitveManager {
public:
    static NewBieAcitveManager* singleton();
};
