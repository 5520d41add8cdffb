#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>
#include <string>

struct ChatHistory;
class CEmojiUI;
class EditBoxEx;

namespace engine {
class EditBox;
}

/// Which league's board to show.
struct LeagueBoardParam {
    std::string leagueName;
    uint64_t leagueId = 0;
};

/// One league's message board, the player's own or another's: the posts that the chat manager holds for it, oldest
/// at the top. It asks for newer posts every ten seconds and when the list reaches its bottom, for older ones when it
/// reaches its top, merges what arrives and posts what the player writes. The manager keeps the posts only while the
/// board is open.
class CLeagueBoard : public IUniqueDialog<CLeagueBoard> {
public:
    using ShowData = LeagueBoardParam;

    /// Listens to the chat manager's notices of the board's posts and their translations.
    CLeagueBoard();
    ~CLeagueBoard() override;

    const char* getUIFilePath() const override { return "ui/chat_talkinfo.csb"; }
    void handleCustomData(const ShowData& data);
    /// A show with another league starts that league's board afresh: its title, and a list that waits for its posts.
    void initData(const ShowData& data);

    uint64_t getLeagueId() const { return m_leagueId; }

    // What the open board does on the chat manager's calls and notices.
    /// The manager has removed posts: the list is built again.
    void initListview();
    /// A reply was merged: the posts older than the top row and newer than the bottom row are added.
    void onAddData();
    void refreshSingleChat(const ChatHistory& message);

    void initLeagueBoardChatList();
    void onClickSend();
    void onClickBlock();
    void onClickEmoji();
    void addEmojiString(const char* text);
    void sendKeyBoardClosed();
    /// The keyboard's enter key posts nothing: the edit box has no delegate.
    void editBoxEnter(engine::EditBox* box);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    void showTitle();
    /// A row for a post; the player's own posts open no conversation.
    engine::Node* makeRow(const ChatHistory& post) const;
    void startNewerRequests();

    uint64_t m_leagueId = 0;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextChatText = nullptr;
    engine::TextField* m_pTextField_3 = nullptr;
    EditBoxEx* m_editBox = nullptr;
    std::string m_leagueName;
    CEmojiUI* m_emoji = nullptr;
    /// The league whose newer posts the repeating request asks for.
    uint64_t m_requestedLeague = 0;
};
