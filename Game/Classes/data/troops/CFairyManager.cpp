/*
 * Holds the player's troops as the server reports them: the idle ones, the batch in training, the
 * injured and those being healed. The send methods pass requests on, and the message handlers
 * store the answers before they refresh dialogs, buildings and device notices. Remaining times are
 * kept as end times, so a reader gets the seconds left at that moment. Idle counts and the injured
 * total are also passed on as player attributes. Requests that will raise battle power note the
 * gain, which is shown when that attribute next changes.
 */
#include "data/troops/CFairyManager.h"

#include "UI/city/main/CMainUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/troops/CFairyingUI.h"
#include "UI/troops/CFariyProduceUI.h"
#include "UI/troops/CFariyReliveUI.h"
#include "app/audio/AudioManager.h"
#include "base/ClampToInt.h"
#include "base/Countdown.h"
#include "base/LongDelay.h"
#include "config/troop/CFariyConfig.h"
#include "data/KnownRecords.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyCureNotice.h"
#include "data/troops/JobDisplays.h"
#include "net/MessageSubject.h"

#include <algorithm>

namespace {

constexpr uint16_t kTroopsReadySound = 16;
constexpr int kWallRedrawDelayMs = 10;
constexpr IdKind kSoldier = IdKind::Troop;

const FariyData* troopRow(int troopType)
{
    return CFariyConfig::singleton()->getFariyData(troopType);
}

/// The time that a number of troops takes, shortened by a speed effect.
int timeFor(int count, int secondsEach, EffectType speed)
{
    // The product is made in 64 bits and clamped, and a negative one becomes 0 before the speed
    // effect is applied. 100 troops at 30 seconds each enter the effect as 3000 seconds. A main
    // player must exist.
    const int seconds = clampToInt(int64_t{count} * secondsEach);
    return static_cast<int>(GetMainPlayer()->getTimeSpeed(speed, std::max(seconds, 0)));
}

int total(const CFairyManager::Troops& troops)
{
    // Summing in 64 bits lets many large counts add up without overflow before the result is
    // clamped.
    int64_t sum = 0;
    for (const MSG_FAIRY_INFO& entry : troops)
        sum += entry.count;
    return clampToInt(sum);
}

auto findType(auto& troops, int troopType)
{
    return std::find_if(troops.begin(), troops.end(), [&](const auto& entry) { return entry.troopType == troopType; });
}

// Replaces the count rather than adding to it. A type whose count falls to 0 keeps its entry,
// which adds nothing to the totals.
void setCount(CFairyManager::Troops& troops, int troopType, int count)
{
    if (const auto entry = findType(troops, troopType); entry != troops.end())
        entry->count = count;
    else
        troops.push_back({troopType, count});
}

void refreshProgressDialogs(itemSpeedUpType job)
{
    jobDisplays::refreshSpeedUp(job);
    if (CFairyingUI* progress = CFairyingUI::_getDialog())
        progress->refreshUI();
}

void closeProgressDialogs(itemSpeedUpType job)
{
    jobDisplays::closeSpeedUp(job);
    CFairyingUI::closeUI();
}

void refreshTrainingDialog()
{
    if (CFariyProduceUI* dialog = CFariyProduceUI::_getDialog()) {
        dialog->refreshBatch();
    }
}

} // namespace

int produceFairyInfo::getRemainTime() const
{
    return secondsUntil(endTime);
}

// This is the time for the whole batch at the present training speed, not what is left of it. An
// unknown troop type gives 0.
int produceFairyInfo::getAllTime() const
{
    const FariyData* row = troopRow(troopType);
    return row ? timeFor(count, row->OneProTime, EffectType::TrainSpeed) : 0;
}

void CFairyManager::init()
{
    CUserManager::singleton()->RegListener(this);
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CFairyManager::onMsgNormalUpdateInfo);
    hub->registerListener(this, &CFairyManager::onMsgNormalSingleInfo);
    hub->registerListener(this, &CFairyManager::onMsgNormalUpdateFairyNum);
    hub->registerListener(this, &CFairyManager::onMsgInjuredBaseInfo);
    hub->registerListener(this, &CFairyManager::onoMsgNormalCureReturn);
    hub->registerListener(this, &CFairyManager::onMseInjuredOperate);
    hub->registerListener(this, &CFairyManager::onMsgInjuredUpdateFairyNum);
    hub->registerListener(this, &CFairyManager::onMsgWallSoldier);
}

void CFairyManager::OnGameReloaded()
{
    // The waiting call goes first, so that no end-of-healing request from the old session is sent
    // in the new one.
    m_healingEndCall = {};
    m_batch.reset();
    m_idle.clear();
    m_injured.clear();
    m_healing.clear();
    m_healingEnd = 0;
    m_powerDisplay = PowerDisplay::None;
    // The lists are empty by now, so this publishes 0 and the notice planned below finds no
    // injured troops.
    publishInjuredTotal();
    // No message of the next login plans this notice again, and that login may be another account's.
    CFairyCureNotice::singleton()->msgNotice();
}

