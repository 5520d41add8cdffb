/*
 * Shows skill effects on one actor: an optional name banner, then the buff effect, then pop-ups
 * with the amounts. Direct effects enter that chain at once; effects with a caster wait in
 * m_pending until a hit with the same caster and skill arrives, when onHit plays the hit and
 * raises kHurt, and onHurt takes the waiting entries out. Callbacks that need the actor later hold
 * its ID and look it up again. Along the way the chain writes troop counts, sends power and
 * side-buff events to the scene, and completes the report that came with the effect.
 */
#include "playback/components/SkillEffectComponent.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/reader/TimelineComponent.h"
#include "battle/tables/BattleEnv.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/skill/VedioSkillConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "playback/stage/EffectPreparation.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackStage.h"
#include "playback/worker/BattleInterface.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

using namespace engine;
using namespace engine::act;
using namespace playback;

namespace {

const CardMoveAttributes& timings()
{
    return CClientGlobalConfig::singleton()->CardMoveAtt;
}

bool isPercentKind(int kind)
{
    return (kind >= 6 && kind <= 8) || (kind >= 16 && kind <= 21);
}

/// Kinds that are shown whole and in the middle of the actor.
bool isWholeKind(int kind)
{
    return kind == 12 || kind == 13;
}

// One whole kind among the amounts is enough: the entire effect then goes unsplit, and onHit skips
// the hit's presentation for it.
template <class Amounts>
bool hasWholeKind(const Amounts& amounts)
{
    return std::any_of(amounts.begin(), amounts.end(),
                       [](const AmountRecord& amount) { return isWholeKind(amount.effectType); });
}

/// A callback that runs its step the first time only: for shows whose end is heard from several frames.
SkillEffectComponent::Callback once(SkillEffectComponent::Callback step)
{
    // The flag is shared, not a plain capture, because the callback is copied into several
    // listeners and they must all see the same state. It is set before the step runs, so a step
    // that triggers the callback again does not recurse.
    auto done = std::allocate_shared<bool>(BlockAllocator<bool>(), false);
    return [done, step = std::move(step)] {
        if (!std::exchange(*done, true) && step)
            step();
    };
}

/// Runs `step` at each event frame of the effect that is not a screen shake.
void onEventFrames(IEffect& effect, const SkillEffectComponent::Callback& step)
{
    effect.setFrameCallbackFun([step](const std::string& frame) {
        if (!isShakeFrame(frame))
            step();
    });
}

/// Splits "hit=3_1" into the hit count and the hit's number; false for any other frame name.
bool parseHit(const std::string& frame, int& count, int& number)
{
    const size_t equals = frame.find('=');
    if (equals == std::string::npos || frame.compare(0, equals, "hit") != 0)
        return false;
    const std::string rest = frame.substr(equals + 1);
    const size_t underscore = rest.find('_');
    if (underscore == std::string::npos)
        return false;
    // For "hit=3_1" the rest is "3_1", giving count 3 and number 1. Text that is not a number
    // becomes 0 through atoi, which onBuffFrame then rejects.
    count = std::atoi(rest.substr(0, underscore).c_str());
    number = std::atoi(rest.substr(underscore + 1).c_str());
    return true;
}

bool isGroupBuff(int buffId)
{
    // A buff without a rule row counts as not being a group buff.
    const battle::SkillEffectConfigInfo* const rule =
        battle::BattleEnv::instance().getSkillEffectConfigInfo(static_cast<uint32_t>(buffId));
    return rule != nullptr && rule->isGroupBuff;
}

SkillEffectComponent::AddEffectInfo infoOf(int32_t buffId, const std::vector<AmountRecord>& amounts, uint8_t report)
{
    SkillEffectComponent::AddEffectInfo info;
    info.buffId = buffId;
    info.amounts.assign(amounts.begin(), amounts.end());
    info.report = ShowReport(report);
    return info;
}

} // namespace

