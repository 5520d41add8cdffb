#pragma once

#include "net/Wire.h"

#include <array>

/// One received frame, followed by zeros.
class CMsg {
public:
    /// False when `length` is not the frame's own or the id is 0.
    bool Create(const void* frame, uint16_t length);
    void Init() { m_bytes.fill(0); }
    /// Whether it has an id and a body.
    bool IsValid() const { return id() != 0 && length() > wire::kHeaderSize; }

    const char* data() const { return m_bytes.data(); }
    uint16_t length() const { return wire::frameLength(data()); }
    uint16_t id() const { return wire::frameId(data()); }

private:
    std::array<char, wire::kMaxFrameSize + 1> m_bytes{};
};
