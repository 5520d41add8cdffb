/*
 * Fills the chat list from the manager's histories, which run newest first while the list shows
 * the newest at the bottom. onUIRequestChat pages older messages in above the top row, whose
 * message id is the only record of how far paging has come; refreshSingleChat appends new ones
 * below. The unread counts compare each history with the newest message recorded as seen and with
 * the last logout. The table view methods build their rows separately, through m_cellCache, from
 * the history that initListView last chose.
 */
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatCell_Personal.h"
#include "UI/chat/ChatInput.h"
#include "UI/chat/ChatList.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/framework/WidgetUtils.h"
#include "app/settings/CSystemEnvironment.h"
#include "data/chat/ChatManager.h"
#include "data/player/CUserManager.h"
#include "net/messages/ChatHistory.h"

#include <algorithm>
#include <iterator>
#include <vector>

// The dialog's list: paging older messages in, following new ones, the unread badges, and the hidden table view.

using namespace engine;

namespace {

/// A list whose inner container is at least this high is shown to its bottom end, and follows new rows.
constexpr int kOwnRowKey = -2;
// Both keys are negative so that neither can equal a row index in m_cellCache.
constexpr int kOtherRowKey = -1;

} // namespace

bool ChatMainUI::isSameChanle(ChatChannel a, ChatChannel b)
{
    const auto world = [](ChatChannel channel) {
        return channel == ChatChannel::World || channel == ChatChannel::OwnLanguage;
    };
    return a == b || (world(a) && world(b));
}

// m_history points at the manager's own list, not at a copy. With the rows gone there is no top
// row to start from, so the next onUIRequestChat makes a first fill.
void ChatMainUI::initListView()
{
    m_history = &ChatManager::getInstance()->getHistoryByChannel(m_channel);
    if (m_pListViewAll) {
        m_pListViewAll->removeAllItems();
        m_pListViewAll->requestDoLayout();
    }
}

void ChatMainUI::clear()
{
    m_cellCache.clear();
}

bool ChatMainUI::isNearBottom() const
{
    return chat::isNearBottom(m_pListViewAll);
}

void ChatMainUI::followToBottom()
{
    chat::followToBottom(m_pListViewAll);
}

// Take ids 20 down to 1 and a count of 5. An empty list gets 20 and then 19 to 15, each put above
// the last, so 15 ends on top. The next call starts from 15 and adds 14 to 10. Once the top row is
// the oldest message, the call returns without touching the list.
void ChatMainUI::onUIRequestChat(int count)
{
    if (!m_pListViewAll)
        return;
    uint64_t anchor = 0;
    if (const auto* const top = m_pListViewAll->getItem<ChatCell_Global>(0))
        anchor = top->getMessageId();
    const std::deque<ChatHistory>& history = ChatManager::getInstance()->getHistoryByChannel(m_channel);
    if (history.empty())
        return;
    const bool firstPage = anchor == 0;
    if (firstPage)
        anchor = history.front().un64Id;
    else if (history.back().un64Id == anchor)
        return;

    // Read before any row goes in, because inserting rows can move the list and
    // refreshOldSingleChat may send it to the bottom; it is set again after the layout.
    const Vec2 kept = m_pListViewAll->getInnerContainerPosition();
    // Copies of only the messages to show, newest first, since a row may reach the manager, whose list may change
    // while it is filled; a long history is not copied whole for a page.
    std::vector<ChatHistory> page;
    const auto at = std::find_if(history.begin(), history.end(),
                                 [&](const ChatHistory& message) { return message.un64Id == anchor; });
    if (firstPage)
        page.push_back(history.front());
    // std::next may not be applied to end(), so a top message no longer in the history brings no
    // older rows.
    if (at != history.end()) {
        const auto older = std::next(at);
        // Cut to what is left: with three older messages and a count of 5, three are taken.
        const auto end = older + std::min<std::ptrdiff_t>(count, std::distance(older, history.end()));
        page.insert(page.end(), older, end);
    }
    for (const ChatHistory& message : page)
        refreshOldSingleChat(message);
    // A first fill is laid out on the next frame by the dialog's own forceDoLayout. Later pages
    // need the list's immediate one, so that the kept position is applied to the final layout.
    if (firstPage) {
        forceDoLayout();
        m_pListViewAll->jumpToBottom();
    } else {
        m_pListViewAll->forceDoLayout();
        m_pListViewAll->setInnerContainerPosition(kept);
    }
}

void ChatMainUI::refreshOldSingleChat(const ChatHistory& message)
{
    if (!m_pListViewAll || !isSameChanle(message.eChannel, m_channel) || !m_cellFactory)
        return;
    ChatCell_Global* const row = m_cellFactory(message);
    row->initData(message);
    chat::insertRowAtTop(m_pListViewAll, row);
    if (isNearBottom())
        followToBottom();
}

