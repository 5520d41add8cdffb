/*
 * Holds the league's technology levels as the server reports them and sends the player's upgrade
 * and donation requests. Levels enter through onMsgScienceInfo(), which hands each record to
 * onChangeTechInfo(); that keeps the entries, the index by type and the totals by type in step.
 * Listeners are told next, and onChange() follows because the levels decide which effects
 * calculateState() collects. Requests change no level themselves. Entries are reset but never
 * erased, so pointers to them stay valid as long as the manager lives.
 */
#include "data/league/CLeagueTechManager.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/tech/CLeagueTechDonate.h"
#include "base/Countdown.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CLogicStateManager.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueTech.h"

namespace {

// Callers check the result for null and then show their text without the name filled in.
const TextInfo* nameOf(const TechInfo& row)
{
    return TextConfigManager::singleton()->tryGetConfig(row.Tid);
}

} // namespace

void CLeagueTechManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CLeagueTechManager::onMsgScienceInfo);
    hub->registerListener(this, &CLeagueTechManager::onMsgPlayerInfo);
    hub->registerListener(this, &CLeagueTechManager::onMsgError);
    hub->registerListener(this, &CLeagueTechManager::onMsgUpgradeStar);
    hub->registerListener(this, &CLeagueTechManager::onMsgComplete);
    hub->registerListener(this, &CLeagueTechManager::onMsgDonate);
    CLogicStateManager::singleton()->addLogicState(this);
    // The levels belong to the league, so they drop to 0 when the player leaves it; its other
    // events do not matter here.
    LeagueDataManager::getInstance()->registerListener(this, [this](LeagueDataManager::eEvent event, const auto&) {
        if (event == LeagueDataManager::eEvent::Left)
            onLeaveLeague();
    });
}

CLeagueTechManager::~CLeagueTechManager()
{
    // Undoes the addLogicState() of init(), which was given a plain pointer to this object.
    CLogicStateManager::singleton()->delRegLogicState(this);
}

// Passes a locally built message with level 0 for each technology through the normal handler, so
// that entries, index and listeners are treated as for a real one. The table must be loaded by
// then, since the ids come from it.
void CLeagueTechManager::initData()
{
    CMSG_LEAGUE_SCIENCE_INFO levels;
    for (const auto& [id, rows] : CLeagueTechConfig::singleton()->getMapTechInfo())
        levels.levels.push_back({static_cast<int16_t>(id), 0});
    onMsgScienceInfo(levels);
    m_totalLevels.fill(0);
}

// The level stays as it is until onMsgScienceInfo() brings a new one; here the technology is just
// remembered as the last one operated.
void CLeagueTechManager::requestUpgrade(int techId)
{
    CMSG_LEAGUE_SCIENCE_UPGRADE request;
    request.techId = static_cast<uint16_t>(techId);
    sendMessage(request);
    m_lastOperatedId = techId;
}

void CLeagueTechManager::requestDonate(eDonateType kind, int techId)
{
    CMSG_LEAGUE_SCIENCE_DONATE request;
    request.kind = kind;
    request.techId = static_cast<uint16_t>(techId);
    sendMessage(request);
    m_lastOperatedId = techId;
}

void CLeagueTechManager::requestClearCD() const
{
    sendMessage(CMSG_LEAGUE_SCIENCE_CLEAR_CD{});
}

// Concerns the league and no single technology, so the last operated id is left alone.
void CLeagueTechManager::requestLeagueDonate(ELeagueDonateType kind) const
{
    CMSG_DO_LEAGUE_DONATE_CRIT request;
    request.kind = kind;
    sendMessage(request);
}

LeagueTechInfo* CLeagueTechManager::getLeagueTechInfo(int techId)
{
    // With operator[] an unknown id would add an empty entry and raise getLeagueInfoCount().
    const auto found = m_technologies.find(techId);
    return found == m_technologies.end() ? nullptr : &found->second;
}

