#pragma once

#include "base/SSString.h"
#include "config/text/TextInfo.h"

#include <string>

namespace engine {
class Node;
class Text;
} // namespace engine

/// Replaces the text id that a label or a button got from its layout by that id's text and style, and remembers the
/// id. A text with placeholders stays blank until its owner fills it.
void localiseLayoutText(engine::Node& node);

/// The text id that the node's layout gave it; failing that, the text that it shows.
std::string layoutTextId(const engine::Node& node);

/// A label whose layout gave it a text id, with that id's text for the owner to fill.
struct UITextInfo {
    /// False if the node is not a label or has no known text id.
    bool initFromNode(engine::Node* node);

    engine::Text* label = nullptr;
    SSString text;
    /// The id's text with "{1}", "{2}" ... filled, in its form for one where the count is one.
    template <class... Args>
    SSString filled(const Args&... args) const
    {
        return entry.filled(args...);
    }

private:
    TextInfo entry;
};
