/*
 * Shows the league group's messages and sends one from the input line below them. The constructor
 * subscribes to the chat manager, bindController then sets up the list and the send bar, and
 * initControls fills the list from the stored history. After that, arriving messages are appended
 * one by one. Sending reads the edit box, checks and filters the text, and closes the dialog once
 * the manager has accepted it.
 */
#include "UI/chat/ChatGroupUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/chat/ChatBLockUI.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatInput.h"
#include "UI/chat/ChatList.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/text/EditBoxEx.h"
#include "app/text/CKeyWords.h"
#include "data/chat/ChatManager.h"

using namespace engine;

namespace {

/// Beyond this many rows each new message pushes the top one out.
constexpr int kMostRowsBeforeTrim = 10;

} // namespace

ChatGroupUI::ChatGroupUI()
{
    chat::showTranslationsIn(this, &m_pListViewAll);
    // Notices come for all channels, so other channels are dropped here; refreshSingleChat tests
    // the channel again for direct callers.
    chat::listenToMessages(this, [this](const ChatHistory& message) {
        if (message.eChannel == ChatChannel::LeagueGroup)
            refreshSingleChat(message);
    });
}

ChatGroupUI::~ChatGroupUI()
{
    // The box holds a pointer to this dialog as its delegate, which must not be left behind when
    // the dialog goes.
    if (m_editBox)
        m_editBox->setDelegate(nullptr);
}

void ChatGroupUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextChatText, "m_pTextChatText");
    find(m_pListViewAll, "m_pListViewAll");
    if (m_pListViewAll)
        m_pListViewAll->setItemAlignment(ListView::ItemAlignment::Start);
    safeVisible(find.optional<Panel>("m_pPanelChat"), false);

    // Any scrolling puts the keyboard and the picker away; a tap on the list does nothing.
    const chat::SendBar bar = chat::bindSendBar(find, onClick, m_pListViewAll, this,
                                                {.send = [this] { onClickSend(); },
                                                 .block = [this] { onClickBlock(); },
                                                 .pickEmoji = [this](const char* text) { addEmojiString(text); },
                                                 .toggleEmoji = [this] { onClickEmoji(); },
                                                 .closeOnListTap = {}});
    // These stay null when the layout lacks the field or the picker's holder, so later uses go
    // through helpers or checks that accept null.
    m_pTextField_3 = bar.field;
    m_editBox = bar.editBox;
    m_emoji = bar.emoji;
    if (m_pListViewAll)
        m_pListViewAll->setEventCallback([this](ScrollPanel*, ScrollPanel::Event) { sendKeyBoardClosed(); });
}

void ChatGroupUI::initControls()
{
    setText(m_pTextChatText, "league_chat_title");
    initListview();
}

void ChatGroupUI::initListview()
{
    if (m_kind == 1)
        initPersonalChatList();
}

void ChatGroupUI::initPersonalChatList()
{
    if (!m_pListViewAll)
        return;
    const ChatManager::History& history = ChatManager::getInstance()->getGroupHistory();
    // The history has its newest message first, so it is walked backwards: for 3, 2, 1 the rows
    // are pushed as 1, 2, 3 and the newest ends at the bottom.
    for (auto message = history.rbegin(); message != history.rend(); ++message) {
        ChatCell_Global* const row = ChatCell_Global::create(*message);
        m_pListViewAll->pushBackItem(row);
        // ChatCell_Global::create leaves the filling to its caller, unlike the create of the
        // personal rows.
        row->initData(*message);
    }
    // The rows need their places before the jump, or the bottom end would be taken from the old
    // layout.
    m_pListViewAll->forceDoLayout();
    m_pListViewAll->jumpToBottom();
}

void ChatGroupUI::refreshSingleChat(const ChatHistory& message)
{
    if (!m_pListViewAll || ChatManager::getFindId(message) != m_targetId ||
        message.eChannel != ChatChannel::LeagueGroup)
        return;
    // One row goes for each new one, so the list is not cut down to the limit: opened with 40 rows
    // it stays at 40, while a list of 10 grows to 11 and stays there.
    if (m_pListViewAll->getItemCount() > kMostRowsBeforeTrim)
        m_pListViewAll->removeItem(0);
    chat::appendFollowing(m_pListViewAll, message);
}

void ChatGroupUI::onClickSend()
{
    if (!m_editBox)
        return;
    const std::string text = m_editBox->getString();
    // Done before the check, so the keyboard and the picker go away even when the text is refused.
    sendKeyBoardClosed();
    // The limit is the typed text's; the opening comes on top.
    if (chat::checkText(text) != chat::TextCheck::Ready)
        return;
    // The keyword filter sees just the typed text, so it cannot alter the fixed opening.
    const std::string message = TextConfigManager::singleton()->getText("league_chat_all").AsStdString() +
                                CKeyWords::singleton()->filtrateKeywords(text.c_str());
    // A refused send leaves the dialog open and the text in the box, ready for another try.
    if (!ChatManager::getInstance()->sendChatMessageWithChatCD(ChatChannel::LeagueGroup, message, m_targetId,
                                                               m_targetServerId, ""))
        return;
    m_editBox->setString("");
    // With the delegate gone, a late event of the box cannot reach editBoxEnter and send again
    // while the dialog closes.
    m_editBox->setDelegate(nullptr);
    close();
}

void ChatGroupUI::editBoxEnter(EditBox*)
{
    // The enter key takes the same path as the send button, with the same checks.
    onClickSend();
}

void ChatGroupUI::onClickBlock()
{
    ChatBLockUI::showUI(false);
}

void ChatGroupUI::onClickEmoji()
{
    chat::togglePicker(m_emoji);
}

void ChatGroupUI::addEmojiString(const char* text)
{
    chat::appendToInput(m_editBox, text);
}

void ChatGroupUI::sendKeyBoardClosed()
{
    chat::closeInput(m_editBox, m_emoji);
}
