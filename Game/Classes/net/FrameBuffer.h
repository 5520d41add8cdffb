#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

/// A first-in, first-out run of frames in storage of fixed size.
class FrameBuffer {
public:
    explicit FrameBuffer(size_t capacity) : m_bytes(capacity) {}

    /// Room for `count` more bytes, to be followed by commit(); empty when there is not that much.
    std::span<char> reserve(size_t count);
    void commit(size_t count) { m_end += count; }
    bool push(const void* bytes, size_t count);

    /// The oldest frame, once all its bytes are here; otherwise empty.
    std::string_view front() const;
    /// Whether the oldest frame's length is less than a header, so that nothing after it can be found.
    bool isCorrupt() const;
    void popFront() { m_begin += front().size(); }
    void clear() { m_begin = m_end = 0; }

private:
    size_t size() const { return m_end - m_begin; }

    std::vector<char> m_bytes;
    size_t m_begin = 0;
    size_t m_end = 0;
};
