/*
 * Draws a dominion's seat from one record at a time. setData stores the record, puts in the name
 * and flag of an NPC holder, then refreshes title, banner, build-up, level, attack mark and shield
 * in turn. The count-downs are actions on the labels themselves, so a refresh stops the earlier
 * ones before it starts its own. The shield effect is found again by its tag and keeps itself
 * going by replaying whenever an animation ends.
 */
#include "map/model/CDominionCastleModel.h"

#include "Engine/actions/Actions.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/effects/IEffect.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "base/Saturate.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "map/model/NodeTreeOrderHooker.h"

#include <cmath>
#include <cstdlib>

namespace {

// Used both as the effect's id and as its child tag, which is how getShieldEffect finds it; the
// state mark below does the same.
constexpr int kShieldEffect = 1058;
constexpr int kStateMarkEffect = 1086;
constexpr int kRecentAttackEffect = 1087;
// These tags let showShield stop just its own timed actions on each node.
constexpr int kShieldHideTag = 57004;
constexpr int kProtectImageTag = 57005;
constexpr int kProtectTextTag = 57006;
constexpr uint8_t kMarkedBit = 1;

/// A count-down text: the template with the time left, at most `units` time units.
CCustomTextAction* countDown(const std::string& textId, uint32_t seconds, uint8_t units)
{
    const SSString pattern = TextConfigManager::singleton()->getText(textId);
    // Whole elapsed seconds are taken off: of 10 seconds with 2.7 elapsed, 10 - 2 = 8 are shown.
    return CCustomTextAction::create(seconds, [pattern, seconds, units](float elapsed) {
        // In double, where every count-down a record gives is exact: near its largest a float rounds beyond it.
        const auto left = saturate<uint32_t>(static_cast<double>(seconds) - std::floor(double{elapsed}));
        return SSStringForUI(pattern).format(FormateTimeTrim(left, units));
    });
}

} // namespace

std::string CDominionCastleModel::getUIFilePath(int layoutIndex) const
{
    return "scene/map_select_grid_" + std::to_string(layoutIndex) + ".csb";
}

engine::Node* CDominionCastleModel::getShieldEffect() const
{
    return m_effProtect ? m_effProtect->getChildByTag(kShieldEffect) : nullptr;
}

void CDominionCastleModel::setData(const SDominionSynInfoBase& record, NodeTreeOrderDrawer* drawer)
{
    m_record = record;
    // Owner ids from kMapNpcOwnerBase up are NPC holders, and the distance from the base is the
    // config key: base + 7 looks up 7. Only the stored copy is changed, and without a config entry
    // it keeps the record's own name and flag.
    if (record.ownerId >= kMapNpcOwnerBase) {
        if (const DominionNpcConfigData* npc =
                CDominionNpcConfig::singleton()->getinfo(record.ownerId - kMapNpcOwnerBase)) {
            m_record.shortName = TextConfigManager::singleton()->getText(npc->LeagueShortName).AsStdString();
            m_record.flagId = static_cast<uint32_t>(npc->FlagId);
        }
    }
    // The record is stored by now, so getData returns the new one even when a missing row leaves
    // the display as it was.
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(record.dominionId));
    if (!row)
        return;

    // Short name "ABC" and title "Keep" give "(ABC)Keep"; an empty short name leaves the plain
    // title.
    std::string title = TextConfigManager::singleton()->getText(row->TID).AsStdString();
    if (!m_record.shortName.empty())
        title = "(" + m_record.shortName + ")" + title;
    if (m_bannerNode) {
        // Cleared even when the new owner is 0, so a seat that lost its holder loses the banner as
        // well.
        m_bannerNode->removeAllChildren();
        if (m_record.ownerId != 0)
            showBanner(m_record.flagId);
    }
    setStyledText(m_textName, TextConfigManager::singleton()->getConfig("map_dominion_name"), SSString(title));

    showBuildUp();
    setNumber(m_textLevel, record.level);
    showRecentAttack(drawer);
    showShield();
}

void CDominionCastleModel::showBuildUp()
{
    if (!m_textTime)
        return;
    // An earlier record's count-down would otherwise go on writing into the label.
    m_textTime->stopAllActions();
    if (m_record.buildupEnd == 0) {
        m_textTime->setVisible(false);
        return;
    }
    m_textTime->setVisible(true);
    // Signed 64-bit arithmetic lets a past end go negative instead of wrapping: end 100 at time
    // 103 gives -3, and no count-down starts.
    const int64_t left = int64_t(m_record.buildupEnd) - int64_t(SSTimer::getServerTime());
    if (left < 1)
        return;
    const auto seconds = static_cast<uint32_t>(left);
    // Writes the first value at once, without waiting for the action's first step.
    setText(m_textTime, "map_dominion_buildup", FormateTimeTrim(seconds, 1));
    const uint16_t level = m_record.level;
    engine::Node* levelText = m_textLevel;
    // The level label may die before the count-down on the other label ends, hence the weak
    // reference and the check in the callback.
    engine::WeakRef<engine::Node> weakLevel(levelText);
    m_textTime->runAction(
        engine::act::sequence(countDown("map_dominion_buildup", seconds, 1), engine::act::call([weakLevel, level] {
                                  if (engine::Node* label = weakLevel.get())
                                      setNumber(label, level);
                              })));
}

