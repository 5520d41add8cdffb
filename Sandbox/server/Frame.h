#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sandbox {

/// One message as it is on the wire: length, id and body.
using Frame = std::string;

constexpr size_t kFrameHeaderSize = 4;

/// Both need the whole header.
uint16_t frameLength(std::string_view frame);
uint16_t frameId(std::string_view frame);

Frame makeFrame(uint16_t id, std::string_view body);

/// Says in the log that a message of this id was too large for one frame and went to no one.
void tellUnsendable(uint16_t id);

/// The message's frame. One too large for a frame is empty and goes nowhere, but never unsaid: every message the
/// server sends passes here.
template <class Message>
Frame frameOf(const Message& message)
{
    Frame frame = message.toFrame();
    if (frame.empty())
        tellUnsendable(Message::kId);
    return frame;
}

} // namespace sandbox
