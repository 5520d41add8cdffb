/*
 * Watches might, hero count, levels and time online, and reports each milestone once per player.
 * The sources all end in onEvent, which tests the milestone's bit, sends its key, sets the bit and
 * saves the file. init loads the player's bits before it registers the listeners, so that changes
 * are judged against the right player. Time online needs one timer at a time: the server's message
 * arms it, and each firing arms the next.
 */
#include "app/analytics/CAfAppEvent.h"

#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "app/analytics/CAfAppCall.h"
#include "base/SSString.h"
#include "base/Tinyxml_loader.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/player.h"

#include <tinyxml.h>

namespace {

constexpr size_t kMilestoneCount = static_cast<size_t>(AF_EVENT::Count);
// Indexed by AF_EVENT, so the order must match the enumeration: entry 23 is MonsterLevel3 and
// entry 31 HeroMonsterLevel3. Too few keys would still compile and leave null pointers at the end.
// Moving an entry would also change the meaning of bits already saved.
constexpr std::array<const char*, kMilestoneCount> kKeys = {
    "QJ_ONLINE_10M",       "QJ_ONLINE_30M",       "QJ_ONLINE_1H",        "QJ_ONLINE_3H",         "QJ_ONLINE_8H",
    "QJ_CASTLE_LV3",       "QJ_CASTLE_LV4",       "QJ_CASTLE_LV5",       "QJ_CASTLE_LV6",        "QJ_CASTLE_LV7",
    "QJ_CASTLE_LV8",       "QJ_CASTLE_LV9",       "QJ_CASTLE_LV10",      "QJ_JOIN_GUILD",        "QJ_TUTORIAL_FINISH",
    "QJ_MIGHT_30W",        "QJ_MIGHT_40W",        "QJ_MIGHT_50W",        "QJ_MIGHT_70W",         "QJ_MIGHT_80W",
    "QJ_HERO_5",           "QJ_HERO_10",          "QJ_HERO_15",          "QJ_MONSTER_LV3",       "QJ_MONSTER_LV4",
    "QJ_MONSTER_LV5",      "QJ_MONSTER_LV6",      "QJ_MONSTER_LV7",      "QJ_MONSTER_LV8",       "QJ_MONSTER_LV9",
    "QJ_MONSTER_LV10",     "QJ_HERO_MONSTER_LV3", "QJ_HERO_MONSTER_LV4", "QJ_HERO_MONSTER_LV5",  "QJ_HERO_MONSTER_LV6",
    "QJ_HERO_MONSTER_LV7", "QJ_HERO_MONSTER_LV8", "QJ_HERO_MONSTER_LV9", "QJ_HERO_MONSTER_LV10",
};

constexpr int kFirstReportedLevel = 3;
constexpr int kLastReportedLevel = 10;

/// By milestone number, from the first.
constexpr std::array<int64_t, 5> kOnlineSeconds = {600, 1800, 3600, 10'800, 28'800};

struct Threshold {
    AF_EVENT event;
    int64_t value;

