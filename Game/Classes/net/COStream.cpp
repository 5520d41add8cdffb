/*
 * Reads texts sent as a 16-bit size and then that many bytes.
 */
#include "net/COStream.h"

#include "base/SSString.h"

void COStream::read(std::string& text)
{
    const char* const header = take(sizeof(uint16_t), StringSizeMissing);
    if (header == nullptr)
        return;
    uint16_t size = 0;
    // Copied out because the size may lie at an odd address.
    std::memcpy(&size, header, sizeof size);
    if (const char* const bytes = take(size, StringMissing))
        text.assign(bytes, size);
}

void COStream::read(SSString& text)
{
    std::string bytes;
    read(bytes);
    if (m_error == None)
        text = bytes;
}
