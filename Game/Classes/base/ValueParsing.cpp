/*
 * Turns delimited text, XML attributes and raw bytes into numbers, pairs and strings. Pair lists
 * go through pairsOf(), which splits at ';' and hands each group to numbersOf() to split at ','.
 * The attribute readers fetch their text through attributeOf() and then use the same splitting.
 * Some functions replace their output while others append to it or leave it alone, so a caller
 * that reuses a container must know which kind it calls.
 */
#include "base/ValueParsing.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

std::vector<int> numbersOf(const SSString& group)
{
    std::vector<int> numbers;
    group.splitTo(numbers, ',');
    return numbers;
}

/// The last two numbers of each group that has exactly `groupSize`.
template <class Pair>
std::vector<Pair> pairsOf(const SSString& text, size_t groupSize)
{
    std::vector<Pair> pairs;
    const auto takeGroup = [&](const SSString& group) {
        const std::vector<int> numbers = numbersOf(group);
        // The exact size also keeps both indices valid. With a `groupSize` of 3, "7,12,5" gives
        // {12, 5} and "12,5" is skipped; with 2 it is the other way round.
        if (numbers.size() == groupSize)
            pairs.push_back({numbers[groupSize - 2], numbers[groupSize - 1]});
    };
    text.splitTo(takeGroup, ';');
    return pairs;
}

const char* attributeOf(const TiXmlElement* element, const char* name)
{
    return element != nullptr && name != nullptr ? element->Attribute(name) : nullptr;
}

} // namespace

void convertSSStringToTypeValueVec(const SSString& text, std::vector<NumberValue>& out)
{
    out = pairsOf<NumberValue>(text, 2);
}

void convertSSStringToTypeValueVec(const SSString& text, std::vector<IDValue>& out)
{
    out = pairsOf<IDValue>(text, 2);
}

void convertSSStringToTypeValueWithType(const SSString& text, std::vector<IDValue>& out)
{
    out = pairsOf<IDValue>(text, 3);
}

void convertStringToValueVec(const SSString& text, std::vector<int>& out)
{
    // Cleared once here, because splitting each group appends to `out`.
    out.clear();
    text.splitTo([&](const SSString& group) { group.splitTo(out, ','); }, ';');
}

void convertSSStringToTypeValue(const SSString& text, std::vector<int>& out)
{
    out = numbersOf(text);
}

void getString(std::string& out, const TiXmlElement* element, const char* name)
{
    if (const char* const text = attributeOf(element, name))
        out = text;
}

void getVector(std::vector<int>& out, const TiXmlElement* element, const char* name)
{
    SSString(attributeOf(element, name)).splitTo(out, ',');
}

void getVector(std::vector<SSString>& out, const TiXmlElement* element, const char* name)
{
    SSString(attributeOf(element, name)).splitTo(out, ',');
}

void getNumberValue(NumberValue& out, const TiXmlElement* element, const char* name)
{
    const std::vector<int> numbers = numbersOf(attributeOf(element, name));
    if (numbers.size() == 2)
        out = {numbers[0], numbers[1]};
}

void getVecOfNumberValue(const TiXmlElement* element, const char* name, std::vector<NumberValue>& out)
{
    // A null element leaves `out` alone, but a missing attribute still replaces it.
    if (element != nullptr)
        convertSSStringToTypeValueVec(attributeOf(element, name), out);
}

void SplitStr(const std::string& text, const char* separator, std::vector<std::string>& out)
{
    const std::string_view mark = separator != nullptr ? separator : "";
    std::vector<std::string> pieces;
    std::string_view rest = text;
    // An empty separator would match at 0 forever, so it ends the loop and the whole text becomes
    // one piece. With ",", "a,,b" gives "a", "" and "b", and "a," ends with an empty piece.
    for (size_t end = rest.find(mark); !mark.empty() && end != std::string_view::npos; end = rest.find(mark)) {
        pieces.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + mark.size());
    }
    pieces.emplace_back(rest);
    // Replaced last, so `text` may itself be an element of `out`.
    out = std::move(pieces);
}

bool SplitWithForm(const char* text, std::vector<std::string>& out)
{
    const std::string form = text != nullptr ? text : "";
    out.clear();
    const size_t open = form.find('{');
    const size_t close = form.find('}');
    // A missing '{' is npos, which is greater than `close`, so it ends here before `open + 1` can
    // wrap to 0. The last test rejects a second '{' before the '}', as in "{a{b}". Text around the
    // braces is ignored.
    if (close == std::string::npos || open > close || form.find('{', open + 1) < close)
        return false;

    SplitStr(form.substr(open + 1, close - open - 1), ",", out);
    if (out.size() != 2 || out[0].empty() || out[1].empty())
        out.clear();
    return !out.empty();
}

void TramsformJsonData(const std::vector<char>* data, std::string& out, int maxBytes)
{
    if (data == nullptr)
        return;
    out.clear();
    int depth = 0;
    for (auto byte = std::find(data->begin(), data->end(), '{'); byte != data->end(); ++byte) {
        // Tested before each byte, so a zero or negative limit gives an empty text. "x{a{b}}y"
        // gives "{a{b}}", or "{a{b" with a limit of 4.
        if (std::ssize(out) >= maxBytes)
            break;
        out.push_back(*byte);
        if (*byte == '{')
            ++depth;
        else if (*byte == '}' && --depth == 0)
            break;
    }
}
