/*
 * Runs the public chat dialog from opening to closing: it binds the widgets, listens to the chat's
 * notices, switches tabs, sends the player's text and records what has been read. What differs
 * between the tabs sits in kChannels, and showChannel does the rest in one fixed order. Switching
 * only empties the list; the rows come afterwards from onUIRequestChat, at once on a tab click,
 * and a frame later when the dialog opens or the list is scrolled to its top. m_channel names the
 * tab shown and decides what is paged in, which badges show and where a text is sent.
 */
#include "UI/chat/ChatMainUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/CEmojiUI.h"
#include "UI/chat/ChatBLockUI.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatInput.h"
#include "UI/chat/ChatNotices.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/text/EditBoxEx.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/text/CKeyWords.h"
#include "config/enums/BuildingType.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/chat/ChatManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace {

/// World chat needs a town hall above this level.
constexpr int kLowestTownHallToSpeak = 6;
constexpr float kTipSeconds = 2.0f;

void showBox(const char* messageId)
{
    const TextConfigManager* const texts = TextConfigManager::singleton();
    ConfirmParam box;
    box.reset();
    box.content = &texts->getConfig(messageId);
    box.buttonText = &texts->getConfig("ui_msg_btn_confirm");
    CMessageBoxMgr::singleton()->showConfirm(box, nullptr);
}

} // namespace

// Entries are looked up by channel, not by position, and the member pointers reach the dialog's
// own count method, badge and text. Entering the world or league tab records its newest message
// and then sends a request; entering the own-language tab does neither.
const ChatMainUI::ChannelTab ChatMainUI::kChannels[3] = {
    {"m_pButtonQuality", "m_pimgBtn_1", ChatChannel::World,
     [](ChatManager& chat) {
         chat.recordMainWorldNewstId();
         chat.sendGlobalRequest();
     },
     [](ChatManager& chat) {
         chat.recordWorldNewsIdForMainUI();
         chat.recordMainWorldNewstId();
     },
     true, &ChatMainUI::getUnreadGolbalNum, &ChatMainUI::m_pImageRed_3, &ChatMainUI::m_pTextNum_3},
    {"m_pButtonCombat", "m_pimgBtn_2", ChatChannel::League,
     [](ChatManager& chat) {
         chat.recordLeagueNewstId();
         chat.sendLeagueRequest();
     },
     [](ChatManager& chat) {
         chat.recordLeagueNewsIdForMainUI();
         chat.recordLeagueNewstId();
     },
     true, &ChatMainUI::getUnreadLeagueNum, &ChatMainUI::m_pImageRed_1, &ChatMainUI::m_pTextNum_1},
    {"m_pButtonLevel", "m_pimgBtn_3", ChatChannel::OwnLanguage, [](ChatManager&) {},
     [](ChatManager& chat) { chat.recordGolbalmeForMainUI(); }, false, &ChatMainUI::getUnreadOwnLanguageNum,
     &ChatMainUI::m_pImageRed_2, &ChatMainUI::m_pTextNum_2},
};

// Null for a channel without a tab, such as Personal, which is how showChannel comes to ignore it.
const ChatMainUI::ChannelTab* ChatMainUI::channelTab(ChatChannel channel)
{
    for (const ChannelTab& tab : kChannels) {
        if (tab.channel == channel)
            return &tab;
    }
    return nullptr;
}

ChatMainUI::ChatMainUI()
{
    // Only the open dialog shows what these tell; a closed one waits only to leave the screen.
    chat::showTranslationsIn(this, &m_pListViewAll);
    // Passing true recounts the badges too, even when the message belongs to a tab that is not
    // shown.
    chat::listenToMessages(this, [this](const ChatHistory& message) { refreshSingleChat(message, true); });
    ChatManager::Notices& notices = ChatManager::getInstance()->notices();
    notices.leagueMessageDeleted.bind(this, [this](uint64_t messageId) {
        if (_getDialog() == this)
            removeLeagueChat(messageId);
    });
    notices.messagesRemoved.bind(this, [this](ChatChannel channel) {
        if (_getDialog() == this)
            refreshUI(channel);
    });
    // A contact's row read or a personal message come: the personal tab counts again.
    ChatManager::getInstance()->bindUnreadChanged(this, [this] {
        if (_getDialog() == this)
            updateUnreadNum(ChatChannel::Personal);
    });
    ChatNotices& rows = ChatNotices::instance();
    rows.contactRowDeleted.bind(this, [this](uint64_t contactId, uint64_t messageId) {
        if (_getDialog() != this)
            return;
        removePersonalChat(contactId);
        removePersonalDeque(messageId);
    });
    rows.conversationFirstPage.bind(this, [this] {
        if (_getDialog() == this)
            forceDoLayout();
    });
}

