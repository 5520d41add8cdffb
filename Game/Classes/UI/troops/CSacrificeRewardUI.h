#pragma once

#include "net/messages/drop.h"
#include "unbuilt/UnbuiltDialog.h"

/// Lets the player choose one of an offering's rewards.
class CSacrificeRewardUI : public UnbuiltDialog<CSacrificeRewardUI> {
public:
    struct ShowData {
        std::vector<SSimpleDropInfoEx> choices;
    };

    /// Claims the chosen reward and closes. While no reward is chosen it claims nothing.
    void sendMsgToGetSacrificeHeroItem();
};
