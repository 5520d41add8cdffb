#include "data/daily/CDailySignManager.h"

#include "UI/city/main/CMainUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/daily/CDailyMainUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/audio/AudioManager.h"
#include "app/windows/CPopWindowManager.h"
#include "base/ClampToInt.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "base/LongDelay.h"
#include "base/SSTimer.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/event/NewBieAcitveManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"
#include "net/MessageSubject.h"

#include <algorithm>
#include <ctime>

namespace {

/// The day of the month of the server's time, in UTC; 0 when it cannot be told.
int serverDayOfMonth()
{
    const std::time_t now = SSTimer::getServerTime();
    std::tm calendar{};
    return gmtime_r(&now, &calendar) ? calendar.tm_mday : 0;
}

/// A refresh is armed only for a period that ends soon, and a later state replaces it.
DelayCallerPtr armRefresh(int32_t seconds, void (CDailySignManager::*request)() const)
{
    if (seconds <= 0 || seconds >= CDailySignManager::kRefreshWindowSeconds)
        return {};
    DelayCallerPtr call = DelayCaller::create([request](int) { (CDailySignManager::singleton()->*request)(); });
    call->start(seconds * 1000);
    return call;
}

} // namespace

void CDailySignManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CDailySignManager::onPlayerInfo);
    hub->registerListener(this, &CDailySignManager::onConfig);
    hub->registerListener(this, &CDailySignManager::onOnlineRewardConfig);
    hub->registerListener(this, &CDailySignManager::onOnlineRewardInfo);
    hub->registerListener(this, &CDailySignManager::onOnlineRewardSuccess);
    hub->registerListener(this, &CDailySignManager::onDailySuccess);
}

bool CDailySignManager::isTodaySigned() const
{
    return m_todaySigned || m_currentIndex == getAllSignNum();
}

const SignConfigInfo* CDailySignManager::getSignInfo(int day) const
{
    return findRow(m_signConfigs, day);
}

int CDailySignManager::getCostByIndex() const
{
    const SignConfigInfo* const day = getSignInfo(clampToInt(int64_t{m_appendTime} + 1));
    return day ? day->appendCost : 0;
}

const OnlineConfigInfo* CDailySignManager::getOnlineReward(int index) const
{
    return findRow(m_onlineConfigs, index);
}

int CDailySignManager::getOnlineRewardTime() const
{
    return secondsUntil(m_onlineRewardTime);
}

void CDailySignManager::setOnlineRewardTime(int seconds)
{
    m_onlineRewardTime = endAfterSeconds(seconds);
}

void CDailySignManager::sendSign() const
{
    sendMessage(CMSG_SIGN_REQUEST());
}

void CDailySignManager::sendAppednSign() const
{
    sendMessage(CMSG_APPEND_SIGN_REQUEST());
}

void CDailySignManager::sendDayRefreshRequest() const
{
    sendMessage(CMSG_DAY_REFRESH_REQUEST());
}

void CDailySignManager::sendMonthRefreshRequest() const
{
    sendMessage(CMSG_MONTH_REFRESH_REQUEST());
}

void CDailySignManager::sendOnlineRewardRequest() const
{
    sendMessage(CMSG_ONLINE_REWARD_REQUEST());
}

void CDailySignManager::onConfig(const CMSG_SYN_SIGN_CONFIG& message)
{
    // Each table replaces the last: another month or another account has other days.
    m_signConfigs.clear();
    for (const SignConfigInfo& day : message.days)
        m_signConfigs.emplace(day.day, day);
    if (CDailyMainUI* const dialog = CDailyMainUI::_getDialog())
        dialog->refreshDays();
}

void CDailySignManager::onPlayerInfo(const CMSG_SYN_SIGN_INFO& message)
{
    m_todaySigned = message.todaySigned;
    m_currentIndex = message.daysSigned;
    m_appendTime = message.makeUpsMade;
    m_canAppendSign = message.makeUpOffered;
    // A server that counts more days signed than the month has had leaves no make-up sign, not a negative number of
    // them ("Make-up signs left: -2" on the first of the month).
    if (const int day = serverDayOfMonth(); day > 0)
        m_appendCount = clampToInt(std::max<int64_t>(int64_t{std::min(day, getAllSignNum())} - m_currentIndex, 0));

    m_dayRefresh = armRefresh(message.secondsToNextDay, &CDailySignManager::sendDayRefreshRequest);
    m_monthRefresh = armRefresh(message.secondsToNextMonth, &CDailySignManager::sendMonthRefreshRequest);

    if (CDailyMainUI* const dialog = CDailyMainUI::_getDialog()) {
        dialog->updateListView(clampToInt(int64_t{m_currentIndex} - 1));
        dialog->updateListView(m_currentIndex);
        dialog->updateListView(clampToInt(int64_t{m_currentIndex} + 1));
        dialog->updateAppednBtn();
        dialog->updateDaysText();
        dialog->updateSignBtn();
    }
    NewBieAcitveManager::singleton();
    NewBieAcitveManager::refreshMainUI();

    if (m_currentIndex != getAllSignNum() && !m_todaySigned) {
        // The greeting waits for its turn, and today may be signed by then (on the calendar that the player opened
        // himself, or on this greeting's own, which a make-up sign queued again): a signed day greets no more.
        CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::DailySign, [] {
            return !CDailySignManager::singleton()->isTodaySigned() && CPopWindowManager::showDialog<CDailyMainUI>();
        });
    }
}

