#pragma once

/// The world map.
class RurerevMap {
public:
    static RurerevMap* getInstance();

    void preload();
};
