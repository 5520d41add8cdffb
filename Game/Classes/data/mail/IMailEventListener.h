#pragma once

enum class E_MAIL_EVENT_TYPE {
    /// The count of unread personal chat has changed; the chat tells only the main screen.
    None = 0,
    Arrived = 1,
    Deleted = 2,
    ReadChanged = 3,
};

/// Registers with CMailManager.
class IMailEventListener {
public:
    virtual ~IMailEventListener() = default;

    virtual void onMailEvent(E_MAIL_EVENT_TYPE event) = 0;
};
