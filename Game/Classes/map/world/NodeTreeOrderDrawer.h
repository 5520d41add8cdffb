#pragma once

#include "Engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class NodeTreeOrderHooker;

/// Draws, at its own place in the object layer, what map models handed it through their hookers: all of pass 0 (name
/// plates), then all of pass 1 (effects), above every model drawn before it. Within a pass the hooker highest on
/// screen goes first, so that the nearer of two overlapping plates is drawn over the farther; of two at one height the
/// one that joined first goes first. The order is the same in every run. A plate whose words meet one of the boxes
/// that lie over the map (its controls, an open ring) slides sideways clear of it where it can, and is otherwise left
/// out, so that its words never read through theirs; so is one that stands more than half beyond the screen's side,
/// and one less far out slides in (`NodeTreeOrderHooker`).
class NodeTreeOrderDrawer : public engine::Node {
public:
    static constexpr int kPasses = 2;
    /// Fills in the screen boxes of what lies over the map; called once for each drawing.
    using Covers = std::function<void(std::vector<engine::Rect>& boxes)>;

    ~NodeTreeOrderDrawer() override;

    void draw(engine::Renderer& renderer, const engine::Mat4& world) override;

    /// A hooker is in one pass at most; these are for `NodeTreeOrderHooker` alone.
    void add(NodeTreeOrderHooker* hooker, int pass);
    void remove(NodeTreeOrderHooker* hooker);
    /// The hookers of a pass in the order in which they are drawn, as the last visit placed them.
    std::vector<NodeTreeOrderHooker*> getPass(int pass) const;

    void setPlateCovers(Covers covers) { m_covers = std::move(covers); }
    /// The boxes over the map for the drawing under way, filled in once each drawing by the first to ask: the plates
    /// that slide clear of them and the drawing that leaves out those still covered see the same.
    const std::vector<engine::Rect>& getCoversNow();
    /// Whether the last drawing left out this hooker's plate, whose words something over the map covered.
    bool isPlateCovered(const NodeTreeOrderHooker& hooker) const;
    /// The shortest sideways move of `words`, within `reach` either way, that leaves them meeting none of `covers`
    /// and inside the screen's width: 0 when they meet none, nothing when no such move exists.
    static std::optional<float> slideClear(const engine::Rect& words, const std::vector<engine::Rect>& covers,
                                           float reach, float screenWidth);

private:
    struct Entry {
        NodeTreeOrderHooker* hooker;
        uint64_t joined;
    };

    static void order(std::vector<Entry>& entries);

    std::vector<Entry> m_passes[kPasses];
    uint64_t m_joined = 0;
    Covers m_covers;
    /// Kept from one drawing to the next, so that drawing allocates nothing.
    std::vector<engine::Rect> m_coverBoxes;
    bool m_coversStale = true;
};
