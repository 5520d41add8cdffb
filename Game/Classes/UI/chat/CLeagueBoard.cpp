/*
 * Runs a league's message board as a list of rows over the posts held by the chat manager.
 * Opening, switching league and removed posts rebuild the list, while arrived replies are merged
 * at its two ends by onAddData. Scrolling to an end or the repeating timer only sends a request;
 * the rows follow later through the manager's notices. Single board messages are appended
 * directly. The league id is copied into the scroll and timer callbacks, so both have to be
 * renewed when the league changes.
 */
#include "UI/chat/CLeagueBoard.h"

#include "Engine/widgets/Button.h"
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
#include "data/player/PlayerUser.h"

#include <vector>

using namespace engine;

namespace {

/// How often the board asks for newer posts while it is open.
constexpr double kNewerPostsSeconds = 10;
constexpr const char* kNewerPostsKey = "requestLeaugeBoardNew";

// Without a main player this is 0, which then matches only a post whose sender id is 0.
uint64_t ownId()
{
    const PlayerUser* const player = GetMainPlayer();
    return player ? static_cast<uint64_t>(player->getJovID()) : 0;
}

} // namespace

CLeagueBoard::CLeagueBoard()
{
    // Only the open board shows what these tell; a closed one waits only to leave the screen.
    chat::showTranslationsIn(this, &m_pListViewAll);
    chat::listenToMessages(this, [this](const ChatHistory& message) { refreshSingleChat(message); });
    ChatManager::Notices& notices = ChatManager::getInstance()->notices();
    // The dialog check keeps a board that is no longer the current one from adding rows to its
    // list.
    notices.boardPostsArrived.bind(this, [this] {
        if (_getDialog() == this)
            onAddData();
    });
    notices.boardPostsRemoved.bind(this, [this] {
        if (_getDialog() == this)
            initListview();
    });
}

CLeagueBoard::~CLeagueBoard() = default;

void CLeagueBoard::handleCustomData(const ShowData& data)
{
    m_leagueId = data.leagueId;
    m_leagueName = data.leagueName;
}

void CLeagueBoard::initData(const ShowData& data)
{
    // The same league under the same name leaves the list and the held posts alone. A new name for
    // the same id counts as a change and starts afresh.
    if (data.leagueId == m_leagueId && data.leagueName == m_leagueName)
        return;
    // Another league: what is shown and held is the last league's, and every later request and post is this one's.
    handleCustomData(data);
    // The clearing has to come before the rebuild below, which would otherwise fill the new
    // league's list with the last league's posts.
    ChatManager::getInstance()->clearLegueBoardData();
    showTitle();
    initLeagueBoardChatList();
}

void CLeagueBoard::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextChatText, "m_pTextChatText");
    find(m_pListViewAll, "m_pListViewAll");
    if (m_pListViewAll)
        m_pListViewAll->setItemAlignment(ListView::ItemAlignment::Start);
    safeVisible(find.optional<Panel>("m_pPanelChat"), false);

    const chat::SendBar bar = chat::bindSendBar(find, onClick, m_pListViewAll, nullptr,
                                                {.send = [this] { onClickSend(); },
                                                 .block = [this] { onClickBlock(); },
                                                 .pickEmoji = [this](const char* text) { addEmojiString(text); },
                                                 .toggleEmoji = [this] { onClickEmoji(); },
                                                 .closeOnListTap = [this] { sendKeyBoardClosed(); }});
    m_pTextField_3 = bar.field;
    m_editBox = bar.editBox;
    m_emoji = bar.emoji;
}

void CLeagueBoard::initControls()
{
    showTitle();
    initLeagueBoardChatList();
}

void CLeagueBoard::showTitle()
{
    setText(m_pTextChatText, "guild_check_chat_title", m_leagueName);
}

Node* CLeagueBoard::makeRow(const ChatHistory& post) const
{
    ChatCell_Global* const row = ChatCell_Global::create(post);
    row->initData(post);
    // A contact id of 0 marks the row as one that opens no conversation, which is how the player's
    // own posts are shown.
    if (post.un64SenderId == ownId())
        row->setContactId(0);
    return row;
}

void CLeagueBoard::initListview()
{
    initLeagueBoardChatList();
}

void CLeagueBoard::initLeagueBoardChatList()
{
    if (!m_pListViewAll)
        return;
    // The rows are made anew from the held posts, so calling this repeatedly creates no
    // duplicates.
    m_pListViewAll->removeAllItems();
    for (const auto& [id, post] : ChatManager::getInstance()->getLeagueBoard())
        m_pListViewAll->pushBackItem(makeRow(post));
    // The layout is forced first so that the jump works with the height of the new rows.
    m_pListViewAll->forceDoLayout();
    m_pListViewAll->jumpToBottom();

    // The callback holds the league id of this build, not the member. It is set again on each
    // rebuild, so after a switch the scroll requests go to the new league.
    m_pListViewAll->setEventCallback([leagueId = m_leagueId](ScrollPanel*, ScrollPanel::Event event) {
        if (event == ScrollPanel::Event::ScrolledToBottom)
            ChatManager::getInstance()->requestLeaugeBoardNew(leagueId);
        else if (event == ScrollPanel::Event::ScrolledToTop)
            ChatManager::getInstance()->requestLeagueBoardOld(leagueId);
    });
    startNewerRequests();
}

