#pragma once

#include "base/SSString.h"

#include <functional>

/// Produces the text for a named placeholder.
using StringSource = std::function<SSString(const SSString& name)>;

/// An id that is taken keeps its first source.
void RegisterStringSourceID(const char* id, StringSource source);

/// The last step of SSString::format over a vector. Registered sources are not applied: the text comes back as it is.
SSString FormatStringBySourceID(const SSString& text);

/// Fills each "{name}" from `source`, and leaves numbered placeholders for SSString::format.
SSString FormatStringByCustomSourceID(const SSString& format, const StringSource& source);
