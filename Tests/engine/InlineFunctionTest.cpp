/*
 * Runs a copyable callable wrapper through copies, moves and reassignments with targets of three
 * sizes, then tests the block pool in engine::blocks directly. Target raises a shared counter in
 * its constructors and lowers it in its destructor, so the number of live targets can be checked
 * after a step. The pool tests compare with figures read beforehand instead of zero, so blocks
 * already in use do not upset them.
 */
#include "Engine/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

using engine::InlineFunction;

/// Counts the copies of a target alive, so that each is seen to die exactly once.
struct Alive {
    // Targets share ownership of the counter, so it stays valid for as long as one of them can
    // still decrement it.
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

template <size_t Bytes>
struct Target {
    Target(const Alive& alive, int value) : count(alive.count), value(value) { ++*count; }
    Target(const Target& other) : count(other.count), padding(other.padding), value(other.value) { ++*count; }
    // Copies the count pointer even on a move: the moved-from object's destructor still decrements
    // through it, and a moved shared_ptr would be null there.
    Target(Target&& other) noexcept : count(other.count), padding(other.padding), value(other.value) { ++*count; }
    ~Target() { --*count; }
    // padding starts as zeros, so 40 called with 2 gives 40 + 2 + 0 = 42; a lost or garbled
    // padding would show in the sum.
    int operator()(int add) const { return value + add + padding[0]; }

    std::shared_ptr<int> count;
    std::array<char, Bytes> padding{};
    int value;
};

template <class Kind>
class InlineFunctions : public testing::Test {};
using Sizes = testing::Types<Target<8>, Target<300>, Target<2'000>>;
TYPED_TEST_SUITE(InlineFunctions, Sizes);

/// Small targets live inside, middling ones in a pooled block, large ones on the heap: all behave alike.
TYPED_TEST(InlineFunctions, CallCopyMoveAndDestroyTheirTargetOnce)
{
    const Alive alive;
    {
        InlineFunction<int(int)> first = TypeParam(alive, 40);
        EXPECT_EQ(first(2), 42);
        InlineFunction<int(int)> copy = first;
        // One target in first and one in copy; the temporary that first was made from is already
        // gone.
        EXPECT_EQ(*alive.count, 2);
        InlineFunction<int(int)> moved = std::move(first);
        EXPECT_FALSE(first) << "a moved-from callback is empty";
        EXPECT_EQ(moved(1), 41);
        EXPECT_EQ(copy(0), 40);
        copy = nullptr;
        EXPECT_EQ(*alive.count, 1);
        copy = moved;
        EXPECT_EQ(copy(3), 43);
        // The assignment must destroy the Target that copy held, which brings the count from 2
        // back to 1.
        copy = InlineFunction<int(int)>([](int add) { return add; });
        EXPECT_EQ(copy(5), 5);
        EXPECT_EQ(*alive.count, 1);
    }
    EXPECT_EQ(*alive.count, 0);
}

TEST(InlineFunction, IsEmptyWhenMadeFromNothing)
{
    // An empty std::function is still an object that could be stored as a target; the wrapper has
    // to look inside it to come out empty.
    const std::function<void()> none;
    const InlineFunction<void()> fromNone = none;
    const InlineFunction<void()> fromNull = nullptr;
    void (*const nothing)() = nullptr;
    const InlineFunction<void()> fromPointer = nothing;
    EXPECT_FALSE(fromNone);
    EXPECT_FALSE(fromNull);
    EXPECT_FALSE(fromPointer);
    EXPECT_TRUE(fromNull == nullptr);
    EXPECT_THROW(fromNull(), std::bad_function_call);

    std::string heard;
    const std::function<void(const std::string&)> some = [&](const std::string& text) { heard += text; };
    const InlineFunction<void(const std::string&)> fromSome = some;
    fromSome("casting");
    EXPECT_EQ(heard, "casting");
}

TEST(SmallBlocks, AreTakenAgainOnceGivenBackAndLargeOnesStillWork)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer every block comes from the heap";
#else
    const size_t before = engine::blocks::inUse();
    void* const first = engine::blocks::take(40);
    engine::blocks::give(first, 40);
    void* const again = engine::blocks::take(48);
    EXPECT_EQ(again, first) << "40 and 48 bytes share a size";
    void* const large = engine::blocks::take(engine::blocks::kLargestBlock + 1);
    std::fill_n(static_cast<char*>(large), engine::blocks::kLargestBlock + 1, 'x');
    // Both again and large are out, so blocks beyond the pooled sizes are counted as well.
    EXPECT_EQ(engine::blocks::inUse(), before + 2);
    engine::blocks::give(large, engine::blocks::kLargestBlock + 1);
    engine::blocks::give(again, 48);
    EXPECT_EQ(engine::blocks::inUse(), before);
#endif
}

TEST(SmallBlocks, AStockLaysInBlocksOfEverySizeAndIsOnlyToppedUp)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer every block comes from the heap";
#else
    using namespace engine::blocks;
    stock(300);
    for (const size_t size : {size_t{1}, size_t{40}, size_t{200}, kLargestBlock})
        EXPECT_GE(spare(size), 300U) << size;
    EXPECT_EQ(spare(kLargestBlock + 1), 0U) << "a large block always comes from the heap";
    const size_t waiting = spare(200);
    void* const block = take(200);
    EXPECT_EQ(spare(200), waiting - 1) << "taken from the stock";
    // Asks for exactly what is left after the take, so nothing may be added.
    stock(waiting - 1);
    EXPECT_EQ(spare(200), waiting - 1) << "a size that has enough is left as it is";
    give(block, 200);
    EXPECT_EQ(spare(200), waiting);
#endif
}

} // namespace