SignDayRewards signDayRewards(const SignConfigInfo& day, int64_t vipLevel)
{
    // A multiplier below 2 gives no bonus: the table leaves it 0 on days without one, and multiplying by it would
    // show a reward of nothing where the server grants the day's own amount.
    const bool vipBonus =
        day.vipTimes > 1 && vipLevel >= day.vipLevel && CItemShopManager::singleton()->getVipEndingTime() == 1;
    SignDayRewards rewards;
    if (day.resourceType >= 1)
        rewards.resource = int64_t{day.resourceCount} * (vipBonus ? day.vipTimes : 1);
    // Only a day that shows its bonus multiplies its item.
    if (day.itemCount >= 1)
        rewards.item = int64_t{day.itemCount} * (vipBonus && day.vipLevel != 0 ? day.vipTimes : 1);
    return rewards;
}

void CDailySignManager::onDailySuccess(const CMSG_SIGN_SUCCESS& message)
{
    // Without its day the message says nothing.
    if (!message.isWhole())
        return;
    const PlayerUser* const player = GetMainPlayer();
    const int64_t vipLevel = player ? player->getValue(AttributeNumber::VipLevel) : 0;
    NewBieAcitveManager::singleton();
    NewBieAcitveManager::refreshMainUI();

    const SignConfigInfo* const day = getSignInfo(clampToInt(int64_t{message.dayIndex} + 1));
    if (!day)
        return;
    const SignDayRewards amounts = signDayRewards(*day, vipLevel);
    std::vector<RewardInfo> rewards;
    if (day->resourceType >= 1)
        rewards.push_back({.kind = RewardInfo::Kind::Resource, .id = day->resourceType, .amount = amounts.resource});
    if (day->itemCount >= 1)
        rewards.push_back({.kind = RewardInfo::Kind::Item, .id = day->itemId, .amount = amounts.item});
    if (!rewards.empty())
        RewardEffect::showReward(rewards);
}

void CDailySignManager::onOnlineRewardConfig(const CMSG_SYN_ONLINE_CONFIG& message)
{
    m_onlineConfigs.clear();
    for (const OnlineConfigInfo& reward : message.rewards)
        m_onlineConfigs.emplace(reward.index, reward);
}

void CDailySignManager::refreshOnlineRewardDisplays()
{
    if (CMainUI* const main = CMainUI::_getDialog())
        main->updateOnlineReward();
    CBuildingDataManager::singleton()->showbuildingByType(BuildingType::EventCentre);
}

void CDailySignManager::onOnlineRewardInfo(const CMSG_SYN_ONLINE_REWARD& message)
{
    m_onlineRewardIndex = message.index;
    setOnlineRewardTime(message.secondsLeft);
    refreshOnlineRewardDisplays();
    m_onlineRewardDue = {};
    if (message.secondsLeft > 0 && message.index != CMSG_SYN_ONLINE_REWARD::kNoneLeft) {
        m_onlineRewardDue = callAfterSeconds(message.secondsLeft, [] { refreshOnlineRewardDisplays(); });
    }
}

void CDailySignManager::onOnlineRewardSuccess(const CMSG_ONLINE_REWARD_SUCCESS&) {}

void CDailySignManager::sendOnlineRewardRequestWithNotice() const
{
    const OnlineConfigInfo* const current = getOnlineReward(m_onlineRewardIndex);
    const OnlineConfigInfo* const next = getOnlineReward(clampToInt(int64_t{m_onlineRewardIndex} + 1));
    const ClientItem* const item = current ? ItemManager::singleton()->getItemByID(current->itemId) : nullptr;
    if (item && item->info) {
        const TextConfigManager& texts = *TextConfigManager::singleton();
        const SSString first =
            texts.getConfig("online_reward_text1").filled(texts.getText(item->info->NameID), current->itemCount);
        SSString second;
        if (next)
            second = texts.getConfig("online_reward_text2")
                         .filled(FormatTime(static_cast<uint32_t>(std::max(next->waitSeconds, 0)),
                                            E_FormateTimeType::Minutes));
        CSystemTip::show({.imagePath = item->info->IconFile.c_str(),
                          .firstLine = next ? &first : nullptr,
                          .secondLine = next ? &second : &first,
                          .duration = 2.0F});
    }
    sendOnlineRewardRequest();
    AudioManager::singleton()->PlayEffect(kClaimSound);
}