// The table view and the edit box were given this object as data source and delegate, so both are
// detached before it goes and cannot call into a destroyed dialog.
ChatMainUI::~ChatMainUI()
{
    clear();
    if (m_tableView)
        m_tableView->setDataSource(static_cast<TableViewDataSource*>(nullptr));
    if (m_editBox)
        m_editBox->setDelegate(nullptr);
}

void ChatMainUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pButtonQuality, "m_pButtonQuality");
    find(m_pButtonCombat, "m_pButtonCombat");
    find(m_pButtonLevel, "m_pButtonLevel");
    find(m_pimgBtn_1, "m_pimgBtn_1");
    find(m_pimgBtn_2, "m_pimgBtn_2");
    find(m_pimgBtn_3, "m_pimgBtn_3");
    // All three marks start hidden; showChannel lights one through markTab.
    for (Node* const mark : {m_pimgBtn_1, m_pimgBtn_2, m_pimgBtn_3})
        safeVisible(mark, false);

    Text* languageLabel = nullptr;
    find(languageLabel, "m_pTextLevel");
    const E_LANGUAGE_TYPE language = CSystemEnvironment::singleton()->getCurLanguage();
    if (const LanguageData* const row = CLanguageConfig::singleton()->getLanguageInfo(language))
        setText(languageLabel, "tid_chat_main_channel_rurerev_lang", tableText(row->name));

    find(m_pListViewAll, "m_pListViewAll");
    // Own rows stand out past their own right side, up to a full row's: the rows start at the list's left.
    if (m_pListViewAll)
        m_pListViewAll->setItemAlignment(ListView::ItemAlignment::Start);
    find(m_pTextField_3, "m_pTextField_3");
    onClick("m_pImgBlock", [this] { onClickBlock(); });
    find(m_pTextNoguild, "m_pTextNoguild");
    safeVisible(m_pTextNoguild, false);

    // Passing this as the delegate brings the Enter key to editBoxEnter, which sends the text just
    // as the button does.
    m_editBox = chat::makeEditBox(m_pTextField_3, this);

    m_tabs.bind(find, onClick, kChannels, [this](const ChannelTab& tab) { clickChannel(tab.channel); });
    for (Button* const tab : {m_pButtonQuality, m_pButtonCombat, m_pButtonLevel}) {
        if (tab)
            tab->setPressedActionEnabled(false);
    }

    Panel* chatPanel = nullptr;
    chatPanel = find.optional<Panel>("m_pPanelChat");
    if (chatPanel) {
        // The panel is optional, and without it m_tableView stays null. At the reload below
        // m_history is still null, so numberOfCellsInTableView answers 0 and no row is built.
        m_tableView = engine::create<TableView>(chatPanel->getContentSize(), this);
        m_tableView->setDirection(ScrollDirection::Vertical);
        // Loaded now, while no tab is shown: it is never loaded again, so it never builds a row for every message of
        // a long history.
        m_tableView->reloadData();
        chatPanel->addChild(m_tableView);
        chatPanel->setVisible(false);
    }

    onClick("m_pButton_23", [this] { onClickSend(); });
    find(m_pButton_23, "m_pButton_23");
    find(m_pButtonExpression, "m_pButtonExpression");
    Text* sendLabel = nullptr;
    find(sendLabel, "m_pTextSend");
    setText(sendLabel, "tid_chat_main_send_message");

    find(m_pImageRed_3, "m_pImageRed_3");
    find(m_pImageRed_1, "m_pImageRed_1");
    find(m_pImageRed_2, "m_pImageRed_2");
    find(m_pTextNum_3, "m_pTextNum_3");
    find(m_pTextNum_1, "m_pTextNum_1");
    find(m_pTextNum_2, "m_pTextNum_2");
    ImageView* chatImage = nullptr;
    chatImage = find.optional<ImageView>("m_pImageChat");
    safeVisible(chatImage, false);

    if (m_pListViewAll)
        m_pListViewAll->onClick([this] { sendKeyBoardClosed(); });

    m_emoji = chat::makeEmojiPicker(
        find.optional<Node>("m_pNodeExpression"), [this](const char* text) { addEmojiString(text); },
        [this] { onClickEmoji(); });
    onClick("m_pButtonExpression", [this] { onClickEmoji(); });

    if (m_pListViewAll) {
        m_pListViewAll->setEventCallback([this](ScrollPanel*, ScrollPanel::Event event) {
            if (event == ScrollPanel::Event::ScrolledToTop)
                pageInOnNextFrame();
        });
    }
}

