#pragma once

#include <cstddef>

/// Calls of operator new so far, on all threads, without those made under a StandInHeap.
size_t allocationCount();

/// Calls of operator new so far on the calling thread, without those made under a StandInHeap.
size_t threadAllocationCount();

/// Calls of operator new so far made under a StandInHeap, on all threads.
size_t standInAllocationCount();

/// Bytes that the process holds on its heap now, the GL driver's and the libraries' included.
size_t heapBytesInUse();

/// Bytes held now through operator new: the heap of the game and the engine, without what C libraries and the GL
/// driver take with malloc, nor what a thread takes while it runs the stand-ins (see StandInHeap).
size_t ownHeapBytes();

/// Bytes held now through operator new by the stand-ins: what threads took and gave back while a StandInHeap stood.
size_t standInHeapBytes();

/// While one stands on a thread, what that thread takes and gives back through operator new is the stand-ins' and
/// counted in standInHeapBytes() and standInAllocationCount(), not in ownHeapBytes() and the allocation counts. A
/// benchmark that plays against the sandbox server, which runs in its process, puts one around the server's poll: the
/// requests the server logs and the frames it keeps are no part of the game's heap. What the stand-ins take they must
/// also free under one, and they touch no block of the game's, as the server, which only moves frames over its
/// sockets, does not.
class StandInHeap {
public:
    StandInHeap();
    ~StandInHeap();
    StandInHeap(const StandInHeap&) = delete;
    StandInHeap& operator=(const StandInHeap&) = delete;

private:
    bool m_outer;
};
