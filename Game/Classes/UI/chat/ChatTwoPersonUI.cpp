/*
 * Runs a private conversation with one peer. Opening stores the peer, binds the widgets, sets the
 * title and loads the first page; scrolling to the top asks for an older page. Pages are cut from
 * m_loaded, a copy of the stored history, while messages that arrive later go straight to the
 * bottom of the list. Both end as ChatCell_Global rows, and the id in the top row serves as the
 * paging position. Sending hands the text to the chat manager and adds no row itself.
 */
#include "UI/chat/ChatTwoPersonUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/CEmojiUI.h"
#include "UI/chat/ChatBLockUI.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatInput.h"
#include "UI/chat/ChatList.h"
#include "UI/chat/ChatNotices.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/text/EditBoxEx.h"
#include "app/text/CKeyWords.h"
#include "data/chat/ChatManager.h"

using namespace engine;

namespace {

constexpr int kConversation = 1;
/// A page adds this many messages older than the top row; the first one the newest as well.
constexpr int kPageSize = 5;
/// A list whose inner container is at least this high is shown to its bottom end, and follows new rows.

} // namespace

ChatTwoPersonUI::ChatTwoPersonUI()
{
    // The list is not bound until bindController runs, so the address of the member is passed
    // here, not its present null value.
    chat::showTranslationsIn(this, &m_pListViewAll);
    // Only the channel is checked here; refreshSingleChat drops messages that belong to another
    // peer.
    chat::listenToMessages(this, [this](const ChatHistory& message) {
        if (message.eChannel == ChatChannel::Personal)
            refreshSingleChat(message);
    });
}

// The edit box can outlast this object's own part of the teardown, so its delegate is cleared to
// keep it from calling a destroyed dialog.
ChatTwoPersonUI::~ChatTwoPersonUI()
{
    if (m_editBox)
        m_editBox->setDelegate(nullptr);
}

void ChatTwoPersonUI::takePeer(const ShowData& data)
{
    m_kind = data.kind;
    m_peerId = data.playerId;
    m_peerServerId = data.serverId;
    // The chat manager is told of the peer on every show, even when the dialog is already open.
    ChatManager::getInstance()->setPersonalId(m_peerId);
}

void ChatTwoPersonUI::handleCustomData(const ShowData& data)
{
    takePeer(data);
}

void ChatTwoPersonUI::initData(const ShowData& data)
{
    // The old peer must be read before takePeer overwrites it, since the comparison below decides
    // whether the list is rebuilt.
    const uint64_t before = m_peerId;
    takePeer(data);
    m_closeCallback = data.closeCallback;
    // Keeping the last peer's title and messages would have the player write to someone other than the one shown.
    if (!m_controlsReady || before == m_peerId)
        return;
    // Both the copy and the rows must go before initListview: a filled m_loaded would not be
    // copied again, and a remaining top row would be taken as the place to page from.
    m_loaded.clear();
    if (m_pListViewAll)
        m_pListViewAll->removeAllItems();
    showTitle();
    initListview();
}

void ChatTwoPersonUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_pTextChatText = find.optional<Text>("m_pTextChatText");
    // Saved before showTitle can overwrite it, because that method puts this text back for a peer
    // without a contact entry.
    if (m_pTextChatText)
        m_layoutTitle = m_pTextChatText->getString();
    find(m_pListViewAll, "m_pListViewAll");
    if (m_pListViewAll)
        m_pListViewAll->setItemAlignment(ListView::ItemAlignment::Start);
    if (auto* const panel = find.optional<Panel>("m_pPanelChat"))
        panel->setVisible(false);

    const chat::SendBar bar = chat::bindSendBar(find, onClick, m_pListViewAll, this,
                                                {.send = [this] { onClickSend(); },
                                                 .block = [this] { onClickBlock(); },
                                                 .pickEmoji = [this](const char* text) { addEmojiString(text); },
                                                 .toggleEmoji = [this] { onClickEmoji(); },
                                                 .closeOnListTap = [this] { sendKeyBoardClosed(); }});
    m_pTextField_3 = bar.field;
    m_editBox = bar.editBox;
    m_emoji = bar.emoji;
    safeVisible(m_editBox, true);

    if (m_pListViewAll) {
        m_pListViewAll->setEventCallback([this](ScrollPanel*, ScrollPanel::Event event) {
            if (event != ScrollPanel::Event::ScrolledToTop)
                return;
            // Loading inserts rows into the list, so it is scheduled instead of run inside the
            // scroll event. The callback captures nothing and looks the dialog up again, so one
            // that has closed meanwhile is skipped.
            m_pListViewAll->scheduleOnce("onUIRequestChat", 0, [] {
                if (ChatTwoPersonUI* const open = _getDialog())
                    open->onUIRequestChat();
            });
        });
    }
}

