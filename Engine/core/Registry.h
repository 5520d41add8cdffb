#pragma once

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

/// Entries of one kind that register beside their own code, each while its registration lives (a static object in a
/// source file lives for the whole run), so that what must hold of every entry is checked of each one as soon as it
/// registers, without a list to add it to. The list is made on first use, as the registrations in other files' statics
/// may run before anything of this file's own.
template <class Entry>
class Registry {
    struct Registered {
        int id;
        Entry entry;
    };

public:
    class Registration {
    public:
        explicit Registration(Entry entry)
        {
            const std::lock_guard lock(mutex());
            m_id = ++lastId();
            entries().push_back({m_id, std::move(entry)});
        }
        ~Registration()
        {
            const std::lock_guard lock(mutex());
            std::erase_if(entries(), [this](const Registered& each) { return each.id == m_id; });
        }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

    private:
        int m_id;
    };

    /// In the order that they registered.
    static std::vector<Entry> all()
    {
        const std::lock_guard lock(mutex());
        std::vector<Entry> kept;
        kept.reserve(entries().size());
        for (const Registered& each : entries())
            kept.push_back(each.entry);
        return kept;
    }

    /// Asks `visit` of each entry in the order that they registered, until it returns true, without copying them; it
    /// runs under the registry's lock, so it must not register or ask the registry itself.
    template <class Visit>
    static void visitUntil(Visit&& visit)
    {
        const std::lock_guard lock(mutex());
        for (const Registered& each : entries()) {
            if (visit(std::as_const(each.entry)))
                return;
        }
    }

private:
    static std::mutex& mutex()
    {
        static auto& kept = *new std::mutex;
        return kept;
    }
    static std::vector<Registered>& entries()
    {
        static auto& kept = *new std::vector<Registered>;
        return kept;
    }
    static int& lastId()
    {
        static int id = 0;
        return id;
    }
};

} // namespace engine