LeagueTechInfo* CLeagueTechManager::getLeagueTechInfoByIndex(unsigned index)
{
    // Must come before std::next(), which may not step past the end. With the ids 3, 7 and 9,
    // index 1 gives 7 and index 3 gives null. Each call walks the map from its start.
    if (index >= m_technologies.size())
        return nullptr;
    return &std::next(m_technologies.begin(), index)->second;
}

const CLeagueTechManager::TypeIndex& CLeagueTechManager::getLeagueByType(E_TECH_TYPE type) const
{
    // Gives the returned reference something to refer to when the type is out of range. A negative
    // type becomes a huge size_t, so the one comparison rejects it too.
    static const TypeIndex kNone;
    const auto index = static_cast<size_t>(type);
    return index < m_byType.size() ? m_byType[index] : kNone;
}

int CLeagueTechManager::getCurTotalLevByType(E_TECH_TYPE type) const
{
    const auto index = static_cast<size_t>(type);
    return index < m_totalLevels.size() ? m_totalLevels[index] : 0;
}

int CLeagueTechManager::getStudyTechTime() const
{
    // The end time 0 means that no study runs, so it must not be counted down to. The study's id
    // stays set after the time has run out, until the next onMsgScienceInfo().
    return m_studyEnd != 0 ? secondsUntil(m_studyEnd) : 0;
}

int CLeagueTechManager::getStudyTechTime(int techId) const
{
    return techId == m_studyId ? getStudyTechTime() : 0;
}

// Gives -1 for a type outside 0 to 6. Such a technology still gets its entry, but appears in
// neither the index nor the totals.
int CLeagueTechManager::typeIndexOf(const TechInfo& row)
{
    const auto type = static_cast<int>(row.Type);
    return type >= 0 && type < kTypeCount ? type : -1;
}

void CLeagueTechManager::onChangeTechInfo(int16_t techId, int16_t level)
{
    const TechInfo* const row = CLeagueTechConfig::singleton()->getTechInfo(techId, level);
    // Leaves before operator[] below, so that a level unknown to the table creates no entry and an
    // existing one keeps its old level.
    if (!row)
        return;
    LeagueTechInfo& entry = m_technologies[techId];
    const int type = typeIndexOf(*row);
    // A new entry still has the default id 0. A known one adds the difference to its type's total:
    // going from level 3 to 5 adds 2.
    if (entry.techId != 0) {
        if (level != entry.level && type >= 0)
            m_totalLevels[static_cast<size_t>(type)] += level - entry.level;
    } else if (type >= 0) {
        // First sight of the technology: its whole level counts, and the index gets a pointer that
        // stays good because a std::map does not move its elements.
        m_totalLevels[static_cast<size_t>(type)] += level;
        m_byType[static_cast<size_t>(type)][techId] = &entry;
    }
    // Has to be last, since the difference above needs the old level.
    entry = {techId, level, row};
}

// An entry holds the row of its current level alone, so a technology grants at most one effect:
// that of level 3 replaces that of level 2 instead of joining it.
void CLeagueTechManager::calculateState()
{
    std::vector<int>& effects = getClearVec();
    for (const auto& [id, entry] : m_technologies) {
        // Leaving the league can leave a technology without a row.
        if (entry.row && entry.row->EffectID != 0)
            effects.push_back(entry.row->EffectID);
    }
}

void CLeagueTechManager::onLeaveLeague()
{
    const CLeagueTechConfig* const table = CLeagueTechConfig::singleton();
    for (auto& [id, entry] : m_technologies) {
        if (entry.row && entry.row->Lv != 0) {
            entry.level = 0;
            entry.row = table->getTechInfo(entry.row->ID, 0);
        }
    }
    // Must go with the reset of the entries, because onChangeTechInfo() adds differences: a later
    // level 3 then counts as 3 from 0.
    m_totalLevels.fill(0);
    onChange();
}

