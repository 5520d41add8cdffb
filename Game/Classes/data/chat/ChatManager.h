#pragma once

/// The chat channels and their history.
class ChatManager {
public:
    static ChatManager* getInstance();

    void loadLocalData();
};
