#pragma once

#include "Engine/core/Registry.h"
#include "base/IdKind.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The tables that hold each kind of id, registered beside their own code.
class IdTables {
public:
    struct Table {
        IdKind kind;
        /// Names it in a check's report, such as "the item table".
        std::string name;
        /// Whether the table holds a row of the id, once the game has its content.
        std::function<bool(int id)> holds;
    };

    /// Registers a table while it lives, as a static object in the table's source file does for the whole run.
    using Registration = engine::Registry<Table>::Registration;

    /// In the order that they registered.
    static std::vector<Table> all() { return engine::Registry<Table>::all(); }
    /// The first table registered for the kind; nothing when none is.
    static std::optional<Table> of(IdKind kind);
    /// Whether the first table registered for the kind holds the id: never when none is, nor for an id beyond an
    /// int, which is not taken for the int that it wraps to. Asked of every record that a server's message names.
    static bool holds(IdKind kind, int64_t id);
};
