/*
 * Lists personal conversations page by page, with ticks for deleting them or marking them read.
 * Three things have to agree: the rows on show, m_history, a copy of the manager's messages that
 * pages are taken from, and m_selection, the ticked contacts. Scrolling to the top brings older
 * conversations, while an arriving message refills its contact's row or adds one at the bottom.
 * Ticks reach m_selection through the callback given to each row, so setting a row's check box
 * also changes the selection.
 */
#include "UI/chat/ChatMailUI.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatBLockUI.h"
#include "UI/chat/ChatCell_Personal.h"
#include "UI/chat/ChatInput.h"
#include "UI/chat/ChatList.h"
#include "UI/framework/WidgetUtils.h"
#include "data/chat/ChatManager.h"
#include "data/mail/IMailEventListener.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace {

// The first fill takes one row more than later pages: 14 conversations arrive as 6, 5 and 3.
constexpr int kFirstPage = 6;
constexpr int kPage = 5;
/// Within this many points of its bottom the list follows a new row there.
constexpr float kNearBottom = -5.0f;

} // namespace

ChatMailUI::ChatMailUI()
{
    chat::listenToMessages(this, [this](const ChatHistory& message) {
        if (message.eChannel == ChatChannel::Personal)
            refreshSingleChat(message);
    });
}

void ChatMailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextDel", "m_pTextAll", "m_pTextTitle", "m_pTextRead"}) {
        Text* text = nullptr;
        find(text, label);
        fillText(text);
    }
    onClick("m_pImgBlock", [] { ChatBLockUI::showUI(false); });
    find(m_pCheckBoxCheck, "m_pCheckBoxCheck");
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(false);
    onClick("m_pPanelCheckBox", [] {
        if (ChatMailUI* const open = _getDialog())
            open->setAllSelect();
    });
    find(m_pListViewAll, "m_pListViewAll");
    if (m_pListViewAll)
        m_pListViewAll->setEventCallback([](ScrollPanel* list, ScrollPanel::Event event) {
            if (event != ScrollPanel::Event::ScrolledToTop)
                return;
            // The rows are added in a later step, so the list does not change while it is still
            // reporting the scroll. The dialog is looked up again because it may have closed in
            // between.
            list->scheduleOnce("onUIRequestChat", 0, [] {
                if (ChatMailUI* const open = _getDialog())
                    open->onUIRequestChat();
            });
        });
    onClick("m_pButtonThree", [this] { onClickDelete(); });
    onClick("m_pBtnchat_mail", [this] { onClickAllUnRead(); });
}

void ChatMailUI::initControls()
{
    // Comes before the request, so the manager knows that personal messages need refreshing when
    // they are asked for.
    ChatManager::getInstance()->setPersonalNeedFresh();
    onUIRequestChat();
    m_selection.clear();
}

void ChatMailUI::initList()
{
    initControls();
}

uint64_t ChatMailUI::contactOf(const ChatHistory& message)
{
    return ChatManager::getFindId(message);
}

bool ChatMailUI::isListed(uint64_t contactId) const
{
    // Expects a bound list; onUIRequestChat checks that before it calls.
    for (int row = 0; row < m_pListViewAll->getItemCount(); ++row) {
        const auto* const cell = m_pListViewAll->getItem<ChatCell_Global>(row);
        if (cell && cell->getPlayerId() == contactId)
            return true;
    }
    return false;
}

