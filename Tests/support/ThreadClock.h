#pragma once

#include <chrono>
#include <ctime>

/// The processor time the calling thread has used. Work measured with it is not stretched by the rest of a busy
/// machine, which a wall clock counts in whenever the thread waits for a core.
inline std::chrono::duration<double> threadCpuTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::duration<double>(static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9);
}
