/*
 * Fills the rows of the group list, which in the mailbox starts with two fixed rows, favourites
 * and chat, ahead of the mail groups. updateUI turns the list's row into a group index, allowing
 * for the fixed rows and for a line between groups, and then uses either its own fill or the
 * inherited one. Touches are handled by the base class, which tells the fixed rows by their
 * missing group and their row number.
 */
#include "UI/mail/cells/CMailMainCellEx.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailUI.h"
#include "base/Formatting.h"
#include "config/mail/CMailConfig.h"
#include "data/chat/ChatManager.h"

using namespace engine;

namespace {

const bool kRegistered = registerMailCell<CMailMainCellEx>(E_TEMPLET_CELL::Group);

/// The mail-group rows that name the two fixed rows.
constexpr int kFavoritesGroup = 1000;
constexpr int kChatGroup = 1001;

} // namespace

void CMailMainCellEx::initUI()
{
    initFromFile(kLayout, nullptr);
}

IBaseUIComponent* CMailMainCellEx::createCloneInstance() const
{
    auto* clone = new CMailMainCellEx;
    ReleasePool::add(clone);
    return clone;
}

IBaseMailCell* CMailMainCellEx::getUI()
{
    return cloneMailCell(*this);
}

// Binds no tick box, favourite mark or click handlers, so those base members stay null in this
// cell.
void CMailMainCellEx::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pPanelRed, "m_pPanelRed");
    find(m_pTextNum, "m_pTextNum");
    find(m_pTextMailname, "m_pTextMailname");
    find(m_pTextTopic, "m_pTextTopic");
    find(m_pTextTime, "m_pTextTime");
    find(m_pText1, "Text_1");
    setString(m_pText1, "");
}

void CMailMainCellEx::initController()
{
    safeVisible(m_pPanelRed, false);
}

void CMailMainCellEx::clearLines()
{
    CMailMainCell::clearLines();
    setString(m_pText1, "");
}

void CMailMainCellEx::updateUI(E_MAIL_LIST_TYPE list, unsigned row)
{
    clearLines();
    const bool mailbox = m_showType == E_MAIL_SHOW_TYPE::Mailbox;
    const int line = CMailManager::singleton()->getMailLineIndex(groupSet());
    if (line >= 0) {
        // The line takes up a row of its own, so later rows move back by one. In the mailbox with
        // the line at 3, lineRow is 5: row 6 becomes 5 and shows group 3, while row 4 is unchanged
        // and shows group 2. The check for row 0 keeps the unsigned value from wrapping.
        const auto lineRow = static_cast<unsigned>(mailbox ? line + 2 : line);
        if (row >= lineRow && row > 0)
            --row;
    }
    m_list = list;
    // Stores the shifted row with the fixed rows still counted, as onTouchMailMain compares it
    // with 0 and 1.
    m_row = row;
    if (mailbox && row < 2)
        onUpdateCellEx(row);
    else
        onUpdateMailMain(mailbox ? row - 2 : row);
}

// Leaves m_group null, which is how a touch recognises a fixed row. Time and unread count stay 0
// for favourites, hiding the unread mark and emptying the time.
void CMailMainCellEx::onUpdateCellEx(unsigned row)
{
    int64_t time = 0;
    int unread = 0;
    if (row == kChatRow) {
        ChatManager* const chat = ChatManager::singleton();
        const ChatManager::History& history = chat->getHistoryByChannel(ChatChannel::Personal);
        time = history.empty() ? 0 : history.front().tSendTime;
        unread = chat->getUnreadPersonalNum();
    }
    safeVisible(m_pPanelRed, unread > 0);
    setText(m_pTextNum, "mail_list_mailnum", unread);
    const MailGroupInfo* const group =
        CMailConfig::singleton()->getGroupInfoEx(row == kFavoritesRow ? kFavoritesGroup : kChatGroup);
    if (!group)
        return;
    setIcon(group->icon);
    setStyledText(m_pTextMailname, TextConfigManager::singleton()->getConfig("mail_list_name"), tableText(group->name));
    setString(m_pTextTopic, "");
    if (time > 0)
        setTime(static_cast<uint64_t>(time));
    else
        setString(m_pTextTime, "");
    const size_t favourites = row == kFavoritesRow ? CMailManager::singleton()->getFavoriteMailCount() : 0;
    if (favourites != 0)
        setText(m_pText1, "mail_main_txt_num", favourites);
    else
        setString(m_pText1, "");
}
