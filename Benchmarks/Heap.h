#pragma once

#include <cstddef>

/// Allocations so far, on all threads, without those made under a StandInHeap: every form of operator new, and
/// malloc, calloc, realloc and the aligned allocations of the C library (strdup and its other callers among them).
size_t allocationCount();

/// Allocations so far on the calling thread, without those made under a StandInHeap.
size_t threadAllocationCount();

/// Allocations so far made under a StandInHeap, on all threads.
size_t standInAllocationCount();

/// Bytes that the process holds on its heap now, the GL driver's and the libraries' included.
size_t heapBytesInUse();

/// Bytes asked for through operator new and held now: the heap of the game and the engine, without what C libraries and
/// the GL driver take with malloc, nor what a thread takes while it runs the stand-ins (see StandInHeap).
size_t ownHeapBytes();

/// Bytes asked for through operator new and held now by the stand-ins: what threads took and gave back while a
/// StandInHeap stood.
size_t standInHeapBytes();

/// While one stands on a thread, what that thread takes and gives back through operator new is the stand-ins' and
/// counted in standInHeapBytes() and standInAllocationCount(), not in ownHeapBytes() and the allocation counts. A
/// benchmark that plays against the sandbox server, which runs in its process, puts one around the server's poll: the
/// requests the server logs and the frames it keeps are no part of the game's heap. A block goes back to the heap it
/// was counted in, whichever thread gives it back.
class StandInHeap {
public:
    StandInHeap();
    ~StandInHeap();
    StandInHeap(const StandInHeap&) = delete;
    StandInHeap& operator=(const StandInHeap&) = delete;

private:
    bool m_outer;
};