// Callers must have checked m_pListViewAll. The wait of a frame keeps rows from being inserted
// while the list is still reporting its scroll. The callback asks for the open dialog again
// instead of holding this one, so it does nothing if none is open by then.
void ChatMainUI::pageInOnNextFrame()
{
    m_pListViewAll->scheduleOnce("onUIRequestChat", 0, [] {
        if (ChatMainUI* const open = _getDialog())
            open->onUIRequestChat(5);
    });
}

// Without a player the id is 0. getTempCacheCellIdx compares it with a message's sender to tell
// own rows from others'.
void ChatMainUI::initControls()
{
    const PlayerUser* const player = GetMainPlayer();
    m_ownId = player ? static_cast<uint64_t>(player->getJovID()) : 0;
}

void ChatMainUI::initData()
{
    showGlobalChat();
    // The emptied list stands at its top, which the list reports as a scroll to its top.
    if (m_pListViewAll)
        pageInOnNextFrame();
}

void ChatMainUI::initData(const ShowData& data)
{
    switch (data.channel) {
    case ChatChannel::OwnLanguage:
        showPersonalChat();
        break;
    case ChatChannel::League:
        showLeagueChat();
        break;
    case ChatChannel::World:
        showGlobalChat();
        break;
    default:
        if (LeagueDataManager::singleton()->isSelfInLeague())
            showLeagueChat();
        else
            showGlobalChat();
        break;
    }
    if (m_pListViewAll)
        pageInOnNextFrame();
}

void ChatMainUI::ClickGlobalChat()
{
    clickChannel(ChatChannel::World);
}

void ChatMainUI::ClickLeagueChat()
{
    clickChannel(ChatChannel::League);
}

void ChatMainUI::ClickPersonalChat()
{
    clickChannel(ChatChannel::OwnLanguage);
}

// The rows are paged in at once. As showChannel has just emptied the list, a count of 5 gives up
// to six rows: the newest message and five older ones. Clicking the tab already shown refills it
// the same way.
void ChatMainUI::clickChannel(ChatChannel channel)
{
    showChannel(channel);
    onUIRequestChat(5);
}

void ChatMainUI::markTab(ChatChannel channel)
{
    m_tabs.light(m_tabs.find([channel](const ChannelTab& tab) { return tab.channel == channel; }));
}

// Shows the badge of each other tab whatever its count. showChannel must therefore call
// updateUnreadCount afterwards, which hides those with nothing unread.
void ChatMainUI::showUnreadBadges(ChatChannel current)
{
    for (const ChannelTab& tab : kChannels)
        safeVisible(this->*tab.badge, current != tab.channel);
}

void ChatMainUI::showGlobalChat()
{
    showChannel(ChatChannel::World);
}

void ChatMainUI::showLeagueChat()
{
    showChannel(ChatChannel::League);
}

void ChatMainUI::showPersonalChat()
{
    showChannel(ChatChannel::OwnLanguage);
}

