#pragma once

#include <cstdint>

/// The whole number to show at `progress` on the way from one value to another. It is worked out in single
/// precision, never passes `to`, and is exactly `to` at the end.
int64_t rollingValue(int64_t from, int64_t to, float progress);
