#pragma once

#include <cstdint>
#include <map>

/// What a handled message of one record does with it. Its frames do not tell a message that keeps its record under
/// a key from one that replaces the record it stands for, so each is named here by what its handlers do.
enum class OneRecord {
    /// Kept under a key that the server sends: a keyed store, which the level sweep sends.
    KeptByKey,
    /// Adds to a queue of dialogs, boxes, notices, effects or fetches: the level sweep sends it.
    Queued,
    /// Replaces the one record, value or state it stands for, or updates one already held under its key.
    Replaces,
    /// Removes what it names.
    Removes,
    /// Shown or answered at once (a tip, a refresh, a dialog that shows it) and kept nowhere.
    Shown,
    /// Starts or ends the session.
    Session,
};

/// Whether the level sweep must send the messages of that kind.
constexpr bool fillsAStoreOrAQueue(OneRecord kept)
{
    return kept == OneRecord::KeptByKey || kept == OneRecord::Queued;
}

/// Every handled message of one record, by id.
const std::map<uint16_t, OneRecord>& oneRecordMessages();
