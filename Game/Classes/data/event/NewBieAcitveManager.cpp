/*
 * Holds the newcomer events' state as the server last sent it and works out, with the config
 * tables, what the player can collect now. Once a load completes, onComplete asks for all four
 * states, and the handlers store the answers and redraw whatever dialogs are open. The send
 * methods only ask: collected ids and counts change when the server's message arrives, not when
 * the request leaves. Top-up time runs on the timer's second counter while flower windows run on
 * the server's time of day, so values of the two clocks must not be mixed.
 */
#include "data/event/NewBieAcitveManager.h"

#include "UI/city/main/CMainUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/event/NewBieChargeUI.h"
#include "UI/event/NewBieInvestUI.h"
#include "UI/event/NewBieSignUI.h"
#include "app/load/CGameLoad.h"
#include "base/Formatting.h"
#include "base/LongDelay.h"
#include "base/SSTimer.h"
#include "base/ServerStores.h"
#include "config/event/CNewBieMainConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/daily/CDailySignManager.h"
#include "data/daily/TaskDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/newbie.h"

#include <algorithm>
#include <ctime>

namespace {

const CNewBieMainConfig& table()
{
    return *CNewBieMainConfig::singleton();
}

int64_t monotonicNow()
{
    return SSTimer::getTimeCountSEC();
}

// True for an empty table, so an event without rows counts as finished. Surplus ids do not help:
// rows 1, 2, 3 against ids 1, 2, 9 give false although both hold three.
template <class Rows>
bool holdsEveryId(const Rows& rows, const std::set<int32_t>& ids)
{
    return std::all_of(rows.begin(), rows.end(), [&ids](const auto& row) { return ids.contains(row.first); });
}

} // namespace

NewBieAcitveManager::NewBieAcitveManager()
{
    CGameLoad::singleton()->RegListener(this);
}

void NewBieAcitveManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &NewBieAcitveManager::onMsgAddCharge);
    hub->registerListener(this, &NewBieAcitveManager::onMsgUpdateCharge);
    hub->registerListener(this, &NewBieAcitveManager::onMsgUpdateSin);
    hub->registerListener(this, &NewBieAcitveManager::onMsgSynNewBieInvest);
    hub->registerListener(this, &NewBieAcitveManager::onMsgSynAddNewBieInvest);
    hub->registerListener(this, &NewBieAcitveManager::onMsgSynBuyNewBieInvest);
    hub->registerListener(this, &NewBieAcitveManager::onMsgSynFlower);
    // Quest rewards are part of getAllRewardCount, so a change in the quests has to redraw the
    // count too.
    TaskDataManager::singleton()->onRegisterCallback(this, [] { refreshMainUI(); });
    CUserManager::singleton()->RegListener(this);
}

void NewBieAcitveManager::onComplete()
{
    sendMessage(CMSG_REQ_NEWBIE_CHARGE());
    sendMessage(CMSG_REQ_NEWBIE_SIGN());
    sendMessage(CMSG_REQ_NEWBIE_INVEST());
    sendMessage(CMSG_REQ_NEWBIE_FLOWER());
}

void NewBieAcitveManager::onMainPlayerAttrChange(AttributeNumber attribute)
{
    // Charged gold decides which top-up tiers are reached, so the count can change without any
    // message from the events themselves.
    if (attribute == AttributeNumber::GoldCharged || attribute == AttributeNumber::Gold)
        refreshMainUI();
}

void NewBieAcitveManager::refreshMainUI()
{
    if (CMainUI* const main = CMainUI::_getDialog())
        main->refreshActiveNum();
    if (ActivityUI* const list = ActivityUI::_getDialog())
        list->refreshAllCell();
}

int NewBieAcitveManager::getAllSignCount() const
{
    return static_cast<int>(table().getAllSign().size());
}

bool NewBieAcitveManager::isAllSigned() const
{
    const auto& rows = table().getAllSign();
    // Compares with the key of the last row, not with the number of rows: if the last key is 7,
    // only a count of exactly 7 is complete. The empty test comes first because rbegin() needs a
    // row.
    return rows.empty() || m_currentSignCount == rows.rbegin()->first;
}

void NewBieAcitveManager::sendSign() const
{
    sendMessage(CMSG_REQ_NEWBIE_SIGN_REWARD());
}

bool NewBieAcitveManager::isChargeRunning() const
{
    // The end second itself no longer counts as running. Widening the unsigned end time keeps the
    // comparison signed.
    return monotonicNow() < int64_t{m_chargeEndTime};
}

int NewBieAcitveManager::getChargeRemainTime() const
{
    return isChargeRunning() ? static_cast<int>(int64_t{m_chargeEndTime} - monotonicNow()) : 0;
}

void NewBieAcitveManager::sendChargeGet(int tierId) const
{
    CMSG_REQ_NEWBIE_CHARGE_REWARD request;
    request.tierId = tierId;
    sendMessage(request);
}

// Means that nothing is left to collect, so it is also true once the top-up time is over, whatever
// tiers were missed.
bool NewBieAcitveManager::isAllChargeGet() const
{
    // By ids, not by counts: an id that is no tier, as a cut message yields, collects nothing.
    return !isChargeRunning() || holdsEveryId(table().getAllCharge(), m_chargeGotIds);
}

