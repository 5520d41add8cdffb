#pragma once

#include "config/text/TextConfigManager.h"

namespace engine {
class BitmapText;
class Button;
class Label;
class Node;
class Text;
class TextField;
} // namespace engine

// How each kind of widget takes the style of a text-table entry. `TextInfo::applyTo` and the text table's
// `getAndSetToUI` and `initLabel` end up here.

void applyTextStyle(engine::Label& label, const TextInfo& style, const SSString& text);
void applyTextStyle(engine::Button& button, const TextInfo& style, const SSString& text);
/// Notices a bitmap-font text behind the reference.
void applyTextStyle(engine::Text& widget, const TextInfo& style, const SSString& text);
void applyTextStyle(engine::BitmapText& widget, const TextInfo& style, const SSString& text);
void applyTextStyle(engine::TextField& field, const TextInfo& style, const SSString& text);

/// Replaces the text id that a text widget or label shows by its text; leaves any other node alone.
void initLabelOfNode(const TextConfigManager& texts, engine::Node& node);
