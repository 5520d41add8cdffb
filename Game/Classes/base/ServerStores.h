#pragma once

#include <cstddef>
#include <deque>
#include <utility>

// The rule for every store that the server's ids fill: it holds what the game's rules allow (the tables' ids and
// kinds, whose unknown ones are dropped where they arrive) and never more records than a count, the rules' own where
// they give one and kMostServerRecords where they give none. So a server that sends new ids without end costs the game
// a level amount of memory and of time a frame.

/// The records a store keeps where the game's rules name no count: more than any screen lists or a player gathers.
inline constexpr size_t kMostServerRecords = 1'000;
/// The dialogs or fetches that wait their turn where the rules name no count: a player works through no more of
/// them, and what comes later is sent again at the next login.
inline constexpr size_t kMostWaiting = 100;

/// Whether a keyed store takes the record under `key`: the one it holds under that key is replaced, and a new key is
/// taken while the store holds fewer than `most`.
template <class Store, class Key>
bool takesRecord(const Store& store, const Key& key, size_t most = kMostServerRecords)
{
    return store.size() < most || store.contains(key);
}

/// Drops the first of a store kept in order, its lowest keys or its oldest entries, until it holds `most`: for logs
/// whose newest entries are the ones to keep.
template <class Store>
void keepTheLast(Store& store, size_t most)
{
    while (store.size() > most)
        store.erase(store.begin());
}

/// Cuts a list of what the server sent to the first `most`, where the rules or a screen take no more.
template <class List>
void keepTheFirst(List& list, size_t most)
{
    if (list.size() > most)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(most), list.end());
}

/// A queue of dialogs, notices or fetches that wait their turn, as the server's news fills it: it never holds more
/// than `most`, and a newcomer to a full queue takes the place of the oldest that waits, as the newest news is the
/// one a player must see.
template <class T>
class WaitingQueue {
public:
    explicit WaitingQueue(size_t most = kMostWaiting) : m_most(most) {}

    void push(T entry)
    {
        m_waiting.push_back(std::move(entry));
        keepTheLast(m_waiting, m_most);
    }
    T& front() { return m_waiting.front(); }
    void pop() { m_waiting.pop_front(); }
    bool empty() const { return m_waiting.empty(); }
    size_t size() const { return m_waiting.size(); }
    void clear() { m_waiting.clear(); }

private:
    std::deque<T> m_waiting;
    size_t m_most;
};
