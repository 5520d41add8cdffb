/*
 * Reads an XML file into a plain tree of elements, whose attributes are an ordered list of names
 * and texts. Each element keeps its file and line, so that a failure found much later, in
 * expansion or compilation, can still point at its source. The helpers at the end cut lists into
 * pieces and map public paths to layout files.
 */
#include "Engine/layout/Element.h"

#include "Engine/io/FileSystem.h"
#include "Engine/io/XmlReader.h"

#include <tinyxml2.h>

#include <algorithm>

namespace engine::layout {

namespace {

// Copies the XML tree recursively, so that nothing refers to the document once it is gone. Only
// elements and attributes come along; comments and text between tags are dropped.
Element convert(const tinyxml2::XMLElement& source, const std::string& file)
{
    Element element;
    element.tag = source.Name();
    element.file = file;
    element.line = source.GetLineNum();
    for (const auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes.emplace_back(attribute->Name(), attribute->Value());
    for (const auto* child = source.FirstChildElement(); child; child = child->NextSiblingElement())
        element.children.push_back(convert(*child, file));
    return element;
}

} // namespace

Element Element::read(const std::string& file)
{
    const auto text = FileSystem::instance().read(file, "the layout loader");
    if (!text)
        throw Error{file + ": no such file"};

    tinyxml2::XMLDocument document;
    if (!XmlReader::parse(document, *text))
        throw Error{file + ":" + std::to_string(XmlReader::errorLine(document)) + ": " + XmlReader::whyNot(document)};
    const tinyxml2::XMLElement* root = document.RootElement();
    // A file can parse well and still hold no element, or several side by side.
    if (!root || root->NextSiblingElement())
        throw Error{file + ": there must be exactly one root element"};
    return convert(*root, file);
}

// The pointer leads into the attribute list, so set() and take() may invalidate it. Copy the value
// before changing the element.
const std::string* Element::find(std::string_view name) const
{
    for (const auto& [key, value] : attributes) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

// Without a fallback an absent attribute looks the same as an empty one; find() tells them apart.
std::string Element::get(std::string_view name, std::string_view fallback) const
{
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

const std::string& Element::require(std::string_view name) const
{
    const std::string* value = find(name);
    if (!value)
        fail("<" + tag + "> needs \"" + std::string(name) + "\"");
    return *value;
}

void Element::set(const std::string& name, std::string value)
{
    if (name == "size") {
        // "8,4" gives width 8 and height 4. "8" gives 8 for both, as the front and back piece are
        // then the same.
        const std::vector<std::string> sides = split(value, ',');
        if (sides.empty() || sides.size() > 2)
            fail("bad size \"" + value + "\"");
        set("width", sides.front());
        set("height", sides.back());
        return;
    }
    // The old entry goes first, so a replaced attribute moves to the end of the list.
    take(name);
    attributes.emplace_back(name, std::move(value));
}

std::string Element::take(std::string_view name)
{
    std::string value = get(name);
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.first == name; });
    return value;
}

void Element::fail(const std::string& problem) const
{
    throw Error{file + ":" + std::to_string(line) + ": " + problem};
}

// Trims the blanks around each piece and skips blank pieces: "a, ,b" cut at commas gives "a" and
// "b". A space as separator stands for any blank, so tabs and line breaks separate as well.
std::vector<std::string> split(std::string_view text, char separator)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t end = std::min(separator == ' ' ? text.find_first_of(kBlanks) : text.find(separator), text.size());
        const std::string_view piece = text.substr(0, end);
        if (const size_t first = piece.find_first_not_of(kBlanks); first != std::string_view::npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kBlanks) - first + 1));
        // Steps over the separator too. The last piece has none behind it, and the bound keeps the
        // step within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

// Any other extension comes back unchanged, so mapping a path twice does no harm.
std::string sourceFileOf(std::string_view path)
{
    constexpr std::string_view kPublicExtension = ".csb";
    if (!path.ends_with(kPublicExtension))
        return std::string(path);
    return std::string(path.substr(0, path.size() - kPublicExtension.size())) + ".layout";
}

} // namespace engine::layout
