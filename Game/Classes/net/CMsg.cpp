/*
 * Copies a frame only after checking it, testing the size before reading its header.
 */
#include "net/CMsg.h"

bool CMsg::Create(const void* frame, uint16_t length)
{
    if (frame == nullptr || length < wire::kHeaderSize || length != wire::frameLength(frame))
        return false;
    if (wire::frameId(frame) == 0)
        return false;
    std::memcpy(m_bytes.data(), frame, length);
    return true;
}
