#pragma once

#include <cstdint>
#include <string>

/// The name as the rename field keeps it: line breaks taken out, forbidden words masked.
std::string cleanTypedName(const std::string& typed);
/// How many more bytes the name may take; never below 0. Names are measured in UTF-8 bytes, not characters.
int remainingNameBytes(const std::string& name, int maxBytes);

enum class NameLength { Fits, TooLong, TooShort };
NameLength checkNameLength(const std::string& name, int minBytes, int maxBytes);

/// The tip of a rename reply's result, or null for a result that shows none.
const char* renameResultTip(int8_t result);
