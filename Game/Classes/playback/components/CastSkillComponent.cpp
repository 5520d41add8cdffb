/*
 * Plays skill casts one after another through a queue whose front is the current cast. A cast
 * passes through banner, preparation, casting and missile stages, may skip those its row lacks,
 * and ends by sending hits, reporting itself shown and starting the next one. Stages are entered
 * by events sent to the component's own dancer, either directly or from effect frames, effect ends
 * and timers. The stored stage and serial number let handlers drop signals that come twice or
 * belong to an earlier cast.
 */
#include "playback/components/CastSkillComponent.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/reader/TimelineComponent.h"
#include "battle/units/CFightUnit.h"
#include "config/display/EffectConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/skill/VedioSkillConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackStage.h"
#include "playback/worker/BattleInterface.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

using namespace engine;
using namespace engine::act;
using namespace playback;

namespace {

const CardMoveAttributes& timings()
{
    return CClientGlobalConfig::singleton()->CardMoveAtt;
}

// Id 0 stands for no effect, and an id without a config row is treated the same way.
bool canMake(int effectId)
{
    return effectId != 0 && EffectConfigManager::singleton()->getEffectConfig(effectId) != nullptr;
}

/// An effect's rotation: the actor's own, plus the row's offset when the actor's is above 0.
float rotationFor(const Core::PropertyContainer* actor, int offset)
{
    const float own = get(actor, prop::effectRotation);
    return own > 0 ? own + static_cast<float>(offset) : own;
}

/// Calls `step` for every event frame of the effect that is not a screen shake.
void onFrames(IEffect& effect, InlineFunction<void()> step)
{
    effect.setFrameCallbackFun([step = std::move(step)](const std::string& frame) {
        if (!isShakeFrame(frame))
            step();
    });
}

// Other event frames do nothing here: the preparation stage moves on by its timer and not by
// frames.
void shakesOnly(IEffect& effect)
{
    effect.setFrameCallbackFun([](const std::string& frame) { isShakeFrame(frame); });
}

} // namespace

CastSkillComponent::CastSkillComponent(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType)) {}

CastSkillComponent::~CastSkillComponent() = default;

void CastSkillComponent::initialize()
{
    listen<kCastSkill>(this, &CastSkillComponent::onCastSkill);
    listen<kPreEffect>(this, &CastSkillComponent::onPreEffect);
    listen<kPreCast>(this, &CastSkillComponent::onPreCast);
    listen<kMissionActive>(this, &CastSkillComponent::onMissionActive);
    listen<kCasting>(this, &CastSkillComponent::onCasting);
    // This one is not part of the cast stages; it plays a timeline whether or not a cast is
    // running.
    listen<kRunAnimation>(this, &CastSkillComponent::runAnimation);
}

void CastSkillComponent::onCastSkill(const CastSkillPayload& cast)
{
    // The payload is copied into the queue, because the cast may have to wait there until those
    // before it have ended.
    SkillInfoStruct& queued = m_casts.emplace_back();
    queued.skill = ::SkillHashKey(static_cast<uint32_t>(cast.skillId), static_cast<uint32_t>(cast.skillLevel));
    queued.targets = cast.targets;
    queued.guarded = cast.guarded;
    // The unit is followed only now, while the battle waits for this event to be shown.
    if (cast.caster != nullptr) {
        queued.caster = BattleInterface::getSessionID(cast.caster);
        queued.casterCamp = static_cast<uint32_t>(cast.caster->getCampType());
    }
    queued.report = ShowReport(cast.report);
    queued.showType = cast.showType;
    // Gives each queued cast its own number, by which delayed callbacks recognise the cast they
    // were made for.
    queued.serial = ++m_serial;
    set(getOwner(), prop::castPopEnd, false);
    // While another cast is running this one just waits; _currentSkillCastEnd starts it in its
    // turn.
    if (m_current == nullptr)
        _nextSkillCast();
}

// Null both when nothing is being cast and when the table has no row for the skill and level.
const SkillExpression* CastSkillComponent::currentRow() const
{
    return m_current != nullptr ? VedioSkillConfig::singleton()->getSkillExpression(m_current->skill) : nullptr;
}