void ChatTwoPersonUI::initControls()
{
    showTitle();
    if (m_kind == kConversation) {
        ChatManager::getInstance()->setContactInfoRead(m_peerId);
        onUIRequestChat();
    }
    // Set last: until then initData only stores its values, and the first fill is left to this
    // method.
    m_controlsReady = true;
}

void ChatTwoPersonUI::showTitle()
{
    if (!m_pTextChatText)
        return;
    const ContactInfo* const contact = ChatManager::getInstance()->getContactInfo(m_peerId);
    if (!contact) {
        m_pTextChatText->setString(m_layoutTitle);
        return;
    }
    SSString shown(contact->name);
    // The league part is put in front of the name, and a contact without a league shows the name
    // alone.
    if (!contact->leagueName.empty())
        shown = tableText("tid_chat_main_clanname", contact->leagueName) + shown;
    setText(m_pTextChatText, "tid_chat_main_playname_title", shown);
}

void ChatTwoPersonUI::initListview()
{
    if (m_kind != kConversation)
        return;
    ChatManager::getInstance()->setContactInfoRead(m_peerId);
    onUIRequestChat();
}

bool ChatTwoPersonUI::isNearBottom() const
{
    return chat::isNearBottom(m_pListViewAll);
}

void ChatTwoPersonUI::followToBottom()
{
    chat::followToBottom(m_pListViewAll);
}

// Finds the top row's message in m_loaded and inserts the messages that follow it, which are
// older. With 12 stored messages the first call shows the newest and 5 more, the second adds 5,
// the third adds the last one, and a fourth returns early because the oldest is already on top.
void ChatTwoPersonUI::onUIRequestChat()
{
    if (!m_pListViewAll)
        return;
    // Zero stands for a list without a top message and makes this call a first load.
    uint64_t anchor = 0;
    if (const auto* const top = m_pListViewAll->getItem<ChatCell_Global>(0))
        anchor = top->getMessageId();
    const ChatManager::History* const conversation = ChatManager::getInstance()->getHistoryByPlayerId(m_peerId);
    if (!conversation)
        return;
    // Copied once per conversation, so messages received between two pages do not shift the order
    // being paged through.
    if (m_loaded.empty())
        m_loaded = *conversation;
    if (m_loaded.empty())
        return;
    const bool firstLoad = anchor == 0;
    if (firstLoad)
        anchor = m_loaded.front().un64Id;
    else if (m_loaded.back().un64Id == anchor)
        return;

    // Must be read before the loop, because inserting rows can move the list.
    const Vec2 kept = m_pListViewAll->getInnerContainerPosition();
    int added = 0;
    bool passed = false;
    for (size_t i = 0; i < m_loaded.size(); ++i) {
        const ChatHistory& message = m_loaded[i];
        // The newest message is its own anchor on a first load, so it is inserted here and not
        // counted in the page.
        if (firstLoad && i == 0)
            refreshOldSingleChat(message);
        if (added >= kPageSize)
            break;
        if (passed) {
            refreshOldSingleChat(message);
            ++added;
        }
        // Tested after the insertion above, so the anchor itself is not added a second time. If no
        // message has this id, nothing is added.
        if (message.un64Id == anchor)
            passed = true;
    }
    if (firstLoad) {
        ChatNotices::instance().conversationFirstPage.notify();
        m_pListViewAll->jumpToBottom();
    } else {
        // The new rows are laid out first, then the earlier position is put back on the resized
        // container.
        m_pListViewAll->forceDoLayout();
        m_pListViewAll->setInnerContainerPosition(kept);
    }
}