void ChatMailUI::onUIRequestChat()
{
    if (!m_pListViewAll)
        return;
    // The copy is taken when there is none and then kept, so successive pages walk through the
    // same messages. While the manager has nothing, the next call tries again.
    if (m_history.empty())
        m_history = ChatManager::getInstance()->getHistoryByChannel(ChatChannel::Personal);
    if (m_history.empty())
        return;
    // Rows go by contact, not by message: a row refilled with a newer message, or one appended for a contact that
    // the copy does not hold, still counts as that conversation, so every conversation is listed once. The rows on
    // show are the newest of the copy, so the page is the next conversations of the copy that have no row.
    const bool firstFill = m_pListViewAll->getItemCount() == 0;
    const int wanted = firstFill ? kFirstPage : kPage;
    // The position counts from the bottom end, so rows added above leave the view where it was
    // once this value is put back.
    const Vec2 kept = m_pListViewAll->getInnerContainerPosition();
    int added = 0;
    for (const ChatHistory& message : m_history) {
        if (added == wanted)
            break;
        if (isListed(contactOf(message)))
            continue;
        // Each row goes in at the top and the copy starts with the newest, so contacts A, B, C end
        // up as C, B, A from top to bottom.
        refreshOldSingleChat(message);
        ++added;
    }
    if (firstFill) {
        // Lays the rows out once more in a later step, if the dialog is still open by then.
        scheduleOnce("layout", 0, [] {
            if (ChatMailUI* const open = _getDialog(); open && open->m_pListViewAll)
                open->m_pListViewAll->forceDoLayout();
        });
        m_pListViewAll->jumpToBottom();
    } else if (added > 0) {
        m_pListViewAll->forceDoLayout();
        m_pListViewAll->setInnerContainerPosition(kept);
    }
}

std::function<void(uint64_t, bool)> ChatMailUI::tickCallback()
{
    return guarded([this](uint64_t contactId, bool ticked) {
        // Ticks from rows of a dialog that is no longer the open one are dropped.
        if (_getDialog() != this)
            return;
        if (ticked)
            addSet(contactId);
        else
            delSet(contactId);
    });
}

void ChatMailUI::refreshOldSingleChat(const ChatHistory& message)
{
    if (!m_pListViewAll)
        return;
    ChatCell_Personal* const row = ChatCell_Personal::create(message, tickCallback());
    m_pListViewAll->insertItem(row, 0);
    // Choosing all also selects conversations without a row, so a row created later has to take
    // over its tick. The callback then inserts the same contact again, which changes nothing in
    // the set.
    if (m_selection.contains(row->getPlayerId()))
        row->setCheckBoxSelect(true);
    // With content 900 high in a view of 400, the top end lies at -500, so paging there does not
    // jump. The jump serves lists resting at the bottom or too short to scroll.
    if (m_pListViewAll->getInnerContainerPosition().y >= kNearBottom) {
        m_pListViewAll->forceDoLayout();
        m_pListViewAll->jumpToBottom();
    }
}

void ChatMailUI::refreshSingleChat(const ChatHistory& message)
{
    if (!m_pListViewAll)
        return;
    // An empty list gets a whole page instead of a single row, and the selection starts anew.
    if (m_pListViewAll->getItemCount() == 0) {
        ChatManager::getInstance()->setPersonalNeedFresh();
        onUIRequestChat();
        m_selection.clear();
        return;
    }
    const uint64_t contact = contactOf(message);
    for (int index = 0; index < m_pListViewAll->getItemCount(); ++index) {
        auto* const row = m_pListViewAll->getItem<ChatCell_Personal>(index);
        if (row && row->getPlayerId() == contact) {
            // The row is refilled where it stands; the conversation does not move to the bottom.
            row->initData(message);
            return;
        }
    }
    const Vec2 kept = m_pListViewAll->getInnerContainerPosition();
    chat::pushBackRow(m_pListViewAll, ChatCell_Personal::create(message, tickCallback()));
    m_pListViewAll->forceDoLayout();
    // A list resting at 0 is put back to 0, which brings the new row into view.
    m_pListViewAll->setInnerContainerPosition(kept);
}

