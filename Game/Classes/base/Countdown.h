#pragma once

#include <cstdint>

// The server sends durations and moments; the game keeps their ends on the local second clock, or compares them with
// the server's clock. These take any number that a message can hold, and what they give stays in range.

/// The end of a duration that starts now.
int endAfterSeconds(int64_t seconds);

/// The seconds left until an end on the local clock; never below 0.
int secondsUntil(int64_t end);

/// Seconds as the delay of a DelayCaller, cut to the longest it can wait (24 days).
int delayOfSeconds(int64_t seconds);

/// The seconds from `start` to `end`, never below 0 and at most the largest int: a span that two figures bound.
int secondsBetween(int64_t start, int64_t end);

/// The seconds left until a moment on the server's clock; never below 0.
int serverSecondsUntil(int64_t end);

/// The moment on the server's clock that a duration from now ends, cut to what that clock holds.
uint32_t serverTimeAfter(int64_t seconds);