void CastSkillComponent::_nextSkillCast()
{
    if (m_casts.empty())
        return;
    m_current = &m_casts.front();
    const SkillExpression* const row = currentRow();
    // A cast without a row shows nothing, but ending it still sends its hits and its report, so
    // the battle is not left waiting.
    if (row == nullptr) {
        _currentSkillCastEnd();
        return;
    }
    // Enters at the first stage that the row has anything for: a row with just a missile starts at
    // kMissionActive. Either banner id is enough for kPreEffect, whose handler then picks the one
    // for this card's position and moves on if that one is 0.
    uint32_t first = 0;
    if (row->UpEffect != 0 || row->DownEffect != 0)
        first = kPreEffect;
    else if (row->pre.effect != 0 || row->pre.anim != 0)
        first = kPreCast;
    else if (row->casting.effect != 0 || row->casting.anim != 0)
        first = kCasting;
    else if (row->missionEffect != 0)
        first = kMissionActive;
    if (first != 0)
        sendOwn(first);
    else
        _currentSkillCastEnd();
    set(getOwner(), prop::castPopEnd, m_casts.empty());
}

void CastSkillComponent::sendOwn(uint32_t eventId) const
{
    getOwner()->onEvent(eventId, nullptr);
}

// Static and given an id, so a late callback looks the component up again instead of holding a
// pointer to one that may be gone. The serial must match too: a frame from cast 7 that arrives
// while cast 8 is current is dropped.
void CastSkillComponent::sendLater(const Core::DancerID& self, unsigned serial, uint32_t eventId)
{
    const CastSkillComponent* const caster = componentOf<CastSkillComponent>(self);
    if (caster != nullptr && caster->m_current != nullptr && caster->m_current->serial == serial)
        passOn(self, eventId, nullptr);
}

// Needs a current cast, whose serial is read here and not when the step runs.
CastSkillComponent::Step CastSkillComponent::laterStage(uint32_t eventId) const
{
    return [self = getOwner()->getID(), serial = m_current->serial, eventId] { sendLater(self, serial, eventId); };
}

// Returns null when there is no layer, no usable effect id or no effect made. Callers then have to
// move the cast on themselves, as no effect is there to do it.
IEffect* CastSkillComponent::placeOnCaster(int effectId, int rotationOffset, const Step& onEnd) const
{
    Node* const layer = effectNode();
    if (layer == nullptr || !canMake(effectId))
        return nullptr;
    // The step may be empty, as it is for the preparation effect, so it is tested before the call.
    IEffect* const effect = IEffect::createFromID(effectId, nullptr, nullptr, [onEnd](IEffect*) {
        if (onEnd)
            onEnd();
    });
    if (effect == nullptr)
        return nullptr;
    effect->setPosition(centreInEffectLayer(get(getOwner(), prop::rootNode)));
    effect->setRotation(rotationFor(getOwner(), rotationOffset));
    layer->addChild(effect);
    effect->playEffectSound();
    return effect;
}

