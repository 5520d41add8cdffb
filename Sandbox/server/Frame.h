#pragma once

#include "net/CIStream.h"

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

template <class Message>
Frame pack(Message message)
{
    char buffer[UINT16_MAX];
    CIStream stream(buffer, UINT16_MAX);
    message.packData(stream);
    return Frame(buffer, frameLength({buffer, kFrameHeaderSize}));
}

template <class Message>
Message unpack(const Frame& frame)
{
    Message message;
    message.getData(frame.data());
    return message;
}

} // namespace sandbox
