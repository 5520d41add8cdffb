#include "base/JsonWriter.h"

#include <json/value.h>
#include <json/writer.h>

std::string base::writeCompactJson(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value) + "\n";
}