    // A rise from 290,000 to 410,000 crosses both 300,000 and 400,000; a further rise to 420,000
    // crosses neither again, and a fall crosses nothing.
    bool isCrossed(int64_t before, int64_t after) const { return before < value && value <= after; }
};

// Must stay in ascending order, like the heroes below: the last entry is read as the highest.
constexpr std::array<Threshold, 5> kMightThresholds = {{
    {AF_EVENT::Might300K, 300'000},
    {AF_EVENT::Might400K, 400'000},
    {AF_EVENT::Might500K, 500'000},
    {AF_EVENT::Might700K, 700'000},
    {AF_EVENT::Might800K, 800'000},
}};
constexpr std::array<Threshold, 3> kHeroThresholds = {{
    {AF_EVENT::Heroes5, 5},
    {AF_EVENT::Heroes10, 10},
    {AF_EVENT::Heroes15, 15},
}};

std::string pathOf(const std::string& fileName)
{
    return engine::FileSystem::instance().writableDir() + fileName;
}

// The file name must match the one that createFileName builds, or the loader would name a
// different file from the one readLocal opens.
const engine::ContentLoaders::Registration milestones({
    .name = "the attribution milestones sent",
    .file = [] { return pathOf(SSString("{1}_af.tmp").format(GetMainPlayer()->getJovID()).AsStdString()); },
    .load = [] { CAfAppEvent::singleton()->init(); },
});

} // namespace

CAfAppEvent* CAfAppEvent::singleton()
{
    static auto* instance = new CAfAppEvent();
    return instance;
}

void CAfAppEvent::init()
{
    readLocal();
    // At every load: the last player may have left these behind, and the next need not have.
    CUserManager::singleton()->RegListener(this);
    HeroDataManager::singleton()->registerHeroCountChanged(
        this, [this](unsigned before, unsigned after) { onHeroCountChanged(before, after); });
    if (!std::exchange(m_registered, true))
        registerMsg();
}

void CAfAppEvent::registerMsg()
{
    MessageSubject::singleton()->registerListener(this, &CAfAppEvent::onMsgOnline);
}

void CAfAppEvent::onEvent(AF_EVENT event)
{
    const auto bit = static_cast<size_t>(event);
    // A negative number turns into a huge one in the cast, so this one test refuses both ends of
    // the range.
    if (bit >= kMilestoneCount || m_sent[bit])
        return;
    CAfAppCall::callSdkEvent(kKeys[bit]);
    m_sent.set(bit);
    // Saved at once, so that a milestone is not sent again after a restart.
    saveLocal();
}

void CAfAppEvent::onLevelEvent(AF_EVENT first, int level)
{
    // Castle level 5 gives 5 + 5 - 3 = 7, its place in the keys. Without the limits a level would
    // run into the next range: castle level 11 would give 13, which is JoinGuild.
    if (level >= kFirstReportedLevel && level <= kLastReportedLevel)
        onEvent(static_cast<AF_EVENT>(static_cast<int>(first) + level - kFirstReportedLevel));
}

void CAfAppEvent::onTownLevelUp(int level)
{
    onLevelEvent(AF_EVENT::CastleLevel3, level);
}

void CAfAppEvent::onFirstKillMonster(int level)
{
    onLevelEvent(AF_EVENT::MonsterLevel3, level);
}

void CAfAppEvent::onFirstKillHeroMonster(int level)
{
    onLevelEvent(AF_EVENT::HeroMonsterLevel3, level);
}

void CAfAppEvent::onMainPlayerAttrChange(AttributeNumber attribute, int64_t oldValue, int64_t newValue)
{
    if (attribute != AttributeNumber::BattlePower)
        return;
    // Tests the old value, so the change that passes the last threshold is still reported below
    // and listening stops at a later one. init registers again at the next load.
    if (oldValue > kMightThresholds.back().value)
        CUserManager::singleton()->UnRegListener(this);
    for (const Threshold& threshold : kMightThresholds) {
        if (threshold.isCrossed(oldValue, newValue))
            onEvent(threshold.event);
    }
}

void CAfAppEvent::onHeroCountChanged(unsigned oldCount, unsigned newCount)
{
    // From nothing is the list being filled at login.
    if (oldCount == 0)
        return;
    // This runs inside the callback that is to be removed, so the removal is put off until the
    // call has returned.
    if (oldCount > kHeroThresholds.back().value)
        DelayCaller::callOnce(
            this, [this] { HeroDataManager::singleton()->unRegisterHeroCountChanged(this); }, 1);
    for (const Threshold& threshold : kHeroThresholds) {
        if (threshold.isCrossed(oldCount, newCount))
            onEvent(threshold.event);
    }
}

void CAfAppEvent::onMsgOnline(const CMSG_ATTRIBUTE_INFO& message)
{
    int milestone = 0;
    // Catches up on what has passed already; onEvent drops those sent before. With 2,000 seconds
    // online, milestones 0 and 1 are reported and the timer is set for milestone 2, 1,600 seconds
    // ahead.
    for (; milestone < std::ssize(kOnlineSeconds) && message.onlineSeconds > kOnlineSeconds[milestone]; ++milestone)
        onEvent(static_cast<AF_EVENT>(milestone));
    armOnlineTimer(milestone, message.onlineSeconds);
}

void CAfAppEvent::onLineTimeEvent(int milestone)
{
    onEvent(static_cast<AF_EVENT>(milestone));
    // The threshold just reached stands for the time online: after 600 seconds the next wait is
    // 1,200.
    armOnlineTimer(milestone + 1, kOnlineSeconds[milestone]);
}

void CAfAppEvent::armOnlineTimer(int milestone, int64_t secondsOnline)
{
    // Lets go of the earlier timer first, so a repeated message does not leave two in the member's
    // care.
    m_onlineTimer = nullptr;
    if (milestone >= std::ssize(kOnlineSeconds))
        return;
    m_onlineTimer = DelayCaller::create([this](int due) { onLineTimeEvent(due); }, milestone);
    m_onlineTimer->start(static_cast<int>((kOnlineSeconds[milestone] - secondsOnline) * 1000));
}

void CAfAppEvent::createFileName(uint64_t playerId)
{
    m_fileName = SSString("{1}_af.tmp").format(playerId).AsStdString();
}

void CAfAppEvent::readLocal()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player || static_cast<uint64_t>(player->getJovID()) == m_playerId)
        return;
    m_playerId = static_cast<uint64_t>(player->getJovID());
    createFileName(m_playerId);
    // Cleared before reading, so a player without a readable file starts with nothing sent instead
    // of the last player's bits.
    m_sent.reset();

    const auto document = Tinyxml_loader::loadOwnFile(pathOf(m_fileName));
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    const char* value = root ? root->Attribute("value") : nullptr;
    // The text holds the highest bit first, as to_string writes it, so each digit pushes the
    // earlier ones up. A shorter text fills the low bits: "101" sets bits 2 and 0, which keeps old
    // files valid when milestones are added at the end.
    for (const char digit : std::string_view(value ? value : "").substr(0, kMilestoneCount)) {
        m_sent <<= 1;
        m_sent[0] = digit == '1';
    }
}

void CAfAppEvent::saveLocal() const
{
    // There is no name until readLocal has found a player.
    if (m_fileName.empty())
        return;
    engine::FileSystem::write(pathOf(m_fileName), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                                                  "<event value=\"" +
                                                      m_sent.to_string() + "\" />\n");
}
