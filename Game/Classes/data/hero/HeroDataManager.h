#pragma once

#include <functional>

class CallbackOwner;

/// The player's heroes.
class HeroDataManager {
public:
    static HeroDataManager* singleton();

    /// Replaces the owner's earlier callback.
    void registerHeroCountChanged(const CallbackOwner* owner,
                                  std::function<void(unsigned before, unsigned after)> callback);
    void unRegisterHeroCountChanged(const CallbackOwner* owner);
};
