#pragma once

/// The player's mail.
class CMailManager {
public:
    static CMailManager* singleton();

    void loadLocalData();
};