/// One buff effect being played, with what its frames have shown so far.
struct SkillEffectComponent::BuffShow {
    // A copy, since the effect's frames arrive after the call that started it. It also holds the
    // report for as long as a callback of the effect keeps this record.
    AddEffectInfo info;
    Vec2 position;
    // True when the amounts are spread over the effect's hit frames; false when a whole kind is
    // among them, and the first hit then shows everything.
    bool split = false;
    bool castingSeen = false;
    // Hit numbers already handled, so a repeated frame shows nothing twice. Real hits start at 1;
    // a 0 marks that the end of the effect has shown the values.
    std::set<int, std::less<>, BlockAllocator<int>> hitsSeen;
};

SkillEffectComponent::SkillEffectComponent(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType))
{
    // The weights are drawn once and kept for the component's life. hitShare recomputes the
    // earlier shares on each call, so weights that changed between two hits would break the sum of
    // the parts.
    m_weights.reserve(kHitWeights);
    for (size_t i = 0; i < kHitWeights; ++i)
        m_weights.push_back(static_cast<int>(drawLooks() % 100 + 5));
}

SkillEffectComponent::~SkillEffectComponent() = default;

void SkillEffectComponent::initialize()
{
    listen<kEffectActive>(this, &SkillEffectComponent::addSkillEffect);
    listen<kSideSkillBanner>(this, &SkillEffectComponent::addSkillEffectInTrump);
    listen<kSkillEffectOnTarget>(this, &SkillEffectComponent::addSkillEffectHaveCaster);
    listen<kHit>(this, &SkillEffectComponent::onHit);
    listen<kHurt>(this, &SkillEffectComponent::onHurt);
}

// Runs the step only if the actor still has this component. Effects and delayed actions can
// outlive the actor, so their callbacks pass an ID here instead of capturing this.
template <class Step>
void SkillEffectComponent::later(const Core::DancerID& self, const Step& step)
{
    if (SkillEffectComponent* const component = componentOf<SkillEffectComponent>(self))
        step(*component);
}

// Kinds whose amount records carry new troop counts and powers; showing one of them also updates
// the actor's troops and the scene's power. The whole kinds 12 and 13 are among them.
bool SkillEffectComponent::isTroopKind(int kind)
{
    return kind == 9 || (kind >= 11 && kind <= 15);
}

// Percent kinds arrive in hundredths, and the division drops the fraction: 1250 is shown as 12,
// and 50 as 0.
int SkillEffectComponent::shownNumber(int kind, int value)
{
    return isPercentKind(kind) ? value / 100 : value;
}

// Splits a value over hits in proportion to the weights. With weights 10, 20, 30 and a value of
// 100 over three hits, the shares are floor(16.7) = 16 and floor(33.3) = 33, and the last hit
// shows the rest, 51, instead of its own share of 50.
int SkillEffectComponent::hitShare(unsigned count, unsigned index, int value, const std::vector<int>& weights)
{
    // The count may not exceed the weights there are. A count of 0 has to leave before count - 1
    // wraps around and before the division by an empty sum.
    count = std::min<unsigned>({count, static_cast<unsigned>(kHitWeights), static_cast<unsigned>(weights.size())});
    if (count == 0)
        return 0;
    index = std::min(index, count - 1);
    float sum = 0;
    for (unsigned j = 0; j < count; ++j)
        sum += static_cast<float>(weights[j]);
    const auto share = [&](unsigned j) {
        return static_cast<int>(std::floor(static_cast<float>(value) * static_cast<float>(weights[j]) / sum));
    };
    if (index == 0)
        return share(0);
    int rest = value;
    // Takes off what the earlier hits showed. For a loss the rest is clamped to 0 in the first
    // pass, so the min below picks the negative share itself.
    for (unsigned j = 0; j < index; ++j) {
        rest = std::max(rest - share(j), 0);
        if (rest < 1)
            break;
    }
    const int part = share(index);
    if (index + 1 < count)
        return std::min(part, rest);
    // The last hit shows what the others left, so that a gain adds up to the whole.
    return value > 0 ? rest : part;
}

// Effects without a waiting hit start their chain immediately and use the direct set of animation,
// effects and rotation.
void SkillEffectComponent::addSkillEffect(const EffectActivePayload& effect)
{
    _playAddEffectPreEffect(infoOf(effect.ruleId, effect.amounts, effect.report), kDirect);
}