// Reached tiers lapse with the event: after the end the count is 0. With 500 charged, tiers at
// 100, 300 and 1000 and the first one collected, the result is 1. Without a main player the
// charged sum is taken as 0.
int NewBieAcitveManager::getCountHaveChargeNotGet() const
{
    if (!isChargeRunning())
        return 0;
    const PlayerUser* const player = GetMainPlayer();
    const int64_t charged = player ? player->getValue(AttributeNumber::GoldCharged) : 0;
    int count = 0;
    for (const auto& [id, tier] : table().getAllCharge())
        count += !m_chargeGotIds.contains(id) && charged >= int64_t{tier.Value} ? 1 : 0;
    return count;
}

void NewBieAcitveManager::sendJoinInvest() const
{
    sendMessage(CMSG_REQ_BUY_NEWBIE_INVEST());
}

bool NewBieAcitveManager::isInvestCanGetReward(int rowId) const
{
    // An id that the table lacks is never due. The building level is read anew on each call, so a
    // town hall upgrade needs no message here to take effect.
    const InvestData* const row = table().getInvest(rowId);
    return row && isInvestmentDue(*row, isHaveJoinInvest(), m_investGotIds.contains(rowId),
                                  CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall));
}

void NewBieAcitveManager::sendGetInvest(int rowId) const
{
    CMSG_REQ_NEWBIE_INVEST_REWARD request;
    request.rowId = rowId;
    sendMessage(request);
}

int NewBieAcitveManager::getInvestHaveRewardNotGet() const
{
    int count = 0;
    for (const auto& [id, row] : table().getAllInvest())
        count += isInvestCanGetReward(id) ? 1 : 0;
    return count;
}

// Looks at the collected rows alone and does not ask whether the player has joined.
bool NewBieAcitveManager::isAllInvestFinish() const
{
    return holdsEveryId(table().getAllInvest(), m_investGotIds);
}

int64_t NewBieAcitveManager::getCurrentGetMoney() const
{
    int64_t total = 0;
    // Collected ids without a table row add nothing to the sum.
    for (const int32_t id : m_investGotIds) {
        if (const InvestData* const row = table().getInvest(id))
            total += row->Value;
    }
    return total;
}

// Cuts the server's time down to its UTC midnight and returns the distance: 05:30:10 gives 19810.
// If either conversion fails the result is 0, which callers cannot tell from midnight.
int NewBieAcitveManager::getEventSeconds()
{
    const std::time_t now = SSTimer::getServerTime();
    std::tm day{};
    if (!gmtime_r(&now, &day))
        return 0;
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    const int64_t midnight = SS_mkgmtime(&day);
    return midnight < 0 ? 0 : static_cast<int>(int64_t{now} - midnight);
}

// Relies on the table's order being the order of start times, since the first row is taken as the
// day's earliest and each next row as the later one. Take windows at 43200 and 64800, each 7200
// long. At 50000 the first is open: 0 if uncollected, else 64800 - 50000 = 14800. At 70000 with
// the second collected, the loop runs out and the wait is 43200 + 86400 - 70000 = 59600.
int NewBieAcitveManager::getNextEventSeconds() const
{
    const std::map<int, FlowerLastTime>& windows = table().getFlowerWindows();
    if (windows.empty())
        return kNoWindow;
    const int now = getEventSeconds();
    const FlowerLastTime& first = windows.begin()->second;
    // Once the day's flowers are used up, an open window no longer matters and the wait runs to
    // tomorrow's first one.
    if (m_todayFlowerCount >= table().getFlowerCount())
        return first.Start_Time + kSecondsPerDay - now;
    if (now < first.Start_Time)
        return first.Start_Time - now;
    for (auto window = windows.begin(); window != windows.end(); ++window) {
        const FlowerLastTime& each = window->second;
        // Both ends belong to the window, so the second at start plus duration is still open.
        const bool open = each.Start_Time <= now && now <= each.Start_Time + each.Duration_Time;
        if (open && !m_flowerGotWindowIds.contains(each.Id))
            return 0;
        const auto following = std::next(window);
        if (following != windows.end() && following->second.Start_Time > now)
            return following->second.Start_Time - now;
    }
    return first.Start_Time + kSecondsPerDay - now;
}

bool NewBieAcitveManager::isNowFlowerOpen() const
{
    // Zero stands for an open, uncollected window; kNoWindow is negative and so does not pass as
    // open.
    return getNextEventSeconds() == 0;
}

bool NewBieAcitveManager::isCanSendFlower() const
{
    return m_todayFlowerCount < table().getFlowerCount() && isNowFlowerOpen();
}

// True means that the request went out, not that the server granted the flower.
bool NewBieAcitveManager::sendFlower() const
{
    if (!isCanSendFlower())
        return false;
    sendMessage(CMSG_REQ_NEWBIE_FLOWER_REWARD());
    return true;
}