void CastSkillComponent::onPreEffect()
{
    // Accepts a cast that has not entered any stage yet; a repeated event cannot show the banner
    // twice.
    if (m_current == nullptr || m_current->stage != SkillInfoStruct::kQueued)
        return;
    const SkillExpression* const row = currentRow();
    if (row == nullptr)
        return;
    Core::Dancer* const self = getOwner();
    const int position = get(self, prop::dancerPosition);
    const int effectId = position != 0 ? row->DownEffect : row->UpEffect;
    Node* const layer = effectNode();
    // Without the effect, or a layer to show it on, the cast goes straight on.
    if (layer == nullptr || !canMake(effectId)) {
        sendOwn(kPreCast);
        return;
    }
    const Step next = laterStage(kPreCast);
    // A banner without event frames still moves the cast on when it ends.
    IEffect* const banner = IEffect::createFromID(effectId, nullptr, nullptr, [next](IEffect*) { next(); });

    Node* side = nullptr;
    if (Core::Dancer* const scene = sceneDancer()) {
        // The card's side is the attackers' when being on top agrees with attackInTop. A card at
        // position 1 with attackInTop false gives false == false, so it uses the attackers' node.
        const bool attackInTop = get(scene, prop::attackInTop);
        const bool upper = position == 0;
        side = get(scene, upper == attackInTop ? prop::attackDancersNode : prop::defenceDancersNode);
    }
    // The upper banner puts its (0, 0) corner on the side's origin, the lower one its (0, 1)
    // corner at the side's full height.
    const Vec2 anchor = position == 0 ? Vec2(0, 0) : Vec2(0, 1);
    const float height = side != nullptr ? side->getContentSize().height : 0;
    banner->setAnchorPoint(anchor);
    banner->setPosition(toEffectLayer(side, position == 0 ? Vec2() : Vec2(0, height)));
    layer->addChild(banner);
    if (const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(self->getID().id))
        setImageTexture(banner->findController<ImageView>("Image_1"), hero->effectIcon);
    if (auto* const text = banner->findController<Node>("Text_1"))
        setText(text, ownTextId(text), tableText(row->SkillName));
    banner->playEffectSound();

    // A looping banner does not end by itself, so a timer moves the cast on and removes it.
    // Otherwise the event frames do so, and further frames are ignored once the preparation or a
    // later stage is recorded.
    if (banner->checkLoopAnimation(kAutoplayGroup))
        layer->runAction(sequence(delay(timings().EffectMaxPlayTimeLimit), call(next), onNode(banner, removeSelf())));
    else
        onFrames(*banner, next);
    m_current->stage = SkillInfoStruct::kPreEffect;
}

void CastSkillComponent::onPreCast()
{
    // Compares by order and not for equality, because the earlier stages may have been skipped: a
    // cast still queued may enter here, one already casting may not.
    if (m_current == nullptr || m_current->stage >= SkillInfoStruct::kPreCast)
        return;
    const SkillExpression* const row = currentRow();
    if (row == nullptr)
        return;
    _activeAnimation(row->pre.anim);
    // The effect is shown for pre.time, so a time of 0 means no effect, and the cast goes straight
    // on after starting the animation. No end step is passed, since the timer below advances the
    // cast.
    IEffect* const effect = row->pre.time != 0 ? placeOnCaster(row->pre.effect, row->pre.rotation, nullptr) : nullptr;
    if (effect == nullptr) {
        sendOwn(kCasting);
        return;
    }
    shakesOnly(*effect);
    // The table counts in thousandths: 1500 gives a delay of 1.5.
    const double wait = row->pre.time / 1000.0;
    const Step next = laterStage(kCasting);
    if (effect->checkLoopAnimation(kAutoplayGroup)) {
        // The looping effect fades and goes; the shared effect layer stays as it is.
        effectNode()->runAction(sequence(delay(wait), call(next),
                                         onNode(effect, sequence(fadeOut(timings().EffectFadeOutTime), removeSelf()))));
    } else {
        effectNode()->runAction(sequence(delay(wait), call(next)));
    }
    m_current->stage = SkillInfoStruct::kPreCast;
}

void CastSkillComponent::onCasting()
{
    if (m_current == nullptr || m_current->stage >= SkillInfoStruct::kCasting)
        return;
    const SkillExpression* const row = currentRow();
    if (row == nullptr)
        return;
    // Started before the effect is tried, so a row with an animation and no effect still plays it.
    _activeAnimation(row->casting.anim);
    // An effect without event frames still moves the cast on when it ends.
    const Step next = laterStage(kMissionActive);
    // The same step is given to the end of the effect, to its event frames and to the loop timer.
    // The first to fire starts the missile stage; later ones find that stage recorded, or another
    // serial, and do nothing.
    IEffect* const effect = placeOnCaster(row->casting.effect, row->casting.rotation, next);
    if (effect == nullptr) {
        sendOwn(kMissionActive);
        return;
    }
    onFrames(*effect, next);
    if (effect->checkLoopAnimation(kAutoplayGroup)) {
        effectNode()->runAction(
            sequence(delay(timings().EffectMaxPlayTimeLimit), call(next), onNode(effect, removeSelf())));
    }
    m_current->stage = SkillInfoStruct::kCasting;
}

