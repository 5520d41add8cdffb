/*
 * Cuts text into pieces and turns single pieces into numbers. parse() appends to one shared token
 * list through splitString(), and the getElement() overloads all go through readNumber(), which
 * differs only in the type it fills. Tokens therefore pile up over several parse() calls until
 * reset() empties the list.
 */
#include "battle/tables/SimpleTokenParser.h"

#include <charconv>

namespace battle {

void splitString(std::string_view text, char separator, std::vector<std::string>& pieces)
{
    while (!text.empty()) {
        const size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        // Skips the separator too, so "1,,2" gives "1", "" and "2", while "1,2," gives just "1"
        // and "2".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

bool SimpleTokenParser::parse(const char* text, char separator)
{
    if (text == nullptr) {
        return false;
    }
    splitString(text, separator, m_tokens);
    return true;
}

template <typename Number>
bool SimpleTokenParser::readNumber(size_t index, Number& out) const
{
    if (index >= m_tokens.size()) {
        return false;
    }
    const std::string& token = m_tokens[index];
    const size_t start = token.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string::npos) {
        return false;
    }
    // from_chars refuses a plus sign and accepts "inf" and "nan"; the tables want the opposite.
    const bool hasSign = token[start] == '+' || token[start] == '-';
    const size_t digits = hasSign ? start + 1 : start;
    // The character after the sign must be a digit or a point, which turns away "+-5", "inf" and a
    // lone "-".
    if (token.find_first_of("0123456789.", digits) != digits) {
        return false;
    }
    const size_t first = token[start] == '+' ? digits : start;
    // The target type sets the range: "300" fails for a uint8_t, and "-5" fails for unsigned
    // types.
    return std::from_chars(token.data() + first, token.data() + token.size(), out).ec == std::errc();
}

bool SimpleTokenParser::getElement(size_t index, int32_t& out) const
{
    return readNumber(index, out);
}

bool SimpleTokenParser::getElement(size_t index, uint32_t& out) const
{
    return readNumber(index, out);
}

bool SimpleTokenParser::getElement(size_t index, uint8_t& out) const
{
    return readNumber(index, out);
}

bool SimpleTokenParser::getElement(size_t index, float& out) const
{
    return readNumber(index, out);
}

bool SimpleTokenParser::getElement(size_t index, double& out) const
{
    return readNumber(index, out);
}

} // namespace battle
