#pragma once

#include "base/SSList.h"

#include <unordered_map>

/// Unique values in the order they were last pushed, oldest first, with constant-time look-up. Pushing a value
/// that is already there moves it to the back.
template <class T>
class SSUniqueCacheList {
public:
    void push_back(const T& value)
    {
        erase(value);
        m_index[value] = m_list.push_back(value);
    }

    /// The oldest value, taken out; a default value when the list is empty.
    T pop_front()
    {
        const int head = m_list.head();
        if (head == SSList<T>::kNone)
            return T{};
        const T value = m_list[head];
        m_list._erase(head);
        m_index.erase(value);
        return value;
    }

    /// The oldest value, left in place; the list must not be empty.
    const T& front() const { return m_list[m_list.head()]; }

    void erase(const T& value)
    {
        const auto found = m_index.find(value);
        if (found == m_index.end())
            return;
        m_list._erase(found->second);
        m_index.erase(found);
    }

    bool contains(const T& value) const { return m_index.count(value) != 0; }
    int size() const { return m_list.size(); }
    bool empty() const { return m_list.size() == 0; }

    void clear()
    {
        while (!empty())
            pop_front();
    }

private:
    SSList<T> m_list;
    std::unordered_map<T, int> m_index;
};
