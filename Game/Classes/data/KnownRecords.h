#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/// The kinds of record that a server's message names by the id of a table's row.
enum class RecordKind { Building, Item, Hero, Soldier, Trap };

/// Whether the tables hold the type that a record of the kind names. A building's empty place holds no row and is
/// still a type of its own.
bool tablesHold(RecordKind kind, int64_t type);

/// Says in one log line that `dropped` records of the kind that a message brought were dropped, the first of them of
/// type `firstType`.
void logDroppedRecords(uint16_t messageId, RecordKind kind, size_t dropped, int64_t firstType);

/// Whether a manager keeps one record of a message. One of a type that the tables do not hold is dropped where it
/// is received, with a log line, so that no screen ever looks it up:
///
///     if (!keepRecord(CMSG_SYN_FAIRY_NUM::kId, RecordKind::Soldier, message.troops.troopType))
///         return;
bool keepRecord(uint16_t messageId, RecordKind kind, int64_t type);

/// The records of a message's list that keepRecord keeps, in their order; those dropped are said in one line.
///
///     for (const HeroInfo& hero : keptRecords(CMSG_HERO_INFO::kId, RecordKind::Hero, message.heroes,
///     &HeroInfo::heroID))
template <class Record, class TypeOf>
std::vector<Record> keptRecords(uint16_t messageId, RecordKind kind, const std::vector<Record>& records, TypeOf typeOf)
{
    std::vector<Record> kept;
    kept.reserve(records.size());
    size_t dropped = 0;
    int64_t firstType = 0;
    for (const Record& record : records) {
        const auto type = static_cast<int64_t>(std::invoke(typeOf, record));
        if (tablesHold(kind, type))
            kept.push_back(record);
        else if (dropped++ == 0)
            firstType = type;
    }
    if (dropped != 0)
        logDroppedRecords(messageId, kind, dropped, firstType);
    return kept;
}
