#pragma once

#include "Tests/support/Bytes.h"
#include "Tests/support/game/UiTest.h"
#include "net/MessageSubject.h"

#include <string>

/// Runs managers without a login, on the virtual clock, with the English texts and the sample tables. Messages
/// from the server go straight to the message hub.
class ManagerTest : public UiTest {
public:
    template <class Message>
    static void receive(const Message& message)
    {
        receiveFrame(message.toFrame());
    }
    static void receiveFrame(const std::string& frame) { MessageSubject::singleton()->dispatch(frame.data()); }
};
