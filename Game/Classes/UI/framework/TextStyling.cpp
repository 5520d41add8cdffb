/*
 * Puts a text-table entry's style and words on a widget, with an overload for each kind of label,
 * button, text or input field. Where an outline and shadow are set, the font goes first, because
 * both are measured from the size that the target then has. The Button and Text overloads pass the
 * work on to those for Label and BitmapText where that is what they hold. A font, size, scale or
 * colour that the entry does not give leaves the target's own, while a missing outline or shadow
 * is switched off.
 */
#include "UI/framework/TextStyling.h"

#include "Engine/io/FileSystem.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"

#include <cmath>

using namespace engine;

namespace {

/// A size, scale or offset up to this counts as not given.
constexpr float kUnset = 0.001F;
// Labels take finer offsets than text widgets: 0.0005 gives a label a shadow but leaves a Text
// without one.
constexpr float kUnsetLabelShadow = 0.0001F;

bool hasBitmapFont(const TextInfo& style)
{
    // Matches the extension anywhere in the name, and only in lower case.
    return style.fontFile.view().find(".fnt") != std::string_view::npos;
}

Color opaqueColor(const TextInfo& style)
{
    // The entry's own alpha is dropped, so a styled text is opaque whatever the table says.
    return style.color.withAlpha(255);
}

void applyLabelFont(Label& label, const TextInfo& style)
{
    // Without a font file the entry's size is ignored too, unlike in applyFont, where the size
    // counts on its own.
    if (style.fontFile.empty()) {
        return;
    }
    const bool hasSize = style.fontSize > kUnset;
    if (FileSystem::instance().exists(style.fontFile.view(), "the text styles")) {
        label.setFontFile(style.fontFile.AsStdString());
        // A font file without a size resets the label to the default size, whereas a system font
        // below keeps the size that the label had.
        label.setFontSize(hasSize ? style.fontSize : Label::kDefaultFontSize);
        return;
    }
    label.setSystemFontName(style.fontFile.view());
    if (hasSize) {
        label.setFontSize(style.fontSize);
    }
}

template <class Target>
void applyFont(Target& target, const TextInfo& style)
{
    if (!style.fontFile.empty()) {
        target.setFontName(style.fontFile.view());
    }
    if (style.fontSize > kUnset) {
        target.setFontSize(style.fontSize);
    }
}

template <class Target>
void applyOutlineAndShadow(Target& target, const TextInfo& style, float unsetShadow)
{
    const float size = target.getFontSize();
    if (style.outlineSize > kUnset) {
        // The outline is a share of the font size, cut to a whole number: size 24 with 0.1 gives
        // 2.4, so 2.
        target.enableOutline(style.outlineColor, std::trunc(size * style.outlineSize));
    } else {
        target.disableOutline();
    }
    if (std::fabs(style.shadowOffsetX) > unsetShadow || std::fabs(style.shadowOffsetY) > unsetShadow) {
        target.enableShadow(style.shadowColor, {size * style.shadowOffsetX, size * style.shadowOffsetY});
    } else {
        target.disableShadow();
    }
}

void applyScale(Node& node, const TextInfo& style)
{
    if (style.scale > kUnset) {
        node.setScale(style.scale);
    }
}

void applyScaleAndColor(Node& node, const TextInfo& style)
{
    applyScale(node, style);
    if (style.hasColor) {
        node.setCascadeColorEnabled(false);
        node.setColor(opaqueColor(style));
    }
}

} // namespace

void applyTextStyle(Label& label, const TextInfo& style, const SSString& text)
{
    // A bitmap font takes only its file from the entry here; size, outline and shadow are neither
    // set nor cleared.
    if (hasBitmapFont(style)) {
        label.setFontFile(style.fontFile.AsStdString());
    } else {
        applyLabelFont(label, style);
        applyOutlineAndShadow(label, style, kUnsetLabelShadow);
    }
    applyScaleAndColor(label, style);
    label.setString(text.AsStdString());
}

void applyTextStyle(Button& button, const TextInfo& style, const SSString& text)
{
    if (Label* title = button.getTitleLabel()) {
        applyTextStyle(*title, style, text);
    }
    button.setTitleText(text.AsStdString()); // Lets the button fit the title.
}

void applyTextStyle(Text& widget, const TextInfo& style, const SSString& text)
{
    // Overloads are chosen by the static type, so a BitmapText passed as a Text has to be
    // recognised at run time; the cast pointer then picks the other overload and does not come
    // back here.
    if (auto* bitmapText = dynamic_cast<BitmapText*>(&widget)) {
        applyTextStyle(*bitmapText, style, text);
        return;
    }
    widget.setString({}); // The old text need not be measured again in the new font.
    applyFont(widget, style);
    applyOutlineAndShadow(widget, style, kUnset);
    applyScaleAndColor(widget, style);
    widget.setString(text.AsStdString());
    widget.setUnderline(style.underline);
    widget.setStrikethrough(style.strikethrough);
}

void applyTextStyle(BitmapText& widget, const TextInfo& style, const SSString& text)
{
    // Any other font in the entry is ignored and the widget keeps the one it has.
    if (hasBitmapFont(style)) {
        widget.setFontFile(style.fontFile.AsStdString());
    }
    applyScaleAndColor(widget, style);
    widget.setString(text.AsStdString());
}

void applyTextStyle(TextField& field, const TextInfo& style, const SSString& text)
{
    field.setString({});
    applyFont(field, style);
    applyScale(field, style);
    if (style.hasColor) {
        field.setTextColor(opaqueColor(style));
    }
    field.setString(text.AsStdString());
}

void initLabelOfNode(const TextConfigManager& texts, Node& node)
{
    if (auto* widget = dynamic_cast<Text*>(&node)) {
        texts.initLabel(widget);
    } else if (auto* label = dynamic_cast<Label*>(&node)) {
        texts.initLabel(label);
    }
}
