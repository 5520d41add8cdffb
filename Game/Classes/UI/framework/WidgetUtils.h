#pragma once

#include "Engine/scene/Node.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/WidgetTypes.h"

// One-line helpers for filling and switching widgets. Every one of them accepts a null widget.
//
//     setText(m_pTextPrice, "sell_price", count * price);   // a text id, then its arguments
//     setString(m_pTextName, player.name);
//     setPicture(m_pImageIcon, item.icon);
//     safeVisible(m_pBtnSell, count > 0);
//
// The text helpers work on a text, a button's title, a text field, a label and rich text.

namespace engine {
class NineSlice;
}

/// Shows `text` in the style of a text-table entry.
void setStyledText(engine::Node* widget, const TextInfo& style, const SSString& text);

/// Shows an entry of the text table in its style, with "{1}", "{2}" ... filled from the arguments.
template <class... Args>
void setText(engine::Node* widget, const SSString& textId, const Args&... args)
{
    if (!widget)
        return;
    const TextInfo& entry = TextConfigManager::singleton()->getConfig(textId.view());
    setStyledText(widget, entry, entry.filled(args...));
}

/// The text id that the widget's layout gave it.
SSString ownTextId(const engine::Node* widget);

/// `setText` with the text id that the widget's layout gave it; may be called again and again.
template <class... Args>
void fillText(engine::Node* widget, const Args&... args)
{
    if (widget)
        setText(widget, ownTextId(widget), args...);
}

/// The filled text of an entry, for use as an argument of another.
template <class... Args>
SSString tableText(const SSString& textId, const Args&... args)
{
    return TextConfigManager::singleton()->getConfig(textId.view()).filled(args...);
}

/// Shows the text as it is, in the style that the widget has.
void setString(engine::Node* widget, const SSString& text);
/// Shows a number with its digits grouped: "12,345".
void setNumber(engine::Node* widget, int64_t number);
void setTextColor(engine::Node* widget, engine::Color color);
/// What the widget shows, without mark-up; empty for a widget that shows no text.
std::string shownText(const engine::Node* widget);

/// Gives a picture to an image view, a sprite, a button, a loading bar or a panel's background.
void setPicture(engine::Node* widget, const SSString& picture);
void setImageTexture(engine::ImageView* view, const SSString& path);
void setImageTexture(engine::Sprite* sprite, const SSString& path);

/// Fills the bar to `value` out of `total`; empty when the total is not above 0.
void setProgress(engine::LoadingBar* bar, double value, double total = 100);

void safeVisible(engine::Node* node, bool visible, bool logIfNull = false);
/// A disabled button is greyed and takes no touches.
void safeEnableButton(engine::Button* button, bool enable);

/// Changes only the look: a greyed button still clicks.
void SetButtonGray(engine::Button* button, bool gray);
/// Whether a button looks usable; false for none. A greyed button's tap asks this before it acts.
bool isButtonBright(const engine::Button* button);
/// These two leave the children alone.
void SetSpriteGray(engine::ImageView* view, bool gray);
void SetSpriteGray(engine::NineSlice* sprite, bool gray);
/// Greys a node with everything in it.
void SetNodeGray(engine::Node* node, bool gray);

/// Cuts a text that is too long at the edge of its box.
void runShowLongTextAction(engine::Text* text);
/// Gives a text the area `size` if it fits on one line there. Otherwise wraps it at that width, and returns by how
/// much it is then taller than `size`.
float setTextAutoMultiline(engine::Text* text, engine::Size size);
/// Fills a text that wraps at its width and takes the height that it needs; a list view that holds its parent
/// places its items again.
void setWrappedText(engine::Text* text, const SSString& textId, const SSString& value);

/// Calls `visit` for a node and then its descendants, leaving out what is hidden.
template <class Visit>
void CUIWalkForNodes(engine::Node* node, const Visit& visit)
{
    if (!node || !node->isVisible())
        return;
    visit(node);
    for (const engine::Ref<engine::Node>& child : engine::Node::Children(node->getChildren()))
        CUIWalkForNodes(child.get(), visit);
}

/// Adds `child` to `holder`, scaled down or up to fit the holder's box and centred in it; a holder without a size
/// takes it as it is.
void addFitted(engine::Node* holder, engine::Node* child);
