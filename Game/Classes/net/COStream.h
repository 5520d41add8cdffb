#pragma once

#include "net/Wire.h"

#include <string>

class SSString;

/// Reads a received frame, header first. The first read that does not fit sets the error; it and all later reads
/// leave their targets as they are.
class COStream {
public:
    enum Error { None = 0, ValueMissing = 1, StringSizeMissing = 2, StringMissing = 3 };
    static constexpr bool kReading = true;

    /// The frame's own length field bounds the reads.
    explicit COStream(const char* frame) : m_frame(frame), m_next(frame), m_end(frame + wire::frameLength(frame)) {}

    /// Reads each field in turn; see Message for what a field can be.
    template <class... Fields>
    void operator()(Fields&&... fields)
    {
        (read(fields), ...);
    }

    template <class Field>
    COStream& operator>>(Field&& field)
    {
        read(field);
        return *this;
    }

    /// Consumes `count` bytes and returns where they lie; null when the frame does not hold them.
    const char* take(size_t count, Error error = ValueMissing)
    {
        if (count > remaining()) [[unlikely]] {
            m_error = m_error == None ? error : m_error;
            m_end = m_next;
            return nullptr;
        }
        m_next += count;
        return m_next - count;
    }

    size_t position() const { return static_cast<size_t>(m_next - m_frame); }
    /// 0 once a read has failed.
    size_t remaining() const { return static_cast<size_t>(m_end - m_next); }
    Error error() const { return m_error; }

private:
    template <class Field>
    void read(Field& field)
    {
        if constexpr (wire::Scalar<Field>) {
            if (const char* const bytes = take(sizeof field))
                std::memcpy(&field, bytes, sizeof field);
        } else if constexpr (requires { field.fields(*this); }) {
            field.fields(*this);
        } else if constexpr (wire::Pair<Field>) {
            (*this)(field.first, field.second);
        } else {
            static_assert(wire::FixedArray<Field>, "a record needs fields(), and a list needs listOf<Count>()");
            for (auto& element : field)
                read(element);
        }
    }
    void read(bool& flag)
    {
        if (const char* const byte = take(1))
            flag = *byte != 0;
    }
    void read(std::string& text);
    void read(SSString& text);

    const char* m_frame;
    const char* m_next;
    const char* m_end;
    Error m_error = None;
};
