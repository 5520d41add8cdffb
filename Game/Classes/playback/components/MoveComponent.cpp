/*
 * Turns stage events into motions of an actor's root node and, for cards that leave, into the
 * actor's removal. A birth places the root at its starting point, stores that point and scale in
 * properties, and runs the move beside the scaling; the way back reads the same properties. The
 * two ways of leaving stop the root's running actions first and end in one removal step, which
 * takes the actor away, tells the playback channel and then reports. Delays for that removal run
 * on the scene's effect layer and not on the root.
 */
#include "playback/components/MoveComponent.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Node.h"
#include "config/settings/CClientGlobalConfig.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackStage.h"

using namespace engine;
using namespace engine::act;
using namespace playback;

namespace {

const CardMoveAttributes& timings()
{
    return CClientGlobalConfig::singleton()->CardMoveAtt;
}

// Wraps the action so that it starts fast and slows down towards its end.
Action* eased(Action* action)
{
    return ease(Ease::QuadOut, action);
}

struct FlagPayload {
    uint8_t flag = 0;
    void fields(auto& io) { io(flag); }
};

} // namespace

MoveComponent::MoveComponent(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType)) {}

void MoveComponent::initialize()
{
    // The channel passes on to the card it creates where the card comes from.
    listen<kCardFlyIn>(this, &MoveComponent::onBorn);
    listen<kCardBack>(this, &MoveComponent::onClearup);
    listen<kSetIndex>(this, &MoveComponent::onSetIndex);
    listen<kBornCardIndex>(this, &MoveComponent::onBornCardIdx);
    listen<kCardDead>(this, &MoveComponent::onCardDead);
    listen<kCastTrumpFlyIn>(this, &MoveComponent::onCastTrumpBorn);
}

void MoveComponent::onBorn(const BornMovePayload& born)
{
    // Without a given place the card starts from the world's origin at its normal size.
    const Vec2 bornWorld = born.placeGiven != 0 ? Vec2(born.x, born.y) : Vec2();
    const float bornScale = born.placeGiven != 0 ? born.scale : 1.0F;

    Core::Dancer* const self = getOwner();
    Core::Dancer* const scene = sceneDancer();
    const Core::Property<int>* const type = find(self, prop::dancerType);
    if (scene == nullptr || type == nullptr)
        return;
    Node* side = nullptr;
    if (type->get() == kAttackerCard)
        side = get(scene, prop::attackDancersNode);
    else if (type->get() == kDefenderCard)
        side = get(scene, prop::defenceDancersNode);
    Node* const root = get(self, prop::rootNode);
    if (side == nullptr || root == nullptr)
        return;

    // The world point is turned into the side node's space, because the root becomes a child of
    // that node. The result is also stored, so that onClearup can fly the card back to where it
    // came from.
    const Vec2 start = side->convertToNodeSpace(bornWorld);
    root->setPosition(start);
    // The anchor is the middle of the left edge. It is set before getCardPos is called below,
    // since that call takes the anchor to work out the place in the row.
    root->setAnchorPoint({0, 0.5F});
    root->setScale(bornScale);
    set(self, prop::bornScale, bornScale);
    if (root->getParent() != side) {
        root->removeFromParent(false);
        side->addChild(root);
    }
    set(self, prop::bornPositionX, start.x);
    set(self, prop::bornPositionY, start.y);

    const float moveTime = timings().BornMoveTime;
    const Vec2 target =
        DancerManagerChannel::getCardPos(sizeOf(*side), sizeOf(*root), root->getAnchorPoint(), born.count, born.index);
    // The move and the scaling are separate actions on the same root. They run side by side and
    // take the same total time.
    root->runAction(sequence(eased(moveTo(moveTime, target))));
    runBornScale(root, moveTime);
    playSound(kBornSound);
}

// The two parts share the move time as 65 and 35 percent: for a move of 2 seconds the card grows
// to 1.3 in 1.3 seconds and shrinks to 1.0 in the other 0.7. The last step looks the actor up by
// id, since it may have been removed while the action ran.
void MoveComponent::runBornScale(Node* root, float bornMoveTime)
{
    const Core::DancerID id = getOwner()->getID();
    root->runAction(
        sequence(eased(scaleTo(0.65 * bornMoveTime, 1.3F)), eased(scaleTo(0.35 * bornMoveTime, 1.0F)), call([id] {
                     if (Core::Dancer* const dancer = dancers().doesDancerExist(id))
                         dancer->onEvent(kBornEnd, nullptr);
                 })));
}

