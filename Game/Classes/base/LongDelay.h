#pragma once

#include "base/DelayCaller.h"

// Calls that may wait longer than one start of a DelayCaller can. Each runs once, unless its handle is dropped first.

[[nodiscard]] DelayCallerPtr callAfterMilliseconds(int64_t milliseconds, std::function<void()> function);
[[nodiscard]] DelayCallerPtr callAfterSeconds(int seconds, std::function<void()> function);
