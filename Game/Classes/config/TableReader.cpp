/*
 * Reads XML table files and converts their attributes into numbers, texts and lists. TableFile
 * parses the text and owns the document; root hands out TableRow handles that point into it.
 * Conversions fetch their text through attribute, which answers null for a missing row, so a
 * failed load or an absent section simply reads as absent values. List readers share forEachPiece
 * for splitting and pieceToInt for numbers, while the read overloads write their target only on
 * success.
 */
#include "config/TableReader.h"

#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "base/NumberValue.h"
#include "base/SSString.h"
#include "base/Tinyxml_loader.h"
#include "config/TableHooks.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// A number too large for int stops at the limit instead of wrapping: 3000000000 becomes
// 2147483647.
int clampToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Calls `visit(begin, end)` for each piece of a non-empty text.
template <class Visitor>
void forEachPiece(const char* begin, const char* end, char separator, Visitor visit)
{
    if (begin == end) {
        return;
    }
    for (;;) {
        const char* stop = std::find(begin, end, separator);
        visit(begin, stop);
        // The end is tested before stepping over the separator, so "1," still yields its empty
        // second piece and begin never passes end.
        if (stop == end) {
            return;
        }
        begin = stop + 1;
    }
}

template <class Visitor>
void forEachPiece(const char* text, char separator, Visitor visit)
{
    if (text) {
        forEachPiece(text, text + std::strlen(text), separator, visit);
    }
}

int pieceToInt(const char* begin, const char* end)
{
    char* stop = nullptr;
    const int64_t value = std::strtoll(begin, &stop, 10);
    // strtoll does not know where the piece ends, and it skips white space first. When "1  2" is
    // split at spaces, it reads 2 for the empty middle piece, but stops past end, so that piece
    // counts as 0.
    return stop <= end ? clampToInt(value) : 0;
}

/// The reader of every data table.
const engine::ContentLoaders::Registration tables({
    .name = "the table reader",
    .file = [] { return std::string("resource/xml/sweep.xml"); },
    .load = [] { const TableFile table("resource/xml/sweep.xml"); },
});

} // namespace

TableRow TableRow::child(const char* name) const
{
    if (!m_element) {
        return {};
    }
    return TableRow(name ? m_element->FirstChildElement(name) : m_element->FirstChildElement());
}

TableRow TableRow::next(const char* name) const
{
    if (!m_element) {
        return {};
    }
    return TableRow(name ? m_element->NextSiblingElement(name) : m_element->NextSiblingElement());
}

TableRows TableRow::children(const char* name) const
{
    // The name goes along with the first row, because the iterator uses it again for each step to
    // a sibling.
    return {child(name), name};
}

TableRows TableRow::childrenFrom(const char* name) const
{
    // The name only picks the start; null then makes each step take the next element, whatever its
    // name. Without a match the run is empty.
    return {child(name), nullptr};
}

bool TableRow::isNamed(const char* name) const
{
    return m_element && std::strcmp(m_element->Value(), name) == 0;
}

const char* TableRow::attribute(const char* name) const
{
    return m_element && name ? m_element->Attribute(name) : nullptr;
}

std::vector<std::pair<std::string, std::string>> TableRow::attributes() const
{
    std::vector<std::pair<std::string, std::string>> all;
    for (const TiXmlAttribute* each = m_element ? m_element->FirstAttribute() : nullptr; each; each = each->Next()) {
        all.emplace_back(each->Name(), each->Value());
    }
    return all;
}

bool TableRow::read(const char* name, int64_t& out) const
{
    const char* text = attribute(name);
    if (!text) {
        return false;
    }
    char* end = nullptr;
    const int64_t value = std::strtoll(text, &end, 10);
    // strtoll leaves end at the start when it finds no number. Text after a number is ignored:
    // "12abc" gives 12, "abc" gives false.
    if (end == text) {
        return false;
    }
    out = value;
    return true;
}

bool TableRow::read(const char* name, int& out) const
{
    int64_t value = 0;
    if (!read(name, value)) {
        return false;
    }
    out = clampToInt(value);
    return true;
}

bool TableRow::read(const char* name, double& out) const
{
    const char* text = attribute(name);
    if (!text) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text) {
        return false;
    }
    out = value;
    return true;
}

