#pragma once

#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLDocument;
}

namespace engine {

/// The one way in which the program reads XML: every file and text of the game, the engine and the sandbox is parsed
/// here. The parser counts the levels as it builds the tree and stops at the limit, so that no text, however it is
/// spelt, nests deeper in the tree than the reading allowed; a reader that guarded a text ahead of the parse could be
/// misled where the two read a character differently.
class XmlReader {
public:
    /// How many levels deep elements may nest, far more than any file of the game needs: the parser's own limit,
    /// which counts the document as a level and stops as it enters the last. An empty element may lie one deeper.
    static constexpr int kMaxDepth = 98;
    /// How many attributes one element may have, far more than any file of the game needs. The parser takes the
    /// square of an element's attributes in time, and whatever reads them from it often does too: a text holding an
    /// element with more is refused before it is parsed, so that reading any text costs in line with its length.
    static constexpr int kMaxAttributes = 256;

    /// Parses `text`, all of it and nothing beyond, into `document`. True when it parsed.
    static bool parse(tinyxml2::XMLDocument& document, std::string_view text);
    /// Whether the last parse of `document` stopped because its elements nest deeper than kMaxDepth.
    static bool tooDeep(const tinyxml2::XMLDocument& document);
    /// Why the last parse of `document` failed, in a few words; empty when it did not fail.
    static std::string whyNot(const tinyxml2::XMLDocument& document);
    /// The line where the last parse of `document` failed.
    static int errorLine(const tinyxml2::XMLDocument& document);
    /// What a loader's line says of a text that did not parse: the parser's reason and its line
    /// ("..._MISMATCHED_ELEMENT on line 3"), so that every loader says it alike. Empty when the last parse did not
    /// fail.
    static std::string reason(const tinyxml2::XMLDocument& document);
};

} // namespace engine