// Only queues the effect; nothing is visible until a hit with the same caster and skill key comes.
// It therefore has to arrive before that hit, because onHit returns at once when it finds no
// match.
void SkillEffectComponent::addSkillEffectHaveCaster(const SkillEffectPayload& effect)
{
    AddEffectInfo info = infoOf(effect.ruleId, effect.amounts, effect.report);
    if (effect.caster != nullptr)
        info.caster = BattleInterface::getSessionID(effect.caster);
    info.skill = ::SkillHashKey(static_cast<uint32_t>(effect.skillId), static_cast<uint32_t>(effect.skillLevel));
    info.skillKind = effect.showType;
    info.targetCamp = effect.targetCamp;
    m_pending.push_back(std::move(info));
}

// Plays the hit itself and decides when it lands. The waiting effects stay in m_pending here;
// onHurt removes them once kHurt is raised, either at once or from the frames or the end of the
// hit effect.
void SkillEffectComponent::onHit(const HitPayload& hit, Core::DataStream* payload)
{
    const auto matches = [&hit](const AddEffectInfo& info) {
        return info.caster == hit.caster && info.skill.key == hit.skill.key;
    };
    const auto first = std::find_if(m_pending.begin(), m_pending.end(), matches);
    if (first == m_pending.end())
        return;
    Core::Dancer* const self = getOwner();
    // Holds the raw payload pointer, so it may be called only before onHit returns. The delayed
    // path below copies the hit instead.
    const auto hurtNow = [self, payload] { self->onEvent(kHurt, payload); };
    const bool whole = std::any_of(m_pending.begin(), m_pending.end(), [&](const AddEffectInfo& info) {
        return matches(info) && hasWholeKind(info.amounts);
    });
    const SkillExpression* const row =
        VedioSkillConfig::singleton()->getSkillExpression(::SkillHashKey(hit.skill.skillId, hit.skill.skillLevel));
    // Without a presentation of the hit, what it carries is shown at once.
    if (whole || row == nullptr) {
        hurtNow();
        return;
    }
    sendDirect<kRunAnimation>(*self, RunAnimationPayload{row->hit.anim});
    Node* const layer = effectNode();
    // The actor's animation has already been started at this point; only the separate hit effect
    // is skipped.
    if (row->hit.effect == 0 || row->attackorder >= 1 || layer == nullptr) {
        hurtNow();
        return;
    }

    // On the scene actor an effect with skillKind 2 covers a whole camp, so the hit is centred on
    // that camp's campsite node. The first match decides for the whole hit.
    const bool sideWide = get(self, prop::dancerType, kSceneDancer) == kSceneDancer && first->skillKind == 2;
    const Node* node = get(self, prop::rootNode);
    if (sideWide)
        node =
            get(self, (static_cast<uint32_t>(first->targetCamp) & kDefendingCampBit) != 0 ? prop::defCardCampsiteNode
                                                                                          : prop::atkCardCampsiteNode);
    // Each frame lands the hit once more, and later ones find nothing left to show; an effect that has no frames,
    // or loops, lands it at its end.
    const Core::DancerID id = self->getID();
    const auto landed = std::allocate_shared<bool>(BlockAllocator<bool>(), false);
    const auto land = [id, hit, landed] {
        *landed = true;
        sendEvent<kHurt>(id, hit);
    };
    const auto landOnce = [land, landed] {
        if (!*landed)
            land();
    };
    IEffect* const effect =
        IEffect::createFromID(row->hit.effect, nullptr, nullptr, [landOnce](IEffect*) { landOnce(); });
    if (effect == nullptr) {
        hurtNow();
        return;
    }
    layer->addChild(effect);
    effect->setPosition(centreInEffectLayer(node));
    // The row's offset counts only for an actor that is itself turned: a rotation of 180 with an
    // offset of 15 gives 195, while a rotation of 0 stays 0.
    const float rotation = get(self, prop::effectRotation);
    effect->setRotation(rotation > 0 ? rotation + static_cast<float>(row->hit.rotation) : rotation);
    onEventFrames(*effect, land);
    effect->playEffectSound();
    // A looping effect does not end by itself, so a timer on the layer lands the hit if no frame
    // has done so, then fades the effect out and removes it.
    if (effect->checkLoopAnimation(kAutoplayGroup)) {
        layer->runAction(sequence(delay(timings().EffectMaxPlayTimeLimit), call(landOnce),
                                  onNode(effect, sequence(fadeOut(timings().EffectFadeOutTime), removeSelf()))));
    }
}

