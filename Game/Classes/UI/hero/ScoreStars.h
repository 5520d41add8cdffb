#pragma once

/// How a hero's score reads in stars on every screen that shows it: a full star for each whole point and one half
/// star for what is left over, so that 7.6 reads seven and a half wherever the hero appears.
struct ScoreStars {
    int full = 0;
    bool half = false;

    bool operator==(const ScoreStars&) const = default;
};

ScoreStars scoreStars(float score);
