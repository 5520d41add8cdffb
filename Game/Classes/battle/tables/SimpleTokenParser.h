#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace battle {

/// Appends the pieces of a text, untrimmed. An empty piece counts only when a separator ends it.
void splitString(std::string_view text, char separator, std::vector<std::string>& pieces);

/// Cuts texts at a separator and reads the pieces as numbers.
class SimpleTokenParser {
public:
    /// Appends to the tokens already held; false only for a null text.
    bool parse(const char* text, char separator);
    void reset() { m_tokens.clear(); }
    size_t getElementCount() const { return m_tokens.size(); }

    /// Reads the number that a token starts with ("12abc" is 12). False when there is none or it does not fit.
    bool getElement(size_t index, int32_t& out) const;
    bool getElement(size_t index, uint32_t& out) const;
    bool getElement(size_t index, uint8_t& out) const;
    bool getElement(size_t index, float& out) const;
    bool getElement(size_t index, double& out) const;

private:
    template <typename Number>
    bool readNumber(size_t index, Number& out) const;

    std::vector<std::string> m_tokens;
};

/// Reads a text of ','-separated numbers into the outputs in order; there must be exactly one number for each.
template <typename... Numbers>
bool parseNumbers(const char* text, Numbers&... outs)
{
    SimpleTokenParser parser;
    size_t index = 0;
    return parser.parse(text, ',') && parser.getElementCount() == sizeof...(outs) &&
           (parser.getElement(index++, outs) && ...);
}

} // namespace battle
