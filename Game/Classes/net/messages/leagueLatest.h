#pragma once

#include "net/Message.h"

/// The kind of an entry of the league's event log: 0-16 are the league's events and 101-117 what its officers did.
enum class LeagueLatestType : uint32_t {
    /// The payload is plain text, not JSON.
    PlainText = 0,
    LastLeagueEvent = 16,
    FirstOfficerRecord = 101,
    LastOfficerRecord = 117,
    /// The history of the league's quests, which is kept apart from the log.
    QuestTaken = 118,
    QuestDone = 119,
};

/// The most entries that a league's event log keeps of its members' comings and goings, and the most of its quests
/// apart, the oldest going first: the server keeps no more, and the game keeps no more of what it is sent. Both
/// together with the sample's own entries fit the one reply that carries the whole log, the names in them at their
/// longest.
inline constexpr size_t kMostLeagueEvents = 200;

/// One entry of the league's event log.
struct LeagueLatestInfo {
    /// Unique; a lower id is an older entry.
    uint64_t id = 0;
    uint64_t extra = 0;
    /// Seconds since 1970 in the low 32 bits.
    uint64_t time = 0;
    LeagueLatestType type = LeagueLatestType::PlainText;
    /// A JSON object with the entry's values.
    std::string content;

    bool isQuestHistory() const { return type == LeagueLatestType::QuestTaken || type == LeagueLatestType::QuestDone; }
    /// Whether the log words entries of this kind, or keeps them as the quests' history: an entry of any other kind
    /// would be an empty row.
    bool hasKnownKind() const
    {
        return type <= LeagueLatestType::LastLeagueEvent ||
               (type >= LeagueLatestType::FirstOfficerRecord && type <= LeagueLatestType::QuestDone);
    }

    void fields(auto& io) { io(id, extra, time, idOf<uint8_t>(IdKind::LeagueEvent, type), content); }
};

/// Asks for a page of the event log.
struct CMSG_LEAGUE_LATEST_REQUEST : Message<CMSG_LEAGUE_LATEST_REQUEST, 730> {
    enum class Mode : uint8_t { All = 1, Newer = 2, Older = 3 };

    /// The entry that the page is newer or older than; 0 for all.
    uint64_t referenceId = 0;
    Mode mode = Mode::All;

    void fields(auto& io) { io(referenceId, mode); }
};

struct CMSG_LEAGUE_LATEST_RETURN : Message<CMSG_LEAGUE_LATEST_RETURN, 731> {
    std::vector<LeagueLatestInfo> entries;

    void fields(auto& io) { io(listOf<uint16_t>(entries)); }
};