// The unread counts come before the channel test, so a message for another tab still updates its
// badge although it gets no row here.
void ChatMainUI::refreshSingleChat(const ChatHistory& message, bool notify)
{
    if (!m_pListViewAll)
        return;
    if (notify)
        updateUnreadNum(message.eChannel);
    if (!isSameChanle(message.eChannel, m_channel))
        return;
    // World messages pass the channel test on this tab too, so those in other languages are
    // dropped here.
    if (m_channel == ChatChannel::OwnLanguage &&
        !ChatManager::isSameLanguage(message.unLanguage,
                                     static_cast<uint32_t>(CSystemEnvironment::singleton()->getCurLanguage())))
        return;
    if (!m_cellFactory)
        return;
    ChatCell_Global* const row = m_cellFactory(message);
    row->initData(message);
    chat::pushBackRow(m_pListViewAll, row);
    if (isNearBottom())
        followToBottom();
}

void ChatMainUI::refreshUI(ChatChannel channel)
{
    if (channel != m_channel)
        return;
    initListView();
    onUIRequestChat(5);
}

void ChatMainUI::removeLeagueChat(uint64_t messageId)
{
    if (m_channel != ChatChannel::League || !m_pListViewAll)
        return;
    // The search ends at the first match, so the indices that shift after a removal are not used
    // again.
    for (int i = 0; i < m_pListViewAll->getItemCount(); ++i) {
        const auto* const row = m_pListViewAll->getItem<ChatCell_Global>(i);
        if (row && row->getMessageId() == messageId) {
            m_pListViewAll->removeItem(i);
            return;
        }
    }
}

void ChatMainUI::refreshListView()
{
    chat::relayoutInPlace(m_pListViewAll);
}

void ChatMainUI::forceDoLayout()
{
    scheduleOnce("layout", 0, [this] {
        if (m_pListViewAll)
            m_pListViewAll->forceDoLayout();
    });
}

// The message id is left untouched when the list has no rows, so the caller should set it
// beforehand.
void ChatMainUI::getCurrentData(ChatChannel& channel, uint64_t& messageId) const
{
    channel = m_channel;
    if (const auto* const top = m_pListViewAll ? m_pListViewAll->getItem<ChatCell_Global>(0) : nullptr)
        messageId = top->getMessageId();
}

void ChatMainUI::removePersonalChat(uint64_t playerId)
{
    if (!m_pListViewAll)
        return;
    for (int i = 0; i < m_pListViewAll->getItemCount(); ++i) {
        const auto* const row = m_pListViewAll->getItem<ChatCell_Personal>(i);
        if (row && row->getPlayerId() == playerId) {
            m_pListViewAll->removeItem(i);
            return;
        }
    }
}

void ChatMainUI::removePersonalDeque(uint64_t messageId)
{
    const auto found = std::find_if(m_personalQueue.begin(), m_personalQueue.end(),
                                    [&](const ChatHistory& message) { return message.un64Id == messageId; });
    if (found != m_personalQueue.end())
        m_personalQueue.erase(found);
}

void ChatMainUI::updateUnreadNum(ChatChannel channel)
{
    ChatManager* const chat = ChatManager::getInstance();
    switch (channel) {
    case ChatChannel::World:
        // With the world tab open the message counts as seen at once, and only the own-language
        // badge may need a new number.
        if (m_channel == ChatChannel::World) {
            chat->recordMainWorldNewstId();
            updateGlobalMeNum();
        } else {
            updateGolbalUnreadNum();
        }
        break;
    case ChatChannel::League:
        if (m_channel == ChatChannel::League)
            chat->recordLeagueNewstId();
        else
            updateLeagueUnreadNum();
        break;
    case ChatChannel::OwnLanguage:
        if (m_channel != ChatChannel::OwnLanguage)
            updateGlobalMeNum();
        break;
    default:
        break;
    }
}

// Counts messages newer than the marker and not sent before the last logout. With marker 100 and
// logout 5000, id 101 sent at 5000 counts; the same id sent at 4999 does not, nor does id 100.
int ChatMainUI::getUnreadGolbalNum() const
{
    ChatManager* const chat = ChatManager::getInstance();
    const uint64_t marker = chat->getRecordMainWorldNestId();
    const int64_t logout = CUserManager::singleton()->getLastLogoutTime();
    const auto& history = chat->getHistoryByChannel(ChatChannel::World);
    return static_cast<int>(std::count_if(history.begin(), history.end(), [&](const ChatHistory& message) {
        return message.un64Id > marker && message.tSendTime >= logout;
    }));
}

int ChatMainUI::getUnreadLeagueNum() const
{
    ChatManager* const chat = ChatManager::getInstance();
    const uint64_t marker = chat->getRecordLeagueNestId();
    const int64_t logout = CUserManager::singleton()->getLastLogoutTime();
    const auto& history = chat->getHistoryByChannel(ChatChannel::League);
    return static_cast<int>(std::count_if(history.begin(), history.end(), [&](const ChatHistory& message) {
        // Strictly later than the logout here: with logout 5000, a message sent at 5000 is left
        // out and one sent at 5001 counts.
        return message.un64Id > marker && message.tSendTime > logout;
    }));
}

