#pragma once

#include <string>

class BBRichText;

namespace engine {
class Text;
}

/// A rich text in the label's place: the same position and anchor, in the label's parent, the label hidden. Null
/// without a label.
BBRichText* createDistanceLine(engine::Text* label);

/// Shows the label's own text with the distance, in tiles, for its "{1}": the number in the look of the
/// "guild_anabasis_distance" entry, the rest in the look of the label's own entry.
void makeDistanceRichText(const engine::Text* label, int distance, BBRichText* line);

/// The mark-up that stands for the label's "{1}".
std::string distanceMarkup(const std::string& labelTextId, int distance);
