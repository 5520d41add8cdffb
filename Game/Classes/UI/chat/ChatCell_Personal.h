#pragma once

#include "UI/chat/ChatCell_Global.h"

#include <cstdint>
#include <functional>

namespace engine {
class CheckBox;
}

/// A conversation in the list of personal conversations: the other party, the last message shortened, the unread
/// count and a check box for choosing conversations to handle together. A tap opens the conversation.
class ChatCell_Personal : public ChatCell_Global {
public:
    /// Told of every change of the row's check box: the row's contact and whether it is ticked now.
    using TickCallback = std::function<void(uint64_t contactId, bool ticked)>;

    /// Filled from the conversation's last message. `onTick` belongs to the list that keeps the choice; may be empty.
    static ChatCell_Personal* create(const ChatHistory& message, TickCallback onTick = {});
    static const char* getPersonaPath(const ChatHistory& message);

    void updateUnreadNum();
    void clickDelete();
    bool isCheckBoxSelect() const;
    void setCheckBoxSelect(bool selected);
    void clickEvent() {}

protected:
    void onCLickHeadIcon() override;
    void initTextAndResize(const std::string& text) override;
    void initName(const ChatHistory& message) override;
    bool modifyPositionString(const std::string&, std::string&, std::string&, std::string&, int&, int&, int&) override
    {
        return false;
    }
    void initHead(const ChatHistory& message) override;
    virtual void doMyController(const ChatHistory& message);

private:
    engine::CheckBox* m_pCheckBoxCheck = nullptr;
    TickCallback m_onTick;
};

/// A message row whose time stands in a label of its own.
class ChatCell_ForTwoPerson : public ChatCell_Global {
public:
    static ChatCell_ForTwoPerson* create(const ChatHistory& message);
    static const char* getPersonaPath(const ChatHistory& message);

protected:
    void initTimeString(const ChatHistory& message) override { ChatCell_Global::initTimeString(message); }
    virtual void doMyController(const ChatHistory& message);
};