void ChatMailUI::setAllSelect()
{
    if (!m_pCheckBoxCheck)
        return;
    // The tap lands on the panel around the box, so the box is switched by hand and its new state
    // decides what follows.
    m_pCheckBoxCheck->setSelected(!m_pCheckBoxCheck->isSelected());
    const bool all = m_pCheckBoxCheck->isSelected();
    if (all) {
        // Also the conversations whose rows are not loaded yet.
        for (const ChatHistory& message : m_history)
            m_selection.insert(contactOf(message));
    } else {
        m_selection.clear();
    }
    if (!m_pListViewAll)
        return;
    // Each call on a row changes m_selection through the callback. That is harmless here because
    // the loop goes over the rows and not over the set.
    for (int index = 0; index < m_pListViewAll->getItemCount(); ++index) {
        auto* const row = m_pListViewAll->getItem<ChatCell_Personal>(index);
        if (!row)
            continue;
        // Unticking goes to all rows, ticking just to those whose contact was selected from the
        // copy.
        if (!all)
            row->setCheckBoxSelect(false);
        else if (m_selection.contains(row->getPlayerId()))
            row->setCheckBoxSelect(true);
    }
}

void ChatMailUI::addSet(uint64_t contactId)
{
    m_selection.insert(contactId);
}

void ChatMailUI::delSet(uint64_t contactId)
{
    m_selection.erase(contactId);
}

void ChatMailUI::onClickDelete()
{
    if (!m_pListViewAll)
        return;
    // A separate copy, because the manager takes a deque and the selection is emptied further
    // down.
    const std::deque<uint64_t> chosen(m_selection.begin(), m_selection.end());
    if (!chosen.empty())
        ChatManager::getInstance()->removeAll(chosen);
    ChatManager::getInstance()->tellUnreadChanged();
    if (!chosen.empty()) {
        // Rows, copy and selection are all emptied before the new request. Rows left over would
        // make it an ordinary page, an old copy would list the deleted conversations again, and an
        // old selection would tick new rows.
        m_pListViewAll->removeAllItems();
        m_history.clear();
        ChatManager::getInstance()->setPersonalNeedFresh();
        m_selection.clear();
        onUIRequestChat();
        if (m_pCheckBoxCheck)
            m_pCheckBoxCheck->setSelected(false);
    }
    m_selection.clear();
}

void ChatMailUI::onClickAllUnRead()
{
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(false);
    // Copied before the clearing, or the manager would be given an empty choice.
    const std::deque<uint64_t> chosen(m_selection.begin(), m_selection.end());
    m_selection.clear();
    // Has to come before the loop below, which reads the unread counts back from the manager.
    ChatManager::getInstance()->setAllUnderRead(chosen);
    if (!m_pListViewAll)
        return;
    for (int index = 0; index < m_pListViewAll->getItemCount(); ++index) {
        if (auto* const row = m_pListViewAll->getItem<ChatCell_Personal>(index)) {
            row->updateUnreadNum();
            row->setCheckBoxSelect(false);
        }
    }
}

void ChatMailUI::getCurrentData(uint64_t& id) const
{
    // Without a row the caller's id stays as it was, so it needs a value beforehand. Otherwise it
    // becomes the message id of the top row, the far end from the newest.
    if (!m_pListViewAll || m_pListViewAll->getItemCount() == 0)
        return;
    if (const auto* const row = m_pListViewAll->getItem<ChatCell_Global>(0))
        id = row->getMessageId();
}

void ChatMailUI::removePersonalChat(const uint64_t& contactId)
{
    if (!m_pListViewAll)
        return;
    for (int index = 0; index < m_pListViewAll->getItemCount(); ++index) {
        const auto* const row = m_pListViewAll->getItem<ChatCell_Global>(index);
        if (row && row->getPlayerId() == contactId) {
            // Removing shifts the later indexes, so the search ends here.
            m_pListViewAll->removeItem(index);
            return;
        }
    }
}

void ChatMailUI::removePersonalDeque(uint64_t id)
{
    // Goes by the message's id, where removePersonalChat goes by contact. The copy has to lose its
    // entry as well as the list its row, or a later page would find the conversation unlisted and
    // add it again.
    const auto found = std::find_if(m_history.begin(), m_history.end(),
                                    [id](const ChatHistory& message) { return message.un64Id == id; });
    if (found != m_history.end())
        m_history.erase(found);
}
