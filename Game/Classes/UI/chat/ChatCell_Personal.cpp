/*
 * Builds and fills two kinds of chat rows: one for a list of conversations and one for messages
 * between two people. Each static create picks the layout, looks up the controls and then fills
 * the row from the message, so the fill finds its controls in place. A conversation row keys
 * everything on its contact id: the unread count, name and head come from the chat manager, and
 * ticks go out through the callback it was given.
 */
#include "UI/chat/ChatCell_Personal.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/chat/ChatNotices.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "config/display/CLordHeadConfig.h"
#include "data/chat/ChatManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/ChatHistory.h"

namespace {

constexpr const char* kContactRow = "ui/chat_talk_7.csb";
constexpr const char* kOtherTwoPersonRow = "ui/chat_talkinfo_cell_1.csb";
constexpr const char* kOwnTwoPersonRow = "ui/chat_talkinfo_cell_2.csb";
/// How much of the last message a contact row shows, with other than plain letters counting twice.
constexpr int kPreviewWidth = 50;
// At a width of 50 this gives room for 25 wide characters, or 50 plain letters.
constexpr int kWideCharacter = 2;

} // namespace

ChatCell_Personal* ChatCell_Personal::create(const ChatHistory& message, TickCallback onTick)
{
    ChatCell_Personal* const row = createRow<ChatCell_Personal>(getPersonaPath(message));
    // Stored before the controls are wired, since the tap on the check box area reports through
    // it.
    row->m_onTick = std::move(onTick);
    row->doMyController(message);
    row->initData(message);
    return row;
}

const char* ChatCell_Personal::getPersonaPath(const ChatHistory&)
{
    return kContactRow;
}

void ChatCell_Personal::doMyController(const ChatHistory&)
{
    // The button starts hidden but gets its text and its click all the same, so making it visible
    // is enough to put it to use.
    safeVisible(m_pButtonDel, false);
    if (m_pButtonDel) {
        fillText(m_pButtonDel);
        m_pButtonDel->onClick([this] { clickDelete(); });
    }
    m_pCheckBoxCheck = findController<engine::CheckBox>("m_pCheckBoxCheck");
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(false);
    // The area toggles the box by hand and passes through setCheckBoxSelect, so the list hears of
    // the tap. A row without a check box reports a tick on each tap.
    if (auto* const area = findController<engine::Widget>("m_pPanelCheckBox"))
        area->onClick([this] { setCheckBoxSelect(m_pCheckBoxCheck ? !isCheckBoxSelect() : true); });
}

void ChatCell_Personal::updateUnreadNum()
{
    // The count is read from the manager each time and not kept here, so call this again after the
    // manager's count changes. At 0 the number is still written and the red mark is hidden.
    const int unread = ChatManager::getInstance()->getContactInfoUnread(m_contactId);
    setText(m_pTextNum, "tid_chat_mian_status", unread);
    safeVisible(m_pImageRed, unread > 0);
}

bool ChatCell_Personal::isCheckBoxSelect() const
{
    return m_pCheckBoxCheck && m_pCheckBoxCheck->isSelected();
}

void ChatCell_Personal::setCheckBoxSelect(bool selected)
{
    // The callback runs even when the state stays the same or the box is missing, so a listener
    // has to accept repeated reports.
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(selected);
    if (m_onTick)
        m_onTick(m_contactId, selected);
}

void ChatCell_Personal::clickDelete()
{
    const uint64_t messageId = m_messageId;
    const uint64_t contactId = m_contactId;
    // The row may be gone by then: only the ids go along.
    DelayCaller::callOnce(
        [messageId, contactId](int) {
            // Listeners are told while the manager still holds the contact. The unread notice
            // comes last, after the removal, so that totals read on it are taken without this
            // contact.
            ChatNotices::instance().contactRowDeleted.notify(contactId, messageId);
            ChatManager::getInstance()->deleteContact(contactId);
            ChatManager::getInstance()->tellUnreadChanged();
        },
        1);
}

void ChatCell_Personal::onCLickHeadIcon()
{
    ChatManager::getInstance()->sendPersonalStartedRequest(m_contactId);
    // Read after the request, so the row shows the count that the manager holds by then.
    updateUnreadNum();
    ChatManager::getInstance()->tellUnreadChanged();
}

void ChatCell_Personal::initName(const ChatHistory& message)
{
    const ContactInfo* const contact = ChatManager::getInstance()->getContactInfo(m_contactId);
    // A contact the manager does not know is named from the message, and its unread count is left
    // alone.
    if (!contact) {
        ChatCell_Global::initName(message);
        return;
    }
    showName(contact->name, contact->leagueName);
    updateUnreadNum();
}

void ChatCell_Personal::initHead(const ChatHistory& message)
{
    if (!m_pImageIcon)
        return;
    const ContactInfo* const contact = ChatManager::getInstance()->getContactInfo(m_contactId);
    // The contact's head goes before the one carried by the message. A head without a config entry
    // leaves the icon as it is.
    if (const LordHeadInfo* const head =
            CLordHeadConfig::singleton()->getHeadInfo(contact ? contact->head : message.cHead))
        setImageTexture(m_pImageIcon, head->smallIcon);
}

void ChatCell_Personal::initTextAndResize(const std::string& text)
{
    if (!m_pTextInput)
        return;
    // A row with a click action keeps the text already in m_textInfo; the raw text would replace
    // it. This has to be asked before the action is cleared below.
    if (!hasClickAction())
        m_textInfo.text = text;
    const SSString shortened = mathValueOmit(m_textInfo.text.c_str(), kPreviewWidth, kWideCharacter);
    setText(m_pTextInput, "tid_chat_main_text", shortened);
    // A tap on a contact opens the conversation, never the share.
    m_clickAction = nullptr;
}

ChatCell_ForTwoPerson* ChatCell_ForTwoPerson::create(const ChatHistory& message)
{
    ChatCell_ForTwoPerson* const row = createRow<ChatCell_ForTwoPerson>(getPersonaPath(message));
    row->doMyController(message);
    row->initData(message);
    return row;
}

const char* ChatCell_ForTwoPerson::getPersonaPath(const ChatHistory& message)
{
    const PlayerUser* const player = GetMainPlayer();
    // The sender decides the layout. Before the main player exists, each message takes the other
    // party's layout.
    const bool own = player && message.un64SenderId == static_cast<uint64_t>(player->getJovID());
    return own ? kOwnTwoPersonRow : kOtherTwoPersonRow;
}

void ChatCell_ForTwoPerson::doMyController(const ChatHistory&)
{
    // The member and the control differ in name. It has to be set before initData, which follows
    // in create.
    m_pTextDate = findController<engine::Text>("m_pTextTime");
}
