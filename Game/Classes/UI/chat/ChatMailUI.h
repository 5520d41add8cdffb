#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/ChatHistory.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <set>

/// The mailbox's list of personal conversations: a row for each contact with the latest message exchanged, newest
/// at the bottom. Rows are paged in five at a time when the list reaches its top; ticked conversations are marked
/// read or deleted from the device together. Nothing here talks to the server.
class ChatMailUI : public IUniqueDialog<ChatMailUI> {
public:
    ChatMailUI();

    const char* getUIFilePath() const override { return "ui/chat_mail.csb"; }

    /// Adds the next older conversations above the top row: six on a first fill, five after.
    void onUIRequestChat();
    void refreshOldSingleChat(const ChatHistory& message);
    /// A private message was dealt with: its contact's row is refilled in place, or a new row is appended.
    void refreshSingleChat(const ChatHistory& message);
    void setAllSelect();
    /// The selection of conversations to read or remove together, by contact.
    void addSet(uint64_t contactId);
    void delSet(uint64_t contactId);
    const std::set<uint64_t>& getSelection() const { return m_selection; }
    void onClickDelete();
    void onClickAllUnRead();
    void initList();
    /// The message id of the top row, when there are rows.
    void getCurrentData(uint64_t& id) const;
    void removePersonalChat(const uint64_t& contactId);
    void removePersonalDeque(uint64_t id);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// The other party of a message.
    static uint64_t contactOf(const ChatHistory& message);
    bool isListed(uint64_t contactId) const;
    /// What a row is given at creation, to keep the selection in step with its check box.
    std::function<void(uint64_t, bool)> tickCallback();

    engine::CheckBox* m_pCheckBoxCheck = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    /// The manager's conversations as they were when this copy was taken, newest first.
    std::deque<ChatHistory> m_history;
    std::set<uint64_t> m_selection;
};
