#pragma once

#include "base/JsonReader.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace base {

/// The values of a JSON text, parsed once and read by any number of JsonDocuments at once. It holds no reader's state:
/// each document that reads it keeps its own mismatch flag.
class ParsedJson {
public:
    explicit ParsedJson(std::string_view text);
    ~ParsedJson();
    ParsedJson(const ParsedJson&) = delete;
    ParsedJson& operator=(const ParsedJson&) = delete;

    /// Whether the text was JSON. If not, the values are whatever was read before the error.
    bool isParsed() const { return m_parsed; }

private:
    friend class JsonDocument;

    std::unique_ptr<Json::Value> m_root;
    bool m_parsed = false;
};

/// One reading of a JSON text: its values, parsed here or shared with other readers, and whether this reading has
/// met a value that it could not convert.
class JsonDocument {
public:
    /// Parses the text for this reading alone.
    explicit JsonDocument(std::string_view text) : m_own(std::in_place, text), m_values(&*m_own) {}
    /// Reads values parsed before, which must outlive the document. What this reading meets is its own.
    explicit JsonDocument(const ParsedJson& values) : m_values(&values) {}
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    /// Whether the text was JSON. If not, the root holds whatever was read before the error.
    bool isParsed() const { return m_values->isParsed(); }
    /// Whether a reader of this document has met a value that it could not convert.
    bool hasMismatch() const { return m_mismatch; }

    JsonReader root() const& { return JsonReader(m_values->m_root.get(), &m_mismatch); }
    JsonReader root() const&& = delete;

private:
    std::optional<ParsedJson> m_own;
    const ParsedJson* m_values;
    mutable bool m_mismatch = false;
};

/// Reads a parsed text into a fresh record with `load(JsonReader&)`. Fails, leaving `out` as it was, when the text is
/// not JSON or holds a value that does not fit its field.
template <typename Record>
bool loadJson(const JsonDocument& document, Record& out)
{
    if (!document.isParsed()) {
        return false;
    }
    Record record{};
    JsonReader reader = document.root();
    record.load(reader);
    if (document.hasMismatch()) {
        return false;
    }
    out = std::move(record);
    return true;
}

template <typename Record>
bool loadJson(std::string_view text, Record& out)
{
    return loadJson(JsonDocument(text), out);
}

} // namespace base
