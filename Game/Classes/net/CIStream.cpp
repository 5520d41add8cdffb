/*
 * Builds a frame in a fixed buffer, with beginFrame leaving a zero length that endFrame
 * overwrites.
 */
#include "net/CIStream.h"

#include "base/SSString.h"

void CIStream::beginFrame(uint16_t id)
{
    (*this)(uint16_t{0}, id);
}

uint16_t CIStream::endFrame()
{
    if (m_position >= sizeof m_position)
        std::memcpy(m_buffer, &m_position, sizeof m_position);
    return m_position;
}

void CIStream::fail(Error error)
{
    if (m_error == None)
        m_error = error;
}

void CIStream::reset()
{
    m_position = 0;
    m_error = None;
}

void CIStream::write(const SSString& text)
{
    writeString(text.view());
}

void CIStream::writeString(std::string_view text)
{
    // Counts the two length bytes too, so a string is never half written. With 6 bytes left, 4
    // characters fit and 5 do not.
    if (sizeof(uint16_t) + text.size() > size_t{m_capacity} - m_position)
        return fail(StringDoesNotFit);
    write(static_cast<uint16_t>(text.size()));
    writeBytes(text.data(), text.size());
}
