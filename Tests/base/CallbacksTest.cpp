/*
 * Checks that callbacks tied to an owner stop with that owner, and that a list stands being
 * changed or destroyed while it is being walked. Each callback appends a letter to a shared
 * string, so the string shows which ones ran and in what order.
 */
#include "base/CallbackList.h"
#include "base/VectorRegister.h"

#include <gtest/gtest.h>

namespace {

struct Callbacks : testing::Test {
    std::function<void()> mark(char letter)
    {
        return [this, letter] { calls += letter; };
    }
    std::string notify()
    {
        // A callback may destroy the list during this call, so nothing after it may touch the
        // list.
        list->notify();
        return std::exchange(calls, {});
    }

    std::unique_ptr<CallbackList<>> list = std::make_unique<CallbackList<>>();
    CallbackOwner a, b;
    std::string calls;
};

TEST_F(Callbacks, EndWithTheirOwnerEvenInTheMiddleOfAWalk)
{
    auto doomed = std::make_unique<CallbackOwner>();
    // Guarded by the owner but bound to no list: called after the owner's death, it does nothing.
    const auto late = doomed->guarded(mark('g'));
    list->bind(&a, [&] { doomed.reset(); });
    list->bind(doomed.get(), mark('d'));
    list->bind(&b, mark('b'));

    EXPECT_EQ(notify(), "b");
    late();
    EXPECT_EQ(calls, "");
    EXPECT_EQ(list->size(), 2U);
}

TEST_F(Callbacks, AnOwnerThatDroppedItsCallbacksCanBindAgain)
{
    list->bind(&a, mark('a'));
    list->bind(&b, mark('b'));
    a.dropCallbacks();
    EXPECT_FALSE(list->isBound(&a));
    list->bind(&a, mark('A'));
    EXPECT_EQ(notify(), "bA");
}

TEST_F(Callbacks, OneThatBindsItselfAnewRunsOnce)
{
    std::function<void()> rebind = [&] {
        // The new binding joins the end of the list during the walk, yet must wait for the next
        // notify(), or this would run without end.
        list->unbind(&a);
        list->bind(&a, rebind);
        calls += 'a';
    };
    list->bind(&a, rebind);
    EXPECT_EQ(notify(), "a");
    EXPECT_EQ(notify(), "a");
}

TEST_F(Callbacks, TheListMayBeDestroyedByItsOwnCallback)
{
    list->bind(&a, [this] {
        list.reset();
        calls += 'a';
    });
    list->bind(&b, mark('b'));
    EXPECT_EQ(notify(), "a");
}

struct IBell {
    virtual ~IBell() = default;
    virtual void ring(std::string& heard) = 0;
};

struct Bell : CallbackOwner, IBell {
    explicit Bell(char sound) : note(sound) {}
    void ring(std::string& heard) override { heard += note; }
    char note;
};

TEST(VectorRegister, ListsEachListenerOnceAndForgetsTheDead)
{
    VectorRegister<IBell> bells;
    Bell first('1');
    Bell third('3');
    bells.RegListener(&first);
    {
        Bell second('2');
        // The register sees just the interface here and must still notice when the bell dies at
        // the end of the scope.
        bells.RegListener(static_cast<IBell*>(&second));
    }
    bells.RegListener(&third);
    bells.RegListener(&first);

    std::string heard;
    bells.notifyListeners(&IBell::ring, heard);
    EXPECT_EQ(heard, "13");
    EXPECT_TRUE(bells.UnRegListener(&first));
    EXPECT_FALSE(bells.UnRegListener(&first));
}

} // namespace
