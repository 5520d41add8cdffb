#pragma once

#include <cstddef>

/// Calls of operator new so far, on all threads.
size_t allocationCount();

/// Bytes that the process holds on its heap now.
size_t heapBytesInUse();
