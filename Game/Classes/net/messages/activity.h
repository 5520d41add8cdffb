#pragma once

#include "base/NumberValue.h"
#include "net/HeldElements.h"
#include "net/Message.h"

#include <map>

/// Asks for the detail of one cycle event.
struct CMSG_QUERY_CYCLE_ACTION : Message<CMSG_QUERY_CYCLE_ACTION, 752> {
    uint32_t actionId = 0;

    void fields(auto& io) { io(actionId); }
};

/// The scoring rule of one task kind: only its values matter, in the order of their keys.
struct SCycleActionMarkRuleConfig {
    std::map<uint32_t, int32_t> ruleValues;

    void fields(auto& io)
    {
        if constexpr (std::remove_reference_t<decltype(io)>::kReading) {
            // As held elements: the rule ends with the frame.
            uint16_t count = 0;
            io(count);
            ruleValues.clear();
            for (; count > 0 && io.remaining() > 0; --count) {
                std::pair<uint32_t, int32_t> value{};
                io(value);
                ruleValues.insert_or_assign(value.first, value.second);
            }
        } else {
            io(listOf<uint16_t>(ruleValues));
        }
    }
};

/// Every cycle event, sent at login.
struct CMSG_SYNC_CYCLE_ACTION_ID : Message<CMSG_SYNC_CYCLE_ACTION_ID, 754> {
    /// An event that opens for `openSeconds`, then rests for `restSeconds`, from `startTime` on.
    struct SActionInfo {
        uint32_t actionId = 0;
        uint32_t startTime = 0;
        uint32_t openSeconds = 0;
        uint32_t restSeconds = 0;
        /// A notice goes out this many minutes before each opening, or closing.
        std::vector<uint32_t> openNoticeMinutes;
        std::vector<uint32_t> closeNoticeMinutes;
        /// Entry k is the rule of task kind k + 1.
        std::vector<SCycleActionMarkRuleConfig> markRules;

        void fields(auto& io)
        {
            // The lists of an event end with the frame, so that a short frame cannot announce more than it holds.
            io(actionId, startTime, openSeconds, restSeconds, heldElementsOf<uint16_t>(openNoticeMinutes),
               heldElementsOf<uint16_t>(closeNoticeMinutes), heldElementsOf<uint16_t>(markRules));
        }
    };

    std::vector<SActionInfo> actions;

    void fields(auto& io) { io(listOf<uint16_t>(actions)); }
};
using SActionInfo = CMSG_SYNC_CYCLE_ACTION_ID::SActionInfo;

/// The detail of one cycle event and the player's standing in it.
struct CMSG_SYNC_CYCLE_ACTION : Message<CMSG_SYNC_CYCLE_ACTION, 753> {
    /// A score target and its rewards, {item id, count} each.
    struct SMarkAwardInfo {
        uint32_t mark = 0;
        std::vector<NumberValue> rewards;

        void fields(auto& io) { io(mark, heldElementsOf<uint16_t>(rewards)); }
    };
    /// The rewards of the ranks from `rankFrom` up to, but not including, `rankTo`.
    struct STopAwardInfo {
        uint32_t rankFrom = 0;
        uint32_t rankTo = 0;
        std::vector<NumberValue> rewards;

        void fields(auto& io) { io(rankFrom, rankTo, heldElementsOf<uint16_t>(rewards)); }
    };
    /// Ten thousand times the quantity shown.
    using TaskProgress = std::pair<uint32_t, int64_t>;

    uint32_t actionId = 0;
    uint64_t score = 0;
    uint64_t rewardScore = 0;
    uint32_t reserved1 = 0;
    uint64_t reserved2 = 0;
    std::vector<uint32_t> tasks;
    std::vector<SMarkAwardInfo> markAwards;
    std::vector<STopAwardInfo> topAwards;
    std::vector<TaskProgress> progress;
    /// Decimal numbers as texts, one for each mark reward.
    std::vector<std::string> markStages;
    uint64_t rank = 0;

    void fields(auto& io)
    {
        io(actionId, score, rewardScore, reserved1, reserved2, listOf<uint16_t>(tasks), listOf<uint16_t>(markAwards),
           listOf<uint16_t>(topAwards), listOf<uint16_t>(progress), listOf<uint16_t>(markStages), rank);
    }
};
using SMarkAwardInfo = CMSG_SYNC_CYCLE_ACTION::SMarkAwardInfo;
using STopAwardInfo = CMSG_SYNC_CYCLE_ACTION::STopAwardInfo;
