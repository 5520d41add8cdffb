/*
 * Keeps frames back to back between m_begin and m_end, and moves them to the start of the storage
 * when the tail is too short.
 */
#include "net/FrameBuffer.h"

#include "net/Wire.h"

std::span<char> FrameBuffer::reserve(size_t count)
{
    if (count > m_bytes.size() - size())
        return {};
    // With 10 bytes of storage, m_begin 6 and m_end 9, a request for 4 moves 3 bytes down and
    // returns offset 3.
    if (size() == 0 || count > m_bytes.size() - m_end) {
        std::memmove(m_bytes.data(), m_bytes.data() + m_begin, size());
        m_end = size();
        m_begin = 0;
    }
    return {m_bytes.data() + m_end, count};
}

bool FrameBuffer::push(const void* bytes, size_t count)
{
    const std::span<char> room = reserve(count);
    // A count of 0 also ends here.
    if (room.empty())
        return false;
    std::memcpy(room.data(), bytes, count);
    commit(count);
    return true;
}

std::string_view FrameBuffer::front() const
{
    if (size() < wire::kHeaderSize || isCorrupt())
        return {};
    const char* const frame = m_bytes.data() + m_begin;
    const size_t length = wire::frameLength(frame);
    // A partial frame gives length 0, so popFront() then removes nothing.
    return {frame, length <= size() ? length : 0};
}

bool FrameBuffer::isCorrupt() const
{
    return size() >= sizeof(uint16_t) && wire::frameLength(m_bytes.data() + m_begin) < wire::kHeaderSize;
}
