#pragma once

#include <string>
#include <string_view>

/// The text as one value of a web address: every byte but letters, digits and "-._~" becomes "%XX".
std::string percentEncode(std::string_view text);
