#pragma once

#include "base/core/EventChannel.h"

/// The channel on which a battle's playback hears the events that concern no single dancer.
class DancerManagerChannel : public Core::EventChannel {
public:
    static DancerManagerChannel* singleton();
};
