#pragma once

#include "Engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <memory>

/// The node whose update drives the whole game each frame. It also notices when the player has gone idle.
class Stage final : public engine::Node {
public:
    /// Takes the whole milliseconds since the last touch.
    using IdleCallback = std::function<void(uint32_t idleMs)>;

    static constexpr int kZOrder = 1000;

    static Stage* singleton();

    /// The main screen's callback, which is called every frame and at every touch.
    void registerMainUIEvent(IdleCallback callback);
    void unregisterMainUIEvent() { m_mainUICallback.reset(); }

    void onEnter() override;
    void update(float dt) override;

private:
    Stage();

    bool onTouchBegan();
    void restartIdleTime();
    void tellMainUI(int64_t idleMs) const;
    void checkIdle();

    std::shared_ptr<IdleCallback> m_mainUICallback;
    int64_t m_lastTouchMs = 0;
    /// The last touch or idle report.
    int64_t m_idleSinceMs = 0;
};
