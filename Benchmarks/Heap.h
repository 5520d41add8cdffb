#pragma once

#include <cstddef>

/// Calls of operator new so far, on all threads.
size_t allocationCount();

/// Calls of operator new so far on the calling thread.
size_t threadAllocationCount();

/// Bytes that the process holds on its heap now, the GL driver's and the libraries' included.
size_t heapBytesInUse();

/// Bytes held now through operator new: the heap of the game and the engine, without what C libraries and the GL
/// driver take with malloc.
size_t ownHeapBytes();
