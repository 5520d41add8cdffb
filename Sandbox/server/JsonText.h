#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Json {
class Value;
}

namespace sandbox {

/// The one form in which the server writes a JSON body: through the JSON library, compact, UTF-8 as it is, no line
/// feed at the end. A text that a player gave goes into a body only as a value set in the library's tree, so that a
/// quote in a name stays inside its string.
std::string jsonText(const Json::Value& value);

/// A JSON text read strictly: the whole text one value, nothing after it; none when it is not JSON.
std::optional<Json::Value> parsedJson(std::string_view text);

/// A JSON text of the server's own code, such as the fixed part of a body that it fills in. One that does not parse
/// is a fault of the build, and stops the server at once.
Json::Value jsonTemplate(std::string_view text);

} // namespace sandbox
