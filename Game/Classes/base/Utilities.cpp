/*
 * Small helpers for bounded copies, appended log lines, time differences and random numbers. The
 * random helpers reseed the shared drand48 generator from the clock on every call.
 */
#include "base/Utilities.h"

#include "Engine/core/Clock.h"
#include "Engine/io/FileSystem.h"

#include <sys/time.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string localPath(const char* name)
{
    return engine::FileSystem::instance().writableDir() + name;
}

void seedFromClock()
{
    srand48(engine::Clock::calendarSeconds());
}

} // namespace

int memcpy_s(void* target, size_t targetSize, const void* source, size_t sourceSize)
{
    // Copies as much as fits even when it returns -1.
    std::copy_n(static_cast<const char*>(source), std::min(sourceSize, targetSize), static_cast<char*>(target));
    return sourceSize > targetSize ? -1 : 0;
}

int strcpy_s(char* target, size_t targetSize, const char* source)
{
    // The terminator counts: "hello" needs six bytes, so a target of five receives "hell" and the
    // result is -1.
    const int result = memcpy_s(target, targetSize, source, std::strlen(source) + 1);
    if (result != 0 && targetSize > 0)
        target[targetSize - 1] = '\0';
    return result;
}

void saveLocalFile(const char* name, const char* format, ...)
{
    // A longer line is cut to 1023 characters.
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);

    // Rewritten whole rather than appended to, so that a process killed meanwhile leaves no half line.
    const std::string path = localPath(name);
    // A missing file counts as empty, so the first call creates it.
    engine::FileSystem::write(path, engine::FileSystem::readFile(path).value_or("") + line + "\r\n");
}

void deleteLocalFile(const char* name)
{
    engine::FileSystem::remove(localPath(name));
}

double timersubBrenta(const timeval* start, const timeval* end)
{
    const auto millis = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
    };
    return start != nullptr && end != nullptr ? millis(*end) - millis(*start) : 0;
}

// The larger bound is left out: 3 and 7, in either order, give 3 to 6. Equal bounds return at
// once, which avoids a remainder by zero, and the 64-bit difference cannot overflow.
int randomBetweenInt(int first, int second)
{
    seedFromClock();
    const auto [low, high] = std::minmax(first, second);
    return low == high ? low : static_cast<int>(low + lrand48() % (int64_t{high} - low));
}

void shuffle(int* items, int count)
{
    seedFromClock();
    // Makes `count` swaps of two random places, which may coincide; a count of zero never reaches
    // the remainder.
    for (int i = 0; i < count; ++i) {
        const long first = lrand48() % count;
        const long second = lrand48() % count;
        std::swap(items[first], items[second]);
    }
}

const char* getPackageName()
{
    return "sandbox_strategy_game";
}