void ChatMainUI::showChannel(ChatChannel channel)
{
    const ChannelTab* const shown = channelTab(channel);
    if (!shown)
        return;
    ChatManager& chat = *ChatManager::getInstance();
    // The old tab's onLeave has to run while m_channel still names it. Opening the same tab again
    // skips this step, though its onEnter runs once more.
    if (m_channel != channel) {
        if (const ChannelTab* const left = channelTab(m_channel))
            left->onLeave(chat);
    }
    if (shown->writable)
        safeVisible(m_editBox, true);
    // Only the league tab tells a player without a league that it has none.
    if (channel != ChatChannel::League)
        safeVisible(m_pTextNoguild, false);
    else if (!LeagueDataManager::singleton()->isSelfInLeague()) {
        setText(m_pTextNoguild, "tid_chat_main_noguild");
        safeVisible(m_pTextNoguild, true);
    }
    // Set before the steps below, because initListView picks the history by it and
    // updateUnreadCount decides by it which badge may change.
    m_channel = channel;
    shown->onEnter(chat);
    // Until a tab has been shown there is no factory, and the methods that build rows return early
    // without one.
    m_cellFactory = ChatCell_Global::create;
    markTab(m_channel);
    initListView();
    showUnreadBadges(m_channel);
    for (const ChannelTab& tab : kChannels) {
        if (&tab != shown)
            updateUnreadCount(tab);
    }
}

void ChatMainUI::showChatByType(ChatChannel channel)
{
    showChannel(channel);
}

void ChatMainUI::recordLeagueNewstId()
{
    ChatManager::getInstance()->recordLeagueNewstId();
}

void ChatMainUI::recordGolbalNewstId()
{
    ChatManager::getInstance()->recordMainWorldNewstId();
}

// The text is copied out first, then the keyboard and the emoji picker close, even if nothing is
// sent. Each refusal leaves the text in the box, so the player can correct it or try again.
void ChatMainUI::onClickSend()
{
    if (!m_editBox)
        return;
    const std::string text = m_editBox->getString();
    sendKeyBoardClosed();
    if (chat::checkText(text) != chat::TextCheck::Ready)
        return;
    // The own-language tab is a view of the world chat, so what is written there goes out as a
    // world message and must meet the town hall rule below.
    const ChatChannel target = m_channel == ChatChannel::OwnLanguage ? ChatChannel::World : m_channel;
    // Only a lower level is turned away: 5 gets the tip, 6 may speak. League messages skip this
    // test.
    if (target == ChatChannel::World &&
        CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall) < kLowestTownHallToSpeak) {
        const SSString& tip = TextConfigManager::singleton()->getConfig("msg_chat_notlv").text;
        CSystemTip::show({.imagePath = nullptr, .firstLine = nullptr, .secondLine = &tip, .duration = kTipSeconds});
        return;
    }
    if (target == ChatChannel::League && !LeagueDataManager::singleton()->isSelfInLeague()) {
        showBox("msg_chat_main_noguild");
        return;
    }
    const std::string filtered = CKeyWords::singleton()->filtrateKeywords(text.c_str());
    // The box is emptied only when the manager reports the message as sent.
    if (ChatManager::getInstance()->sendChatMessageWithChatCD(target, filtered, 0, 0, {}))
        m_editBox->setString("");
}

void ChatMainUI::editBoxEnter(EditBox*)
{
    onClickSend();
}

void ChatMainUI::onClickEmoji()
{
    if (m_emoji)
        m_emoji->setVisible(!m_emoji->isVisible());
}

// The emoji goes at the end of the text, wherever the cursor stands; a null text is ignored.
void ChatMainUI::addEmojiString(const char* text)
{
    if (text && m_editBox)
        m_editBox->setString(m_editBox->getString() + text);
}

void ChatMainUI::onClickBlock()
{
    ChatBLockUI::showUI(false);
}

void ChatMainUI::sendKeyBoardClosed()
{
    if (m_editBox)
        m_editBox->closeKeyboard();
    safeVisible(m_emoji, false);
}

void ChatMainUI::onClose()
{
    // The main screens hear that the chat has been read.
    ChatManager* const chat = ChatManager::getInstance();
    chat->setUnread(false);
    // Only the tab still open needs its marker for the main screen moved here. Tabs left earlier
    // had theirs moved by onLeave in showChannel.
    switch (m_channel) {
    case ChatChannel::League:
        chat->recordLeagueNewsIdForMainUI();
        break;
    case ChatChannel::World:
        chat->recordWorldNewsIdForMainUI();
        break;
    case ChatChannel::OwnLanguage:
        chat->recordGolbalmeForMainUI();
        break;
    default:
        break;
    }
}
