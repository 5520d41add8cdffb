#include "base/JsonDocument.h"

#include <json/reader.h>

namespace base {

ParsedJson::ParsedJson(std::string_view text) : m_root(std::make_unique<Json::Value>())
{
    constexpr bool kCollectComments = false;
    try {
        m_parsed = Json::Reader().parse(text.data(), text.data() + text.size(), *m_root, kCollectComments);
    } catch (const Json::Exception&) {
        // The parser throws when a text is nested too deeply.
        m_parsed = false;
    }
}

ParsedJson::~ParsedJson() = default;

} // namespace base
