#pragma once

#include "net/Wire.h"

#include <string>
#include <string_view>

class SSString;

/// Writes a frame into a buffer of fixed size. The first write that does not fit sets the error and stops all
/// later ones.
class CIStream {
public:
    enum Error { None = 0, ValueDoesNotFit = 1, StringDoesNotFit = 2 };
    static constexpr bool kReading = false;

    CIStream(char* buffer, uint16_t capacity) : m_buffer(buffer), m_capacity(capacity) {}

    /// Writes each field in turn; see Message for what a field can be.
    template <class... Fields>
    void operator()(const Fields&... fields)
    {
        (write(fields), ...);
    }

    template <class Field>
    CIStream& operator<<(const Field& field)
    {
        write(field);
        return *this;
    }

    void writeBytes(const void* bytes, size_t count)
    {
        if (m_error != None || count > size_t{m_capacity} - m_position)
            return fail();
        std::memcpy(m_buffer + m_position, bytes, count);
        m_position = static_cast<uint16_t>(m_position + count);
    }

    /// Writes the header, with a length that endFrame() fills in and returns.
    void beginFrame(uint16_t id);
    uint16_t endFrame();
    void fail(Error error = ValueDoesNotFit);
    void reset();

    const char* buffer() const { return m_buffer; }
    uint16_t position() const { return m_position; }
    Error error() const { return m_error; }

private:
    template <class Field>
    void write(const Field& field)
    {
        if constexpr (wire::Scalar<Field>) {
            writeBytes(&field, sizeof field);
        } else if constexpr (requires(Field & record) { record.fields(*this); }) {
            // The one field list also serves reading, so it cannot be const; writing changes nothing.
            const_cast<Field&>(field).fields(*this);
        } else if constexpr (wire::Pair<Field>) {
            (*this)(field.first, field.second);
        } else {
            static_assert(wire::FixedArray<Field>, "a record needs fields(), and a list needs listOf<Count>()");
            for (const auto& element : field)
                write(element);
        }
    }
    void write(const std::string& text) { writeString(text); }
    void write(const SSString& text);
    void writeString(std::string_view text);

    char* m_buffer;
    uint16_t m_capacity;
    uint16_t m_position = 0;
    Error m_error = None;
};
