#pragma once

#include "base/JsonReader.h"

#include <memory>
#include <string_view>
#include <utility>

namespace base {

/// A parsed JSON text: owns the values that JsonReader cursors point at.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    /// Whether the text was JSON. If not, the root holds whatever was read before the error.
    bool isParsed() const { return m_parsed; }
    /// Whether a reader of this document has met a value that it could not convert.
    bool hasMismatch() const { return m_mismatch; }

    JsonReader root() const& { return JsonReader(m_root.get(), &m_mismatch); }
    JsonReader root() const&& = delete;

private:
    std::unique_ptr<Json::Value> m_root;
    bool m_parsed = false;
    mutable bool m_mismatch = false;
};

/// Reads a whole text into a fresh record with `load(JsonReader&)`. Fails, leaving `out` as it was, when the text is
/// not JSON or holds a value that does not fit its field.
template <typename Record>
bool loadJson(std::string_view text, Record& out)
{
    const JsonDocument document(text);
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

} // namespace base
