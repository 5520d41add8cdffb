#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of everything that is kept alive by counting. Make one with `create` and hold it in a `Ref`.
/// Counted objects belong to the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many handles, parents and pool entries hold the object.
    int getReferenceCount() const { return m_references; }
    /// Whether a weak handle looks at the object now.
    bool isWatched() const { return m_tombstone && m_tombstone->watchers > 1; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class WeakRef;
    friend class ReleasePool;

    /// Outlives the object for as long as a weak handle looks at it.
    struct Tombstone {
        int watchers = 1;
        bool alive = true;
    };

    void retain() const { ++m_references; }
    void release() const;
    Tombstone* watch() const;
    static void unwatch(Tombstone* tombstone);

    mutable int m_references = 0;
    mutable Tombstone* m_tombstone = nullptr;
};

/// Keeps a counted object alive. Converts to and from a plain pointer.
/// A member `Ref<T>` needs only a forward declaration of `T`, except where it is given a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_object) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref()
    {
        if (m_object)
            m_object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }
    void reset() { *this = nullptr; }

private:
    Ref(T* pointer, const Object* object) : m_pointer(pointer), m_object(object)
    {
        if (m_object)
            m_object->retain();
    }

    void swap(Ref& other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// Looks at a counted object without keeping it alive; reads as null once the object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* pointer)
        : m_pointer(pointer), m_tombstone(pointer ? static_cast<const Object*>(pointer)->watch() : nullptr)
    {}
    WeakRef(const WeakRef& other) : m_pointer(other.m_pointer), m_tombstone(other.m_tombstone)
    {
        if (m_tombstone)
            ++m_tombstone->watchers;
    }
    ~WeakRef() { Object::unwatch(m_tombstone); }

    WeakRef& operator=(WeakRef other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_tombstone, other.m_tombstone);
        return *this;
    }

    T* get() const { return m_tombstone && m_tombstone->alive ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_pointer = nullptr;
    Object::Tombstone* m_tombstone = nullptr;
};

/// Holds objects until the end of the frame.
class ReleasePool {
public:
    static void add(const Object* object);
    /// Lets go of everything; the director does this after each frame.
    static void drain();
};

/// Builds an object that only the returned handle holds.
///
/// The arguments go to the constructor, and then a public `init()` is called if the class has one. A class with no
/// matching constructor is default-constructed and gets the arguments in `init(...)`. An `init` that answers false
/// makes the result null.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    const auto succeeds = [](auto&& init) {
        if constexpr (std::is_void_v<decltype(init())>) {
            init();
            return true;
        } else {
            return static_cast<bool>(init());
        }
    };
    if constexpr (std::is_constructible_v<T, Args&&...>) {
        Ref<T> object(new T(std::forward<Args>(args)...));
        if constexpr (requires { object->init(); }) {
            if (!succeeds([&] { return object->init(); }))
                return nullptr;
        }
        return object;
    } else {
        Ref<T> object(new T());
        if (!succeeds([&] { return object->init(std::forward<Args>(args)...); }))
            return nullptr;
        return object;
    }
}

/// Builds an object as `makeRef` does. It lives to the end of the frame, and longer if a parent or a `Ref` takes it.
template <class T, class... Args>
T* create(Args&&... args)
{
    const Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    ReleasePool::add(object.get());
    return object.get();
}

} // namespace engine