int ChatMainUI::getUnreadPersonalNum() const
{
    int unread = 0;
    for (const auto& [id, contact] : ChatManager::getInstance()->getAllContactInfo())
        unread += static_cast<int>(contact.unreadCount);
    return unread;
}

int ChatMainUI::getUnreadOwnLanguageNum() const
{
    return ChatManager::getInstance()->getGlobalMeUnReadWorldChat();
}

// The number is written even for the tab that is open, but its badge is left alone, since
// showUnreadBadges has hidden it.
void ChatMainUI::updateUnreadCount(const ChannelTab& tab)
{
    if (tab.channel == ChatChannel::OwnLanguage && m_channel != ChatChannel::World && m_channel != ChatChannel::League)
        return;
    const int unread = (this->*tab.unread)();
    setText(this->*tab.count, "tid_chat_mian_status", unread);
    if (m_channel != tab.channel)
        safeVisible(this->*tab.badge, unread > 0);
}

void ChatMainUI::updateGolbalUnreadNum()
{
    updateUnreadCount(*channelTab(ChatChannel::World));
}

void ChatMainUI::updateLeagueUnreadNum()
{
    updateUnreadCount(*channelTab(ChatChannel::League));
}

void ChatMainUI::updateGlobalMeNum()
{
    updateUnreadCount(*channelTab(ChatChannel::OwnLanguage));
}

int ChatMainUI::numberOfCellsInTableView(TableView*)
{
    return m_history ? static_cast<int>(m_history->size()) : 0;
}

// Measuring needs a filled row, so one is built if necessary and stays in the cache for
// tableCellAtIndex.
Size ChatMainUI::tableCellSizeForIndex(TableView*, int index)
{
    ChatCell_Global* const cell = getCell(index, true);
    return cell ? cell->getContentSize() : Size();
}

TableViewCell* ChatMainUI::tableCellAtIndex(TableView* table, int index)
{
    TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // Holds the old row across removeAllChildren, which could otherwise drop the last
        // reference before cacheCell stores it.
        Ref<ChatCell_Global> previous;
        if (!cell->getChildren().empty())
            previous = dynamic_cast<ChatCell_Global*>(cell->getChildren().front().get());
        cell->removeAllChildren();
        if (previous && cell->getIndex() >= 0)
            cacheCell(previous.get(), cell->getIndex());
    } else {
        cell = engine::create<TableViewCell>();
    }
    if (ChatCell_Global* const row = getCell(index, false)) {
        cell->addChild(row);
        cell->setContentSize(row->getContentSize());
    }
    return cell;
}

// With peek a cached row stays in the cache; without it the row is taken out for the caller. A
// cached row is returned as it stands, without another initData.
ChatCell_Global* ChatMainUI::getCell(int row, bool peek)
{
    if (const auto found = m_cellCache.find(row); found != m_cellCache.end()) {
        ChatCell_Global* const cell = found->second.get();
        if (!peek) {
            // Held until the end of the frame, by when its table cell holds it.
            engine::ReleasePool::add(cell);
            // Erased only after the release pool holds the row, as the cache may have had the last
            // reference.
            m_cellCache.erase(found);
        }
        return cell;
    }
    if (!m_history || row < 0 || row >= static_cast<int>(m_history->size()))
        return nullptr;
    ChatCell_Global* const cell = pickNewCell(row);
    if (cell) {
        cell->initData((*m_history)[static_cast<size_t>(row)]);
        m_cellCache[row] = cell;
    }
    return cell;
}

// Needs a history and a row inside it; getCell and cacheCell both check this first.
int ChatMainUI::getTempCacheCellIdx(int row) const
{
    return (*m_history)[static_cast<size_t>(row)].un64SenderId == m_ownId ? kOwnRowKey : kOtherRowKey;
}

// The row is returned unfilled, and getCell then gives it the message. Null when no tab has set a
// factory yet.
ChatCell_Global* ChatMainUI::pickNewCell(int row)
{
    const int key = getTempCacheCellIdx(row);
    if (const auto found = m_cellCache.find(key); found != m_cellCache.end()) {
        ChatCell_Global* const cell = found->second.get();
        engine::ReleasePool::add(cell);
        m_cellCache.erase(found);
        return cell;
    }
    if (!m_cellFactory)
        return nullptr;
    ChatCell_Global* const cell = m_cellFactory((*m_history)[static_cast<size_t>(row)]);
    cell->setInterceptScrollView(m_tableView);
    return cell;
}

// Stores a row taken off a table cell under its old index. When it is not stored, the row goes
// once the caller's reference ends.
void ChatMainUI::cacheCell(ChatCell_Global* cell, int row)
{
    // A table cell may still name a row of a longer history than the one shown now.
    if (!m_history || row < 0 || row >= static_cast<int>(m_history->size()))
        return;
    if (!m_cellCache.contains(getTempCacheCellIdx(row)))
        m_cellCache[row] = cell;
}