// Shows the waiting effects of this hit in the order they were queued. When none is left it does
// nothing, which is what makes repeated kHurt events harmless to the display.
void SkillEffectComponent::onHurt(const HitPayload& hit)
{
    while (true) {
        const auto found = std::find_if(m_pending.begin(), m_pending.end(), [&hit](const AddEffectInfo& info) {
            return info.caster == hit.caster && info.skill.key == hit.skill.key;
        });
        if (found == m_pending.end())
            return;
        // The entry is taken out before it is played, because playing can show values and send
        // events right away. The search then starts afresh, so no iterator is kept across that
        // call.
        const AddEffectInfo info = std::move(*found);
        m_pending.erase(found);
        _playAddEffectPreEffect(info, kByHit);
    }
}

// Plays the configured pre-fight effect over the campsite of the side named by the banner. The end
// callback holds a copy of the report, which is done when the effect ends.
void SkillEffectComponent::addSkillEffectInTrump(const SideBannerPayload& banner)
{
    const ShowReport report(banner.report);
    Node* const layer = effectNode();
    const Node* const node =
        get(getOwner(), banner.attacking != 0 ? prop::atkCardCampsiteNode : prop::defCardCampsiteNode);
    // What cannot be shown, or would never end, is reported at once by the promise going out of scope.
    if (layer == nullptr || node == nullptr)
        return;
    IEffect* const effect =
        IEffect::createFromID(timings().PreFightEffect, nullptr, nullptr, [report](IEffect*) { report.done(); });
    if (effect == nullptr || effect->checkLoopAnimation(kAutoplayGroup))
        return;
    effect->setFrameCallbackFun([](const std::string& frame) { isShakeFrame(frame); });
    effect->playEffectSound();
    effect->setPosition(centreInEffectLayer(node));
    layer->addChild(effect);
}

// The scene actor stands for a whole camp, so its effects go to the campsite chosen by the target
// camp's defending bit; another actor's go to its own root node.
engine::Node* SkillEffectComponent::targetNode(const AddEffectInfo& info) const
{
    Core::Dancer* const self = getOwner();
    if (self->getID() == kSceneID) {
        const bool defenders = (static_cast<uint32_t>(info.targetCamp) & kDefendingCampBit) != 0;
        return get(self, defenders ? prop::defCardCampsiteNode : prop::atkCardCampsiteNode);
    }
    return get(self, prop::rootNode);
}

// First link of the chain: shows the skill-name banner if the buff has one for this position, then
// goes on to _addEffect. Without a row, an effect number, a layer or a created effect it goes
// there directly.
void SkillEffectComponent::_playAddEffectPreEffect(const AddEffectInfo& info, int addFlag)
{
    const BuffExpression* const row = VedioSkillConfig::singleton()->getBuffExpression(info.buffId);
    Core::Dancer* const self = getOwner();
    const int position = get(self, prop::dancerPosition);
    const int effectId = row == nullptr ? 0 : position != 0 ? row->DownEffect : row->UpEffect;
    Node* const layer = effectNode();
    IEffect* banner = nullptr;
    const Core::DancerID id = self->getID();
    // An event frame, the banner's end and the loop timer can each call this; the first one wins,
    // so the buff effect may start while the banner is still playing.
    const Callback next = once([id, info, addFlag] {
        later(id, [&](SkillEffectComponent& component) { component._addEffect(info, addFlag); });
    });
    if (effectId != 0 && layer != nullptr)
        banner = IEffect::createFromID(effectId, nullptr, nullptr, [next](IEffect*) { next(); });
    if (banner == nullptr) {
        _addEffect(info, addFlag);
        return;
    }

    Node* side = nullptr;
    if (Core::Dancer* const scene = sceneDancer()) {
        const bool upper = position == 0;
        // Position 0 is the upper side. With attackInTop set, it finds the attackers' panel and
        // the other positions the defenders'; with it clear, the two swap.
        side = get(scene, upper == get(scene, prop::attackInTop) ? prop::attackDancersNode : prop::defenceDancersNode);
    }
    // The banner sits on the panel's left edge, its anchor matching the corner: for a panel 200
    // high the point is (0, 200) for the lower side and (0, 0) for the upper.
    const Vec2 anchor = position != 0 ? Vec2(0, 1) : Vec2(0, 0);
    const Vec2 point = side != nullptr
                           ? Vec2(side->getContentSize().width * anchor.x, side->getContentSize().height * anchor.y)
                           : Vec2();
    banner->setAnchorPoint(anchor);
    banner->setPosition(toEffectLayer(side, point));
    layer->addChild(banner);
    banner->playEffectSound();
    if (const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(id.id))
        setImageTexture(banner->findController<ImageView>("Image_1"), hero->effectIcon);
    // The row cannot be null here: a banner exists only for a nonzero effectId, which comes from
    // the row.
    if (Node* const text = banner->findController<Node>("Text_1"))
        setText(text, ownTextId(text), tableText(row->SkillName));

    if (banner->checkLoopAnimation(kAutoplayGroup))
        layer->runAction(sequence(delay(timings().EffectMaxPlayTimeLimit), call(next), onNode(banner, removeSelf())));
    else
        onEventFrames(*banner, next);
}

