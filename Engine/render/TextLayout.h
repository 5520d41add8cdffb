#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// Reads the character at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t nextCharacter(std::string_view utf8, size_t& offset);
size_t countCharacters(std::string_view utf8);

/// One line of a text, as byte offsets. Spaces dropped at a wrap and the line feed lie between `end` and `next`.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    size_t next = 0;
    float width = 0;
    /// The line was cut inside a word, because not even its first word fits.
    bool splitsWord = false;
};

/// The line that starts at `begin`. It ends at a line feed or, with a `maxWidth` above 0, at the last space or
/// ideograph that fits. It takes at least one character.
TextLine breakLine(std::string_view text, size_t begin, Font& font, float size, float maxWidth);
/// All lines; none for an empty text.
std::vector<TextLine> breakLines(std::string_view text, Font& font, float size, float maxWidth);
/// The same into `lines`, which keeps its room, so that a text set again and again needs no new memory.
void breakLines(std::string_view text, Font& font, float size, float maxWidth, std::vector<TextLine>& lines);

} // namespace engine
