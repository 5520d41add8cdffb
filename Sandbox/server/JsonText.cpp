/*
 * Turns JSON trees into compact text and strict JSON text back into trees; text that does not
 * parse comes back as an empty optional, or as an exception when it is one of the server's own
 * templates.
 */
#include "Sandbox/server/JsonText.h"

#include <json/json.h>

#include <memory>
#include <stdexcept>

namespace sandbox {

std::string jsonText(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

std::optional<Json::Value> parsedJson(std::string_view text)
{
    Json::CharReaderBuilder builder;
    // Comes before any single setting, since it writes several at once and would overwrite one
    // made earlier.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["allowSpecialFloats"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        return std::nullopt;
    return value;
}

Json::Value jsonTemplate(std::string_view text)
{
    std::optional<Json::Value> value = parsedJson(text);
    if (!value)
        throw std::logic_error("sandbox server: a JSON text of its own does not parse: " + std::string(text));
    return *value;
}

} // namespace sandbox
