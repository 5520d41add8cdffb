#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// What a text that a player gives others to read must be: valid UTF-8 whose every character can be seen for what it
/// is, judged by the character properties of the Unicode library.
enum class Presented {
    /// A name, his own, his league's or its short name, his kingdom's: no control, format, unassigned or otherwise
    /// invisible character (a variation selector, which picks how an emoji is drawn, aside), no space but the plain
    /// one, none at either end or two in a row, and not empty.
    Name,
    /// A text that others read under a name, a league's declaration or notice: no control character but the line
    /// breaks, and its spaces as the writer set them.
    Text,
};
/// The length in characters of a text that can stand before others as it is, by the rule of its kind; none when it
/// cannot.
std::optional<size_t> presentableLength(std::string_view text, Presented kind = Presented::Name);
/// Whether a name that a player gives (himself, his league, its short name, his kingdom) can stand before others as
/// it is.
inline bool isPresentableName(std::string_view name)
{
    return presentableLength(name, Presented::Name).has_value();
}

/// The name with its case folded and its compatibility forms (full-width letters, ligatures) made plain, as a search
/// compares it. For a presentable name.
std::string foldedName(std::string_view name);

/// What two names are told apart by: the library's confusable skeleton of the folded name, with what only marks or
/// separates its letters and digits (accents, spaces, punctuation, blank symbols) left out, or the whole skeleton
/// when it has neither. Two names that a reader could take for one another have the same key, so that whichever came
/// second is taken: "Aldric" in capitals, in full-width letters, with a Cyrillic "А", an accent or a blank behind it.
std::string lookAlikeKey(std::string_view name);
inline bool looksAlike(std::string_view name, std::string_view other)
{
    return lookAlikeKey(name) == lookAlikeKey(other);
}

} // namespace sandbox
