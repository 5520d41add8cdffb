#pragma once

#include "base/core/EventChannel.h"

/// The channel on which a battle's playback hears the events that concern no single dancer.
class DancerManagerChannel : public Core::EventChannel {
public:
    static DancerManagerChannel* singleton();

    /// Whether the playback's scene is on screen.
    bool isSceneFlag() const;
    /// Told when the playback reaches a point that the tutorial may wait for.
    void registerTutorialEvent(const CallbackOwner* owner, std::function<void()> callback);
    void unregisterTutorialEvent(const CallbackOwner* owner);
};
