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

[[gnu::noinline]] void* operator new(size_t size)
{
    if (inStandIn) {
        standInAllocations.fetch_add(1, std::memory_order_relaxed);
    } else {
        allocations.fetch_add(1, std::memory_order_relaxed);
        ++threadAllocations;
    }
    if (void* memory = std::malloc(size ? size : 1)) {
        heapOfThisThread().fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    if (memory)
        heapOfThisThread().fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    operator delete(memory);
}
