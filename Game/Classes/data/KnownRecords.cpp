/*
 * Decides whether a single record is kept, by asking the id table of its kind, and writes the log
 * line for records that are dropped. The single check and the list filter in the header both
 * report through the same function.
 */
#include "data/KnownRecords.h"

#include "Engine/core/Log.h"

#include <optional>
#include <string>

namespace {

/// As the log line names the table that did not hold a record's id.
std::string tableName(IdKind kind)
{
    if (const std::optional<IdTables::Table> table = IdTables::of(kind))
        return table->name;
    // A kind without a table still gets a name, so the line stays readable.
    return std::string("no registered table of ") + idKindName(kind);
}

} // namespace

void logDroppedRecords(uint16_t messageId, IdKind kind, size_t dropped, int64_t firstType)
{
    const std::string table = tableName(kind);
    if (dropped == 1) {
        engine::log("message %u: a record of id %lld, which %s does not hold, is dropped", messageId,
                    static_cast<long long>(firstType), table.c_str());
    } else {
        engine::log("message %u: %zu records of ids that %s does not hold are dropped, the first of id %lld", messageId,
                    dropped, table.c_str(), static_cast<long long>(firstType));
    }
}

bool keepRecord(uint16_t messageId, IdKind kind, int64_t type)
{
    if (IdTables::holds(kind, type))
        return true;
    logDroppedRecords(messageId, kind, 1, type);
    return false;
}
