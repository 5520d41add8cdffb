#pragma once

#include "base/IdKind.h"
#include "base/IdTables.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/// Says in one log line that `dropped` records of the kind that a message brought were dropped, the first of them
/// naming `firstType`: whether a record is kept is asked of the table registered for its kind (`IdTables`), the same
/// that the level sweep takes its ids from.
void logDroppedRecords(uint16_t messageId, IdKind kind, size_t dropped, int64_t firstType);

/// Whether a manager keeps one record of a message. One naming an id that its kind's table does not hold is dropped
/// where it is received, with a log line, so that no screen ever looks it up:
///
///     if (!keepRecord(CMSG_SYN_FAIRY_NUM::kId, IdKind::Troop, message.troops.troopType))
///         return;
bool keepRecord(uint16_t messageId, IdKind kind, int64_t type);

/// The records of a message's list that keepRecord keeps, in their order; those dropped are said in one line.
///
///     for (const HeroInfo& hero : keptRecords(CMSG_HERO_INFO::kId, IdKind::Hero, message.heroes,
///     &HeroInfo::heroID))
template <class Record, class TypeOf>
std::vector<Record> keptRecords(uint16_t messageId, IdKind kind, const std::vector<Record>& records, TypeOf typeOf)
{
    std::vector<Record> kept;
    kept.reserve(records.size());
    size_t dropped = 0;
    int64_t firstType = 0;
    for (const Record& record : records) {
        const auto type = static_cast<int64_t>(std::invoke(typeOf, record));
        if (IdTables::holds(kind, type))
            kept.push_back(record);
        else if (dropped++ == 0)
            firstType = type;
    }
    if (dropped != 0)
        logDroppedRecords(messageId, kind, dropped, firstType);
    return kept;
}
