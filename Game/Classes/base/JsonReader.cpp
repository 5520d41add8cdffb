#include "base/JsonReader.h"

#include <json/value.h>

namespace base {

bool JsonReader::isNull() const
{
    return m_value == nullptr || m_value->isNull();
}

bool JsonReader::isObject() const
{
    return m_value != nullptr && m_value->isObject();
}

bool JsonReader::isArray() const
{
    return m_value != nullptr && m_value->isArray();
}

bool JsonReader::isString() const
{
    return m_value != nullptr && m_value->isString();
}

bool JsonReader::isNumber() const
{
    return m_value != nullptr && m_value->isNumeric();
}

bool JsonReader::has(std::string_view key) const
{
    return isObject() && member(key).m_value != nullptr;
}

std::vector<std::string> JsonReader::keys() const
{
    return isObject() ? m_value->getMemberNames() : std::vector<std::string>();
}

size_t JsonReader::size() const
{
    if (isArray()) {
        return m_value->size();
    }
    if (isObject() && !m_value->empty()) {
        noteMismatch();
    }
    return 0;
}

JsonReader JsonReader::member(std::string_view key) const
{
    if (isObject()) {
        return JsonReader(m_value->find(key.data(), key.data() + key.size()), m_mismatch);
    }
    if (!isNull()) {
        noteMismatch();
    }
    return JsonReader(nullptr, m_mismatch);
}

JsonReader JsonReader::element(size_t index) const
{
    const Json::Value* value = index < size() ? &(*m_value)[static_cast<Json::ArrayIndex>(index)] : nullptr;
    return JsonReader(value, m_mismatch);
}

/// JsonCpp can only say that a conversion is impossible by throwing; that ends here.
template <typename Result>
Result JsonReader::convert(Result (Json::Value::*conversion)() const) const
{
    if (isNull()) {
        return Result();
    }
    try {
        return (m_value->*conversion)();
    } catch (const Json::Exception&) {
        noteMismatch();
        return Result();
    }
}

bool JsonReader::asBool() const
{
    return convert(&Json::Value::asBool);
}

int32_t JsonReader::asInt() const
{
    return convert(&Json::Value::asInt);
}

uint32_t JsonReader::asUInt() const
{
    return convert(&Json::Value::asUInt);
}

int64_t JsonReader::asInt64() const
{
    return convert(&Json::Value::asInt64);
}

uint64_t JsonReader::asUInt64() const
{
    return convert(&Json::Value::asUInt64);
}

double JsonReader::asDouble() const
{
    return convert(&Json::Value::asDouble);
}

std::string JsonReader::asString() const
{
    return convert(&Json::Value::asString);
}

void JsonReader::noteMismatch() const
{
    if (m_mismatch != nullptr) {
        *m_mismatch = true;
    }
}

} // namespace base
