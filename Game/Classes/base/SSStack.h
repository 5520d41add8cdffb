#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// The growth rule of SSStack and SSList: doubling while small, then in even steps.
constexpr size_t grownCapacity(size_t capacity)
{
    constexpr size_t kFirstCapacity = 32;
    constexpr size_t kStep = 2048;
    if (capacity == 0)
        return kFirstCapacity;
    return capacity < kStep ? capacity * 2 : capacity + kStep;
}

/// A growable stack that keeps its storage when emptied.
template <class T>
class SSStack {
public:
    void push(T item)
    {
        if (m_items.size() == m_items.capacity())
            m_items.reserve(grownCapacity(m_items.capacity()));
        m_items.push_back(std::move(item));
    }

    /// The stack must not be empty.
    T pop()
    {
        T item = std::move(m_items.back());
        m_items.pop_back();
        return item;
    }

    bool empty() const { return m_items.empty(); }
    size_t size() const { return m_items.size(); }
    size_t capacity() const { return m_items.capacity(); }

private:
    std::vector<T> m_items;
};
