/*
 * Keeps the trap counts and the one building job as the server reports them, and redraws the
 * screens that show them. The send methods only ask; counts and job change in onMsgUpdate and are
 * emptied when the game reloads. The other handlers refresh displays, play the finish effect or
 * show a tip. Capacity, build time and trap levels are worked out from the config tables on each
 * call.
 */
#include "data/troops/CTrapManager.h"

#include "UI/city/scene/CBuildingModel.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/troops/CreateTrapDetailUI.h"
#include "UI/troops/CreateTrapPageDetailUI.h"
#include "UI/troops/CreateTrapPageSpeedUI.h"
#include "base/ClampToInt.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "base/LongDelay.h"
#include "base/Saturate.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CTrapConfigManager.h"
#include "config/city/TrapRoom.h"
#include "config/text/TextConfigManager.h"
#include "data/KnownRecords.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/JobDisplays.h"
#include "net/MessageSubject.h"
#include "net/messages/traps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNotFound = -1;

const TrapConfig* trapRow(int trapId)
{
    return CTrapConfigManager::singleton()->getTrap(trapId);
}

const TrapFunction* trapWorksRow(int level)
{
    return CBuildingFunctionConfig::singleton()->getTrapFunction(BuildingType::TrapWorks, level);
}

/// Destroying traps gives back half of what they cost.
std::string refundText(const TrapConfig& trap, AttributeNumber resource, int count)
{
    // The product is halved last, so at most one half is cut off: a cost of 15 for each of 3 traps
    // gives 45 / 2 = 22. A resource that the trap does not cost gives 0.
    int64_t costEach = 0;
    for (const auto& [number, amount] : trap.cost) {
        if (number == static_cast<int>(resource))
            costEach = amount;
    }
    return FormateNumber(costEach * count / 2);
}

void sendBuild(CMSG_TRAP_BUILD::Mode mode, int trapId, int count)
{
    CMSG_TRAP_BUILD request;
    request.mode = mode;
    request.traps = {trapId, count};
    sendMessage(request);
}

} // namespace

void CTrapManager::init()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CTrapManager::onMsgUpdate);
    hub->registerListener(this, &CTrapManager::onMsgEnd);
    hub->registerListener(this, &CTrapManager::onItemSpeedUpEnd);
    hub->registerListener(this, &CTrapManager::onMsgTip);
    hub->registerListener(this, &CTrapManager::msgDestoryReturn);
}

void CTrapManager::OnGameReloaded()
{
    // onMsgUpdate merges its stock into the counts, so without this the counts from before the
    // reload would stay for traps that the new report leaves out.
    m_counts.clear();
    m_jobTrapId = 0;
    m_jobCount = 0;
    m_jobEnd = 0;
}

int CTrapManager::getConfigMaxCapacity()
{
    const int level = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::Wall);
    const WallFunction* wall = CBuildingFunctionConfig::singleton()->getWallFunction(BuildingType::Wall, level);
    if (!wall)
        return 0;
    const float factor = 1.0f + GetMainPlayer()->getLordEffectPerValue(EffectType::TrapCapacity);
    return saturate(static_cast<float>(wall->max_capacity) * factor);
}

int CTrapManager::getTrapNum(int trapId) const
{
    const auto entry = m_counts.find(trapId);
    return entry != m_counts.end() ? entry->second : 0;
}

int CTrapManager::getAllTrapNum() const
{
    // The sum has 64 bits so that it cannot overflow before it is cut to an int.
    int64_t sum = 0;
    for (const auto& [trapId, count] : m_counts)
        sum += count;
    return clampToInt(sum);
}

std::vector<int> CTrapManager::getAllTrapList() const
{
    std::vector<int> ids;
    // The map is sorted by id, so walking it backwards gives the highest first. A trap whose count
    // fell to 0 stays in the map and is passed over here.
    for (auto entry = m_counts.rbegin(); entry != m_counts.rend(); ++entry) {
        if (entry->second != 0)
            ids.push_back(entry->first);
    }
    return ids;
}

int CTrapManager::getTrapMaxCapacity() const
{
    return trapRoomLeft(getConfigMaxCapacity(), getAllTrapNum(), m_jobCount);
}

int CTrapManager::getCreateMaxTrapId() const
{
    const TrapFunction* row = trapWorksRow(CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TrapWorks));
    return row ? row->effect : kNotFound;
}

int CTrapManager::getBuildingLvlByTrapId(int trapId) const
{
    // The walk ends at the first level without a row, so the table must have no gaps from level 1
    // on. If several levels name the same trap, the lowest is given.
    for (int level = 1; const TrapFunction* row = trapWorksRow(level); ++level) {
        if (row->effect == trapId)
            return row->level;
    }
    return kNotFound;
}

int CTrapManager::getRemainTime() const
{
    return secondsUntil(m_jobEnd);
}

int CTrapManager::getAllTime() const
{
    const TrapConfig* trap = trapRow(m_jobTrapId);
    if (!trap)
        return 0;
    // The product is rounded up: 3 traps of 2.5 seconds take 7.5, so 8 seconds, before the lord's
    // speed effect. The result is the full time of the whole job, whatever part of it has passed.
    const int seconds = saturate(std::ceil(trap->time * static_cast<float>(m_jobCount)));
    return static_cast<int>(GetMainPlayer()->getTimeSpeed(EffectType::TrapSpeed, std::max(seconds, 0)));
}

void CTrapManager::sendNormalCreate(int trapId, int count)
{
    sendBuild(CMSG_TRAP_BUILD::Mode::Normal, trapId, count);
}