// Second link: plays the buff's animation and effect and lets the effect's frames decide when the
// amounts appear. If there is no row or no effect to play, all values are shown at once.
void SkillEffectComponent::_addEffect(const AddEffectInfo& info, int addFlag)
{
    Node* const node = targetNode(info);
    const Vec2 position = centreInEffectLayer(node);
    const BuffExpression* const row = VedioSkillConfig::singleton()->getBuffExpression(info.buffId);
    if (row == nullptr) {
        _showAllValues(info, position);
        return;
    }
    const bool direct = addFlag == kDirect;
    const int anim = direct ? row->bufferAnim : row->AddbufferAnim;
    const std::vector<int>& effects = direct ? row->bufferEffect : row->AddbufferEffect;
    const int rotationOffset = direct ? row->rotationBE : row->rotationABE;
    // Picks one of the configured effects at random; with three effects a draw of 7 takes index 1.
    // An empty list gives 0 and avoids a modulo by zero.
    const int effectId = effects.empty() ? 0 : effects[static_cast<unsigned long>(drawLooks()) % effects.size()];
    sendDirect<kRunAnimation>(*getOwner(), RunAnimationPayload{anim});

    auto show = std::allocate_shared<BuffShow>(BlockAllocator<BuffShow>());
    show->info = info;
    show->position = position;
    show->split = !hasWholeKind(info.amounts);
    const Core::DancerID id = getOwner()->getID();
    // An effect without event frames shows the values when it ends.
    const auto atEnd = [id, show] {
        if (show->castingSeen || !show->hitsSeen.empty())
            return;
        // Both the effect's end and the loop timer can come here; the 0 makes the set non-empty,
        // so the second call returns above.
        show->hitsSeen.insert(0);
        later(id, [&](SkillEffectComponent& component) { component._showAllValues(show->info, show->position); });
    };
    Node* const layer = effectNode();
    IEffect* const effect =
        layer != nullptr ? IEffect::createFromID(effectId, nullptr, nullptr, [atEnd](IEffect*) { atEnd(); }) : nullptr;
    if (effect == nullptr) {
        _showAllValues(info, position);
        return;
    }
    // Captures the ID and the shared record, not this: the record stays alive with the callback,
    // and frames after the component is gone are ignored.
    effect->setFrameCallbackFun([id, show](const std::string& frame) {
        if (!isShakeFrame(frame))
            later(id, [&](SkillEffectComponent& component) { component.onBuffFrame(*show, frame); });
    });
    effect->playEffectSound();
    effect->setPosition(position);
    layer->addChild(effect);
    const float rotation = get(getOwner(), prop::effectRotation);
    effect->setRotation(rotation > 0 ? rotation + static_cast<float>(rotationOffset) : rotation);
    if (effect->checkLoopAnimation(kAutoplayGroup))
        layer->runAction(callAfter(timings().EffectMaxPlayTimeLimit, atEnd));
}

