#pragma once

#include <string>

namespace Json {
class Value;
}

namespace base {

/// The one compact form in which the game writes JSON for its stores and share texts: no spaces, members in ascending
/// key order, UTF-8 as it is, and a line feed at the end.
std::string writeCompactJson(const Json::Value& value);

} // namespace base
