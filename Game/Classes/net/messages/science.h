#pragma once

#include "net/Message.h"

struct MSG_SCIENCE_INFO {
    int16_t scienceId = 0;
    int16_t level = 0;

    void fields(auto& io) { io(idOf(IdKind::Science, scienceId), level); }
};

/// The player's whole research state.
struct CMSG_SCIENCE_INFO : Message<CMSG_SCIENCE_INFO, 190> {
    /// 0 while nothing is being studied.
    int16_t currentId = 0;
    int16_t lastId = 0;
    int32_t remainingSeconds = 0;
    std::vector<MSG_SCIENCE_INFO> learned;

    void fields(auto& io) { io(currentId, lastId, remainingSeconds, listOf<uint16_t>(learned)); }
};

/// Starts the study of a research's next level.
struct CMSG_SCIENCE_NORMAL_STUDY_REQUEST : Message<CMSG_SCIENCE_NORMAL_STUDY_REQUEST, 191> {
    int16_t scienceId = 0;

    void fields(auto& io) { io(scienceId); }
};

/// Learns a research's next level at once, for gold.
struct CMSG_SCIENCE_GOLD_STUDY_REQUEST : Message<CMSG_SCIENCE_GOLD_STUDY_REQUEST, 192> {
    int16_t scienceId = 0;

    void fields(auto& io) { io(scienceId); }
};

struct CMSG_SCIENCE_CANCEL_STUDY_REQUEST : Message<CMSG_SCIENCE_CANCEL_STUDY_REQUEST, 193> {};

/// The running research has no time left, or so little that it is finished free.
struct CMSG_SCIENCE_UPGRADE_OVER : Message<CMSG_SCIENCE_UPGRADE_OVER, 194> {};

struct CMSG_SCIENCE_GOLD_SPEED : Message<CMSG_SCIENCE_GOLD_SPEED, 195> {};

struct CMSG_SCIENCE_ITEM_SPEED : Message<CMSG_SCIENCE_ITEM_SPEED, 196> {
    int32_t itemId = 0;
    int32_t count = 0;

    void fields(auto& io) { io(itemId, count); }
};

enum class ScienceAction : int8_t {
    None = 0,
    Started = 1,
    LearnedAtOnce = 2,
    Cancelled = 3,
    Finished = 4,
    /// Unlike the other ends, it leaves the speed-up dialog open.
    FinishedWithGold = 5,
    SpedUp = 6,
    Helped = 7,
};

/// The answer to every research request.
struct CMSG_SCIENCE_ACTION_RETURN : Message<CMSG_SCIENCE_ACTION_RETURN, 197> {
    ScienceAction action = ScienceAction::None;
    int16_t scienceId = 0;
    int16_t lastId = 0;
    /// The level that is learned so far.
    int16_t level = 0;
    int32_t remainingSeconds = 0;

    void fields(auto& io) { io(action, scienceId, lastId, level, remainingSeconds); }
};