void ChatTwoPersonUI::refreshOldSingleChat(const ChatHistory& message)
{
    if (!m_pListViewAll)
        return;
    ChatCell_Global* const row = ChatCell_Global::create(message);
    row->initData(message);
    // Index 0 is the top; since callers go from newest to oldest, each row lands above the one
    // before it.
    m_pListViewAll->insertItem(row, 0);
    if (isNearBottom())
        followToBottom();
}

void ChatTwoPersonUI::initPersonalChatList()
{
    if (!m_pListViewAll)
        return;
    m_pListViewAll->removeAllItems();
    // Reads the manager's current history, not m_loaded, and ignores the page size. A peer without
    // history leaves the list empty.
    if (const ChatManager::History* const conversation = ChatManager::getInstance()->getHistoryByPlayerId(m_peerId)) {
        for (const ChatHistory& message : *conversation) {
            ChatCell_Global* const row = ChatCell_Global::create(message);
            row->initData(message);
            m_pListViewAll->insertItem(row, 0);
        }
    }
    followToBottom();
}

void ChatTwoPersonUI::refreshSingleChat(const ChatHistory& message)
{
    if (!m_pListViewAll || ChatManager::getFindId(message) != m_peerId)
        return;
    ChatCell_Global* const row = ChatCell_Global::create(message);
    row->initData(message);
    chat::pushBackRow(m_pListViewAll, row);
    // Asked after the new row is in, so the answer takes that row into account; a list that is not
    // near its bottom stays where it is.
    if (isNearBottom())
        followToBottom();
}

void ChatTwoPersonUI::refreshListView()
{
    chat::relayoutInPlace(m_pListViewAll);
}

// Leaves messageId untouched when there is no list or no row, so the caller should set it
// beforehand.
void ChatTwoPersonUI::getCurrentData(uint64_t& messageId) const
{
    if (const auto* const top = m_pListViewAll ? m_pListViewAll->getItem<ChatCell_Global>(0) : nullptr)
        messageId = top->getMessageId();
}

void ChatTwoPersonUI::onClickSend()
{
    if (!m_editBox || m_kind != kConversation)
        return;
    const std::string text = m_editBox->getString();
    // Closes the keyboard and the emoji panel even if the text then fails the check, in which case
    // it stays in the field.
    sendKeyBoardClosed();
    if (chat::checkText(text) != chat::TextCheck::Ready)
        return;
    // The check above looks at the typed text, while the filtered text is what gets sent.
    const std::string filtered = CKeyWords::singleton()->filtrateKeywords(text.c_str());
    // The list shows the message once the server's copy of it arrives.
    if (ChatManager::getInstance()->sendChatMessageWithChatCD(ChatChannel::Personal, filtered, m_peerId, m_peerServerId,
                                                              {}))
        m_editBox->setString("");
}

void ChatTwoPersonUI::editBoxEnter(EditBox*)
{
    onClickSend();
}

void ChatTwoPersonUI::onClickBlock()
{
    ChatBLockUI::showUI(false);
}

void ChatTwoPersonUI::onClickEmoji()
{
    if (m_emoji)
        m_emoji->setVisible(!m_emoji->isVisible());
}

void ChatTwoPersonUI::addEmojiString(const char* text)
{
    if (text && m_editBox)
        m_editBox->setString(m_editBox->getString() + text);
}

void ChatTwoPersonUI::sendKeyBoardClosed()
{
    if (m_editBox)
        m_editBox->closeKeyboard();
    safeVisible(m_emoji, false);
}

void ChatTwoPersonUI::onClose()
{
    // Called through a copy, since the callback may replace the stored one while it runs.
    if (m_closeCallback)
        engine::callCopyOf(m_closeCallback);
}
