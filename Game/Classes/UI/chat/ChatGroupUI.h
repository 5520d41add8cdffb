#pragma once

#include "Engine/widgets/EditBox.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>
#include <string>

struct ChatHistory;
class CEmojiUI;
class EditBoxEx;

/// Where a member whose rank allows it writes one message to the whole league: it lists the league-wide messages
/// that the chat manager holds, sends one with a fixed opening and closes once it has gone.
class ChatGroupUI : public IUniqueDialog<ChatGroupUI>, public engine::EditBoxDelegate {
public:
    /// Listens to the chat manager's notices of translations.
    ChatGroupUI();
    ~ChatGroupUI() override;

    const char* getUIFilePath() const override { return "ui/chat_talkinfo.csb"; }

    // What the open dialog does on the chat manager's calls and notices.
    void refreshSingleChat(const ChatHistory& message);

    void initListview();
    /// Lists the whole group history, oldest at the top, and rests at the bottom.
    void initPersonalChatList();
    void onClickSend();
    void onClickBlock();
    void onClickEmoji();
    void addEmojiString(const char* text);
    void sendKeyBoardClosed();
    void editBoxEnter(engine::EditBox* box) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// Messages go to nobody in particular, and a new one is taken when its other party is nobody.
    uint64_t m_targetId = 0;
    uint16_t m_targetServerId = 0;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextChatText = nullptr;
    engine::TextField* m_pTextField_3 = nullptr;
    /// The list is filled for this kind only.
    int m_kind = 1;
    EditBoxEx* m_editBox = nullptr;
    CEmojiUI* m_emoji = nullptr;
};
