/*
 * Holds the main player's session strings, effects and extra attributes, and derives times, limits
 * and gold costs from them. Effects come in as whole numbers, summed by CLogicStateManager, and
 * are turned into rates or seconds when read. The league cooldown is stored as an end time, so
 * that reading it gives what is left.
 */
#include "data/player/PlayerUser.h"

#include "app/host/PlatformImpl.h"
#include "base/Countdown.h"
#include "base/Saturate.h"
#include "config/item/ItemConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/settings/GoldPrices.h"
#include "data/city/CMainTips.h"
#include "data/item/ItemManager.h"

#include <algorithm>

namespace {

/// Effects that are rates count in ten-thousandths.
constexpr float kWholeRate = 10000;

} // namespace

PlayerUser* GetMainPlayer()
{
    // Created on the first call and not deleted, so the pointer is never null and stays valid
    // until the program ends.
    static auto* const g_Player = new PlayerUser;
    return g_Player;
}

void PlayerUser::setAccessKey(const char* key)
{
    // Null also clears the key that the platform holds; an empty string empties just the copy
    // here. For the token and the account below, null leaves the old value in place.
    if (!key)
        PlatformImpl::clearAccessKey();
    m_accessKey = key ? key : "";
}

void PlayerUser::setReConnectToken(const char* token)
{
    if (token)
        m_reconnectToken = token;
}

void PlayerUser::setAccount(const char* account)
{
    if (account)
        m_account = account;
}

void PlayerUser::setEffectInfo(const NumberValue& effect)
{
    // Replaces the old value. A caller that wants a sum adds first, as CLogicStateManager::apply()
    // does.
    m_effects[static_cast<EffectType>(effect.first)] = effect.second;
}

void PlayerUser::setEffectInfo(const std::vector<NumberValue>& effects)
{
    for (const NumberValue& effect : effects)
        setEffectInfo(effect);
}

int PlayerUser::getEffectValue(EffectType effect) const
{
    return findValue(m_effects, effect);
}

float PlayerUser::getLordEffectPerValue(EffectType effect) const
{
    // An effect of 2500 gives 0.25.
    return static_cast<float>(getEffectValue(effect)) / kWholeRate;
}

unsigned PlayerUser::getTimeSpeed(EffectType effect, unsigned seconds) const
{
    const float factor = (kWholeRate + static_cast<float>(getEffectValue(effect))) / kWholeRate;
    // An effect of 2500 makes the factor 1.25, so 300 seconds become 240. A factor below 1 counts
    // as 1: a negative effect does not lengthen the time, and nothing is divided by 0.
    return saturate<unsigned>(static_cast<float>(seconds) / std::max(factor, 1.0f));
}

int64_t PlayerUser::getExtraAttr(ExtraAttributeNumber attribute) const
{
    return findValue(m_extraAttributes, attribute);
}

void PlayerUser::setExtraAttr(ExtraAttributeNumber attribute, int64_t value)
{
    // One the game does not name is dropped as it arrives, so a server that sends new ones without end fills nothing.
    if (!isNamedExtraAttribute(attribute))
        return;
    // The server sends the seconds left. The tips refresh is scheduled from them first, and only
    // then is the value turned into an end time; the other order would use the end time as a
    // delay. 0 or less is stored as it is.
    if (attribute == ExtraAttributeNumber::LeagueCoolDown && value > 0) {
        m_leagueCoolDownCall =
            DelayCaller::callOnce([](int) { CMainTips::singleton()->refreshEvent(); }, delayOfSeconds(value));
        value = endAfterSeconds(value);
    }
    m_extraAttributes[attribute] = value;
}

int PlayerUser::getLeagueCoolDown() const
{
    // Turns the stored end time back into the seconds left.
    return secondsUntil(static_cast<int32_t>(getExtraAttr(ExtraAttributeNumber::LeagueCoolDown)));
}

int PlayerUser::getMaxMarchCount() const
{
    return CGlobalConfig::singleton()->getQueueCount() + getEffectValue(EffectType::ExtraMarches);
}

int PlayerUser::getBuildingFreeTime() const
{
    return freeFinishSeconds(getEffectValue(EffectType::FreeBuildSeconds));
}

int PlayerUser::getHeroInQueueCount() const
{
    const auto* config = CGlobalConfig::singleton();
    return std::min(config->getHeroCountInQueue(), config->getMaxHeroCountInQueue());
}

int64_t PlayerUser::getResourceAndTimeCost(const std::vector<NumberValue>& needs) const
{
    // The callback lets the price calculation see how much of each kind the player already has.
    return goldForNeeds(needs, [this](AttributeNumber kind) { return getValue(kind); });
}

int64_t PlayerUser::getSingleTimeCost(AttributeNumber kind, int amount) const
{
    return getResourceAndTimeCost({{static_cast<int>(kind), amount}});
}

int64_t PlayerUser::getItemCost(const std::vector<NumberValue>& items) const
{
    int64_t gold = 0;
    for (const auto& [itemId, count] : items) {
        // Only what is missing is paid for: 10 needed, 7 held and a price of 5 give 3 * 5 = 15.
        const int64_t lacking = int64_t{count} - ItemManager::singleton()->getItemCount(itemId);
        // An item without a row, or one held in sufficient number, adds nothing; a surplus does
        // not lower the total.
        if (const auto* row = ItemConfig::singleton()->getItemInofByID(itemId); row && lacking > 0)
            gold += row->Price * lacking;
    }
    return gold;
}