// Handles the two kinds of event frame an effect can carry: "casting", which passes on a group
// buff, and "hit=count_number", which shows the part of the amounts belonging to that hit.
void SkillEffectComponent::onBuffFrame(BuffShow& show, const std::string& frame)
{
    const AddEffectInfo& info = show.info;
    if (frame == "casting") {
        // The order of the tests matters: for an unsplit effect castingSeen stays false, so the
        // effect's end can still show the values if no hit frame comes.
        if (!show.split || std::exchange(show.castingSeen, true))
            return;
        if (isGroupBuff(info.buffId))
            sendSideBuff(info);
        if (info.amounts.empty())
            info.report.done();
        return;
    }
    int count = 0;
    int number = 0;
    // Drops malformed and out-of-range hits such as "hit=3_4", and hits already handled. The
    // insert comes last so that only valid numbers enter the set.
    if (!parseHit(frame, count, number) || number < 1 || number > count || !show.hitsSeen.insert(number).second)
        return;
    if (!show.split) {
        if (number == 1)
            _showAllValues(info, show.position);
        return;
    }
    const bool last = number == count;
    Node* const layer = effectNode();
    for (size_t i = 0; i < info.amounts.size(); ++i) {
        const AmountRecord& amount = info.amounts[i];
        // The report hangs on one pop-up only, the first amount's at the last hit, so it is not
        // completed while earlier hits are still to come.
        const Callback callback = i == 0 && last ? Callback([report = info.report] { report.done(); }) : Callback();
        _showValue(static_cast<unsigned>(count), static_cast<unsigned>(number - 1), amount.effectType, amount.value,
                   info, callback, show.position, layer);
        // Troops and power change once, with the last hit, because the record carries final
        // counts, not parts.
        if (last && isTroopKind(amount.effectType)) {
            writeTroops(amount);
            sendPower(amount);
        }
    }
}

// Shows every amount in full, without splitting. With no amounts there is no pop-up to wait for,
// so the report is done here; otherwise the first amount's pop-up completes it.
void SkillEffectComponent::_showAllValues(const AddEffectInfo& info, Vec2 position)
{
    if (info.amounts.empty()) {
        if (isGroupBuff(info.buffId))
            sendSideBuff(info);
        info.report.done();
        return;
    }
    Node* const layer = effectNode();
    for (size_t i = 0; i < info.amounts.size(); ++i) {
        const Callback callback = i == 0 ? Callback([report = info.report] { report.done(); }) : Callback();
        _showHurtValueEffectID(info.amounts[i], info, callback, position, layer);
    }
}

void SkillEffectComponent::writeTroops(const AmountRecord& amount) const
{
    set(getOwner(), prop::soldierAmount, amount.currentAmount);
    set(getOwner(), prop::soldierMaxAmount, amount.fullAmount);
}

void SkillEffectComponent::sendPower(const AmountRecord& amount) const
{
    sendEvent<kPowerChanged>(kSceneID, PowerPayload{amount.value, amount.attackerCurrentPower, amount.attackerFullPower,
                                                    amount.defenderCurrentPower, amount.defenderFullPower, 0});
}

// Tells the scene which camp has gained the buff: the target camp for a side-wide effect on the
// scene actor, otherwise the camp of the actor itself.
void SkillEffectComponent::sendSideBuff(const AddEffectInfo& info) const
{
    const Core::Dancer* const self = getOwner();
    const bool sideWide = get(self, prop::dancerType, kSceneDancer) == kSceneDancer && info.skillKind == 2;
    const int32_t camp = sideWide ? info.targetCamp : static_cast<int32_t>(get(self, prop::campType));
    sendEvent<kAddSkillBuff>(kSceneID, SkillBuffPayload{camp, info.skill.skillId, info.skill.level});
}

namespace {

/// Fills a pop-up and puts it on the layer, or answers false when there is no layer.
bool fillPopUp(IEffect& popUp, const CardNum& row, const std::string& textId, int number, Node* layer)
{
    popUp.playEffectSound();
    writePopUp(popUp, row, textId, number);
    if (layer == nullptr)
        return false;
    layer->addChild(&popUp);
    return true;
}

} // namespace

