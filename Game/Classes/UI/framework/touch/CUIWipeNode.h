#pragma once

#include "Engine/widgets/Widget.h"

/// An invisible area that fires when a finger comes down on it, or sweeps onto it from another such area.
/// One touch fires each area at most once.
class CUIWipeNode : public engine::Widget {
public:
    CUIWipeNode(std::function<void()> onWipe, engine::Size size);
    ~CUIWipeNode() override;

    /// Anchored at its bottom left.
    static CUIWipeNode* create(std::function<void()> onWipe, engine::Size size);
    /// Has all wipe nodes hear touches at `node`'s place in the scene order, instead of where they did before.
    static void listenTouchOn(engine::Node* node);
    /// Every wipe node alive, oldest first.
    static const std::vector<CUIWipeNode*>& allNodes();
    /// Lets a widget that lies over wipe nodes, such as a button of an open menu, have the touches that land on it.
    /// It covers them for as long as it is shown and in the scene.
    static void addCover(engine::Widget* cover);

    /// Calls back, and answers true, if the touch is on the node now.
    bool fireWipe(const engine::Touch& touch);

private:
    static bool fireFirstUnfired(const engine::Touch& touch);
    static bool isCovered(engine::Vec2 point);

    std::function<void()> m_onWipe;
    bool m_firedInThisTouch = false;
};
