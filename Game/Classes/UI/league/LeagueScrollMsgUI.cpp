/*
 * Fills a list with the declaration in row 0 and the log's entries beneath it, and extends it at
 * either end as the player scrolls. The rows themselves record what has been shown: each load
 * reads the entry id nearest its end of the list and takes the cached entries beyond it. When the
 * cache has none, the load asks the server instead. Either load on an empty list goes back to
 * initList, which puts in the declaration before it calls them.
 */
#include "UI/league/LeagueScrollMsgUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/LeagueMsgCell.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/league/LeagueDataManager.h"

#include <vector>

using namespace engine;

namespace {

/// Entries closer together than this share a date line.
constexpr uint64_t kDateLineGap = 3'600;
// Counts entry rows alone; date lines and entries without a formatter don't use it up.
constexpr size_t kOlderPerLoad = 13;
constexpr size_t kNewerAtOnce = 5;

} // namespace

LeagueScrollMsgUI::LeagueScrollMsgUI()
{
    ChatManager::getInstance()->notices().eventLogArrived.bind(this, [this] {
        // The notice may reach an instance that is no longer the open dialog, and such an instance
        // ignores it.
        if (_getDialog() == this)
            onAddData();
    });
}

void LeagueScrollMsgUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListView, "m_pListView");
    find.get<Text>("m_pTextInfo");
}

uint64_t LeagueScrollMsgUI::entryIdOf(const Node* row)
{
    // Date lines and entries share one list, and the cast tells them apart.
    const auto* cell = dynamic_cast<const LeagueMsgCell*>(row);
    return cell ? cell->entryId() : 0;
}

void LeagueScrollMsgUI::initList()
{
    if (!m_pListView)
        return;
    if (m_pListView->getItemCount() == 0) {
        LeagueLatestInfo declaration;
        declaration.content = LeagueDataManager::singleton()->getLeagueInfo().declaration;
        if (declaration.content.empty())
            declaration.content = TextConfigManager::singleton()->getText("guild_msg_guildnew1").AsStdString();
        // This row must go in before the loads below, since both call initList when the list is
        // empty. It also keeps index 0, so older entries are inserted at index 1.
        m_pListView->pushBackItem(LeagueMsgCell::createCell(declaration));
    }
    // On a first fill there is no entry to be older than, so this call adds no rows and asks the
    // server for old entries; the call after it adds the newest cached ones.
    onRequestOld();
    onReuqestNew();
    m_pListView->forceDoLayout();
    m_pListView->jumpToBottom();
    // Installed after the first fill, so the jump to the bottom above does not itself ask for a
    // load.
    installScrollListener();
}

void LeagueScrollMsgUI::installScrollListener()
{
    if (m_listening)
        return;
    m_listening = true;
    m_pListView->setEventCallback([this](ScrollPanel*, ScrollPanel::Event event) {
        // Many scroll events before the next frame make one load of each direction.
        if (event == ScrollPanel::Event::ScrolledToTop)
            scheduleOnce("onUIRequestChatOld", 0, [] {
                // The dialog is looked up when the task runs, so one closed in the meantime is not
                // touched.
                if (LeagueScrollMsgUI* open = _getDialog())
                    open->onRequestOld();
            });
        else if (event == ScrollPanel::Event::ScrolledToBottom)
            scheduleOnce("onUIRequestChatNew", 0, [] {
                if (LeagueScrollMsgUI* open = _getDialog())
                    open->onReuqestNew();
            });
    });
}

void LeagueScrollMsgUI::onRequestOld()
{
    if (!m_pListView)
        return;
    if (m_pListView->getItemCount() == 0)
        return initList();
    uint64_t reference = 0;
    // Rows run from oldest to newest, so the first one with an id is the oldest entry shown.
    for (const Ref<Node>& row : m_pListView->getItems()) {
        if ((reference = entryIdOf(row.get())) != 0)
            break;
    }
    // A local copy, which the pointers in taken refer to; it has to outlive them.
    const ChatManager::EventLog cache = ChatManager::singleton()->getLeagueScroll();
    std::vector<const LeagueLatestInfo*> taken;
    if (reference != 0)
        for (auto at = cache.begin(); at != cache.end() && at->first < reference; ++at)
            taken.push_back(&at->second);

    // The container grows upwards, so where it stands keeps the rows on screen in their places.
    const Vec2 position = m_pListView->getInnerContainerPosition();
    uint64_t lastDate = 0;
    size_t shown = 0;
    // Walks from newest to oldest and inserts each at index 1, so the order comes out right: 19,
    // 18 and 17 inserted in turn read 17, 18, 19 from the top.
    for (auto entry = taken.rbegin(); entry != taken.rend() && shown < kOlderPerLoad; ++entry) {
        const LeagueLatestInfo& info = **entry;
        if (!getTextInfo(info, nullptr, nullptr))
            continue;
        m_pListView->insertItem(LeagueMsgCell::createCell(info), 1);
        ++shown;
        // The subtraction is unsigned, so with lastDate still 0 it wraps to a huge gap and the
        // first entry gets a date line. After that the gap counts from the last date line, not
        // from the previous entry: times 10000, 8000 and 5000 give lines at 10000 and 5000.
        if (lastDate - info.time > kDateLineGap) {
            m_pListView->insertItem(LeagueTimeCell::createCell(info.time), 1);
            lastDate = info.time;
        }
    }
    m_pListView->forceDoLayout();
    m_pListView->setInnerContainerPosition(position);
    if (taken.empty())
        ChatManager::singleton()->requestLeagueScrollOld();
}

void LeagueScrollMsgUI::onReuqestNew()
{
    if (!m_pListView)
        return;
    if (m_pListView->getItemCount() == 0)
        return initList();
    // The newest row that shows an entry, so that a date line at the end does not restart the log.
    uint64_t reference = 0;
    bool entryShown = false;
    const auto& items = m_pListView->getItems();
    for (auto row = items.rbegin(); row != items.rend(); ++row) {
        if (const uint64_t id = entryIdOf(row->get()); id != 0) {
            reference = id;
            entryShown = true;
            break;
        }
    }
    const ChatManager::EventLog cache = ChatManager::singleton()->getLeagueScroll();
    std::vector<const LeagueLatestInfo*> taken;
    // With no entry shown the reference is 0 and every id above it is taken. Of 12 such entries
    // the first 7 are then skipped and 5 are left.
    for (auto at = cache.upper_bound(reference); at != cache.end(); ++at)
        taken.push_back(&at->second);
    // Only a first fill is cut to the newest few; later the entries in between would never show.
    const size_t skip = !entryShown && taken.size() > kNewerAtOnce ? taken.size() - kNewerAtOnce : 0;
    uint64_t lastDate = 0;
    for (size_t i = skip; i < taken.size(); ++i) {
        const LeagueLatestInfo& info = *taken[i];
        // Starting from 0, the first entry of each batch gets its own date line, even if the rows
        // above are recent.
        if (info.time - lastDate > kDateLineGap) {
            m_pListView->pushBackItem(LeagueTimeCell::createCell(info.time));
            lastDate = info.time;
        }
        if (getTextInfo(info, nullptr, nullptr))
            m_pListView->pushBackItem(LeagueMsgCell::createCell(info));
    }
    if (!taken.empty()) {
        m_pListView->forceDoLayout();
        m_pListView->jumpToBottom();
    } else {
        ChatManager::singleton()->requestLeagueScrollNew();
    }
}
