#pragma once

#include "base/SSStack.h"

#include <vector>

/// A doubly linked list whose nodes lie in one array and are named by index. Freed slots are reused, so adding
/// and removing allocate nothing once the list has grown.
template <class T>
class SSList {
public:
    static constexpr int kNone = -1;

    /// Returns the new node's index.
    int push_back(const T& element)
    {
        _ensureCapacity();
        const int index = m_freeIndexes.pop();
        m_nodes[index] = {element, m_tail, kNone};
        (m_tail == kNone ? m_head : m_nodes[m_tail].next) = index;
        m_tail = index;
        ++m_count;
        return index;
    }

    /// Returns the number of elements left.
    int _erase(int index)
    {
        const Node& node = m_nodes[index];
        (node.previous == kNone ? m_head : m_nodes[node.previous].next) = node.next;
        (node.next == kNone ? m_tail : m_nodes[node.next].previous) = node.previous;
        m_freeIndexes.push(index);
        return --m_count;
    }

    int find(const T& element) const
    {
        int index = m_head;
        while (index != kNone && !(m_nodes[index].element == element))
            index = m_nodes[index].next;
        return index;
    }

    int head() const { return m_head; }
    int next(int index) const { return m_nodes[index].next; }
    int previous(int index) const { return m_nodes[index].previous; }
    const T& operator[](int index) const { return m_nodes[index].element; }
    int size() const { return m_count; }

private:
    struct Node {
        T element{};
        int previous = kNone;
        int next = kNone;
    };

    void _ensureCapacity()
    {
        if (!m_freeIndexes.empty())
            return;
        const size_t oldCapacity = m_nodes.size();
        m_nodes.resize(grownCapacity(oldCapacity));
        for (size_t index = m_nodes.size(); index > oldCapacity; --index)
            m_freeIndexes.push(static_cast<int>(index - 1));
    }

    std::vector<Node> m_nodes;
    SSStack<int> m_freeIndexes;
    int m_count = 0;
    int m_tail = kNone;
    int m_head = kNone;
};
