/*
 * Keeps the marches reported against the city in step with the server and hands incoming war logs
 * to their dialog. A march report with text adds or replaces an entry, one with empty text removes
 * it, and the bound callbacks then run. The map of marches and the queue of arrivals hold the same
 * keys, so code that changes one must change the other. A game reload and a quick login both drop
 * the marches as a whole.
 */
#include "data/defence/CWatchTowerManager.h"

#include "UI/city/main/CMainUI.h"
#include "UI/defence/WarLogUI.h"
#include "app/logic/CGameLogic.h"
#include "base/JsonDocument.h"
#include "net/MessageSubject.h"

#include <algorithm>

namespace {

constexpr const char* kAttackText = "build_ui_warn_info_attack";
constexpr const char* kRallyText = "build_ui_warn_info_mass";

/// By march type.
constexpr const char* kMarchTexts[] = {
    "build_ui_warn_info_spy",
    "build_ui_warn_info_res",
    nullptr,
    kAttackText,
    "build_ui_warn_info_trade",
    "build_ui_warn_info_help",
    kRallyText,
    kAttackText,
    nullptr,
    nullptr,
    nullptr,
    "build_ui_warn_info_station",
    kAttackText,
    kAttackText,
    kRallyText,
    kAttackText,
    kAttackText,
};

} // namespace

void CWatchTowerManager::init()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &CWatchTowerManager::onRevWatchTowerInfo);
    hub->registerListener(this, &CWatchTowerManager::onRevWarLogInfo);
    CGameLogic::singleton()->RegListener(this);
}

const char* CWatchTowerManager::getMarchTypeTid(EMarchType type)
{
    // A negative value turns into a huge unsigned index, so one comparison covers both ends. The
    // table has 17 entries: 16 is the last valid index, and types such as 2 lie inside it but give
    // null.
    const auto index = static_cast<size_t>(type);
    return index < std::size(kMarchTexts) ? kMarchTexts[index] : nullptr;
}

int CWatchTowerManager::getHostileMarchCount() const
{
    // Counting by subtraction makes a march of an unknown type hostile: 5 marches with 2 friendly
    // ones give 3.
    return static_cast<int>(m_marches.size()) - getFriendlyMarchCount();
}

int CWatchTowerManager::getFriendlyMarchCount() const
{
    const auto isFriendly = [](const auto& entry) { return entry.second.isFriendly(); };
    return static_cast<int>(std::count_if(m_marches.begin(), m_marches.end(), isFriendly));
}

void CWatchTowerManager::bindWatchTowerServerUpdate(const CallbackOwner* owner, std::function<void()> callback)
{
    m_callbacks.bind(owner, std::move(callback));
}

void CWatchTowerManager::reqWarLog()
{
    sendMessage(CMSG_FIGHT_RECORD_REQUEST());
}

void CWatchTowerManager::OnGameReloaded()
{
    clearMarches();
    m_speedUpConfirmed = false;
    if (CMainUI* mainScreen = CMainUI::_getDialog())
        mainScreen->closeRedNodeEffect();
}

void CWatchTowerManager::onQuickLogin()
{
    // This also empties `m_changed`, so the callbacks below get null from getChangedMarch and know
    // that the whole set changed.
    clearMarches();
    m_callbacks.notify();
}

void CWatchTowerManager::clearMarches()
{
    m_marches.clear();
    m_arrivals.clear();
    m_changed.reset();
    m_latestMarch = {};
}

void CWatchTowerManager::onRevWatchTowerInfo(const CMSG_SYN_MARCH_ON_ME& message)
{
    // A text that is cut off must not pass for the empty one that removes a march.
    if (!message.isWhole())
        return;
    if (message.json.empty()) {
        removeMarch(message.key);
    } else {
        storeMarch(message);
        m_warningDismissed = false;
    }
    // Set before the callbacks run, because they learn from getChangedMarch which march to redraw.
    m_changed = message.key;
    m_callbacks.notify();
}

void CWatchTowerManager::storeMarch(const CMSG_SYN_MARCH_ON_ME& message)
{
    const base::JsonDocument document(message.json);
    if (!document.isParsed())
        return;
    base::JsonReader reader = document.root();
    // Start from an empty record so that nothing of the march reported before can remain in this
    // one.
    m_latestMarch = {};
    m_latestMarch.load(reader);
    // The loader does not fill the server id; it comes with the message, and must be set after the
    // reset above.
    m_latestMarch.serverId = message.serverId;
    // An update to a known march keeps its place in the queue and pushes nothing out. With 100
    // marches held, a new key first drops the front of the queue from both containers.
    if (!m_marches.contains(message.key)) {
        if (m_marches.size() >= kMostMarches) {
            m_marches.erase(m_arrivals.front());
            m_arrivals.pop_front();
        }
        m_arrivals.push_back(message.key);
    }
    m_marches[message.key] = m_latestMarch;
}

void CWatchTowerManager::removeMarch(const MarchInfoKey& key)
{
    // A key may already be gone, for instance pushed out by the limit. Only a key that was in the
    // map is searched for in the queue, since erasing the end iterator is undefined.
    if (m_marches.erase(key) > 0)
        m_arrivals.erase(std::find(m_arrivals.begin(), m_arrivals.end(), key));
    if (!m_marches.empty())
        m_latestMarch = m_marches.rbegin()->second;
}

void CWatchTowerManager::onRevWarLogInfo(const CMSG_SYN_FIGHT_RECORD& message)
{
    // The records must be in place before the dialog opens and asks for them.
    m_warLog = message.records;
    WarLogUI::showUI(false);
}
