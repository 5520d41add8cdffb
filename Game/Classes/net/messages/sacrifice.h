/*
 * Carries offerings and their rewards: 660 makes an offering, 661 brings the state with the
 * rewards to choose from, and 662 picks one by its position in that list.
 */
#pragma once

#include "net/Message.h"
#include "net/messages/drop.h"

struct CMSG_OFFER_REQUEST : Message<CMSG_OFFER_REQUEST, 660> {
    int32_t amount = 1;

    void fields(auto& io) { io(amount); }
};

struct CMSG_SYN_OFFER_REWARD : Message<CMSG_SYN_OFFER_REWARD, 661> {
    /// Empty unless a reward waits to be chosen.
    std::vector<SSimpleDropInfoEx> choices;
    int32_t offeringCount = 0;
    /// In ten-thousandths; 0 stands for 1.
    std::vector<int32_t> multipliers;

    void fields(auto& io)
    {
        // A multiplier of 15000 means 1.5.
        io(wholeElementsOf<uint16_t>(choices), offeringCount, wholeElementsOf<uint16_t>(multipliers));
    }
};

struct CMSG_OFFER_REWARD_REQUEST : Message<CMSG_OFFER_REWARD_REQUEST, 662> {
    /// From 0.
    int32_t index = 0;

    void fields(auto& io) { io(index); }
};
