#pragma once

#include "Engine/widgets/EditBox.h"
#include "Engine/widgets/TableView.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/ChatChannel.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

struct ChatHistory;
class ChatManager;
class ChatCell_Global;
class CEmojiUI;
class EditBoxEx;

/// The public chat: the world, the league and the world in the player's own language, one tab each. It shows a
/// tab's messages newest at the bottom and pages older ones in when the list is scrolled to its top, follows new
/// messages, keeps an unread badge on the other tabs and sends what the player writes through the chat manager.
class ChatMainUI : public IUniqueDialog<ChatMainUI>,
                   public engine::TableViewDataSource,
                   public engine::EditBoxDelegate {
public:
    /// Any channel but the three of the tabs opens the league tab for a league member, else the world.
    struct ShowData {
        ChatChannel channel = ChatChannel::World;
    };

    using CellFactory = std::function<ChatCell_Global*(const ChatHistory&)>;

    /// Listens to the notices of the chat manager, the contact rows and the conversation.
    ChatMainUI();
    ~ChatMainUI() override;

    const char* getUIFilePath() const override { return "ui/chat_main.csb"; }
    bool isQuickLoginClose() const override { return false; }

    /// Opens the world tab.
    void initData();
    void initData(const ShowData& data);

    // What the open dialog does on the calls and notices of the chat manager, the rows and the other dialogs.
    void refreshSingleChat(const ChatHistory& message, bool notify);
    /// Shows a channel afresh from the manager's list, when it is the tab shown.
    void refreshUI(ChatChannel channel);
    void removeLeagueChat(uint64_t messageId);
    /// Lays the list out again where it stands, after a row changed its size.
    void refreshListView();
    void updateUnreadNum(ChatChannel channel);
    void removePersonalChat(uint64_t playerId);
    void removePersonalDeque(uint64_t messageId);
    /// Lays the list out on the next frame.
    void forceDoLayout();
    /// Switches tab without loading rows; only the three channels of the tabs do anything.
    void showChatByType(ChatChannel channel);
    /// The tab shown and, when the list has rows, the id of the message at its top.
    void getCurrentData(ChatChannel& channel, uint64_t& messageId) const;
    void sendKeyBoardClosed();

    void showGlobalChat();
    void showLeagueChat();
    void showPersonalChat();
    void onUIRequestChat(int count);
    void onClickSend();
    void onClickEmoji();
    void addEmojiString(const char* text);
    void onClickBlock();

    int getUnreadGolbalNum() const;
    int getUnreadLeagueNum() const;
    int getUnreadPersonalNum() const;
    /// The unread count that the own-language tab shows.
    int getUnreadOwnLanguageNum() const;
    static bool isSameChanle(ChatChannel a, ChatChannel b);

    // The hidden table view's source.
    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void editBoxEnter(engine::EditBox* box) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    /// What one tab's channel does differently from the others; the rest is done one way for all three.
    struct ChannelTab {
        const char* button;
        const char* highlight;
        ChatChannel channel;
        /// The newest message seen is kept as the tab opens, and as the player leaves it.
        void (*onEnter)(ChatManager& chat);
        void (*onLeave)(ChatManager& chat);
        /// The tab shows the input box.
        bool writable;
        /// The tab's unread count, and where it shows it while another tab is open.
        int (ChatMainUI::*unread)() const;
        engine::ImageView* ChatMainUI::*badge;
        engine::Text* ChatMainUI::*count;
    };
    static const ChannelTab kChannels[3];
    static const ChannelTab* channelTab(ChatChannel channel);

    void showChannel(ChatChannel channel);
    void clickChannel(ChatChannel channel);
    /// Shows a tab's unread count; the own-language tab shows it only while the world or league tab is open.
    void updateUnreadCount(const ChannelTab& tab);
    void ClickGlobalChat();
    void ClickLeagueChat();
    void ClickPersonalChat();
    void initListView();
    void clear();
    void recordLeagueNewstId();
    void recordGolbalNewstId();
    void refreshOldSingleChat(const ChatHistory& message);
    void updateGolbalUnreadNum();
    void updateLeagueUnreadNum();
    void updateGlobalMeNum();
    /// Shows the tab's mark and hides the other two.
    void markTab(ChatChannel channel);
    void showUnreadBadges(ChatChannel current);
    bool isNearBottom() const;
    /// Pages the tab's messages in on the next frame, as a scroll to the list's top does.
    void pageInOnNextFrame();
    void followToBottom();

    ChatCell_Global* getCell(int row, bool peek);
    ChatCell_Global* pickNewCell(int row);
    void cacheCell(ChatCell_Global* cell, int row);
    int getTempCacheCellIdx(int row) const;

    engine::TableView* m_tableView = nullptr;
    TabBar<ChannelTab> m_tabs;
    engine::Button* m_pButtonQuality = nullptr;
    engine::Button* m_pButtonCombat = nullptr;
    engine::Button* m_pButtonLevel = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::TextField* m_pTextField_3 = nullptr;
    std::map<int, engine::Ref<ChatCell_Global>> m_cellCache;
    const std::deque<ChatHistory>* m_history = nullptr;
    uint64_t m_ownId = 0;
    ChatChannel m_channel = ChatChannel::League;
    CellFactory m_cellFactory;
    std::deque<ChatHistory> m_personalQueue;
    engine::ImageView* m_pImageRed_3 = nullptr;
    engine::ImageView* m_pImageRed_1 = nullptr;
    engine::ImageView* m_pImageRed_2 = nullptr;
    engine::Node* m_pimgBtn_1 = nullptr;
    engine::Node* m_pimgBtn_2 = nullptr;
    engine::Node* m_pimgBtn_3 = nullptr;
    engine::Text* m_pTextNoguild = nullptr;
    engine::Text* m_pTextNum_3 = nullptr;
    engine::Text* m_pTextNum_1 = nullptr;
    engine::Text* m_pTextNum_2 = nullptr;
    CEmojiUI* m_emoji = nullptr;
    EditBoxEx* m_editBox = nullptr;
    engine::Button* m_pButtonExpression = nullptr;
    engine::Button* m_pButton_23 = nullptr;
};
