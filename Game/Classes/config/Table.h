#pragma once

#include "base/RunSingletons.h"

#include <cstddef>
#include <utility>
#include <vector>

/// Base of the read-only data tables. A table reads its files in its constructor, so the shared
/// instance is complete the first time anybody sees it, and a test can build a private one.
/// Main thread only.
template <class Derived>
class Table {
public:
    /// Created on first use and kept for the whole run, soft restarts included (tests end it: `runSingletons`).
    static Derived* singleton()
    {
        if (!s_instance) {
            s_instance = new Derived;
            runSingletons::add(&forget);
        }
        return s_instance;
    }

    /// Rows are handed out by pointer, so a table never moves.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

protected:
    Table() = default;
    ~Table() = default;

private:
    /// The next use makes the table anew. This one is kept, so that the rows that a manager or a screen still holds
    /// stay valid.
    static void forget()
    {
        static auto* const forgotten = new std::vector<Derived*>;
        forgotten->push_back(std::exchange(s_instance, nullptr));
    }

    static inline Derived* s_instance = nullptr;
};

/// The row of a map under `key`, or null.
template <class Map, class Key>
auto findRow(Map& rows, const Key& key) -> decltype(&rows.begin()->second)
{
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

/// A copy of the value of a map under `key`; zero or empty when there is none.
template <class Map, class Key>
typename Map::mapped_type findValue(const Map& rows, const Key& key)
{
    const auto* row = findRow(rows, key);
    return row ? *row : typename Map::mapped_type{};
}

/// The row of a map under `key`, or one shared default row.
template <class Map, class Key>
const typename Map::mapped_type& findRowOrEmpty(const Map& rows, const Key& key)
{
    static const typename Map::mapped_type empty{};
    const auto* row = findRow(rows, key);
    return row ? *row : empty;
}

/// Levels are positional: level N is the N-th row, whatever the row says of itself.
template <class List>
auto rowAtLevel(List& rows, int level) -> decltype(rows.data())
{
    if (level < 1 || static_cast<std::size_t>(level) > rows.size()) {
        return nullptr;
    }
    return rows.data() + (level - 1);
}

/// The same for a map that holds one list of levels per key.
template <class Map, class Key>
auto rowAtLevel(Map& lists, const Key& key, int level) -> decltype(lists.begin()->second.data())
{
    auto* rows = findRow(lists, key);
    return rows ? rowAtLevel(*rows, level) : nullptr;
}
