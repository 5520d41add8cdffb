#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace base {

/// A read cursor on one value of a JsonDocument, which must outlive it.
///
/// Nothing here throws. What is missing or null reads as 0, false, "" or an empty list. So does a value that cannot
/// be converted (a text for a number, a negative number for an unsigned field, a list for an object), but that one
/// also raises the document's mismatch flag, so that a caller can refuse the whole body.
class JsonReader {
public:
    /// `value` may be null, which reads as JSON null. `mismatch`, if given, is set when a conversion is refused.
    explicit JsonReader(const Json::Value* value, bool* mismatch = nullptr) : m_value(value), m_mismatch(mismatch) {}

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    /// Whether this is an object with that key, even if its value is null.
    bool has(std::string_view key) const;
    /// The keys of an object in ascending order; none for any other value.
    std::vector<std::string> keys() const;
    /// The number of elements of a list; a text, number or flag counts as an empty list.
    size_t size() const;

    JsonReader member(std::string_view key) const;
    JsonReader element(size_t index) const;

    bool asBool() const;
    int32_t asInt() const;
    uint32_t asUInt() const;
    int64_t asInt64() const;
    uint64_t asUInt64() const;
    double asDouble() const;
    std::string asString() const;

    bool getBool(std::string_view key) const { return member(key).asBool(); }
    int32_t getInt(std::string_view key) const { return member(key).asInt(); }
    uint32_t getUInt(std::string_view key) const { return member(key).asUInt(); }
    int64_t getInt64(std::string_view key) const { return member(key).asInt64(); }
    uint64_t getUInt64(std::string_view key) const { return member(key).asUInt64(); }
    double getDouble(std::string_view key) const { return member(key).asDouble(); }
    std::string getString(std::string_view key) const { return member(key).asString(); }

    /// Reads a member into a text, a flag, a number or a record with `load(JsonReader&)`.
    /// An 8-bit or 16-bit field keeps the low bits of the 32-bit conversion.
    template <typename Field>
    void read(std::string_view key, Field& out) const
    {
        member(key).store(out);
    }

    /// Appends every element of a list of records, numbers or texts to `out`.
    template <typename Element>
    void readObject(std::string_view key, std::vector<Element>& out) const
    {
        const JsonReader list = member(key);
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            list.element(i).store(out.emplace_back());
        }
    }

private:
    void store(std::string& out) const { out = asString(); }
    void store(bool& out) const { out = asBool(); }
    void store(int8_t& out) const { out = static_cast<int8_t>(asInt()); }
    void store(uint8_t& out) const { out = static_cast<uint8_t>(asUInt()); }
    void store(int16_t& out) const { out = static_cast<int16_t>(asInt()); }
    void store(uint16_t& out) const { out = static_cast<uint16_t>(asUInt()); }
    void store(int32_t& out) const { out = asInt(); }
    void store(uint32_t& out) const { out = asUInt(); }
    void store(int64_t& out) const { out = asInt64(); }
    void store(uint64_t& out) const { out = asUInt64(); }
    void store(double& out) const { out = asDouble(); }

    template <typename Record>
    void store(Record& out) const
    {
        JsonReader nested = *this;
        out.load(nested);
    }

    template <typename Result>
    Result convert(Result (Json::Value::*conversion)() const) const;
    void noteMismatch() const;

    const Json::Value* m_value;
    bool* m_mismatch;
};

} // namespace base
