/*
 * Changes the words, colour, picture, greyness and size of widgets for screens that often hold
 * them only as plain nodes. The setters find the real class by dynamic_cast and pass over null or
 * a kind that they do not handle. Greying runs from the button or image to its renderer and from
 * there to the shader manager, while whole nodes go there directly. The last functions fit texts
 * and children into boxes, where the order of setting and measuring decides the result.
 */
#include "UI/framework/WidgetUtils.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "UI/framework/text/BBRichText.h"
#include "render/ShaderMgr.h"

#include <cstdio>

using namespace engine;

namespace {

/// Calls `action` with the node as the first of the given classes that it belongs to, if any.
template <class... Kinds, class AnyNode, class Action>
void withKind(AnyNode* node, const Action& action)
{
    const auto tryKind = [&](auto* widget) {
        if (widget)
            action(*widget);
        // A true result ends the fold over the kinds, so `action` runs at most once and a derived
        // class has to be listed before its base to be met as itself. A null node fails every cast
        // and nothing runs.
        return widget != nullptr;
    };
    (tryKind(dynamic_cast<Kinds*>(node)) || ...);
}

void setGray(Node* node, bool gray, bool withChildren)
{
    if (!node)
        return;
    if (gray)
        ShaderMgr::singleton()->setGrayShader(node, withChildren);
    else
        ShaderMgr::singleton()->setDefaultShader(node, withChildren);
}

} // namespace

void setStyledText(Node* widget, const TextInfo& style, const SSString& text)
{
    withKind<Text, Button, BBRichText, TextField, Label>(widget,
                                                         [&](auto& kind) { applyTextStyle(kind, style, text); });
}

SSString ownTextId(const Node* widget)
{
    return widget ? layoutTextId(*widget) : std::string();
}

void setString(Node* widget, const SSString& text)
{
    if (auto* button = dynamic_cast<Button*>(widget))
        button->setTitleText(text.AsStdString());
    else
        withKind<Text, BBRichText, TextField, Label>(widget, [&](auto& kind) { kind.setString(text.c_str()); });
}

void setNumber(Node* widget, int64_t number)
{
    setString(widget, SSStringForUI::fromVariant(number).text());
}

void setTextColor(Node* widget, Color color)
{
    // For a button or an input field only the words are coloured; another node takes the colour as
    // a whole.
    if (auto* button = dynamic_cast<Button*>(widget))
        button->setTitleColor(color);
    else if (auto* field = dynamic_cast<TextField*>(widget))
        field->setTextColor(color);
    else if (widget)
        widget->setColor(color);
}

std::string shownText(const Node* widget)
{
    if (const auto* button = dynamic_cast<const Button*>(widget))
        return button->getTitleText();
    if (const auto* richText = dynamic_cast<const RichText*>(widget))
        return richText->getPlainText();

    // Stays empty for null and for a node of none of these kinds.
    std::string text;
    withKind<const Text, const TextField, const Label>(widget, [&](const auto& kind) { text = kind.getString(); });
    return text;
}

void setPicture(Node* widget, const SSString& picture)
{
    const std::string name = picture.AsStdString();
    if (auto* button = dynamic_cast<Button*>(widget))
        button->setNormalPicture(name);
    else if (auto* panel = dynamic_cast<Panel*>(widget))
        panel->setBackgroundPicture(name);
    else
        withKind<ImageView, Sprite, LoadingBar, NineSlice>(widget, [&](auto& kind) { kind.setPicture(name); });
}

void setImageTexture(ImageView* view, const SSString& path)
{
    setPicture(view, path);
}

void setImageTexture(Sprite* sprite, const SSString& path)
{
    setPicture(sprite, path);
}

void setProgress(LoadingBar* bar, double value, double total)
{
    // 30 of 120 gives 25. A total of zero or less gives 0 rather than a division by it, and a
    // value above the total is passed on as more than 100.
    if (bar)
        bar->setPercent(total > 0 ? static_cast<float>(value * 100 / total) : 0);
}

void safeVisible(Node* node, bool visible, bool logIfNull)
{
    if (node)
        node->setVisible(visible);
    else if (logIfNull)
        std::puts("safeVisible ,pNode is NULL");
}

