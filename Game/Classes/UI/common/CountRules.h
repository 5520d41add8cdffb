#pragma once

#include <cstdint>
#include <string>

// How the count controls read what the player does; no widget is needed.

/// The count typed in a batch field: commas skipped, a sign allowed, at most `maximum`, at least 1.
int typedBatchCount(const std::string& text, int64_t maximum);
/// The number that a typed text starts with, as a stream reads one: grouping commas dropped, leading blanks skipped,
/// a sign, then the digits up to the first other character; 0 without a leading digit.
int64_t typedNumber(const std::string& text);
/// The count that a typed text stands for: its leading integer, within 0 and `maximum`.
int typedCount(const std::string& text, int maximum);
/// The count after a hold of the plus button at `step` (0 for a tap): one more for a tap and the first steps,
/// else `sliderAt` plus 2 to the power of the step, which adds nothing from step 32 on; always within 0 and
/// `maximum`.
int heldPlusCount(int count, int sliderAt, int step, int maximum);