int64_t CFairyManager::getFairySpeedUpGold()
{
    const produceFairyInfo* batch = singleton()->getNormalFairyInfo();
    // Without a batch in training there is nothing to pay for, so the price is 0.
    return batch ? GetMainPlayer()->getSingleTimeCost(AttributeNumber::TroopTime, batch->getRemainTime()) : 0;
}

int64_t CFairyManager::getHospitalSpeedUpGold()
{
    return GetMainPlayer()->getSingleTimeCost(AttributeNumber::TroopTime, singleton()->getCuredTime());
}

int CFairyManager::getNormalFairyNum(int troopType) const
{
    const auto entry = findType(m_idle, troopType);
    return entry != m_idle.end() ? entry->count : 0;
}

void CFairyManager::setNormalFairyNum(int troopType, int count)
{
    if (troopType == 0)
        return;
    // The troop type doubles as the number of the player attribute that holds its count, which is
    // why type 0 is turned away above.
    const auto attribute = static_cast<AttributeNumber>(static_cast<uint16_t>(troopType));
    GetMainPlayer()->setValue(attribute, count);
    setCount(m_idle, troopType, count);
    // Listeners are told last, when both the player's attribute and the idle list hold the new
    // count.
    CUserManager::singleton()->dispathAttrChange(attribute);
}

int CFairyManager::getAllInjureNum() const
{
    return total(m_injured);
}

int CFairyManager::getCureingNum() const
{
    return total(m_healing);
}

void CFairyManager::setInjuredFairyNum(int troopType, int count)
{
    setCount(m_injured, troopType, count);
    publishInjuredTotal();
}

void CFairyManager::publishInjuredTotal() const
{
    // The total is worked out here but handed over in the form of a server attribute change, so it
    // takes the same way as one that came by message.
    CMSG_SYN_ATTRIBUTE_CHANGE change;
    change.attribute = AttributeNumber::WoundedSoldiers;
    change.value = getAllInjureNum();
    CUserManager::singleton()->onMainPlayerAttrChange(change);
}

int CFairyManager::getCuredTime() const
{
    return secondsUntil(m_healingEnd);
}

int CFairyManager::getCureAllTime() const
{
    int64_t seconds = 0;
    for (const MSG_FAIRY_INFO& entry : m_healing) {
        // The speed effect is applied to each troop type's time and the results are added. 10
        // troops at 6 seconds and 5 at 12 give 60 + 60 = 120 seconds when no effect shortens them.
        // Types without a row are left out.
        if (const FariyData* row = troopRow(entry.troopType))
            seconds += timeFor(entry.count, row->OneReliveTime, EffectType::HealSpeed);
    }
    return clampToInt(seconds);
}

void CFairyManager::setCuredTime(int seconds)
{
    m_healingEnd = endAfterSeconds(seconds);
    // The call is armed only while troops are being healed, so callers must store the healing list
    // before they set the time. When it fires, it tells the server that healing is over.
    if (seconds > 0 && getCureingNum() > 0)
        m_healingEndCall = callAfterSeconds(seconds, [this] { sendCureEnd(); });
}

// Nothing is stored at this point: the batch appears once the server reports it to
// onMsgNormalSingleInfo.
void CFairyManager::sendNoarmalRequest(int slot, int troopType, int count)
{
    CMSG_NORMAL_PRODUCE_REQUEST request;
    request.order = {static_cast<int16_t>(slot), troopType, count};
    sendMessage(request);
}

void CFairyManager::sendNormalGoldRequest(int slot, int troopType, int count)
{
    CMSG_GOLD_PRODUCE_REQUEST request;
    request.order = {static_cast<int16_t>(slot), troopType, count};
    sendMessage(request);

    m_powerDisplay = PowerDisplay::TrainedWithGold;
    // 200 troops with a Power of 3 give a gain of 600, kept until onMainPlayerAttrChange shows it.
    if (const FariyData* row = troopRow(troopType))
        m_goldPowerGain = clampToInt(int64_t{count} * row->Power);
}

void CFairyManager::sendNormalCollect(int)
{
    sendMessage(CMSG_PRODUCE_OVER_REQUEST());

    m_powerDisplay = PowerDisplay::Collected;
    // The gain is worked out now because the server's answer to the collection resets the batch,
    // and its type and count would then be gone.
    if (const FariyData* row = m_batch ? troopRow(m_batch->troopType) : nullptr)
        m_collectPowerGain = clampToInt(int64_t{m_batch->count} * row->Power);
}