void safeEnableButton(Button* button, bool enable)
{
    if (!button) {
        std::puts("safeEnableButton ,pBtn is NULL");
        return;
    }
    button->setEnabled(enable);
    // Also sets the bright state, so isButtonBright answers false for a button disabled here.
    SetButtonGray(button, !enable);
}

void SetButtonGray(Button* button, bool gray)
{
    if (!button)
        return;
    button->setBright(!gray);
    // The bright state and the shader are separate, and both are set so that the button's state
    // and its look agree.
    SetSpriteGray(button->getRenderer(), gray);
}

bool isButtonBright(const Button* button)
{
    return button && button->isBright();
}

void SetSpriteGray(ImageView* view, bool gray)
{
    if (view)
        SetSpriteGray(view->getRenderer(), gray);
}

void SetSpriteGray(NineSlice* sprite, bool gray)
{
    // Greys only the picture itself, without its children; SetNodeGray takes the children as well.
    setGray(sprite, gray, false);
}

void SetNodeGray(Node* node, bool gray)
{
    setGray(node, gray, true);
}

void runShowLongTextAction(Text* text)
{
    if (!text)
        return;
    text->setOverflow(TextOverflow::Clip);

    // In a box one line high, wrapping would show slices of two lines instead of the start of one.
    const float boxHeight = text->getTextAreaSize().height;
    const Font* font = text->getRenderer()->getFont();
    // With a line height of 24, a box 40 high is under 48 and stops wrapping, while one 50 high
    // has room for two lines and is left alone. A height of 0 means no fixed box, so wrapping
    // stays as it was.
    if (font && boxHeight > 0 && boxHeight < 2 * font->lineHeight(text->getFontSize()))
        text->setWrap(false);
}

void setWrappedText(Text* text, const SSString& textId, const SSString& value)
{
    if (!text)
        return;
    // A height of 0 leaves the text free to grow in lines at its present width; the size it then
    // needs can be read only after the new words are set.
    text->setTextAreaSize({text->getContentSize().width, 0});
    setText(text, textId, value);
    text->setContentSize(text->getRenderedSize());
    Node* const parent = text->getParent();
    // Looks exactly two levels up, for a text that sits directly in a list's item. The list is
    // laid out again at once, since the item's text may have changed height.
    if (auto* const list = dynamic_cast<ListView*>(parent ? parent->getParent() : nullptr))
        list->forceDoLayout();
}

float setTextAutoMultiline(Text* text, Size size)
{
    if (!text)
        return 0;

    // Clearing the area first makes the measured width that of the unwrapped text, not of an
    // earlier box.
    text->setTextAreaSize({});
    if (size.width > text->getRenderedSize().width) {
        text->setTextAreaSize(size);
        return 0;
    }
    text->setWrap(true);
    text->setTextAreaSize({size.width, 0});
    // Tells the caller how much taller than `size` the wrapped text is: 70 in a box of 30 gives
    // 40, and fewer lines than the box holds give a negative number. A text that fits in width has
    // returned 0 above.
    return text->getRenderedSize().height - size.height;
}

void addFitted(engine::Node* holder, engine::Node* child)
{
    if (!holder || !child)
        return;
    const engine::Size box = holder->getContentSize();
    const engine::Size size = child->getContentSize();
    // With an empty side there is no ratio to take, so the child is added with the scale and
    // position it already has.
    if (box.width > 0 && box.height > 0 && size.width > 0 && size.height > 0) {
        // The smaller ratio keeps the whole child inside and its proportions intact, and it also
        // enlarges a small child. A 200 by 200 child in a 100 by 50 box gets 0.25 and becomes 50
        // by 50.
        const float scale = std::min(box.width / size.width, box.height / size.height);
        child->setScale(scale);
        const engine::Vec2 anchor = child->getAnchorPointInPoints();
        // Half the space left over centres the child, and the scaled anchor is added because a
        // position places the anchor, not the corner. In that example, with the anchor at (100,
        // 100), this gives (50, 25).
        child->setPosition((box.width - size.width * scale) / 2 + anchor.x * scale,
                           (box.height - size.height * scale) / 2 + anchor.y * scale);
    }
    holder->addChild(child);
}
