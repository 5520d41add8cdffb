/*
 * Carries hero ids grouped by queue; each fields() sets one wire order for both reading and
 * writing.
 */
#pragma once

#include "net/Message.h"

/// The whole set of preset queues, in either direction.
struct CMSG_HERO_CANDIDATE_QUEUE_INFO : Message<CMSG_HERO_CANDIDATE_QUEUE_INFO, 185> {
    std::vector<std::vector<int32_t>> queues;

    void fields(auto& io)
    {
        // Must come before the loop, which visits only queues the vector already holds: {{7, 9},
        // {}} travels as 2, then 2, 7, 9, then 0.
        io(countOf<uint8_t>(queues));
        for (std::vector<int32_t>& heroIds : queues)
            io(listOf<uint8_t>(heroIds));
    }
};

/// Every team that is out on a march.
struct CMSG_HERO_QUEUE_EXPEDITION_INFO : Message<CMSG_HERO_QUEUE_EXPEDITION_INFO, 186> {
    struct ExpeditionQueue {
        int32_t queueId = 0;
        std::vector<int32_t> heroIds;

        // The one-byte count limits a team to 255 heroes.
        void fields(auto& io) { io(queueId, listOf<uint8_t>(heroIds)); }
    };

    std::vector<ExpeditionQueue> queues;

    void fields(auto& io) { io(listOf<uint8_t>(queues)); }
};

struct CMSG_HERO_QUEUE_ARMY_RETURN : Message<CMSG_HERO_QUEUE_ARMY_RETURN, 187> {
    int32_t queueId = 0;

    void fields(auto& io) { io(queueId); }
};
