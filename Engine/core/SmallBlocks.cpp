/*
 * Keeps one list of waiting blocks per 16-byte size class, all under a single mutex. take pops the
 * front block and carves a new chunk when the list is empty, while give pushes the block back in
 * front. Both work out the class from the size alone, as nothing in the block records it.
 */
#include "Engine/core/SmallBlocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCKS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCKS_FROM_HEAP 1
#endif
#endif

namespace engine::blocks {
namespace {

constexpr size_t kStep = 16;
constexpr size_t kClasses = kLargestBlock / kStep;
/// Blocks carved at once when a size runs out.
[[maybe_unused]] constexpr size_t kChunkBytes = 16 * 1024;

// The link lies in the waiting block's own first bytes, so a list costs no memory beside its
// blocks, and give overwrites what the block held there.
struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    std::array<FreeBlock*, kClasses> free{};
};

[[maybe_unused]] Pool& pool()
{
    // Never destroyed: blocks may be given back while the program ends.
    static Pool* const shared = new Pool;
    return *shared;
}

std::atomic<size_t> taken{0};

/// Puts `count` new blocks of a size class in front of its free list.
[[maybe_unused]] void carve(FreeBlock*& head, size_t sizeClass, size_t count)
{
    const size_t blockBytes = (sizeClass + 1) * kStep;
    auto* const chunk = static_cast<unsigned char*>(::operator new(blockBytes* count));
    // Counts down so that the chunk's lowest block ends in front and blocks are then taken in
    // rising address order.
    for (size_t i = count; i-- > 0;)
        head = new (chunk + i * blockBytes) FreeBlock{head};
}

[[maybe_unused]] size_t lengthOf(const FreeBlock* head)
{
    size_t length = 0;
    for (; head != nullptr; head = head->next)
        ++length;
    return length;
}

[[maybe_unused]] size_t classOf(size_t size)
{
    // Rounds up: 1 to 16 bytes give class 0, 17 gives 1 and 512 gives 31. A size of 0 would wrap
    // round to a huge index, so callers turn it away first.
    return (size + kStep - 1) / kStep - 1;
}

} // namespace

void* take(size_t size)
{
    taken.fetch_add(1, std::memory_order_relaxed);
#ifdef ENGINE_BLOCKS_FROM_HEAP
    return ::operator new(size);
#else
    if (size == 0 || size > kLargestBlock)
        return ::operator new(size);
    const size_t sizeClass = classOf(size);
    Pool& shared = pool();
    const std::lock_guard guard(shared.lock);
    FreeBlock*& head = shared.free[sizeClass];
    if (head == nullptr)
        carve(head, sizeClass, std::max<size_t>(kChunkBytes / ((sizeClass + 1) * kStep), 4));
    FreeBlock* const block = head;
    head = block->next;
    return block;
#endif
}

void give(void* block, size_t size) noexcept
{
    if (block == nullptr)
        return;
    taken.fetch_sub(1, std::memory_order_relaxed);
#ifdef ENGINE_BLOCKS_FROM_HEAP
    static_cast<void>(size);
    ::operator delete(block);
#else
    // The same test as in take: a block that came from the heap must go back there and not into a
    // list.
    if (size == 0 || size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    Pool& shared = pool();
    const std::lock_guard guard(shared.lock);
    FreeBlock*& head = shared.free[classOf(size)];
    head = new (block) FreeBlock{head};
#endif
}

void stock(size_t count)
{
#ifdef ENGINE_BLOCKS_FROM_HEAP
    static_cast<void>(count);
#else
    Pool& shared = pool();
    const std::lock_guard guard(shared.lock);
    for (size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
        FreeBlock*& head = shared.free[sizeClass];
        // With 30 waiting and a count of 100, 70 are carved.
        if (const size_t waiting = lengthOf(head); waiting < count)
            carve(head, sizeClass, count - waiting);
    }
#endif
}

size_t spare(size_t size)
{
#ifdef ENGINE_BLOCKS_FROM_HEAP
    static_cast<void>(size);
    return 0;
#else
    if (size == 0 || size > kLargestBlock)
        return 0;
    Pool& shared = pool();
    const std::lock_guard guard(shared.lock);
    return lengthOf(shared.free[classOf(size)]);
#endif
}

size_t inUse()
{
    return taken.load(std::memory_order_relaxed);
}

} // namespace engine::blocks
