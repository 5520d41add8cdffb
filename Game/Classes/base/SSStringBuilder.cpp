/*
 * The Append methods lead to UnsafeAppend(), which fills the last chunk of a list, so bytes
 * already stored stay where they are as the text grows. AsString() joins the chunks into m_result
 * and returns that same result until another append sets m_dirty. UnsafeAppend() and Clear() need
 * at least one chunk to exist, which the constructors ensure through InitWithCapacity().
 */
#include "base/SSStringBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

SSStringBuilder::SSStringBuilder(const SSStringBuilder* other) : SSStringBuilder()
{
    if (other == nullptr)
        return;
    for (const Chunk& chunk : other->m_chunks)
        UnsafeAppend(chunk.bytes.get(), chunk.used);
}

void SSStringBuilder::InitWithCapacity(int capacity, int maximum)
{
    if (capacity == 0 && maximum != kNoMaximum)
        capacity = maximum;
    // Must come before Clear(), which keeps only the last chunk: a reused builder drops its old
    // chunks, and a new one has something to keep.
    addChunk(capacity > 0 ? capacity : kSmallCapacity);
    Clear();
}

SSStringBuilder& SSStringBuilder::Append(const char* text)
{
    return text != nullptr ? append(text) : *this;
}

SSStringBuilder& SSStringBuilder::Append(const char* text, int maxBytes)
{
    return text != nullptr && maxBytes > 0 ? append({text, strnlen(text, maxBytes)}) : *this;
}

SSStringBuilder& SSStringBuilder::Append(float number)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(number));
    return append(text);
}

SSStringBuilder& SSStringBuilder::UnsafeAppend(const char* bytes, int count)
{
    while (count > 0) {
        // In an empty builder with a 16-byte chunk, 20 bytes put 16 there and 4 in a second chunk,
        // which also gets 16 bytes because m_length is 16 by then.
        if (m_chunks.back().used == m_chunks.back().capacity)
            ExpandByABlock(count);
        Chunk& chunk = m_chunks.back();
        const int taken = std::min(count, chunk.capacity - chunk.used);
        std::memcpy(chunk.bytes.get() + chunk.used, bytes, taken);
        chunk.used += taken;
        m_length += taken;
        m_dirty = true;
        bytes += taken;
        count -= taken;
    }
    return *this;
}

char* SSStringBuilder::ExpandByABlock(int bytes)
{
    return addChunk(std::max({bytes, std::min(m_length, kLargestUsualChunk), 1}));
}

char* SSStringBuilder::addChunk(int capacity)
{
    m_chunks.push_back({std::make_unique<char[]>(capacity), capacity, 0});
    return m_chunks.back().bytes.get();
}

SSString SSStringBuilder::AsString()
{
    if (m_dirty) {
        char* out = m_result.AllocBufferUnsafe(m_length);
        for (const Chunk& chunk : m_chunks)
            out = std::copy_n(chunk.bytes.get(), chunk.used, out);
        *out = '\0';
        m_result.FixSize();
        m_dirty = false;
    }
    return m_result;
}

void SSStringBuilder::Clear()
{
    m_chunks.erase(m_chunks.begin(), m_chunks.end() - 1);
    m_chunks.back().used = 0;
    m_length = 0;
    m_dirty = false;
    m_result.clear();
}
