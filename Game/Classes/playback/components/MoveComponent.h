#pragma once

#include "base/core/Component.h"
#include "playback/events/ShowReport.h"
#include "playback/stage/PlaybackRegistry.h"

namespace Core {
class DataStream;
struct DancerID;
} // namespace Core

/// Moves an actor's display on the stage: flies a newly born card into its row, re-seats it into a card cell, moves it
/// along its row, sends it back and removes it, fades out a dead card, and flies in a cast trump. Every motion is
/// an action on the actor's root node, eased out; the timings are the client table's card move timings.
class MoveComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::Move;
    static constexpr int kBornSound = 97;
    static constexpr int kBackSound = 98;
    static constexpr int kDeadSound = 183;

    static Core::Component* create(Core::Dancer* dancer) { return new MoveComponent(dancer); }
    explicit MoveComponent(Core::Dancer* dancer);

    void initialize() override;

    void onBorn(const playback::BornMovePayload& born);
    void onClearup(const playback::ReportPayload& back);
    void onSetIndex(const playback::SlotPayload& slot);
    void onBornCardIdx(const playback::SlotPayload& slot);
    void onCardDead(const playback::ReportPayload& dead);
    void onCastTrumpBorn(const playback::CastTrumpMovePayload& start);

private:
    /// Leaves the actor's root where it is, scaled up and back, then tells the actor that its birth is over.
    void runBornScale(engine::Node* root, float bornMoveTime);
    /// After `delay` seconds removes the actor, tells the playback channel and reports the event when asked.
    void removeLater(float delay, const ShowReport& report);
    static void removeNow(const Core::DancerID& id, int dancerType, const ShowReport& report);
};
