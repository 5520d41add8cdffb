#pragma once

#include "Tests/support/game/Journey.h"

#include <functional>

class VideoBattleManager;

/// A journey that watches battle videos in the whole game, counting the results they show. The battle runs on a thread
/// of its own, for which each frame waits (`Journey`), so a video takes the same frames of the game's clock on a busy
/// machine as on a quiet one; one that has not ended within five minutes of that clock hangs.
class VideoJourney : public Journey {
public:
    using Journey::Journey;

    /// In the city, with the results counted.
    void SetUp() override;
    /// Stops a video that still plays, and its worker with it.
    void TearDown() override;

    static VideoBattleManager* video();
    /// Counts the results shown. A soft restart drops this hook with the tutorial's.
    void countResults();
    /// Steps frames until `done`, or five minutes of the game's clock have passed, longer than any video plays at
    /// its first speed; false then.
    bool runUntil(const std::function<bool()>& done);
    /// Whether `count` results have been shown and the worker has ended.
    bool playedToTheEnd(int count);

    int results = 0;
};
