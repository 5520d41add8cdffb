#pragma once

#include "net/WireFields.h"

/// The base of every message. A message lists its fields once, and the list serves both directions:
///
///     struct CMSG_ITEM_SELL : Message<CMSG_ITEM_SELL, 73> {
///         uint8_t reason = 0;
///         std::vector<MSG_ITEM> items;
///
///         void fields(auto& io) { io(reason, listOf<uint16_t>(items)); }
///     };
///
/// A field is a number, bool or enumeration at its own width; a std::string or SSString (16-bit size, then bytes);
/// an array or pair of fields; a record with a `fields` of its own; or one of the forms in WireFields.h. `fields`
/// may branch on what an earlier `io(...)` call has dealt with. A message without a body needs no `fields`.
template <class Derived, uint16_t Id>
struct Message {
    static constexpr uint16_t kId = Id;

    void fields(auto&) {}

    /// Writes the whole frame; the stream's error tells whether it fitted. False for a stream without a buffer.
    bool packData(CIStream& out) const
    {
        if (out.buffer() == nullptr)
            return false;
        out.beginFrame(Id);
        out(static_cast<const Derived&>(*this));
        m_frameLength = out.endFrame();
        return true;
    }

    /// Reads a frame. Fields that a short frame lacks keep their values. False for a null frame.
    bool getData(const char* frame)
    {
        if (frame == nullptr)
            return false;
        COStream in(frame);
        in(m_frameLength, padding<sizeof(uint16_t)>(), static_cast<Derived&>(*this)); // skips the id
        m_isWhole = in.error() == COStream::None;
        return true;
    }

    static Derived fromFrame(const char* frame)
    {
        Derived message;
        message.getData(frame);
        return message;
    }

    /// The frame's bytes; empty when the message is too large for one.
    std::string toFrame() const
    {
        char buffer[wire::kMaxFrameSize];
        CIStream out(buffer, sizeof buffer);
        packData(out);
        return {buffer, out.error() == CIStream::None ? out.position() : size_t{0}};
    }

    /// The length of the frame last written or read, header included.
    uint16_t frameLength() const { return m_frameLength; }
    /// Whether the frame last read held every field.
    bool isWhole() const { return m_isWhole; }

private:
    mutable uint16_t m_frameLength = 0;
    bool m_isWhole = true;
};