void MoveComponent::onSetIndex(const SlotPayload& slot)
{
    Core::Dancer* const self = getOwner();
    Node* const root = get(self, prop::rootNode);
    Core::Dancer* const scene = sceneDancer();
    if (root == nullptr || scene == nullptr)
        return;
    const int type = get(self, prop::dancerType, -1);
    NodeList* cells = nullptr;
    if (type == kAttackerTrumpsCard)
        cells = get(scene, prop::attackCampsiteCells);
    else if (type == kDefenderTrumpsCard)
        cells = get(scene, prop::defenceCampsiteCells);
    // The list stays null for actors other than the two kinds of trumps card, and these are not
    // seated in cells.
    if (cells == nullptr)
        return;
    // The index arrives unsigned; one that was negative is far beyond the list.
    if (slot.count > cells->size() || slot.index >= cells->size())
        return;
    Node* const cell = (*cells)[slot.index];
    if (cell == nullptr)
        return;

    if (root->getParent() != cell) {
        // The start is the origin of the old parent, not the root's own place in it. A root
        // without a parent starts from the new cell's origin, so it has no way to travel.
        const Node* const from = root->getParent() != nullptr ? root->getParent() : cell;
        const Vec2 world = from->convertToWorldSpace({});
        // Holds the root while it has no parent; otherwise detaching it could drop the last
        // reference before addChild takes it.
        const Ref<Node> keep(root);
        root->removeFromParent(false);
        cell->removeAllChildren();
        cell->addChild(root);
        root->setPosition(cell->convertToNodeSpace(world));
    }
    if (root->getPosition() != Vec2())
        root->runAction(eased(moveTo(timings().BornMoveTime, {})));
}

void MoveComponent::onBornCardIdx(const SlotPayload& slot)
{
    Node* const root = get(getOwner(), prop::rootNode);
    if (root == nullptr || root->getParent() == nullptr)
        return;
    // The row is measured on the root's current parent, so no look at the actor's type is needed
    // here.
    const Vec2 target =
        DancerManagerChannel::getCardPos(sizeOf(*root->getParent()), sizeOf(*root), root->getAnchorPoint(),
                                         static_cast<int>(slot.count), static_cast<int>(slot.index));
    if (root->getPosition() != target)
        root->runAction(eased(moveTo(timings().BornMoveTime, target)));
}

void MoveComponent::onClearup(const ReportPayload& back)
{
    const ShowReport report(back.report);
    Core::Dancer* const self = getOwner();
    Node* const root = get(self, prop::rootNode);
    if (sceneDancer() == nullptr || root == nullptr) {
        // Nothing to fly back: the card leaves at once, so that the battle does not wait for it.
        removeNow(self->getID(), get(self, prop::dancerType), report);
        return;
    }
    if (get(self, prop::dancerType) == kCastTrump) {
        // A cast trump flew in from its side's cells to the middle of its side; it fades where it stands.
        root->stopAllActions();
        // The fade runs on the root and the removal timer on the effect layer, both for
        // BackMoveTime, so the actor goes when it has faded out.
        root->runAction(fadeOut(timings().BackMoveTime));
        removeLater(timings().BackMoveTime, report);
        playSound(kBackSound);
        return;
    }
    const Vec2 born(get(self, prop::bornPositionX), get(self, prop::bornPositionY));
    root->stopAllActions();
    root->runAction(sequence(eased(moveTo(timings().BackMoveTime, born))));
    root->runAction(eased(scaleTo(timings().BornMoveTime, get(self, prop::bornScale, 1.0F))));
    removeLater(timings().BackMoveTime, report);
    playSound(kBackSound);
}

void MoveComponent::onCardDead(const ReportPayload& dead)
{
    const ShowReport report(dead.report);
    // An actor without a root has nothing to fade, but is still removed and reported after the
    // same time.
    if (Node* const root = get(getOwner(), prop::rootNode)) {
        root->stopAllActions();
        root->runAction(fadeOut(timings().DeadEffectTime));
    }
    removeLater(timings().DeadEffectTime, report);
    playSound(kDeadSound);
}

void MoveComponent::onCastTrumpBorn(const CastTrumpMovePayload& start)
{
    Node* const root = get(getOwner(), prop::rootNode);
    if (root == nullptr || root->getParent() == nullptr)
        return;
    // The root has to sit in its parent before this event comes, because the start is converted
    // into that parent's space and the flight ends at the parent's origin.
    root->setPosition(root->getParent()->convertToNodeSpace({start.x, start.y}));
    root->setScale(start.scale);
    const float moveTime = timings().BornMoveTime;
    root->runAction(sequence(eased(moveTo(moveTime, {}))));
    runBornScale(root, moveTime);
    playSound(kBornSound);
}

void MoveComponent::removeLater(float delaySeconds, const ShowReport& report)
{
    const Core::DancerID id = getOwner()->getID();
    const int type = get(getOwner(), prop::dancerType);
    Node* const layer = effectNode();
    if (layer == nullptr) {
        // Without the scene's effect layer there is nothing to wait on; the actor leaves at once.
        removeNow(id, type, report);
        return;
    }
    // The timer captures values and not the component, which may be gone by the time it fires.
    layer->runAction(callAfter(delaySeconds, [id, type, report] { removeNow(id, type, report); }));
}

// Static, so that the timer can call it without a component. The actor is removed before the event
// is sent, so a listener that counts the remaining actors does not find it, and the report comes
// last.
void MoveComponent::removeNow(const Core::DancerID& id, int dancerType, const ShowReport& report)
{
    dancers().removeDancer(id, true);
    sendEvent<kDancerClearup>(kPlaybackChannelID, DancerClearupPayload{id, dancerType});
    report.done();
}
