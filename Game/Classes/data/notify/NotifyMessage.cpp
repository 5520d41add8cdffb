/*
 * Turns the waiting times reported by each kind's source into dated notices, and writes those that
 * may be shown to the push file. A change runs through onNotifyChanged(), rebuild() and
 * _addNotify() into m_pending; _saveFile() then writes what _sortNotify() lets through. m_pending
 * also holds the notices of kinds that are switched off, because the switches are applied when the
 * file is written. A notice can therefore come back when its kind is switched on, without asking
 * the source again.
 */
#include "data/notify/NotifyMessage.h"

#include "Engine/core/Clock.h"
#include "Engine/io/FileSystem.h"
#include "config/notice/NotifyConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/notify/NoticeTexts.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/player.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// The "or" fits a quiet time that crosses midnight. With quietStart 79200 (22:00) and quietEnd
// 28800 (08:00), 23:00 is second 82800 and quiet, while 08:00 exactly is not. Both bounds
// themselves are outside the quiet time.
bool isInQuietHours(int64_t calendarSeconds)
{
    const std::time_t time = calendarSeconds;
    std::tm local = {};
    localtime_r(&time, &local);
    const int secondOfDay = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    const auto* config = NotifyConfig::singleton();
    return secondOfDay > config->quietStart || secondOfDay < config->quietEnd;
}

// Missing energy times the seconds for one point, after the recovery bonus: 100 at most, 40 held
// and 300 seconds a point give 60 * 300 = 18000. The result is negative when the player holds more
// than the maximum; rebuild() raises that to 0.
int64_t secondsUntilEnergyIsFull()
{
    const auto* config = CGlobalConfig::singleton();
    const PlayerUser* player = GetMainPlayer();
    const int64_t energy = std::clamp<int64_t>(player->getValue(AttributeNumber::Energy), 0, INT32_MAX);
    return (config->getMaxVigour() - energy) * player->getTimeSpeed(EffectType::EnergyRecovery, config->VigourTime);
}

} // namespace

void NotifyMessage::init()
{
    MessageSubject::singleton()->registerListener(this, &NotifyMessage::onCmsgSynClosePush);
}

// The server's list can only close types, so the old closings must go before the next one comes;
// otherwise a type that is on again would stay closed.
void NotifyMessage::OnGameReloaded()
{
    m_closedKinds.clear();
    m_closedTypes.clear();
}

std::string NotifyMessage::_getNotifyTID(NoticeKind kind)
{
    char id[24];
    // Pads to two digits: kind 3 gives "push_txt_03".
    std::snprintf(id, sizeof id, "push_txt_%02d", static_cast<int>(kind));
    return id;
}

void NotifyMessage::onNotifyChanged(NoticeKind kind)
{
    const bool everyKind = kind == NoticeKind::None || kind == NoticeKind::All;
    for (const auto& [sourceKind, source] : m_sources) {
        if (everyKind || sourceKind == kind)
            rebuild(sourceKind, *source);
    }
    // A single kind is saved even when it has no source; its pending notices are then left as they
    // were.
    if (!everyKind)
        _saveFile();
}

void NotifyMessage::rebuild(NoticeKind kind, const INotifyMsgListioner& source)
{
    // Dropped first, so that a kind whose source has no entries left loses its old notices too.
    m_pending.erase(kind);
    // Energy has one entry, worked out here from the player; the entries of its source are not
    // read.
    const INotifyMsgListioner::NoticeEntries energy = {{0, std::max<int64_t>(secondsUntilEnergyIsFull(), 0)}};
    for (const auto& [key, seconds] : kind == NoticeKind::Energy ? energy : source.noticeEntries) {
        if (auto text = noticeText(kind, key))
            _addNotify(kind, seconds, std::move(*text));
    }
}

