#pragma once

#include <cstddef>

namespace engine {

/// Recycles small blocks of memory, so that what is made and dropped again and again in a frame (actions, callbacks,
/// the shared state of a show) costs no call of the heap once the game has warmed up. Blocks come in steps of 16
/// bytes up to `kLargestBlock`; larger requests go to the heap. Freed blocks wait for the next request of their size
/// and are never handed back, so the pool is as large as the most that was ever held at once. Any thread may use it.
///
/// Under AddressSanitizer every block comes from the heap, so that a use after free is still caught.
namespace blocks {

inline constexpr size_t kLargestBlock = 512;

void* take(size_t size);
/// `size` is the one given to `take`.
void give(void* block, size_t size) noexcept;

/// Carves blocks ahead of need until at least `count` of every size wait, so that a stretch that must not call the
/// heap (a battle's rounds) finds them even the first time that it holds so many at once. Nothing under
/// AddressSanitizer.
void stock(size_t count);
/// Blocks of `size` waiting to be taken; 0 under AddressSanitizer.
size_t spare(size_t size);

/// Blocks taken and not given back, for tests.
size_t inUse();

} // namespace blocks

/// A standard allocator over the pool: `std::allocate_shared<T>(BlockAllocator<T>(), ...)`, or a container's.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept
    {}

    T* allocate(size_t count) { return static_cast<T*>(blocks::take(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { blocks::give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace engine
