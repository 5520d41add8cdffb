#pragma once

enum class FightResultType { Campaign = 1, Monster = 2 };

/// The world trend, and where a lost fight sends the player.
class CWorldTrendManager {
public:
    static CWorldTrendManager* singleton();

    FightResultType getFightType() const;
    int getLoseJumpIndex() const;
    void setLoseJumpIndex(int index);
    void dealLoseLogic();
};