void CFairyManager::sendNormalGoldSpeed(int slot)
{
    CMSG_GOLD_SPEED_PRODUCE_REQUEST request;
    request.slot = static_cast<int16_t>(slot);
    sendMessage(request);
}

void CFairyManager::sendNormalItemSpeed(int slot, int itemId, int count)
{
    CMSG_ITEM_SPEED_PRODUCE_REQUEST request;
    request.slot = static_cast<int16_t>(slot);
    request.itemId = itemId;
    request.itemCount = count;
    sendMessage(request);
}

void CFairyManager::sendNormalCured(const Troops& troops)
{
    CMSG_NORMAL_CURE_REQUEST request;
    request.troops = troops;
    sendMessage(request);
}

void CFairyManager::sendGoldCured(const Troops& troops)
{
    CMSG_GOLD_CURE_REQUEST request;
    request.troops = troops;
    sendMessage(request);
}

void CFairyManager::sendCureEnd()
{
    sendMessage(CMSG_CURE_OVER_REQUEST());
}

void CFairyManager::sendGoldCureSpeedUp()
{
    sendMessage(CMSG_GOLD_SPEED_CURE_REQUEST());
}

void CFairyManager::sendItemCureSpeedUp(int itemId, int count)
{
    CMSG_ITEM_SPEED_CURE_REQUEST request;
    request.itemId = itemId;
    request.itemCount = count;
    sendMessage(request);
}

void CFairyManager::sendCollectWallSodier()
{
    sendMessage(CMSG_GET_WALL_FAIRY());
    // The tip needs the number of reservists, so it comes before the count is set to 0. The walls
    // are drawn again shortly afterwards, from the lowered count.
    CSystemTip::showTid("msg_wall_getreservist", m_reservists);
    m_reservists = 0;
    const auto redrawWalls = [] { CBuildingDataManager::singleton()->showbuildingByType(BuildingType::Wall); };
    DelayCaller::callOnce(this, redrawWalls, kWallRedrawDelayMs);
}

void CFairyManager::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute != AttributeNumber::BattlePower || m_powerDisplay == PowerDisplay::None)
        return;
    const int gain = m_powerDisplay == PowerDisplay::Collected ? m_collectPowerGain : m_goldPowerGain;
    // Cleared at the first change of battle power, so one request shows one effect and later
    // changes show none. It is cleared even when the main screen is not open.
    m_powerDisplay = PowerDisplay::None;
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->showBattleValueEffect(gain);
}

void CFairyManager::setBatch(const MSG_PRODUCE_FAIRY_INFO& batch)
{
    // The seconds left become an end time at once, so the batch needs no further updates to count
    // down.
    m_batch = {batch.slot, batch.troopType, batch.count, endAfterSeconds(batch.secondsLeft)};
}

void CFairyManager::msgToNotifyCreate()
{
    // Starting from an empty map keeps a batch that was collected or replaced from leaving its old
    // notice behind.
    noticeEntries.clear();
    if (getAllProingNum() != 0)
        noticeEntries[m_batch->count] = m_batch->getRemainTime();
    onNotifyMessageChanged();
}

void CFairyManager::onMsgNormalUpdateInfo(const CMSG_PRODUCE_FAIRY_INFO& message)
{
    constexpr uint16_t kId = CMSG_PRODUCE_FAIRY_INFO::kId;
    // This message carries the full state, so the old troops and batch are dropped before the new
    // ones are read. Records that the filter does not keep are passed over.
    m_idle.clear();
    m_batch.reset();
    for (const MSG_FAIRY_INFO& entry : keptRecords(kId, kSoldier, message.idle, &MSG_FAIRY_INFO::troopType))
        setNormalFairyNum(entry.troopType, entry.count);
    // One batch is held at a time, so just the first in the message counts; an empty list leaves
    // no batch.
    if (!message.batches.empty() && keepRecord(kId, kSoldier, message.batches.front().troopType))
        setBatch(message.batches.front());

    jobDisplays::refreshCity(BuildingType::TroopTraining);
    msgToNotifyCreate();
}

