#include "Engine/io/XmlReader.h"

#include <tinyxml2.h>

#include <algorithm>
#include <unordered_map>

namespace engine {

static_assert(TINYXML2_MAX_ELEMENT_DEPTH == XmlReader::kMaxDepth + 2,
              "the depth that the game states is the one that its parser holds to");

namespace {

/// The document of this thread whose text was refused for an element with too many attributes, and the line.
struct Refusal {
    const tinyxml2::XMLDocument* document = nullptr;
    int line = 0;
};
thread_local Refusal refusal;

// The parser's own classes of characters, which decide where it reads an attribute.
bool isSpace(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && (byte == ' ' || (byte >= '\t' && byte <= '\r'));
}

bool isNameStart(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == ':' || byte == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

size_t skipSpaces(std::string_view text, size_t at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

/// The '=' of the attribute that follows the one whose '=' stands at `at`, as the parser reads an element: a quoted
/// value, blanks, a name, blanks and '='. npos when none follows.
size_t nextAttribute(std::string_view text, size_t at)
{
    const size_t open = skipSpaces(text, at + 1);
    if (open >= text.size() || (text[open] != '"' && text[open] != '\''))
        return std::string_view::npos;
    const size_t close = text.find(text[open], open + 1);
    if (close == std::string_view::npos)
        return std::string_view::npos;
    size_t name = skipSpaces(text, close + 1);
    if (name >= text.size() || !isNameStart(text[name]))
        return std::string_view::npos;
    while (name < text.size() && isNameChar(text[name]))
        ++name;
    const size_t equals = skipSpaces(text, name);
    return equals < text.size() && text[equals] == '=' ? equals : std::string_view::npos;
}

/// Where an element of `text` holds more than `most` attributes: the offset of the first attribute past them, or
/// npos. The parser looks for each new attribute's name among those before it, so that an element costs it the square
/// of its attributes; this costs the length of the text.
///
/// It reads no markup: every run of text that the parser could take for an element's attributes is followed, in a
/// comment or a value as well, so that no element escapes the count however the text is spelt. Each '=' leads to at
/// most one next and is led to from at most one, and the scans between them never overlap, so the whole is linear.
size_t tooManyAttributesAt(std::string_view text, int most)
{
    std::unordered_map<size_t, int> attributesBefore;
    for (size_t at = text.find('='); at != std::string_view::npos; at = text.find('=', at + 1)) {
        int attributes = 1;
        if (const auto before = attributesBefore.find(at); before != attributesBefore.end()) {
            attributes = before->second + 1;
            attributesBefore.erase(before);
        }
        if (attributes > most)
            return at;
        if (const size_t next = nextAttribute(text, at); next != std::string_view::npos)
            attributesBefore[next] = attributes;
    }
    return std::string_view::npos;
}

} // namespace

bool XmlReader::parse(tinyxml2::XMLDocument& document, std::string_view text)
{
    if (refusal.document == &document)
        refusal = {};
    if (const size_t at = tooManyAttributesAt(text, kMaxAttributes); at != std::string_view::npos) {
        // Left empty and failed, without the parse that would cost the square.
        document.Parse("", 0);
        refusal = {&document, 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'))};
        return false;
    }
    // The parser copies the bytes it is given and ends them itself: a text cut within a character ends there.
    return document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
}

bool XmlReader::tooDeep(const tinyxml2::XMLDocument& document)
{
    return document.ErrorID() == tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED;
}

std::string XmlReader::whyNot(const tinyxml2::XMLDocument& document)
{
    if (!document.Error())
        return {};
    if (refusal.document == &document)
        return "an element with more than " + std::to_string(kMaxAttributes) + " attributes";
    if (tooDeep(document))
        return "elements nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return document.ErrorName();
}

int XmlReader::errorLine(const tinyxml2::XMLDocument& document)
{
    return refusal.document == &document ? refusal.line : document.ErrorLineNum();
}

std::string XmlReader::reason(const tinyxml2::XMLDocument& document)
{
    if (!document.Error())
        return {};
    return whyNot(document) + " on line " + std::to_string(errorLine(document));
}

} // namespace engine
