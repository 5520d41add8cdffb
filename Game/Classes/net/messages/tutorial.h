#pragma once

#include "net/Message.h"

#include <vector>

/// Reports a tutorial done, or passed over.
struct CMSG_COMPLETE_GUIDE_REQUEST : Message<CMSG_COMPLETE_GUIDE_REQUEST, 720> {
    int32_t guideId = 0;
    /// 1 when the player skipped it all or the server's switch turned the tutorial off; 0 for a tutorial ended.
    uint8_t isSkip = 0;

    void fields(auto& io) { io(guideId, isSkip); }
};

/// The tutorials that the server knows to be done. It comes before the end of the player's state.
struct CMSG_SYN_ALL_COMPLETE_GUIDE : Message<CMSG_SYN_ALL_COMPLETE_GUIDE, 721> {
    /// As many ids as the count says: one that would run past the end of the frame, and every one after it, reads
    /// as 0. The runner keeps only the ids that its script holds.
    std::vector<int32_t> ids;

    void fields(auto& io) { io(listOf<uint16_t>(ids)); }
    /// Read from a frame, past whatever its end leaves out.
    void fields(COStream& in)
    {
        uint16_t count = 0;
        in(count);
        ids.assign(count, 0);
        for (int32_t& id : ids) {
            if (in.remaining() < sizeof(id))
                break;
            in(id);
        }
    }
};
