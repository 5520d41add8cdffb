#pragma once

/// Plays battles back.
class VideoBattleManager {
public:
    static VideoBattleManager* singleton();

    void update(float dt);
};
