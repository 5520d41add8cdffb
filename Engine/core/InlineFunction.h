/*
 * Erases the type of a callable behind a static table of four functions, which call, copy, move
 * and destroy it. The constructor fills the object through `emplace`, and moves and assignments
 * are built from `take` and `reset`. A null `m_ops` means empty; otherwise `m_target` points into
 * `m_inline` or at a pooled block, as `kFitsInline` decides for the type.
 */
#pragma once

#include "Engine/core/SmallBlocks.h"

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class InlineFunction;

/// A callback like `std::function`, for those that the engine makes and drops every frame: a target of up to
/// `kInlineBytes` (a few handles and ids) is kept inside, and a larger one in a pooled block, so that making, copying
/// and moving one costs no call of the heap once the game has warmed up. A copy copies the target.
template <class R, class... Args>
class InlineFunction<R(Args...)> {
public:
    static constexpr size_t kInlineBytes = 48;

    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}

    // Excluding InlineFunction itself keeps a copy from a non-const object out of this template,
    // which would otherwise wrap it as a target.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        InlineFunction(F&& target)
    {
        using Target = std::decay_t<F>;
        // A null function pointer or an empty `std::function` makes an empty object, so the test
        // for null stays truthful.
        if constexpr (requires { target == nullptr; }) {
            if (target == nullptr)
                return;
        }
        emplace<Target>(std::forward<F>(target));
    }

    InlineFunction(const InlineFunction& other)
    {
        if (other.m_ops)
            other.m_ops->copy(other, *this);
    }
    InlineFunction(InlineFunction&& other) noexcept { take(other); }
    InlineFunction& operator=(const InlineFunction& other)
    {
        if (this != &other) {
            // Copying first means that a copy that throws leaves the old target in place.
            InlineFunction copy(other);
            reset();
            take(copy);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept
    {
        if (this != &other) {
            reset();
            take(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }
    ~InlineFunction() { reset(); }

    explicit operator bool() const noexcept { return m_ops != nullptr; }
    friend bool operator==(const InlineFunction& function, std::nullptr_t) noexcept { return !function; }

    // Constness stops at the handle: the target is called as a non-const lvalue, so a mutable
    // lambda may change its state here.
    R operator()(Args... args) const
    {
        if (!m_ops)
            throw std::bad_function_call();
        return m_ops->invoke(m_target, std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*invoke)(void* target, Args&&... args);
        void (*copy)(const InlineFunction& from, InlineFunction& to);
        /// Moves an inline target; a pooled one moves with its pointer.
        void (*move)(InlineFunction& from, InlineFunction& to) noexcept;
        void (*destroy)(InlineFunction& function) noexcept;
    };

    // `move` is noexcept, so a type whose move may throw goes to a block even when small. By size,
    // 48 bytes stay inside and 49 do not.
    template <class T>
    static constexpr bool
        kFitsInline = sizeof(T) <= kInlineBytes &&
                      alignof(T) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<T>;

    template <class T>
    static const Ops* opsFor()
    {
        // One table for each target type, with static storage, so the pointer kept in `m_ops`
        // stays valid.
        static constexpr Ops ops{
            [](void* target, Args&&... args) -> R {
                return std::invoke(*static_cast<T*>(target), std::forward<Args>(args)...);
            },
            [](const InlineFunction& from, InlineFunction& to) {
                to.emplace<T>(*static_cast<const T*>(from.m_target));
            },
            [](InlineFunction& from, InlineFunction& to) noexcept {
                if constexpr (kFitsInline<T>) {
                    to.m_target = new (to.m_inline) T(std::move(*static_cast<T*>(from.m_target)));
                    static_cast<T*>(from.m_target)->~T();
                } else {
                    // The block changes hands without touching the target; `take` then clears the
                    // source's pointer.
                    to.m_target = from.m_target;
                }
            },
            [](InlineFunction& function) noexcept {
                auto* const target = static_cast<T*>(function.m_target);
                target->~T();
                // The size must match the one `emplace` took the block with.
                if constexpr (!kFitsInline<T>)
                    blocks::give(target, sizeof(T));
            },
        };
        return &ops;
    }

    template <class T, class... Given>
    void emplace(Given&&... given)
    {
        if constexpr (kFitsInline<T>) {
            m_target = new (m_inline) T(std::forward<Given>(given)...);
        } else {
            void* const block = blocks::take(sizeof(T));
            try {
                m_target = new (block) T(std::forward<Given>(given)...);
            } catch (...) {
                blocks::give(block, sizeof(T));
                throw;
            }
        }
        // Set last: if the target's constructor throws, the object still reads as empty and
        // nothing tries to destroy a target.
        m_ops = opsFor<T>();
    }

    // Expects this object to be empty, since a target already held would be overwritten without
    // being destroyed; the assignments call `reset` first.
    void take(InlineFunction& other) noexcept
    {
        if (!other.m_ops)
            return;
        other.m_ops->move(other, *this);
        m_ops = std::exchange(other.m_ops, nullptr);
        other.m_target = nullptr;
    }

    void reset() noexcept
    {
        // Cleared before the destructor runs, so a nested `reset` finds nothing to destroy.
        if (const Ops* const ops = std::exchange(m_ops, nullptr)) {
            InlineFunction& self = *this;
            ops->destroy(self);
            m_target = nullptr;
        }
    }

    alignas(std::max_align_t) unsigned char m_inline[kInlineBytes];
    const Ops* m_ops = nullptr;
    void* m_target = nullptr;
};

} // namespace engine
