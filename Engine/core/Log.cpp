#include "Engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
std::function<void(std::string_view)> logSink;

} // namespace

void log(const char* format, ...)
{
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);

    const std::lock_guard lock(logMutex);
    if (logSink)
        logSink(line);
    else
        std::fprintf(stderr, "%s\n", line);
}

void setLogSink(std::function<void(std::string_view)> sink)
{
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

} // namespace engine
