#pragma once

#include "Engine/widgets/EditBox.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/ChatHistory.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

class CEmojiUI;
class EditBoxEx;

/// How a private conversation is opened.
struct TwoPersonChatParam {
    /// 1 for a conversation with one player; any other kind shows the title only.
    int kind = 1;
    uint64_t playerId = 0;
    uint16_t serverId = 0;
    /// Called when the conversation closes.
    std::function<void()> closeCallback;
};

/// A conversation between the player and one other, the peer: the stored messages newest at the bottom, older ones
/// paged in when the list is scrolled to its top, new ones appended as the chat manager receives them, and an input
/// that sends on the personal channel.
class ChatTwoPersonUI : public IUniqueDialog<ChatTwoPersonUI>, public engine::EditBoxDelegate {
public:
    using ShowData = TwoPersonChatParam;

    /// Listens to the chat manager's notices of translations.
    ChatTwoPersonUI();
    ~ChatTwoPersonUI() override;

    const char* getUIFilePath() const override { return "ui/chat_talkinfo.csb"; }
    bool isQuickLoginClose() const override { return false; }

    void handleCustomData(const ShowData& data);
    /// A show with another peer while the dialog is open starts that conversation afresh.
    void initData(const ShowData& data);

    /// The other party.
    uint64_t getPeerId() const { return m_peerId; }
    uint16_t getPeerServerId() const { return m_peerServerId; }

    // What the open dialog does on the calls and notices of the chat manager, the rows and the other dialogs.
    void refreshSingleChat(const ChatHistory& message);
    /// Lays the list out again where it stands, after a row changed its size.
    void refreshListView();

    /// Loads the first page, or the next older one above the top row.
    void onUIRequestChat();
    void onClickSend();
    void onClickBlock();
    void onClickEmoji();
    void addEmojiString(const char* text);
    void sendKeyBoardClosed();
    /// Marks the peer read and loads a page.
    void initListview();
    /// Fills the list with the whole stored conversation.
    void initPersonalChatList();
    /// The id of the message at the top of the list, when the top row shows one.
    void getCurrentData(uint64_t& messageId) const;

    void editBoxEnter(engine::EditBox* box) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    void takePeer(const ShowData& data);
    void showTitle();
    void refreshOldSingleChat(const ChatHistory& message);
    bool isNearBottom() const;
    void followToBottom();

    uint64_t m_peerId = 0;
    uint16_t m_peerServerId = 0;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextChatText = nullptr;
    engine::TextField* m_pTextField_3 = nullptr;
    int m_kind = 1;
    EditBoxEx* m_editBox = nullptr;
    CEmojiUI* m_emoji = nullptr;
    std::function<void()> m_closeCallback;
    /// The conversation as it stood at the first load, newest first; pages are cut from it.
    std::deque<ChatHistory> m_loaded;
    /// The title as the layout gave it, for a peer who is no contact.
    std::string m_layoutTitle;
    bool m_controlsReady = false;
};
