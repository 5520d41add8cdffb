#pragma once

#include <cstddef>

struct timeval;

/// Copies as much as fits; -1 when that was not everything, otherwise 0.
int memcpy_s(void* target, size_t targetSize, const void* source, size_t sourceSize);
/// The same for a text, which is always terminated.
int strcpy_s(char* target, size_t targetSize, const char* source);

/// Appends a line of at most 1,023 bytes to a file in the writable directory. Errors are ignored.
[[gnu::format(printf, 2, 3)]] void saveLocalFile(const char* name, const char* format, ...);
void deleteLocalFile(const char* name);

/// The milliseconds from `start` to `end`.
double timersubBrenta(const timeval* start, const timeval* end);

// Both seed their generator from the current second, so calls within one second repeat themselves.

/// From the smaller bound up to, but not including, the larger.
int randomBetweenInt(int first, int second);
void shuffle(int* items, int count);

/// The application's id.
extern "C" const char* getPackageName();