void CLeagueTechManager::onMsgScienceInfo(const CMSG_LEAGUE_SCIENCE_INFO& message)
{
    m_studyId = message.studyId;
    // Turns the remaining time into an end time at once, so getStudyTechTime() can count down
    // without further messages.
    m_studyEnd = message.remainingSeconds > 0 ? endAfterSeconds(message.remainingSeconds) : 0;
    // Technologies that the message does not list keep their levels.
    for (const MSG_SCIENCE_INFO& record : message.levels)
        onChangeTechInfo(record.scienceId, record.level);
    dispathEvent(E_LEAGUE_TECH_EVENT_SCIENCE_INFO);
    onChange();
}

// This offer is for donations to a technology; the one in onMsgDonate() is for donations to the
// league. Each message overwrites what the client may have set meanwhile.
void CLeagueTechManager::onMsgPlayerInfo(const CMSG_LEAGUE_SCIENCE_PLAYER_INFO& message)
{
    m_player.critical = message.critical;
    dispathEvent(E_LEAGUE_TECH_EVENT_PLAYER_INFO);
}

void CLeagueTechManager::onMsgDonate(const CMSG_SYNC_LEAGUE_DONATE_CRIT& message)
{
    m_leagueCritical = message.critical;
    dispathEvent(E_LEAGUE_TECH_EVENT_LEAGUE_CRIT);
}

void CLeagueTechManager::onMsgError(const CMSG_LEAGUE_SCIENCE_ERROR& message)
{
    using Kind = CMSG_LEAGUE_SCIENCE_ERROR::Kind;
    TextInfo text;
    if (message.kind == Kind::AlreadyStarted)
        text = TextConfigManager::singleton()->getConfig("guild_msg_donate_started");
    else if (message.kind == Kind::AlreadyUpgraded)
        text = TextConfigManager::singleton()->getConfig("guild_msg_donate_leveluped");
    const LeagueTechInfo* const entry = getLeagueTechInfo(message.techId);
    if (!entry || !entry->row)
        return;
    // Without a name the text is shown with its placeholders unfilled.
    if (const TextInfo* const name = nameOf(*entry->row))
        text.text = text.filled(name->text, entry->level);
    const TextInfo cancel = TextConfigManager::singleton()->getConfig("ui_msg_quit_btn");
    ConfirmParam box;
    box.content = &text;
    box.buttonText = &cancel;
    CMessageBoxMgr::singleton()->showConfirm(box, nullptr);
}

void CLeagueTechManager::onMsgUpgradeStar(const CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_START& message)
{
    const LeagueTechInfo* const entry = getLeagueTechInfo(message.techId);
    if (!entry || !entry->row)
        return;
    SSStringForUI text(TextConfigManager::singleton()->getText("guild_msg_donate_start"));
    // The study leads to the next level while the entry still holds the present one: at level 3
    // the tip says 4.
    if (const TextInfo* const name = nameOf(*entry->row))
        text = SSStringForUI(text.format(message.playerName, name->text, entry->level + 1));
    CSystemTip::showText(text.text());
}

// Stores no level; it takes the number for the tip from the message, so the tip does not depend on
// whether the entry has been updated yet.
void CLeagueTechManager::onMsgComplete(const CMSG_LEAGUE_SCIENCE_BROADCAST_UPGRADE_COMPLETE& message)
{
    const LeagueTechInfo* const entry = getLeagueTechInfo(message.techId);
    if (entry && entry->row) {
        SSStringForUI text(TextConfigManager::singleton()->getText("guild_msg_donate_levelup"));
        if (const TextInfo* const name = nameOf(*entry->row))
            text = SSStringForUI(text.format(name->text, message.level));
        CSystemTip::showText(text.text());
    }
    // Outside the condition, so the donation window closes even for a technology without an entry.
    CLeagueTechDonate::closeUI();
}