void CastSkillComponent::onMissionActive()
{
    if (m_current == nullptr || m_current->stage >= SkillInfoStruct::kMission)
        return;
    const SkillExpression* const row = currentRow();
    if (row == nullptr)
        return;
    Node* const layer = effectNode();
    // Without a missile to wait for, the cast ends here, which is what sends the hits.
    if (row->missionEffect == 0 || layer == nullptr || !canMake(row->missionEffect)) {
        _currentSkillCastEnd();
        return;
    }
    const Vec2 start = centreInEffectLayer(get(getOwner(), prop::rootNode));
    const double flight = row->missionTime / 1000.0;
    // Missiles fly to the targets but not to the guarded cards, which still get their hit at the
    // end. A target that is gone or has no root node is passed over.
    for (const Core::DancerID& target : m_current->targets) {
        const Core::Dancer* const dancer = dancers().doesDancerExist(target);
        const Node* const targetRoot = get(dancer, prop::rootNode);
        if (targetRoot == nullptr)
            continue;
        IEffect* const missile = IEffect::createFromID(row->missionEffect);
        if (missile == nullptr)
            continue;
        layer->addChild(missile);
        missile->setPosition(start);
        // The end point is taken once at launch; a target that moves during the flight is not
        // followed.
        const Vec2 end = centreInEffectLayer(targetRoot);
        // Turns the direction into degrees, with 0 along positive x. A target straight along
        // positive y has angle 90 and leaves the missile unrotated; one along positive x has angle
        // 0 and turns it by 90.
        const float angle = std::atan2(end.y - start.y, end.x - start.x) * 180.0F / std::numbers::pi_v<float>;
        missile->setRotation(90.0F - angle);
        missile->runAction(ease(Ease::QuadIn, moveTo(flight, end)));
        missile->playEffectSound();
        if (missile->checkLoopAnimation(kAutoplayGroup))
            layer->runAction(sequence(delay(flight), onNode(missile, removeSelf())));
    }
    // One timer ends the cast for all the missiles together, and does so even when no missile
    // could be made. It goes by id and serial, like sendLater, but calls the end directly, as
    // there is no event for it.
    const Core::DancerID self = getOwner()->getID();
    const unsigned serial = m_current->serial;
    layer->runAction(sequence(delay(flight), call([self, serial] {
                                  CastSkillComponent* const caster = componentOf<CastSkillComponent>(self);
                                  if (caster != nullptr && caster->m_current != nullptr &&
                                      caster->m_current->serial == serial)
                                      caster->_currentSkillCastEnd();
                              })));
    m_current->stage = SkillInfoStruct::kMission;
}

// Sends one hit to each listed card, targets first and then guarded ones, naming the caster and
// skill so that the receiver can tell which hit it is.
void CastSkillComponent::sendHit(const SkillInfoStruct& cast)
{
    const HitPayload hit{cast.caster, playback::SkillHashKey{cast.skill.skillId, cast.skill.level, cast.skill.key}};
    for (const auto* list : {&cast.targets, &cast.guarded}) {
        for (const Core::DancerID& target : *list)
            sendEvent<kHit>(target, hit);
    }
    const auto told = [&cast](const Core::DancerID& id) {
        return std::find(cast.targets.begin(), cast.targets.end(), id) != cast.targets.end() ||
               std::find(cast.guarded.begin(), cast.guarded.end(), id) != cast.guarded.end();
    };
    // What a skill does to a whole side, or to the many cards that a cast trump stands for, waits on the scene or the
    // cast trump, which the list of targets does not name. A hit finds nothing there unless it was meant for it.
    for (const Core::DancerID& standIn : {kSceneID, kAttackerCastTrumpID, kDefenderCastTrumpID}) {
        if (!told(standIn) && dancers().doesDancerExist(standIn) != nullptr)
            sendEvent<kHit>(standIn, hit);
    }
}