void NotifyMessage::_addNotify(NoticeKind kind, int64_t seconds, std::string text)
{
    const int64_t time = engine::Clock::calendarSeconds() + static_cast<int32_t>(seconds);
    // A wait of 0 means that nothing is left to announce. A notice that falls in the quiet hours
    // is dropped, not moved to a later time.
    if (seconds == 0 || isInQuietHours(time))
        return;
    std::vector<NotifyMsg>& notices = m_pending[kind];
    // Building work and queued jobs keep a notice per entry. The other kinds keep one, the last
    // that got this far: of two trainings the second replaces the first.
    if (kind != NoticeKind::BuildingWork && kind != NoticeKind::QueuedJob)
        notices.clear();
    notices.push_back({kind, time, std::move(text)});
}

std::vector<NotifyMsg> NotifyMessage::_sortNotify() const
{
    std::vector<NotifyMsg> candidates;
    for (const auto& [kind, notices] : m_pending) {
        if (!m_closedKinds.contains(kind))
            candidates.insert(candidates.end(), notices.begin(), notices.end());
    }
    // Stable, so notices for the same second stay in the order of their kinds.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const NotifyMsg& a, const NotifyMsg& b) { return a.time < b.time; });

    const int64_t now = engine::Clock::calendarSeconds();
    std::vector<NotifyMsg> kept;
    for (NotifyMsg& notice : candidates) {
        // The gap is measured from the last notice kept, not from the last one looked at. With a
        // spacing of 600, notices 100, 500 and 800 seconds ahead leave the first and the third:
        // 500 - 100 is too close, 800 - 100 is not.
        const int64_t previous = kept.empty() ? 0 : kept.back().time;
        if (notice.time >= now && notice.time - previous >= NotifyConfig::singleton()->Newsspacetime)
            kept.push_back(std::move(notice));
    }
    return kept;
}

void NotifyMessage::_saveFile() const
{
    // The host reads this format as it is: the text is not escaped.
    std::string lines = std::to_string(NotifyConfig::singleton()->Offspacetime) + "& & \r\n";
    for (const NotifyMsg& notice : _sortNotify()) {
        // One line per notice, as time&text&kind.
        lines += std::to_string(notice.time) + '&' + notice.text + '&' + std::to_string(static_cast<int>(notice.kind)) +
                 "\r\n";
    }
    engine::FileSystem::write(engine::FileSystem::instance().writableDir() + ms_pushFilePath, lines);
}

bool NotifyMessage::isPushTypeOn(int pushType) const
{
    // Looked at first, since a closed type is off whether or not the table has it.
    if (m_closedTypes.contains(pushType))
        return false;
    return NotifyConfig::singleton()->getNotifyByTypeID(pushType) || m_switchedTypes.contains(pushType);
}

// Changes the local state without sending or saving, so that the player's switch and the server's
// list can share it. A kind that belongs to two push types follows whichever was switched last.
void NotifyMessage::setSwitch(int pushType, bool on)
{
    const auto set = [on](auto& closed, auto key) { on ? void(closed.erase(key)) : void(closed.insert(key)); };
    set(m_closedTypes, pushType);
    if (const NotifyInfo* row = NotifyConfig::singleton()->getNotifyByTypeID(pushType)) {
        for (const int kind : row->IdSet)
            set(m_closedKinds, static_cast<NoticeKind>(kind));
    } else {
        // Recorded for both directions: m_closedTypes then tells on from off, and a type that was
        // never switched stays off.
        m_switchedTypes.insert(pushType);
    }
}

void NotifyMessage::onFlagChanged(int pushType, bool on)
{
    // Must be read before setSwitch() changes the answer. Without a difference nothing is sent or
    // written.
    const bool wasOn = isPushTypeOn(pushType);
    setSwitch(pushType, on);
    if (on == wasOn)
        return;
    CMSG_CHANGE_PUSH_REQUEST request;
    request.pushType = pushType;
    // The message carries the opposite sense: true means off.
    request.closed = !on;
    sendMessage(request);
    _saveFile();
}

// Types that the list leaves out keep their state, and types outside the push table are skipped.
// The file is not written here; the next save takes the closings into account.
void NotifyMessage::onCmsgSynClosePush(const CMSG_SYN_CLOSE_PUSH& message)
{
    for (const int pushType : message.pushTypes) {
        if (NotifyConfig::singleton()->getNotifyByTypeID(pushType))
            setSwitch(pushType, false);
    }
}
