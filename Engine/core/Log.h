#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one line of diagnostics, to standard error unless a sink is set. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Sends the lines to `sink` from now on; an empty one restores standard error. A sink must not log.
void setLogSink(std::function<void(std::string_view line)> sink);

} // namespace engine
