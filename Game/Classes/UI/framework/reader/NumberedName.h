#pragma once

#include <string>
#include <string_view>

/// The name of one of a row of controls, "m_pImgEf_%d" with 3 for "m_pImgEf_3". A format without "%d" is the name
/// itself.
inline std::string numberedName(std::string_view format, int number)
{
    const size_t at = format.find("%d");
    if (at == std::string_view::npos)
        return std::string(format);
    return std::string(format.substr(0, at)) + std::to_string(number) + std::string(format.substr(at + 2));
}
