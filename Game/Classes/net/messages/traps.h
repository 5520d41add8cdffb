/*
 * Carries the making, stock and destruction of traps. 331 orders traps, 336 and 337 speed the job
 * up for gold or items, and 334 cancels it or 332 collects it. These name no job, because 330 has
 * room for a single one.
 */
#pragma once

#include "net/Message.h"

struct MSG_TRAP_COUNT {
    int32_t trapId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(idOf(IdKind::Trap, trapId), count); }
};

/// The production job, and the stock of some or all traps.
struct CMSG_TRAP_CONSTRUCTOR_INFO : Message<CMSG_TRAP_CONSTRUCTOR_INFO, 330> {
    int32_t trapId = 0;
    int32_t secondsLeft = 0;
    /// 0 without a job.
    int32_t count = 0;
    // A trap that is absent here does not have a stock of 0, since the list may be partial.
    std::vector<MSG_TRAP_COUNT> stock;

    void fields(auto& io) { io(trapId, secondsLeft, count, listOf<uint16_t>(stock)); }
};

struct CMSG_TRAP_BUILD : Message<CMSG_TRAP_BUILD, 331> {
    // Starts at 1, so a zero byte names no mode.
    enum class Mode : int8_t { Normal = 1, AtOnceForGold = 2 };

    Mode mode = Mode::Normal;
    MSG_TRAP_COUNT traps;

    void fields(auto& io) { io(mode, traps); }
};

/// Collects the finished job.
struct CMSG_TRAP_BUILD_END : Message<CMSG_TRAP_BUILD_END, 332> {};

struct CMSG_TRAP_BUILD_END_RETURN : Message<CMSG_TRAP_BUILD_END_RETURN, 333> {};

struct CMSG_TRAP_BUILD_CANCEL : Message<CMSG_TRAP_BUILD_CANCEL, 334> {};

struct CMSG_TRAP_GOLD_ACCELERATE : Message<CMSG_TRAP_GOLD_ACCELERATE, 336> {};

struct CMSG_TRAP_ITEM_ACCELERATE : Message<CMSG_TRAP_ITEM_ACCELERATE, 337> {
    int32_t itemId = 0;
    int32_t itemCount = 0;

    void fields(auto& io) { io(itemId, itemCount); }
};

// Has no fields, so the job's new time is not in this answer.
struct CMSG_TRAP_ITEM_ACCELERATE_RETURN : Message<CMSG_TRAP_ITEM_ACCELERATE_RETURN, 338> {};

struct CMSG_TRAP_READY : Message<CMSG_TRAP_READY, 339> {
    MSG_TRAP_COUNT traps;

    void fields(auto& io) { io(traps); }
};

struct CMSG_TRAP_DESTROY : Message<CMSG_TRAP_DESTROY, 340> {
    MSG_TRAP_COUNT traps;

    void fields(auto& io) { io(traps); }
};

struct CMSG_TRAP_DESTROY_RETURN : Message<CMSG_TRAP_DESTROY_RETURN, 341> {
    MSG_TRAP_COUNT traps;

    void fields(auto& io) { io(traps); }
};