void CLeagueBoard::startNewerRequests()
{
    // One repeating request however often the list is built; it follows the board to another league.
    if (isScheduled(kNewerPostsKey) && m_requestedLeague == m_leagueId)
        return;
    // The scheduled request carries a fixed league id. After a switch from league 7 to 9, the one
    // for 7 must go before one for 9 takes over its key.
    unschedule(kNewerPostsKey);
    m_requestedLeague = m_leagueId;
    schedule(kNewerPostsKey, kNewerPostsSeconds,
             [leagueId = m_leagueId](float) { ChatManager::getInstance()->requestLeaugeBoardNew(leagueId); });
}

void CLeagueBoard::onAddData()
{
    if (!m_pListViewAll)
        return;
    const int count = m_pListViewAll->getItemCount();
    // An empty list has no top or bottom id to compare with, so it is built whole.
    if (count == 0)
        return initLeagueBoardChatList();
    const auto idOf = [this](int index) {
        const auto* const row = m_pListViewAll->getItem<ChatCell_Global>(index);
        return row ? row->getMessageId() : 0;
    };
    // The end rows bound what is already shown. With rows 5 to 8 and held posts 3 to 10, posts 3
    // and 4 are older, 9 and 10 are newer, and those between are not added again.
    const uint64_t topId = idOf(0);
    const uint64_t bottomId = idOf(count - 1);

    std::vector<const ChatHistory*> older;
    std::vector<const ChatHistory*> newer;
    for (const auto& [id, post] : ChatManager::getInstance()->getLeagueBoard()) {
        if (id < topId)
            older.push_back(&post);
        if (id > bottomId)
            newer.push_back(&post);
    }
    // Each insertion goes above the last, so the older posts are taken in reverse: for 3 and 4
    // above 5, first 4 and then 3, which gives 3, 4, 5.
    for (auto post = older.rbegin(); post != older.rend(); ++post)
        chat::insertRowAtTop(m_pListViewAll, makeRow(**post));
    for (const ChatHistory* post : newer)
        chat::pushBackRow(m_pListViewAll, makeRow(*post));
    // New posts are followed to the bottom, unless the list is pulled well past it.
    if (!newer.empty() && m_pListViewAll->getInnerContainerPosition().y <= 5) {
        m_pListViewAll->forceDoLayout();
        m_pListViewAll->jumpToBottom();
    } else if (!older.empty()) {
        // The position is read before the layout pass and put back after it, so older posts added
        // on top do not shift the list through the layout. When newer posts also arrived and were
        // followed, the jump to the bottom takes precedence.
        const Vec2 kept = m_pListViewAll->getInnerContainerPosition();
        m_pListViewAll->forceDoLayout();
        m_pListViewAll->setInnerContainerPosition(kept);
    }
}

void CLeagueBoard::refreshSingleChat(const ChatHistory& message)
{
    // Messages of other channels reach this listener too and are dropped here.
    if (message.eChannel != ChatChannel::LeagueBoard || !m_pListViewAll)
        return;
    chat::appendFollowing(m_pListViewAll, message);
}

void CLeagueBoard::onClickSend()
{
    if (!m_editBox)
        return;
    // Read before the input is closed, so that closing cannot affect what is sent. The keyboard
    // and picker close even when the text is then refused.
    const std::string text = m_editBox->getString();
    sendKeyBoardClosed();
    if (chat::checkText(text) != chat::TextCheck::Ready)
        return;
    // The post comes back with the board's next reply, or as a board message: nothing is added here.
    if (ChatManager::getInstance()->sendLeagueBoard(m_leagueId, CKeyWords::singleton()->filtrateKeywords(text.c_str())))
        m_editBox->setString("");
}

void CLeagueBoard::onClickBlock()
{
    ChatBLockUI::showUI(false);
}

void CLeagueBoard::onClickEmoji()
{
    chat::togglePicker(m_emoji);
}

void CLeagueBoard::addEmojiString(const char* text)
{
    chat::appendToInput(m_editBox, text);
}

void CLeagueBoard::sendKeyBoardClosed()
{
    chat::closeInput(m_editBox, m_emoji);
}

void CLeagueBoard::editBoxEnter(EditBox*)
{
    onClickSend();
}

void CLeagueBoard::onClose()
{
    // Drops the held posts, so the next board to open does not start with this league's.
    ChatManager::getInstance()->clearLegueBoardData();
}