// The first window that contains the present second decides. False covers both an uncollected
// window and a time between windows.
bool NewBieAcitveManager::isCurrentTimezoneComplete() const
{
    const int now = getEventSeconds();
    for (const auto& [id, window] : table().getFlowerWindows()) {
        if (window.Start_Time <= now && now <= window.Start_Time + window.Duration_Time)
            return id != -1 && m_flowerGotWindowIds.contains(id);
    }
    return false;
}

bool NewBieAcitveManager::isCurrentIdOpen(int windowId) const
{
    const FlowerLastTime* const window = table().getFlower(windowId);
    // Tests the start alone: a window from 43200 lasting 7200 still gives true at 60000, until the
    // day's seconds start again at midnight.
    return window && getEventSeconds() >= window->Start_Time;
}

// The two sign-ins and the flower add at most 1 each, while quests, investment rows and top-up
// tiers add one for each reward waiting. An unsigned daily sign-in, two reached tiers and an open
// flower window make 4.
int NewBieAcitveManager::getAllRewardCount() const
{
    int count = CDailySignManager::singleton()->isTodaySigned() ? 0 : 1;
    if (!table().getAllSign().empty() && !isAllSigned())
        count += m_todayCanSign != 0 ? 1 : 0;
    count += TaskDataManager::singleton()->getHaveRewardNewBieQuest();
    count += getInvestHaveRewardNotGet();
    count += getCountHaveChargeNotGet();
    count += m_todayFlowerCount < table().getFlowerCount() && getNextEventSeconds() == 0 ? 1 : 0;
    return count;
}

void NewBieAcitveManager::onMsgUpdateCharge(const CMSG_SYN_NEWBIE_CHARGE& message)
{
    m_chargeGotIds.clear();
    // The server sends a remaining time, stored here as an end on the local counter: 3600 left at
    // counter 1000 gives 4600. Later queries then need no further message.
    m_chargeEndTime = static_cast<uint32_t>(monotonicNow() + message.secondsLeft);
    m_chargeGotIds.insert(message.collected.begin(), message.collected.end());
    if (NewBieChargeUI* const dialog = NewBieChargeUI::_getDialog())
        dialog->refreshUI();
    refreshMainUI();
}

void NewBieAcitveManager::onMsgAddCharge(const CMSG_NEWBIE_CHARGE_REWARDED& message)
{
    // The set ignores an id it already holds, so a repeated message does not count twice. The
    // redraw follows whether or not the id is taken.
    if (takesRecord(m_chargeGotIds, message.tierId))
        m_chargeGotIds.insert(message.tierId);
    if (NewBieChargeUI* const dialog = NewBieChargeUI::_getDialog())
        dialog->refreshUI();
    refreshMainUI();
}

void NewBieAcitveManager::onMsgSynNewBieInvest(const CMSG_SYN_NEWBIE_INVEST& message)
{
    m_investGotIds.clear();
    m_haveJoinInvest = message.joined ? 1 : 0;
    m_investGotIds.insert(message.collected.begin(), message.collected.end());
    if (NewBieInvestUI* const dialog = NewBieInvestUI::_getDialog())
        dialog->refreshUI();
    refreshMainUI();
}

void NewBieAcitveManager::onMsgSynAddNewBieInvest(const CMSG_NEWBIE_INVEST_REWARDED& message)
{
    if (takesRecord(m_investGotIds, message.rowId))
        m_investGotIds.insert(message.rowId);
    if (NewBieInvestUI* const dialog = NewBieInvestUI::_getDialog())
        dialog->refreshUI();
    refreshMainUI();
}

void NewBieAcitveManager::onMsgSynBuyNewBieInvest(const CMSG_NEWBIE_INVEST_JOINED& message)
{
    // Only the joined flag changes; the collected rows stay as they were.
    m_haveJoinInvest = message.joined ? 1 : 0;
    if (NewBieInvestUI* const dialog = NewBieInvestUI::_getDialog())
        dialog->refreshUI();
    refreshMainUI();
}

void NewBieAcitveManager::onMsgUpdateSin(const CMSG_SYN_NEWBIE_SIGN& message)
{
    m_currentSignCount = message.signsDone;
    m_todayCanSign = message.canSignToday ? 1 : 0;
    if (NewBieSignUI* const dialog = NewBieSignUI::_getDialog())
        dialog->refreshUI();
    refreshMainUI();
}

void NewBieAcitveManager::onMsgSynFlower(const CMSG_SYN_NEWBIE_FLOWER& message)
{
    m_flowerCurrentStage = message.stage;
    m_todayFlowerCount = message.today;
    m_flowerGotWindowIds.clear();
    m_flowerGotWindowIds.insert(message.collectedWindows.begin(), message.collectedWindows.end());
    refreshMainUI();
    // Replacing the call cancels the one before; without windows there is nothing to wait for.
    m_flowerRefreshCaller = {};
    // Must come after the counts and collected windows are stored, because the wait is computed
    // from them.
    const int wait = getNextEventSeconds();
    if (wait == kNoWindow)
        return;
    // Redraws once when the next window opens and does not arm itself again; the next flower
    // message sets up the following call.
    m_flowerRefreshCaller = callAfterSeconds(wait, [] {
        NewBieAcitveManager::singleton();
        refreshMainUI();
    });
}