void CastSkillComponent::_currentSkillCastEnd()
{
    if (m_current == nullptr)
        return;
    if (m_current->stage == SkillInfoStruct::kEnded) {
        m_current = nullptr;
        return;
    }
    SkillInfoStruct& cast = *m_current;
    // Copied out first, because the cast may be moved into the effect's callbacks below and the
    // report is still needed after that.
    const ShowReport report = cast.report;
    const SkillExpression* const row = currentRow();
    Node* const layer = effectNode();
    // The all-hit effect needs a positive attackorder in the row as well as an effect that can be
    // made.
    const bool afterAllHit = row != nullptr && row->attackorder > 0;
    if (!afterAllHit || layer == nullptr || !canMake(row->allHit.effect)) {
        // Without an all-hit effect to wait for, the targets are hit now, so that what they owe is shown.
        sendHit(cast);
    } else {
        // The first target, or the first guarded card when there are no targets, stands for the
        // whole group: it decides the side and the rotation.
        const std::vector<Core::DancerID>& first = !cast.targets.empty() ? cast.targets : cast.guarded;
        const Core::Dancer* const target = first.empty() ? nullptr : dancers().doesDancerExist(first.front());
        const bool casterDefends = (cast.casterCamp & kDefendingCampBit) != 0;
        // With no card to ask, the target is taken to be on the side opposite the caster: a
        // defending caster places the effect on the attackers' node.
        const bool targetDefends =
            target != nullptr ? (get(target, prop::campType) & kDefendingCampBit) != 0 : !casterDefends;
        const bool targetAttacks = !targetDefends;
        Node* anchor = nullptr;
        if (Core::Dancer* const scene = sceneDancer())
            anchor = get(scene, targetAttacks ? prop::attackDancersNode : prop::defenceDancersNode);
        // Each event frame lands the hit; one that loops or has no frames lands it at its end, once. The cast leaves
        // the queue now, so the effect keeps it.
        const auto kept =
            std::allocate_shared<const SkillInfoStruct>(BlockAllocator<SkillInfoStruct>(), std::move(cast));
        // Shared by both callbacks, so the end knows whether a frame has already landed the hit.
        // Three event frames send three hits and the end adds none; no frames leave one hit for
        // the end.
        const auto landed = std::allocate_shared<bool>(BlockAllocator<bool>(), false);
        const auto land = [kept, landed] {
            *landed = true;
            sendHit(*kept);
        };
        const auto landOnce = [kept, landed] {
            if (!std::exchange(*landed, true))
                sendHit(*kept);
        };
        IEffect* const effect =
            IEffect::createFromID(row->allHit.effect, nullptr, nullptr, [landOnce](IEffect*) { landOnce(); });
        effect->setPosition(anchor != nullptr ? centreInEffectLayer(anchor) : Vec2());
        effect->setRotation(target != nullptr ? rotationFor(target, row->allHit.rotation) : 0);
        layer->addChild(effect);
        effect->playEffectSound();
        onFrames(*effect, land);
        // A looping effect gets its end from this timer, which lands the hit if no frame did and
        // then removes the effect.
        if (effect->checkLoopAnimation(kAutoplayGroup)) {
            layer->runAction(
                sequence(delay(timings().EffectMaxPlayTimeLimit), call(landOnce), onNode(effect, removeSelf())));
        }
    }
    // Reported at once, even while an all-hit effect is still playing and its hits are to come.
    report.done();
    cast.stage = SkillInfoStruct::kEnded;
    // The pointer refers to the front of the queue, so it is cleared together with the pop and set
    // again by _nextSkillCast.
    m_casts.pop_front();
    m_current = nullptr;
    set(getOwner(), prop::castPopEnd, m_casts.empty());
    // This call and _nextSkillCast may call each other in turn: casts with nothing to show are
    // worked off one after another until one has a stage to wait for or the queue is empty.
    if (!m_casts.empty())
        _nextSkillCast();
}

void CastSkillComponent::runAnimation(const RunAnimationPayload& run)
{
    _activeAnimation(run.animation);
}

void CastSkillComponent::_activeAnimation(int animId)
{
    if (animId == 0)
        return;
    // The layout reader is published by the card component and may be null, for example when its
    // layout failed to load or the timeline is asked for before that.
    SimpleCSReader* const layout = get(getOwner(), prop::animController);
    const std::string& timeline = VedioSkillConfig::singleton()->getAnimTiimline(animId);
    // Playing stops the card's other actions, so a timeline the card lacks is not asked for.
    if (layout != nullptr && !timeline.empty() && layout->IsAnimationInfoExists(timeline))
        layout->PlayAnimation(timeline);
}
