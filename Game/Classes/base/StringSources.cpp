/*
 * Keeps text callbacks by id in one table for the whole program, and fills a format's named
 * placeholders in a single left-to-right pass through a callback that the caller hands in.
 */
#include "base/StringSources.h"

#include "base/SSStringBuilder.h"

#include <map>

void RegisterStringSourceID(const char* id, StringSource source)
{
    static std::map<SSString, StringSource> sources;
    sources.emplace(id, std::move(source));
}

SSString FormatStringBySourceID(const SSString& text)
{
    return text;
}

SSString FormatStringByCustomSourceID(const SSString& format, const StringSource& source)
{
    SSStringBuilder result;
    std::string_view rest = format.view();
    for (size_t open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        result.UnsafeAppend(rest.data(), static_cast<int>(open));
        // Drops the text just copied, so `rest` starts at the brace. In "{0} of {name}", "{0}" is
        // copied unchanged and `source` is asked for "name".
        rest.remove_prefix(open);

        const size_t close = rest.find('}');
        const std::string_view placeholder = close == std::string_view::npos ? rest : rest.substr(0, close + 1);
        const std::string_view name = rest.substr(1, close - 1);
        if (name.empty())
            result.Append(SSString(placeholder.substr(1)));
        else if (name.front() >= '0' && name.front() <= '9')
            result.Append(SSString(placeholder));
        else
            result.Append(source(SSString(name)));
        // Steps past the whole placeholder, so braces in the text from `source` are not expanded
        // again.
        rest.remove_prefix(placeholder.size());
    }
    return result.Append(SSString(rest)).AsString();
}
