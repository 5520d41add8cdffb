#pragma once

// The game's trace points. They take a printf format and write nothing in this build.

[[gnu::format(printf, 1, 2)]] inline void LOG_SERIOUS(const char*, ...) {}
[[gnu::format(printf, 1, 2)]] inline void LOG_ERROR(const char*, ...) {}
[[gnu::format(printf, 1, 2)]] inline void LOG_WARNING(const char*, ...) {}
[[gnu::format(printf, 1, 2)]] inline void LOG_INFO(const char*, ...) {}
