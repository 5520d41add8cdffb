/*
 * Decodes UTF-8 and splits a text into lines by measuring it one character at a time with a font.
 * breakLines calls breakLine again and again, each time from the `next` of the line before, and
 * breakLine reads through nextCharacter, so that a line never ends inside a sequence the decoder
 * accepts.
 */
#include "Engine/render/TextLayout.h"

#include "Engine/render/Font.h"

#include <bit>
#include <optional>

namespace engine {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// A text measured alone must fit its own width again, whatever the rounding in between.
constexpr float kWidthTolerance = 0.01f;

/// Chinese and Japanese, which are written without spaces and may be broken between any two characters.
bool isIdeographic(char32_t character)
{
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

// Closing marks stay with what precedes them: if "。" overflows after "好", the break falls before
// "好" and both move down.
bool mayStartLine(char32_t character)
{
    return std::u32string_view(U",.!?:;)、。」』！），：；？").find(character) == std::u32string_view::npos;
}

bool mayBreakBetween(char32_t left, char32_t right)
{
    return left == ' ' || ((isIdeographic(left) || isIdeographic(right)) && mayStartLine(right));
}

} // namespace

char32_t nextCharacter(std::string_view utf8, size_t& offset)
{
    const auto lead = static_cast<uint8_t>(utf8[offset++]);
    if (lead < 0x80)
        return lead;
    // The leading ones give the sequence's length: 0xE2 has three, and its low four bits begin the
    // character. A stray continuation byte has one and is refused.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4)
        return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that cuts a sequence short is not consumed; the next call reads it as a
        // character of its own.
        if (offset == utf8.size() || (utf8[offset] & 0xC0) != 0x80)
            return kReplacementCharacter;
        character = character << 6 | (utf8[offset++] & 0x3F);
    }
    return character <= kLastCharacter ? character : kReplacementCharacter;
}

size_t countCharacters(std::string_view utf8)
{
    size_t count = 0;
    for (size_t offset = 0; offset < utf8.size(); ++count)
        nextCharacter(utf8, offset);
    return count;
}

TextLine breakLine(std::string_view text, size_t begin, Font& font, float size, float maxWidth)
{
    // The line up to its last character that is no space, and up to the last place where it may be broken.
    TextLine filled{begin, begin, begin};
    std::optional<TextLine> breakable;
    float width = 0;
    char32_t previous = 0;

    for (size_t offset = begin; offset < text.size();) {
        const size_t start = offset;
        const char32_t character = nextCharacter(text, offset);
        if (character == '\n')
            return {begin, start, offset, width};

        width += font.kerning(previous, character, size) + font.advance(character, size);
        if (character != ' ') {
            // Until a character other than a space is taken, the line can neither break nor
            // overflow, so every call moves forward and breakLines ends.
            const bool started = filled.end > begin;
            if (started && mayBreakBetween(previous, character))
                breakable = TextLine{begin, filled.end, start, filled.width};
            // With room for "ab c", the "d" of "ab cd" overflows: the break noted at "c" gives end
            // 2 and next 3, dropping the space.
            if (started && maxWidth > 0 && width > maxWidth + kWidthTolerance)
                return breakable.value_or(TextLine{begin, filled.end, start, filled.width, true});
            filled.end = offset;
            filled.width = width;
        }
        previous = character;
    }
    return {begin, text.size(), text.size(), width};
}

std::vector<TextLine> breakLines(std::string_view text, Font& font, float size, float maxWidth)
{
    std::vector<TextLine> lines;
    breakLines(text, font, size, maxWidth, lines);
    return lines;
}

void breakLines(std::string_view text, Font& font, float size, float maxWidth, std::vector<TextLine>& lines)
{
    lines.clear();
    for (size_t begin = 0; begin < text.size(); begin = lines.back().next)
        lines.push_back(breakLine(text, begin, font, size, maxWidth));
    // The loop stops at the end of the text, so "a\n" needs this empty second line.
    if (text.ends_with('\n'))
        lines.push_back({text.size(), text.size(), text.size()});
}

} // namespace engine
