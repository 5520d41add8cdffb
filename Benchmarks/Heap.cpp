#include "Benchmarks/Heap.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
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

// Under a sanitizer, whose allocator takes the place of glibc's, the C library's functions are left to it and only
// operator new is counted.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_MEMORY__)
#define BENCH_SANITIZED_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define BENCH_SANITIZED_ALLOCATOR 1
#endif
#endif

// glibc's own allocator under the functions that this file puts in place of the C library's: what the process takes
// with malloc, calloc, realloc or an aligned allocation (strdup and the C library's other callers of malloc among
// them, the libraries' and the GL driver's too) counts as an allocation, as what it takes with operator new does.
#ifndef BENCH_SANITIZED_ALLOCATOR
extern "C" {
void* __libc_malloc(size_t size) noexcept;
void* __libc_calloc(size_t count, size_t size) noexcept;
void* __libc_realloc(void* memory, size_t size) noexcept;
void* __libc_memalign(size_t alignment, size_t size) noexcept;
void __libc_free(void* memory) noexcept;
}
#endif

namespace {
/// Where operator new takes its blocks from: glibc's allocator, beneath the counted C functions, or the sanitizer's.
void* rawAllocate(size_t size, size_t alignment)
{
#ifndef BENCH_SANITIZED_ALLOCATOR
    return alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? __libc_memalign(alignment, size) : __libc_malloc(size);
#else
    return alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__
               ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
               : std::malloc(size);
#endif
}

void rawFree(void* memory)
{
#ifndef BENCH_SANITIZED_ALLOCATOR
    __libc_free(memory);
#else
    std::free(memory);
#endif
}
} // namespace

namespace {
/// Each block that operator new hands out carries, ahead of what the caller gets, the bytes asked for and the heap
/// they were counted in. What malloc really hands out for a size depends on how its free blocks lie, which the
/// length of a path in the environment already changes, so counting that would let a benchmark's growth move by a
/// block's rounding from one machine to another; and a block given back on a thread other than its own goes back to
/// the heap it came from.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockHeader {
    size_t size;
    bool standIn;
};

void countAllocation()
{
    if (inStandIn) {
        standInAllocations.fetch_add(1, std::memory_order_relaxed);
    } else {
        allocations.fetch_add(1, std::memory_order_relaxed);
        ++threadAllocations;
    }
}

/// Where the header of a block of that alignment lies before what the caller gets.
size_t headerRoom(size_t alignment)
{
    return alignment > sizeof(BlockHeader) ? alignment : sizeof(BlockHeader);
}

void* counted(size_t size, size_t alignment)
{
    countAllocation();
    const size_t room = headerRoom(alignment);
    if (size > SIZE_MAX - room)
        return nullptr;
    void* const memory = rawAllocate(room + size, alignment);
    if (!memory)
        return nullptr;
    auto* const header = reinterpret_cast<BlockHeader*>(static_cast<char*>(memory) + room) - 1;
    header->size = size;
    header->standIn = inStandIn;
    heapOfThisThread().fetch_add(size, std::memory_order_relaxed);
    return header + 1;
}

void uncounted(void* memory, size_t alignment)
{
    if (!memory)
        return;
    BlockHeader* const header = static_cast<BlockHeader*>(memory) - 1;
    (header->standIn ? standInBytes : ownBytes).fetch_sub(header->size, std::memory_order_relaxed);
    rawFree(static_cast<char*>(memory) - headerRoom(alignment));
}

void* countedOrThrow(size_t size, size_t alignment)
{
    if (void* memory = counted(size, alignment))
        return memory;
    throw std::bad_alloc();
}

constexpr size_t kDefault = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
} // namespace

// Every form of operator new and delete: plain and array, aligned, nothrow and sized.
[[gnu::noinline]] void* operator new(size_t size)
{
    return countedOrThrow(size, kDefault);
}

[[gnu::noinline]] void* operator new[](size_t size)
{
    return countedOrThrow(size, kDefault);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return counted(size, kDefault);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return counted(size, kDefault);
}

void* operator new(size_t size, std::align_val_t alignment)
{
    return countedOrThrow(size, static_cast<size_t>(alignment));
}

void* operator new[](size_t size, std::align_val_t alignment)
{
    return countedOrThrow(size, static_cast<size_t>(alignment));
}

void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return counted(size, static_cast<size_t>(alignment));
}

void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return counted(size, static_cast<size_t>(alignment));
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    uncounted(memory, kDefault);
}

void operator delete[](void* memory) noexcept
{
    uncounted(memory, kDefault);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    uncounted(memory, kDefault);
}

void operator delete[](void* memory, size_t) noexcept
{
    uncounted(memory, kDefault);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    uncounted(memory, kDefault);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    uncounted(memory, kDefault);
}

void operator delete(void* memory, std::align_val_t alignment) noexcept
{
    uncounted(memory, static_cast<size_t>(alignment));
}

void operator delete[](void* memory, std::align_val_t alignment) noexcept
{
    uncounted(memory, static_cast<size_t>(alignment));
}

void operator delete(void* memory, size_t, std::align_val_t alignment) noexcept
{
    uncounted(memory, static_cast<size_t>(alignment));
}

void operator delete[](void* memory, size_t, std::align_val_t alignment) noexcept
{
    uncounted(memory, static_cast<size_t>(alignment));
}

void operator delete(void* memory, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    uncounted(memory, static_cast<size_t>(alignment));
}

void operator delete[](void* memory, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    uncounted(memory, static_cast<size_t>(alignment));
}

// The C library's allocations are counted and left as glibc makes them: what they take is not the game's heap, and a
// block that glibc itself frees, or sizes with malloc_usable_size, must be one of its own.

#ifndef BENCH_SANITIZED_ALLOCATOR
extern "C" {
void* malloc(size_t size) noexcept
{
    countAllocation();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept
{
    countAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) noexcept
{
    // A block given a size of 0 is freed.
    if (size != 0 || !memory)
        countAllocation();
    return __libc_realloc(memory, size);
}

void free(void* memory) noexcept
{
    __libc_free(memory);
}

void* memalign(size_t alignment, size_t size) noexcept
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, size_t alignment, size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    countAllocation();
    void* const block = __libc_memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *memory = block;
    return 0;
}
}
#endif