void CFairyManager::onMsgNormalSingleInfo(const CMSG_PRODUCE_CHANGE& message)
{
    switch (message.change) {
    case TrainingChange::Started:
    case TrainingChange::SpedUpWithGold:
    case TrainingChange::SpedUpWithItems:
    case TrainingChange::Helped:
        // A batch whose troop type is not kept ends the handling here: the batch already held, the
        // dialogs and the notice stay as they were.
        if (!keepRecord(CMSG_PRODUCE_CHANGE::kId, kSoldier, message.batch.troopType))
            return;
        setBatch(message.batch);
        refreshProgressDialogs(itemSpeedUpType::Training);
        break;
    case TrainingChange::TrainedWithGold:
    case TrainingChange::Collected:
        // Finished troops are not added to the idle list here; their new count comes through
        // onMsgNormalUpdateFairyNum.
        m_batch.reset();
        AudioManager::singleton()->PlayEffect(kTroopsReadySound);
        break;
    default:
        break;
    }

    // A speed-up can use up all the time that was left. The batch then stays until it is
    // collected, but its progress dialogs have nothing more to show.
    if (m_batch && m_batch->getRemainTime() == 0)
        closeProgressDialogs(itemSpeedUpType::Training);
    refreshTrainingDialog();
    jobDisplays::refreshCity(BuildingType::TroopTraining);
    // Neither value changes here; the calls make the listeners of these two attributes look again.
    CUserManager::singleton()->dispathAttrChange(AttributeNumber::WoundedSoldiers);
    CUserManager::singleton()->dispathAttrChange(AttributeNumber::ReserveSoldiers);
    msgToNotifyCreate();
}

void CFairyManager::onMsgNormalUpdateFairyNum(const CMSG_SYN_FAIRY_NUM& message)
{
    if (!keepRecord(CMSG_SYN_FAIRY_NUM::kId, kSoldier, message.troops.troopType))
        return;
    setNormalFairyNum(message.troops.troopType, message.troops.count);
    refreshTrainingDialog();
}

void CFairyManager::onMsgInjuredBaseInfo(const CMSG_CURE_FAIRY_INFO& message)
{
    constexpr uint16_t kId = CMSG_CURE_FAIRY_INFO::kId;
    // Both lists are replaced before the time is set, because setCuredTime looks at the healing
    // list to decide whether to arm its call.
    m_injured = keptRecords(kId, kSoldier, message.injured, &MSG_FAIRY_INFO::troopType);
    m_healing = keptRecords(kId, kSoldier, message.healing, &MSG_FAIRY_INFO::troopType);
    setCuredTime(message.secondsLeft);
    publishInjuredTotal();
    jobDisplays::refreshCity(BuildingType::Hospital);
}

void CFairyManager::onoMsgNormalCureReturn(const CMSG_NORMAL_CURE_RETURN& message)
{
    // The server's list replaces the healing troops as a whole and must be in place before
    // setCuredTime counts them.
    m_healing = keptRecords(CMSG_NORMAL_CURE_RETURN::kId, kSoldier, message.healing, &MSG_FAIRY_INFO::troopType);
    setCuredTime(message.secondsLeft);
    refreshProgressDialogs(itemSpeedUpType::Healing);
    jobDisplays::refreshCity(BuildingType::Hospital);
    CFairyCureNotice::singleton()->msgNotice();
}

void CFairyManager::onMseInjuredOperate(const CMSG_CURE_CHANGE& message)
{
    switch (message.change) {
    case HealingChange::Started:
        setCuredTime(message.secondsLeft);
        refreshProgressDialogs(itemSpeedUpType::Healing);
        break;
    case HealingChange::HealedWithGold:
        if (!CFariyReliveUI::_getDialog())
            break;
        CFariyReliveUI::closeUI();
        CFariyReliveUI::showUI(true);
        [[fallthrough]];
    case HealingChange::Finished:
        // The list is emptied before the time is set, so setCuredTime arms no new end-of-healing
        // call for troops that are already healed.
        m_healing.clear();
        setCuredTime(message.secondsLeft);
        break;
    case HealingChange::SpedUpWithGold:
    case HealingChange::SpedUpWithItems:
    case HealingChange::Helped:
        setCuredTime(message.secondsLeft);
        refreshProgressDialogs(itemSpeedUpType::Healing);
        // When the speed-up leaves no time, the dialogs just refreshed are closed. The healing
        // list stays until the change that reports the end.
        if (message.secondsLeft == 0)
            closeProgressDialogs(itemSpeedUpType::Healing);
        break;
    default:
        break;
    }

    jobDisplays::refreshCity(BuildingType::Hospital);
    // Planned after the switch, so the notice uses the healing time that this change brought.
    CFairyCureNotice::singleton()->msgNotice();
}

void CFairyManager::onMsgInjuredUpdateFairyNum(const CMSG_SYN_INJURED_NUM& message)
{
    if (!keepRecord(CMSG_SYN_INJURED_NUM::kId, kSoldier, message.troops.troopType))
        return;
    // The count in the message is the type's new number of injured, not a difference, and setting
    // it also publishes the new total.
    setInjuredFairyNum(message.troops.troopType, message.troops.count);
    jobDisplays::refreshCity(BuildingType::Hospital);
}

void CFairyManager::onMsgWallSoldier(const CMSG_SYN_WALL_FAIRY& message)
{
    // The server's number replaces the local one, including the 0 that sendCollectWallSodier sets
    // ahead of the answer.
    m_reservists = message.count;
    CBuildingDataManager::singleton()->showbuildingByType(BuildingType::Wall);
}
