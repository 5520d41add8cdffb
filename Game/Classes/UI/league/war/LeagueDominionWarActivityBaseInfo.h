#pragma once

namespace engine {
class LoadingBar;
class Node;
class Text;
} // namespace engine

/// The phase display that the war schedule and its help share: the time left in the current phase of the
/// territory war's cycle and one bar per phase, turned over when the phase ends.
class LeagueDominionWarActivityBaseInfo {
public:
    virtual ~LeagueDominionWarActivityBaseInfo() = default;

    /// Draws the phase at the server time and schedules the next drawing on the host for when it ends.
    void refreshInfo(engine::Node* host);

protected:
    engine::Text* m_phaseTime = nullptr;
    engine::LoadingBar* m_battleBar = nullptr;
    engine::LoadingBar* m_peaceBar = nullptr;
};