// Shows one amount undivided. Troops, power and the group buff are passed on before the pop-up is
// created, so they take effect even when creation fails.
void SkillEffectComponent::_showHurtValueEffectID(const AmountRecord& amount, const AddEffectInfo& info,
                                                  const Callback& callback, Vec2 position, Node* layer)
{
    const Callback shown = once(callback);
    const int number = shownNumber(amount.effectType, amount.value);
    const CardNum& row = CClientGlobalConfig::singleton()->getCardNumInfo(amount.effectType);
    const std::string& textId = number > 0 ? row.plus_tid : row.minus_tid;
    if (row.Effect == 0) {
        shown();
        return;
    }
    if (isTroopKind(amount.effectType)) {
        writeTroops(amount);
        sendPower(amount);
    }
    if (isGroupBuff(info.buffId))
        sendSideBuff(info);
    IEffect* const popUp = IEffect::createFromID(row.Effect, nullptr, nullptr, [shown](IEffect*) { shown(); });
    if (popUp == nullptr) {
        shown();
        return;
    }
    onEventFrames(*popUp, shown);
    if (!fillPopUp(*popUp, row, textId, number, layer))
        return;
    Vec2 offset;
    const Node* const node = targetNode(info);
    // Whole kinds stay in the middle; the others are scattered vertically so that several pop-ups
    // do not cover each other exactly.
    if (node != nullptr && !isWholeKind(amount.effectType)) {
        reseedLooksFromClock();
        drawLooks();
        const auto r = static_cast<float>(drawLooks() & 4095);
        drawLooks();
        const float sign = (drawLooks() & 1) != 0 ? 1.0F : -1.0F;
        // The draw is at most 4095, and 4095 / 5460 is 0.75, so the pop-up moves by up to three
        // quarters of half the height: 75 for a node 200 high.
        constexpr float k = 1.0F / 5460;
        offset = {0, node->getContentSize().height * 0.5F * r * k * sign};
    }
    popUp->setPosition(position + offset);
}

// Shows one hit's part of an amount, with index counted from 0. It changes no troops or power;
// onBuffFrame does that after the last hit.
void SkillEffectComponent::_showValue(unsigned count, unsigned index, int kind, int value, const AddEffectInfo& info,
                                      const Callback& callback, Vec2 position, Node* layer)
{
    const Callback shown = once(callback);
    count = std::min<unsigned>(count, kHitWeights);
    index = std::min<unsigned>(index, kHitWeights - 1);
    if (count == 0) {
        shown();
        return;
    }
    const int whole = shownNumber(kind, value);
    const int part = hitShare(count, index, whole, m_weights);
    const CardNum& row = CClientGlobalConfig::singleton()->getCardNumInfo(kind);
    // The sign comes from the whole, not the part: a gain of 1 over two hits can give a first part
    // of 0, which still uses the text for gains.
    const std::string& textId = whole > 0 ? row.plus_tid : row.minus_tid;
    IEffect* const popUp =
        row.Effect != 0 ? IEffect::createFromID(row.Effect, nullptr, nullptr, [shown](IEffect*) { shown(); }) : nullptr;
    if (popUp == nullptr) {
        shown();
        return;
    }
    onEventFrames(*popUp, shown);
    if (!fillPopUp(*popUp, row, textId, part, layer))
        return;
    Vec2 offset;
    const Node* const node = targetNode(info);
    if (node != nullptr && !isWholeKind(kind)) {
        reseedLooksFromClock();
        const auto a = static_cast<float>(drawLooks() & 4095);
        const auto b = static_cast<float>(drawLooks() & 4095);
        const float sc = (drawLooks() & 1) != 0 ? 1.0F : -1.0F;
        const float sd = (drawLooks() & 1) != 0 ? 1.0F : -1.0F;
        // Scatters in both directions here: 4095 / 9100 is 0.45, so a node 200 wide moves the
        // pop-up by at most 45 to either side.
        constexpr float k = 1.0F / 9100;
        const Size size = node->getContentSize();
        offset = {size.width * 0.5F * a * k * sc, size.height * 0.5F * b * k * sd};
    }
    popUp->setPosition(position + offset);
}
