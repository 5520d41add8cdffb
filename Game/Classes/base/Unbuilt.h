#pragma once

#include "Engine/core/Log.h"

/// The body of a function whose feature does not exist yet: logs the function's name, once.
#define UNBUILT()                                                                                                      \
    do {                                                                                                               \
        [[maybe_unused]] static const bool logged = (engine::log("not built yet: %s", __PRETTY_FUNCTION__), true);     \
    } while (false)
