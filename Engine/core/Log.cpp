/*
 * Turns a message into one bounded, escaped line and hands it to the sink or standard error.
 * Formatting happens before the lock; the mutex then covers both the output and any change of
 * sink, so a sink is not replaced while it runs.
 */
#include "Engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
std::function<void(std::string_view)> logSink;

constexpr size_t kLineBytes = 1023;

} // namespace

std::string loggable(std::string_view text, size_t maxBytes)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string line;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        const bool control = byte < 0x20 || byte == 0x7F;
        // An escape counts as 4 bytes and is never split: with 254 of 256 used, a newline ends the
        // line but a letter fits. The dots come on top of `maxBytes`.
        if (line.size() + (control ? 4 : 1) > maxBytes) {
            line += "...";
            break;
        }
        if (control)
            line += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
        else
            line += character;
    }
    return line;
}

void log(const char* format, ...)
{
    char formatted[kLineBytes + 1];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(formatted, sizeof formatted, format, arguments);
    va_end(arguments);
    const std::string line = loggable(formatted, kLineBytes);

    const std::lock_guard lock(logMutex);
    if (logSink)
        logSink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(std::function<void(std::string_view)> sink)
{
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

} // namespace engine
