#pragma once

#include <cstdint>

// The server sends durations; the game keeps their ends on the local second clock. These take any number that a
// message can hold.

/// The end of a duration that starts now.
int endAfterSeconds(int64_t seconds);

/// The seconds left until an end on the local clock; never below 0.
int secondsUntil(int64_t end);

/// Seconds as the delay of a DelayCaller, cut to the longest it can wait (24 days).
int delayOfSeconds(int64_t seconds);
