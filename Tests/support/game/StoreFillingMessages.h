#pragma once

#include "Sandbox/server/Frame.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// A handled message that fills a list or a store keyed by the server's ids, in one shape of frames of a server that
/// means harm: every 4- and 8-byte number never sent before, or the tables' ids under key ids never sent before.
struct StoreFillingMessage {
    std::string name;
    /// The next frame, each as full as a frame allows; `next` is the first number not yet sent.
    std::function<sandbox::Frame(uint64_t& next)> frame;
    /// What the game holds after the last frame, against the bound its rules give; nothing when the memory bound says
    /// it all.
    std::function<void(const sandbox::Frame& last)> check;
};

/// Every handled message that fills a list or a store keyed by the server's ids, found from the handlers that the
/// managers and screens register and the message headers, each in the shapes of frames that reach its stores.
const std::vector<StoreFillingMessage>& storeFillingMessages();
