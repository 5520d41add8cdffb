#pragma once

#include "Engine/core/InlineFunction.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <array>

struct EffectConfig;

/// A small animated layout, shown once or in a loop. One that does not loop removes itself when it ends.
class IEffect : public IBaseUIComponent {
public:
    // Effects come and go by the dozen in a battle, so their callbacks are kept without the heap.
    using DoneCallback = engine::InlineFunction<void(IEffect*)>;
    using FrameCallback = engine::InlineFunction<void(const std::string& event)>;

    /// The effect of a row of the effect table, already playing `animation` ("autoplay" when null); null if there is
    /// no such row. With a parent, the effect takes its size and becomes its child.
    static IEffect* createFromID(int effectId, engine::Node* parent = nullptr, const char* animation = nullptr,
                                 DoneCallback onDone = nullptr);
    /// The row's effect on `parent` in place of those of the row that it shows already: for an effect that each
    /// piece of news of one kind starts again (a piece forged, an area opened), so that news without end still shows
    /// one, looping or not.
    static IEffect* replaceOnParent(int effectId, engine::Node& parent, const char* animation = nullptr);
    /// Takes the row's effects off `parent`: for a state's effect that the news no longer holds.
    static void clearOnParent(int effectId, engine::Node& parent);
    /// The row the effect was made from, 0 for one loaded by its caller.
    int rowId() const { return m_rowId; }
    /// An empty effect, for a caller that loads a file into it. The row is not used.
    static IEffect* create(const EffectConfig* row = nullptr);

    /// `onDone` is never called for an animation that loops.
    void doAutoPlay(const char* animation = nullptr, DoneCallback onDone = nullptr);
    /// Plays an animation group; the effect stays when it ends.
    void PlayAnimation(const std::string& animation, DoneCallback onDone = nullptr);
    void StopAnimation() { m_reader.StopAnimation(); }
    /// Whether the chain of groups that starts here comes back to one of them.
    bool checkLoopAnimation(const std::string& animation) const;

    void playEffectSound() const;
    int getSoundId() const { return m_soundId; }
    /// Hears the events of the effect's timeline.
    virtual void setFrameCallbackFun(FrameCallback callback);
    /// Emitted particles stay where they are in `node` instead of moving with the effect.
    void setParticleReferNode(engine::Node* node);
    /// Flies from the first point to the second; only a projectile does anything.
    virtual void RunActionByPoints(float /*seconds*/, const std::array<engine::Vec2, 2>& /*points*/) {}

    /// Clear it right after creation to keep an effect that has ended.
    bool m_bAutoRemove = true;

    /// Effects of a row that ended by themselves are kept, up to this many, and shown again in place of new ones.
    static constexpr size_t kMostIdlePerEffect = 24;
    static size_t idleCount(int effectId);
    /// What makes a waiting effect look as it will when first shown, so that showing it then builds nothing.
    using Warm = engine::InlineFunction<void(IEffect&)>;
    /// Makes idle effects of a row ahead of need, until `count` of them wait (at most `kMostIdlePerEffect`), so that
    /// the first shows of a battle read no layout and build no node. `warm`, if given, is applied to every one that
    /// waits, those made before included.
    static void prepare(int effectId, size_t count, const Warm& warm = nullptr);
    /// Lets a row keep up to `most` idle effects, where a screen shows more than `kMostIdlePerEffect` of it at once
    /// (a number over each unit of a battle's side). The caller bounds `most`; a smaller one leaves the row as it is.
    static void keepUpTo(int effectId, size_t most);
    /// Lets go of every waiting effect, and each row keeps `kMostIdlePerEffect` again.
    static void clearIdle();

protected:
    /// Loads the row into `plain`, or into a projectile if the row describes one.
    static IEffect* start(IEffect* plain, const EffectConfig& row, engine::Node* parent, const char* animation,
                          DoneCallback onDone);

private:
    /// An ended effect of the row, made to look as a new one does; null when none is idle.
    static IEffect* takeIdle(const EffectConfig& row);
    /// A new effect of the row, playing `animation`.
    static IEffect* build(const EffectConfig& row, engine::Node* parent, const char* animation, DoneCallback onDone);
    /// Keeps an effect that has just ended by itself; it is shown again once nobody else holds or watches it.
    void recycle();

    int m_soundId = 0;
    /// The row it was made from, 0 for one loaded by its caller.
    int m_rowId = 0;
    /// The row of an effect that may be kept once it ends; 0 for one that may not.
    int m_poolId = 0;
    engine::Vec2 m_loadedAnchor;
};
