#pragma once

#include <cstdint>

/// A mail's kind, which is also the id of its group in the mailbox. The server may send others.
enum class MailType : int32_t {
    None = 0,
    SystemNotice = 1,
    ScoutReport = 21,
    BattleReport = 22,
    /// The mailbox draws its dividing line before this group or the gathering reports.
    OtherReport = 31,
    MonsterReport = 32,
    GatherReport = 41,
    System = 100,
    /// These kinds are all grouped as `System`.
    FirstSystemKind = 101,
    LastSystemKind = 998,
};
