/*
 * Stores values one after another in a byte buffer, in slots whose length slotSize() sets for
 * writing and reading alike. m_size marks the end of the data and m_position the cursor; a write
 * leaves both at the end of its slot.
 */
#include "base/core/DataStream.h"

#include <algorithm>

namespace Core {

namespace {

// A single char takes 4 bytes and a 6-byte record takes 6. The string "abc" takes 12: 4 for the
// count, 4 for the text and 4 for the terminator.
size_t slotSize(uint32_t count)
{
    constexpr uint32_t kSmallestSlot = 4;
    return std::max(count, kSmallestSlot);
}

} // namespace

DataStream::DataStream(const unsigned char* bytes, uint32_t size, bool flag)
    : m_bytes(std::max(size, kGrowthStep)), m_size(size), m_position(size), m_flag(flag)
{
    std::copy_n(bytes, size, m_bytes.begin());
}

DataStream::DataStream(const DataStream& other, bool flag)
    : m_bytes(other.capacity()), m_size(other.m_size), m_position(other.m_size), m_flag(flag)
{
    std::copy_n(other.data(), m_size, m_bytes.begin());
}

DataStream& DataStream::operator=(const DataStream& other)
{
    // Goes through a fresh copy, so bytes beyond the other's size become zeros.
    m_bytes = DataStream(other).m_bytes;
    m_size = other.m_size;
    m_position = other.m_size;
    m_flag = other.m_flag;
    return *this;
}

uint32_t DataStream::WriteRawBuffer(const void* source, uint32_t count)
{
    const size_t end = m_position + slotSize(count);
    while (end > capacity())
        Grow(kGrowthStep);
    std::copy_n(static_cast<const unsigned char*>(source), count, m_bytes.begin() + m_position);
    m_position = static_cast<uint32_t>(end);
    m_size = m_position;
    return m_size;
}

bool DataStream::ReadRawBuffer(void* target, uint32_t count) const
{
    if (size_t{m_position} + count > m_size)
        return false;
    std::copy_n(m_bytes.begin() + m_position, count, static_cast<unsigned char*>(target));
    // The cursor may pass the end of the data: in a stream made from 5 raw bytes, reading an int
    // and a char leaves it at 8, and the next read fails.
    m_position = static_cast<uint32_t>(std::min<size_t>(m_position + slotSize(count), capacity()));
    return true;
}

bool DataStream::Seek(uint32_t position) const
{
    if (position > capacity())
        return false;
    m_position = position;
    return true;
}

void DataStream::Reset()
{
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
    m_size = 0;
    m_position = 0;
    m_flag = false;
}

unsigned char* DataStream::Grow(uint32_t count)
{
    m_bytes.resize(m_bytes.size() + count);
    return m_bytes.data();
}

void DataStream::write(const std::string& text)
{
    const auto count = static_cast<uint32_t>(text.size());
    write(count);
    WriteRawBuffer(text.data(), count);
    write('\0');
}

bool DataStream::read(std::string& text) const
{
    uint32_t count = 0;
    // Rejects an impossible count before a string of that length is allocated.
    if (!read(count) || count > m_size)
        return false;
    std::string bytes(count, '\0');
    char terminator = 0;
    if (!ReadRawBuffer(bytes.data(), count) || !read(terminator))
        return false;
    // Assigned only when all parts were read, so a failure leaves `text` alone, though the cursor
    // may have moved. A text with a zero byte inside comes back cut off there.
    text = bytes.substr(0, bytes.find('\0'));
    return true;
}

} // namespace Core
