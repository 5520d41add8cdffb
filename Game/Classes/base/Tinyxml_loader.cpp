#include "base/Tinyxml_loader.h"

#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "base/crypto/Langh.h"

#include <tinyxml.h>

#include <cstring>
#include <string>

Tinyxml_loader::Document Tinyxml_loader::LoadTiXmlCodument(const char* path, bool notify)
{
    if (path == nullptr)
        return nullptr;
    const auto text = engine::FileSystem::instance().read(path);
    if (!text && notify)
        engine::MissingResources::report("file", path);
    if (!text || text->empty())
        return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    parse(*document, text->c_str(), path);
    return document;
}

Tinyxml_loader::Document Tinyxml_loader::LoadTiXmlCodumentOnTmp(const char* path, bool notify)
{
    constexpr size_t kMaxPathBytes = 255;
    if (path == nullptr)
        return nullptr;
    const char* const slash = std::strrchr(path, '/');
    const std::string fullPath =
        engine::FileSystem::instance().writableDir() + "tmp/" + (slash != nullptr ? slash + 1 : path);
    return fullPath.size() <= kMaxPathBytes ? LoadTiXmlCodument(fullPath.c_str(), notify) : nullptr;
}

Tinyxml_loader::Document Tinyxml_loader::LoadTiXmlCodumentOnData(const char* text)
{
    if (text == nullptr)
        return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    parse(*document, text);
    return document;
}

namespace {

/// The parser steps over a character by as many bytes as its first byte announces, even where the text ends
/// sooner, and then reads on beyond the end. Whether the last character of `text` is cut short so.
bool endsWithinACharacter(const char* text, size_t length)
{
    constexpr size_t kLongestCharacter = 4;
    for (size_t back = 1; back < kLongestCharacter && back <= length; ++back) {
        const auto lead = static_cast<unsigned char>(text[length - back]);
        if (static_cast<size_t>(TiXmlBase::utf8ByteTable[lead]) > back)
            return true;
    }
    return false;
}

/// As Tinyxml_loader::parse, without a word in the log; false when the text nests too deeply to be parsed.
bool parseWithinDepth(TiXmlDocument& document, const char* text)
{
    if (text != nullptr && !Tinyxml_loader::nestsWithin(text, Tinyxml_loader::kMaxDepth)) {
        document.SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_ENCODING_UTF8);
        return false;
    }
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    if (endsWithinACharacter(text, length)) {
        // A cut file ends so: its copy ends in room for the rest of the character, and the parse stops there.
        std::string padded(text, length);
        padded.append(4, '\0');
        document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
        return true;
    }
    document.Parse(text, nullptr, TIXML_ENCODING_UTF8);
    return true;
}

} // namespace

bool Tinyxml_loader::parse(TiXmlDocument& document, const char* text, const char* what)
{
    if (!parseWithinDepth(document, text))
        engine::log("%s: elements nested deeper than %d levels; not read", what, kMaxDepth);
    return !document.Error();
}

bool Tinyxml_loader::nestsWithin(const char* text, int limit)
{
    int depth = 0;
    const char* next = text;
    // Moves past the first `end` from `from`; false when the text ends first.
    const auto skipPast = [&next](const char* from, const char* end) {
        const char* const found = std::strstr(from, end);
        next = found != nullptr ? found + std::strlen(end) : nullptr;
        return next != nullptr;
    };
    while ((next = std::strchr(next, '<')) != nullptr) {
        if (std::strncmp(next, "<!--", 4) == 0) {
            if (!skipPast(next + 4, "-->"))
                return true;
        } else if (std::strncmp(next, "<![CDATA[", 9) == 0) {
            if (!skipPast(next + 9, "]]>"))
                return true;
        } else if (next[1] == '?' || next[1] == '!') {
            if (!skipPast(next + 2, ">"))
                return true;
        } else if (next[1] == '/') {
            depth = depth > 0 ? depth - 1 : 0;
            if (!skipPast(next + 2, ">"))
                return true;
        } else {
            // An opening tag: up to its '>', past quoted values, which may hold one.
            const char* cursor = next + 1;
            char quote = 0;
            for (; *cursor != '\0' && (quote != 0 || *cursor != '>'); ++cursor) {
                if (quote == 0 && (*cursor == '"' || *cursor == '\''))
                    quote = *cursor;
                else if (*cursor == quote)
                    quote = 0;
            }
            if (*cursor == '\0')
                return depth < limit;
            if (cursor[-1] != '/' && ++depth > limit)
                return false;
            next = cursor + 1;
        }
    }
    return true;
}

Tinyxml_loader::Document Tinyxml_loader::loadOwnFile(const std::string& fullPath)
{
    const auto text = engine::FileSystem::instance().read(fullPath);
    if (!text || text->empty())
        return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    const bool withinDepth = parseWithinDepth(*document, text->c_str());
    if (!document->Error() && document->RootElement() != nullptr)
        return document;
    const std::string why = !withinDepth        ? "elements nested deeper than " + std::to_string(kMaxDepth) + " levels"
                            : document->Error() ? std::string(document->ErrorDesc())
                                                : std::string("no root element");
    const std::string aside = engine::FileSystem::keepAside(fullPath);
    engine::log("%s is damaged (%s); %s, and the defaults are used", fullPath.c_str(), why.c_str(),
                aside.empty() ? "it cannot be moved" : ("kept as " + aside).c_str());
    return nullptr;
}

void* Tinyxml_loader::LoadTiXmlCodumentThread2(void* path)
{
    return LoadTiXmlCodument(static_cast<const char*>(path), false).release();
}

Tinyxml_loader::Document Tinyxml_loader::newDocument(const char* rootName)
{
    auto document = std::make_unique<TiXmlDocument>();
    document->InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
    document->InsertEndChild(TiXmlElement(rootName));
    return document;
}

bool Tinyxml_loader::save(const TiXmlDocument& document, const std::string& fullPath)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return engine::FileSystem::write(fullPath, printer.CStr());
}

void Tinyxml_loader::EncryptXML(char* data, size_t size)
{
    Langh* const cipher = Langh::Instance();
    for (size_t offset = 0; offset + Langh::kBlockSize <= size; offset += Langh::kBlockSize) {
        cipher->DLangh(data + offset);
        std::memcpy(data + offset, cipher->GetPlaintext(), Langh::kBlockSize);
    }
}