void CDominionCastleModel::showRecentAttack(NodeTreeOrderDrawer* drawer)
{
    if (!m_effAtkInfo)
        return;
    // Drops the mark of an earlier record, so that marks never pile up and an outdated one goes.
    m_effAtkInfo->removeAllChildren();
    const int slot = CGlobalConfig::singleton()->time_slot;
    // With a slot of 600, an attack 599 seconds ago still gets a mark and one 600 seconds ago does
    // not. An attack time ahead of the server's clock gives a negative age and also gets one.
    if (int64_t(SSTimer::getServerTime()) - int64_t(m_record.lastAttackTime) >= slot)
        return;
    IEffect* mark = IEffect::createFromID(kRecentAttackEffect, m_effAtkInfo);
    if (!mark)
        return;
    // The mark lasts the whole slot from now, however long ago the attack was.
    mark->runAction(engine::act::sequence(engine::act::delay(slot), engine::act::callWithNode([](engine::Node* effect) {
                                              // Works from the node it is handed and captures
                                              // nothing, so it does not depend on the model.
                                              if (engine::Node* parent = effect->getParent())
                                                  parent->removeAllChildren();
                                          })));
    NodeTreeOrderHooker::attach(mark, drawer, 1);
}

// Every record starts the shield's count-downs afresh, so that those of an earlier shield never hide a later one.
void CDominionCastleModel::showShield()
{
    if (!m_effProtect)
        return;
    engine::Node* shield = getShieldEffect();
    if (m_imgProtect) {
        m_imgProtect->stopActionByTag(kProtectImageTag);
        m_imgProtect->setVisible(false);
    }
    if (m_textProtectTime) {
        m_textProtectTime->stopActionByTag(kProtectTextTag);
        m_textProtectTime->setVisible(false);
    }
    const uint32_t now = SSTimer::getServerTime();
    if (m_record.shieldEnd != 0 && m_record.shieldEnd > now) {
        // Cannot wrap, since this branch requires the end to lie after now.
        const uint32_t left = m_record.shieldEnd - now;
        if (m_imgProtect && m_textProtectTime) {
            m_imgProtect->setVisible(true);
            m_imgProtect->runAction(engine::act::sequence(engine::act::delay(left), engine::act::hide()),
                                    kProtectImageTag);
            m_textProtectTime->setVisible(true);
            setText(m_textProtectTime, "shield_continues_text", FormateTimeTrim(left, 3));
            m_textProtectTime->runAction(
                engine::act::sequence(countDown("shield_continues_text", left, 3), engine::act::hide()),
                kProtectTextTag);
        }
        if (shield) {
            shield->stopActionByTag(kShieldHideTag);
            // A shield that ran out was hidden, not removed, so a reused effect has to be made
            // visible again.
            shield->setVisible(true);
        } else if (auto* effect = IEffect::createFromID(kShieldEffect, m_effProtect, "autoplay",
                                                        [this](IEffect* done) { replayShield(done); })) {
            // The effect must outlast its animation, because replayShield plays it again.
            effect->m_bAutoRemove = false;
            effect->setTag(kShieldEffect);
            shield = effect;
        }
        if (shield)
            shield->runAction(engine::act::sequence(engine::act::delay(left), engine::act::hide()), kShieldHideTag);
    } else if (shield) {
        // With no shield running the effect is removed, and the next shield creates a new one.
        shield->removeFromParent();
    }

    if (m_record.state & kMarkedBit) {
        // Created only when absent, so repeated records with the bit set keep the one mark. It
        // does not depend on the shield's time.
        if (!m_effProtect->getChildByTag(kStateMarkEffect)) {
            if (IEffect* mark = IEffect::createFromID(kStateMarkEffect, m_effProtect))
                mark->setTag(kStateMarkEffect);
        }
    } else if (engine::Node* mark = m_effProtect->getChildByTag(kStateMarkEffect)) {
        mark->removeFromParent();
    }
}

/// The dome swells again after a while, now and then with a shimmer instead.
void CDominionCastleModel::replayShield(engine::Node* shield)
{
    auto* effect = dynamic_cast<IEffect*>(shield);
    if (!effect)
        return;
    // The low 12 bits, 0 to 4095, are scaled to 0 to 1 with both ends included.
    const float u = static_cast<float>(lrand48() & 0xFFF) / 4095.0F;
    // True when the three lowest bits are all 0, one case in eight.
    const bool shimmer = (lrand48() & 7) == 0;
    engine::WeakRef<IEffect> weak(effect);
    // Waits up to 3 seconds before a shimmer and up to 2 before a swell: u = 0.5 gives 1.5 or 1.
    // The end of the animation calls this method again, which keeps the cycle going while the
    // effect lives.
    effect->scheduleOnce("shield", shimmer ? 3 * u : 2 * u, [this, weak, shimmer] {
        if (IEffect* live = weak.get())
            live->PlayAnimation(shimmer ? "autoplay1" : "autoplay", [this](IEffect* done) { replayShield(done); });
    });
}
