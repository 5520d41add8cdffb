#include "Benchmarks/Heap.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<size_t> allocations{0};
std::atomic<size_t> standInAllocations{0};
thread_local size_t threadAllocations = 0;
std::atomic<size_t> ownBytes{0};
std::atomic<size_t> standInBytes{0};
thread_local bool inStandIn = false;

/// Where the calling thread's blocks are counted now.
std::atomic<size_t>& heapOfThisThread()
{
    return inStandIn ? standInBytes : ownBytes;
}
} // namespace

size_t allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

size_t threadAllocationCount()
{
    return threadAllocations;
}

size_t standInAllocationCount()
{
    return standInAllocations.load(std::memory_order_relaxed);
}

size_t ownHeapBytes()
{
    return ownBytes.load(std::memory_order_relaxed);
}

size_t standInHeapBytes()
{
    return standInBytes.load(std::memory_order_relaxed);
}

StandInHeap::StandInHeap() : m_outer(!inStandIn)
{
    inStandIn = true;
}

StandInHeap::~StandInHeap()
{
    if (m_outer)
        inStandIn = false;
}

size_t heapBytesInUse()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

namespace {
/// Each block carries, ahead of what the caller gets, the bytes asked for and the heap they were counted in. What
/// malloc really hands out for a size depends on how its free blocks lie, which the length of a path in the
/// environment already changes, so counting that would let a benchmark's growth move by a block's rounding from one
/// machine to another; and a block given back on a thread other than its own goes back to the heap it came from.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockHeader {
    size_t size;
    bool standIn;
};
} // namespace

[[gnu::noinline]] void* operator new(size_t size)
{
    if (inStandIn) {
        standInAllocations.fetch_add(1, std::memory_order_relaxed);
    } else {
        allocations.fetch_add(1, std::memory_order_relaxed);
        ++threadAllocations;
    }
    if (void* memory = std::malloc(sizeof(BlockHeader) + size)) {
        auto* const header = static_cast<BlockHeader*>(memory);
        header->size = size;
        header->standIn = inStandIn;
        heapOfThisThread().fetch_add(size, std::memory_order_relaxed);
        return header + 1;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    if (!memory)
        return;
    BlockHeader* const header = static_cast<BlockHeader*>(memory) - 1;
    (header->standIn ? standInBytes : ownBytes).fetch_sub(header->size, std::memory_order_relaxed);
    std::free(header);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    operator delete(memory);
}