void CTrapManager::sendGlodCreate(int trapId, int count)
{
    sendBuild(CMSG_TRAP_BUILD::Mode::AtOnceForGold, trapId, count);
}

void CTrapManager::sendNormalCollect(int)
{
    sendMessage(CMSG_TRAP_BUILD_END());
}

void CTrapManager::sendStopCreate()
{
    sendMessage(CMSG_TRAP_BUILD_CANCEL());
}

void CTrapManager::sendGoldSpeedUp()
{
    sendMessage(CMSG_TRAP_GOLD_ACCELERATE());
}

void CTrapManager::sendItemSpeedUp(int itemId, int count)
{
    CMSG_TRAP_ITEM_ACCELERATE request;
    request.itemId = itemId;
    request.itemCount = count;
    sendMessage(request);
}

void CTrapManager::destoryTrap(int trapId, int count)
{
    CMSG_TRAP_DESTROY request;
    request.traps = {trapId, count};
    sendMessage(request);
}

void CTrapManager::onMsgUpdate(const CMSG_TRAP_CONSTRUCTOR_INFO& message)
{
    constexpr uint16_t kId = CMSG_TRAP_CONSTRUCTOR_INFO::kId;
    // A job of traps that the tables do not hold is no job.
    const bool job = message.count == 0 || keepRecord(kId, IdKind::Trap, message.trapId);
    m_jobTrapId = job ? message.trapId : 0;
    m_jobCount = job ? message.count : 0;
    m_jobEnd = job ? endAfterSeconds(message.secondsLeft) : 0;
    // The stock is merged and does not replace the map: a trap that the report leaves out keeps
    // its count.
    const std::vector<MSG_TRAP_COUNT> stock = keptRecords(kId, IdKind::Trap, message.stock, &MSG_TRAP_COUNT::trapId);
    // Backwards, so that the first of two equal ids wins.
    for (auto entry = stock.rbegin(); entry != stock.rend(); ++entry)
        m_counts[entry->trapId] = entry->count;

    jobDisplays::refreshCity(BuildingType::TrapWorks);
    // The end of the timer only redraws the trap works. The job itself stays in the fields until a
    // report from the server changes it.
    if (message.secondsLeft > 0)
        m_jobEndCall =
            callAfterSeconds(message.secondsLeft, [] { jobDisplays::refreshBuildings(BuildingType::TrapWorks); });
    if (m_jobCount != 0)
        CreateTrapDetailUI::closeUI();
    if (message.secondsLeft == 0)
        CreateTrapPageSpeedUI::closeUI();
    // Must follow the new m_jobEnd, because the notice takes its seconds from getRemainTime.
    msgNotice();
    jobDisplays::refreshSpeedUp(itemSpeedUpType::Traps);
}

void CTrapManager::msgNotice()
{
    noticeEntries = {{m_jobTrapId, getRemainTime()}};
    onNotifyMessageChanged();
}

bool CTrapManager::playFinishEffect() const
{
    const CMainCityBuilding* works = CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TrapWorks);
    // The job count decides, not the clock: a job whose time is over but which the server still
    // reports plays no effect.
    if (!works || m_jobCount != 0)
        return false;
    works->getModel().playTrapFinish();
    return true;
}

void CTrapManager::onMsgEnd(const CMSG_TRAP_BUILD_END_RETURN&)
{
    jobDisplays::refreshBuildings(BuildingType::TrapWorks);
    // The speed-up dialog closes only if the effect was played, so it stays open while m_jobCount
    // still holds a job.
    if (playFinishEffect())
        jobDisplays::closeSpeedUp(itemSpeedUpType::Traps);
}

void CTrapManager::onItemSpeedUpEnd(const CMSG_TRAP_ITEM_ACCELERATE_RETURN&)
{
    jobDisplays::refreshSpeedUp(itemSpeedUpType::Traps);
    jobDisplays::refreshCity(BuildingType::TrapWorks);
    if (CreateTrapPageSpeedUI* progress = CreateTrapPageSpeedUI::_getDialog())
        progress->updateTimeUI();
}

void CTrapManager::onMsgTip(const CMSG_TRAP_READY& message)
{
    const TrapConfig* trap = trapRow(message.traps.trapId);
    if (!trap)
        return;
    const TextConfigManager* texts = TextConfigManager::singleton();
    const SSString title = texts->getText("build_note_pit_title");
    const SSString text =
        texts->getConfig("build_note_pit_text").filled(texts->getText(trap->pitfall_name), message.traps.count);
    CSystemTip::show({.imagePath = trap->pitfall_icon.c_str(), .firstLine = &title, .secondLine = &text});

    jobDisplays::refreshBuildings(BuildingType::TrapWorks);
    playFinishEffect();
}

void CTrapManager::msgDestoryReturn(const CMSG_TRAP_DESTROY_RETURN& message)
{
    // The open pages are refreshed, but m_counts is not changed here. The tip names the food and
    // wood given back; a trap that the tables do not hold gets no tip.
    if (CreateTrapPageDetailUI* page = CreateTrapPageDetailUI::_getDialog())
        page->refreshAfterDestroy();
    if (CreateTrapPageSpeedUI* progress = CreateTrapPageSpeedUI::_getDialog())
        progress->refreshAfterDestroy();
    const auto [trapId, count] = message.traps;
    if (const TrapConfig* trap = trapRow(trapId)) {
        CSystemTip::showTid("build_ui_pitfall_move_note", refundText(*trap, AttributeNumber::Food, count),
                            refundText(*trap, AttributeNumber::Wood, count));
    }
}
