#pragma once

/// The player's offerings.
class CSacrificeManager {
public:
    static CSacrificeManager* singleton();
};