bool TableRow::read(const char* name, float& out) const
{
    double value = 0;
    if (!read(name, value)) {
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool TableRow::read(const char* name, std::string& out) const
{
    const char* text = attribute(name);
    if (text) {
        out = text;
    }
    return text != nullptr;
}

bool TableRow::read(const char* name, SSString& out) const
{
    const char* text = attribute(name);
    if (text) {
        out = text;
    }
    return text != nullptr;
}

bool TableRow::read(const char* name, NumberValue& out) const
{
    const std::vector<int> numbers = integers(name);
    // Counts pieces, not valid numbers: "5" and "1,2,3" are refused, while "a,b" is read as {0,
    // 0}.
    if (numbers.size() != 2) {
        return false;
    }
    out = {numbers[0], numbers[1]};
    return true;
}

bool TableRow::read(const char* name, std::vector<int>& out) const
{
    // Tells an absent attribute from an empty one: absent keeps the old list, empty replaces it
    // with an empty list and answers true.
    if (!has(name)) {
        return false;
    }
    out = integers(name);
    return true;
}

bool TableRow::read(const char* name, std::vector<NumberValue>& out) const
{
    if (!has(name)) {
        return false;
    }
    out = pairs(name);
    return true;
}

std::string TableRow::text(const char* name) const
{
    const char* text = attribute(name);
    return text ? text : "";
}

std::vector<std::string> TableRow::pieces(const char* name, char separator) const
{
    std::vector<std::string> pieces;
    forEachPiece(attribute(name), separator,
                 [&](const char* begin, const char* end) { pieces.emplace_back(begin, end); });
    return pieces;
}

std::vector<int> TableRow::integers(const char* name, char separator) const
{
    std::vector<int> numbers;
    forEachPiece(attribute(name), separator,
                 [&](const char* begin, const char* end) { numbers.push_back(pieceToInt(begin, end)); });
    return numbers;
}

std::vector<NumberValue> TableRow::pairs(const char* name) const
{
    std::vector<NumberValue> pairs;
    forEachPiece(attribute(name), ';', [&](const char* begin, const char* end) {
        // One comma means two numbers: "1,100;3;4,5,6" gives just {1, 100}. An empty side reads 0,
        // so "7," gives {7, 0}.
        if (std::count(begin, end, ',') == 1) {
            const char* comma = std::find(begin, end, ',');
            pairs.push_back({pieceToInt(begin, comma), pieceToInt(comma + 1, end)});
        }
    });
    return pairs;
}

std::vector<std::vector<int>> TableRow::groups(const char* name) const
{
    std::vector<std::vector<int>> groups;
    forEachPiece(attribute(name), ';', [&](const char* groupBegin, const char* groupEnd) {
        // Added before its numbers are read, so an empty group keeps its position: "1;;2" gives
        // {1}, {} and {2}.
        std::vector<int>& numbers = groups.emplace_back();
        forEachPiece(groupBegin, groupEnd, ',',
                     [&](const char* begin, const char* end) { numbers.push_back(pieceToInt(begin, end)); });
    });
    return groups;
}

TableFile::TableFile(const std::string& path, const char* alertTitle) : m_document(std::make_unique<TiXmlDocument>())
{
    const std::string text = engine::FileSystem::instance().read(path, "the table reader").value_or("");
    if (Tinyxml_loader::parse(*m_document, text.c_str(), path.c_str())) {
        return;
    }
    // Dropping the document is what marks the load as failed: the bool test turns false and root
    // returns a missing row, so loops over its children run zero times.
    m_document.reset();
    if (alertTitle) {
        showTableAlert("cannot read xml: " + path, alertTitle);
    }
}

// Defined here because unique_ptr needs the complete TiXmlDocument to delete it, and the header
// only declares that class.
TableFile::~TableFile() = default;

TableRow TableFile::root(const char* name) const&
{
    if (!m_document) {
        return {};
    }
    return TableRow(name ? m_document->FirstChildElement(name) : m_document->FirstChildElement());
}

void showTableAlert(const std::string& message, const std::string& title)
{
    // Calling an empty std::function would throw, so without a hook the message is dropped.
    if (tableHooks().alert) {
        tableHooks().alert(message, title);
    }
}

void readString(const TiXmlElement* element, std::string& out, const char* name)
{
    TableRow(element).read(name, out);
}
