#pragma once

#include "net/Message.h"

/// One daily task; the same twelve bytes in memory and on the wire.
struct DailyData {
    /// The task's kind, the key of its row in the daily task table.
    int32_t type = 0;
    /// Seconds for the online-time task.
    int32_t progress = 0;
    /// An EQuestState.
    int32_t state = 0;

    void fields(auto& io) { io(idOf(IdKind::DailyTask, type), progress, state); }
    bool operator==(const DailyData&) const = default;
};

struct CMSG_DAILY_ALL_REQUEST : Message<CMSG_DAILY_ALL_REQUEST, 890> {};

struct CMSG_SYN_ALL_DAILY : Message<CMSG_SYN_ALL_DAILY, 891> {
    /// Chooses the table's rows.
    uint16_t cityLevel = 0;
    int32_t secondsLeft = 0;
    std::vector<DailyData> tasks;

    void fields(auto& io) { io(cityLevel, secondsLeft, listOf<uint16_t>(tasks)); }
};

/// Also made by the client itself, as the online-time task advances.
struct CMSG_UPDATE_ONE_DAILY : Message<CMSG_UPDATE_ONE_DAILY, 892> {
    DailyData task;

    void fields(auto& io) { io(task); }
};

struct CMSG_DAILY_REWARD_REQUEST : Message<CMSG_DAILY_REWARD_REQUEST, 893> {
    uint32_t type = 0;

    void fields(auto& io) { io(type); }
};
