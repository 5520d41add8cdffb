/*
 * Builds and reads the four-byte frame header: the length of the whole frame, then the message id,
 * each a 16-bit word with the low byte first.
 */
#include "Sandbox/server/Frame.h"

#include "Engine/core/Log.h"

namespace sandbox {
namespace {

uint16_t wordAt(std::string_view bytes, size_t offset)
{
    // Going through uint8_t keeps a byte of 0x80 or more from being sign-extended into the other
    // half. Bytes 0x2C 0x01 give 0x2C + 0x100 = 300.
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8);
}

void appendWord(Frame& frame, size_t value)
{
    frame += static_cast<char>(value);
    frame += static_cast<char>(value >> 8);
}

} // namespace

uint16_t frameLength(std::string_view frame)
{
    return wordAt(frame, 0);
}

uint16_t frameId(std::string_view frame)
{
    return wordAt(frame, 2);
}

Frame makeFrame(uint16_t id, std::string_view body)
{
    Frame frame;
    // The length counts the header too: a body of 3 bytes gives 7, written as 07 00. A 16-bit word
    // holds at most 65535, so the body may have at most 65531 bytes.
    appendWord(frame, kFrameHeaderSize + body.size());
    appendWord(frame, id);
    return frame.append(body);
}

void tellUnsendable(uint16_t id)
{
    engine::log("sandbox server: a message %u too large for one frame was not sent", id);
}

} // namespace sandbox
