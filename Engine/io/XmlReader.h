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

    /// Parses `text`, all of it and nothing beyond, into `document`. True when it parsed.
    static bool parse(tinyxml2::XMLDocument& document, std::string_view text);
    /// Whether the last parse of `document` stopped because its elements nest deeper than kMaxDepth.
    static bool tooDeep(const tinyxml2::XMLDocument& document);
    /// Why the last parse of `document` failed, in a few words; empty when it did not fail. Its ErrorLineNum() says
    /// where.
    static std::string whyNot(const tinyxml2::XMLDocument& document);
};

} // namespace engine
