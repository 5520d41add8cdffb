#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// What a text that a player gives others to read must be: valid UTF-8 whose every character can be seen for what it
/// is, judged by the character properties of the Unicode library.
enum class Presented {
    /// A name, his own, his league's or its short name, his kingdom's: no control, format, unassigned or otherwise
    /// invisible character (a variation selector, which picks how an emoji is drawn, aside), no space but the plain
    /// one, none at either end or two in a row, and at least one letter or digit: a name of marks, blanks or
    /// symbols alone says nothing to know him by.
    Name,
    /// A text that others read in one line, a chat line among them, or that the game sends in one: valid UTF-8 with
    /// no control, line break, direction override or other format character (a joiner where it joins letters that
    /// need it or an emoji sequence aside), its spaces as the writer set them.
    Line,
    /// The same in many lines, a league's declaration or notice: the line breaks of a text field are kept.
    Text,
};
/// The length in characters of a text that can stand before others as it is, by the rule of its kind; none when it
/// cannot. Every text that a request carries is held to it before its handler sees it (`TextRule`, Server.h).
std::optional<size_t> presentableLength(std::string_view text, Presented kind = Presented::Name);
/// Whether a name that a player gives (himself, his league, its short name, his kingdom) can stand before others as
/// it is.
inline bool isPresentableName(std::string_view name)
{
    return presentableLength(name, Presented::Name).has_value();
}

/// The text as UTF-8 of today's standard, as the Unicode library converts it: each piece that starts no character,
/// as far as it looked like one, becomes one U+FFFD, as a JSON writer or a browser replaces it; valid text comes back
/// as it was.
std::string validUtf8(std::string_view text);

/// The name with its case folded and its compatibility forms (full-width letters, ligatures) made plain, as a search
/// compares it. For a presentable name.
std::string foldedName(std::string_view name);

/// What two names are told apart by: the library's confusable skeleton of the folded name, with what only marks or
/// separates its letters and digits (accents, spaces, punctuation, blank symbols) left out, or the whole skeleton
/// when it has neither: "Aldric" in capitals, in full-width letters, with a Cyrillic "А", an accent or a blank behind
/// it all have that of "Aldric".
std::string lookAlikeKey(std::string_view name);
/// That key, and the same taken from the skeleton of the name as written and from that of the name in capitals where
/// they differ: folded first, a capital I is an "i", while it looks like an "l", so that "AIdric" meets "Aldric" and
/// "BIK" meets "BLK" only so; in capitals a small i is an I, and so an "l", so that "Aldrlc" meets "Aldric".
std::vector<std::string> lookAlikeKeys(std::string_view name);
/// Whether two names share a key, so that whichever came second is taken.
bool looksAlike(std::string_view name, std::string_view other);

} // namespace sandbox
