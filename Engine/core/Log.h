#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// How much of one text from outside a log line holds.
constexpr size_t kLoggedTextBytes = 256;

/// `text` fit for one log line: each control byte becomes "\xNN", so that it cannot end the line or start another, and
/// what lies beyond `maxBytes` is cut off, marked by "...".
std::string loggable(std::string_view text, size_t maxBytes = kLoggedTextBytes);

/// Writes one line of diagnostics, to standard error unless a sink is set, its control bytes escaped and its length
/// bounded. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Sends the lines to `sink` from now on; an empty one restores standard error. A sink must not log.
void setLogSink(std::function<void(std::string_view line)> sink);

} // namespace engine
