#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Core {

/// A growable byte buffer with one cursor: the payload of an event, or a dialog's input. Values are read back in
/// the order they were written, after Seek(0). Each takes at least four bytes, with no further alignment.
class DataStream {
public:
    static constexpr uint32_t kGrowthStep = 1024;

    explicit DataStream(uint32_t capacity = kGrowthStep) : m_bytes(capacity) {}
    /// These and assignment leave the cursor at the end of the data.
    DataStream(const unsigned char* bytes, uint32_t size, bool flag);
    DataStream(const DataStream& other, bool flag);
    DataStream(const DataStream& other) : DataStream(other, other.m_flag) {}
    DataStream& operator=(const DataStream& other);

    /// Returns the new size. A write after a Seek back cuts the data there.
    uint32_t WriteRawBuffer(const void* source, uint32_t count);
    /// False, with nothing changed, when fewer bytes are left. Reading moves the cursor even of a const stream.
    bool ReadRawBuffer(void* target, uint32_t count) const;
    /// False beyond the capacity.
    bool Seek(uint32_t position) const;
    void Reset();
    unsigned char* Grow(uint32_t count);

    /// Writes each value in turn: numbers, enumerations, plain records and strings.
    template <class... Values>
    DataStream& Write(const Values&... values)
    {
        (write(values), ...);
        return *this;
    }

    /// False when one is missing; it and those after it are left alone.
    template <class... Values>
    bool Read(Values&... values) const
    {
        return (read(values) && ...);
    }

    /// The next value, or a default one when it is missing.
    template <class Value>
    Value Next() const
    {
        Value value{};
        read(value);
        return value;
    }

    /// A pointer, at full width. It must be read as the type it was written as.
    template <class T>
    DataStream& WritePointer(T* pointer)
    {
        WriteRawBuffer(&pointer, sizeof(T*));
        return *this;
    }

    template <class T>
    T* ReadPointer() const
    {
        T* pointer = nullptr;
        ReadRawBuffer(&pointer, sizeof(T*));
        return pointer;
    }

    const unsigned char* data() const { return m_bytes.data(); }
    uint32_t size() const { return m_size; }
    uint32_t capacity() const { return static_cast<uint32_t>(m_bytes.size()); }
    uint32_t position() const { return m_position; }
    /// Carried with the data; the stream never acts on it.
    bool flag() const { return m_flag; }

private:
    template <class Value>
    static constexpr bool kIsPlain =
        std::is_trivially_copyable_v<Value> && !std::is_pointer_v<Value> && !std::is_array_v<Value>;

    template <class Value>
    void write(const Value& value)
    {
        static_assert(kIsPlain<Value>, "use WritePointer for a pointer and std::string for a text");
        WriteRawBuffer(&value, sizeof value);
    }
    void write(const std::string& text);

    template <class Value>
    bool read(Value& value) const
    {
        static_assert(kIsPlain<Value>, "use ReadPointer for a pointer and std::string for a text");
        return ReadRawBuffer(&value, sizeof value);
    }
    bool read(std::string& text) const;

    std::vector<unsigned char> m_bytes;
    uint32_t m_size = 0;
    mutable uint32_t m_position = 0;
    bool m_flag = false;
};

} // namespace Core
