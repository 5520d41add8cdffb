/*
 * Creates the nodes of a layout from their records, with a reader registered for each tag. For
 * most tags the Reader template makes a blank node and runs three steps on it: the prepare
 * overload for its type, the common applyProperties, and the finish overload. Overloads for
 * derived widgets call those of their base or of an inner part first and then add their own
 * settings. Buttons and sounds have readers of their own, which override the steps of NodeReader
 * instead.
 */
#include "Engine/layout/AudioComponent.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/layout/LayoutRecord.h"
#include "Engine/layout/NodeReader.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/Sprite3D.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/EditBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/WebView.h"

#include <cmath>

namespace engine {

namespace {

using layout::kHorizontal;
using layout::kVertical;

/// The height of a line of text as a multiple of its font size, with a little to spare.
constexpr float kLineHeight = 1.25f;

CapInsets toInsets(const layout::Edges& edges)
{
    return {edges.left, edges.top, edges.right, edges.bottom};
}

/// Pictures that have borders are sliced; others keep their proportions if the file sizes them, inside the box or
/// over all of it.
template <class Target>
void applyPictureMode(Target& target, const LayoutRecord& record)
{
    // Without borders, the picture mode is set only when the record decides the size on at least
    // one axis; "cover" alone changes nothing.
    if (record.slice)
        target.setCapInsets(toInsets(*record.slice));
    else if (record.decidesSize(kHorizontal) || record.decidesSize(kVertical))
        target.setPictureMode(record.cover ? PictureMode::Cover : PictureMode::Fit);
}

void applyBlend(Drawable& drawable, const LayoutRecord& record)
{
    if (record.additive)
        drawable.setBlendFunc(kBlendAdditive);
}

// Only exactly 0 and exactly 1 choose a side; any value between, such as 0.25, gives Center.
TextAlign horizontalAlignOf(const LayoutRecord& record)
{
    const float align = record.placement->axes[kHorizontal].align;
    return align == 0 ? TextAlign::Left : align == 1 ? TextAlign::Right : TextAlign::Center;
}

// The upright axis counts from the bottom, so 0 is Bottom and 1 is Top.
TextVAlign verticalAlignOf(const LayoutRecord& record)
{
    const float align = record.placement->axes[kVertical].align;
    return align == 0 ? TextVAlign::Bottom : align == 1 ? TextVAlign::Top : TextVAlign::Center;
}

// Any word but "horizontal" and "both", an empty one included, scrolls vertically.
ScrollDirection directionOf(const LayoutRecord& record)
{
    if (record.direction == "horizontal")
        return ScrollDirection::Horizontal;
    return record.direction == "both" ? ScrollDirection::Both : ScrollDirection::Vertical;
}

void applyTextEffects(Label& label, const LayoutRecord& record)
{
    if (record.outline > 0)
        label.setBaseOutline(record.outlineColor, record.outline);
    // The shadow shares the outline's color, and an offset of zero means no shadow.
    if (record.shadow != Vec2())
        label.enableShadow(record.outlineColor, record.shadow);
    if (record.underline)
        label.setUnderline(true);
}

// Each `prepare` gives a node what its size may depend on. The common properties follow, and then its `finish`.

void finish(Node&, const LayoutRecord&) {}

void prepare(Panel& panel, const LayoutRecord& record)
{
    if (record.fill)
        panel.setBackgroundColor(*record.fill);
    if (!record.picture.empty()) {
        // The picture is set before its borders, which go to the background that shows it. Borders
        // without a picture are passed over.
        panel.setBackgroundPicture(record.picture);
        if (record.slice)
            panel.getBackground()->setBorders(toInsets(*record.slice));
    }
    // An unset clip leaves the panel's own setting alone, which matters because text fields and
    // scroll panels are prepared here too.
    if (record.clip)
        panel.setClippingEnabled(*record.clip);
}

void prepare(ImageView& image, const LayoutRecord& record)
{
    image.setPicture(record.picture);
    applyPictureMode(image, record);
    image.setFlippedX(record.flipX);
    image.setFlippedY(record.flipY);
    applyBlend(*image.getRenderer(), record);
}

void prepare(Sprite& sprite, const LayoutRecord& record)
{
    if (!record.picture.empty())
        sprite.setPicture(record.picture);
    sprite.setFlippedX(record.flipX);
    sprite.setFlippedY(record.flipY);
    applyBlend(sprite, record);
}

void prepare(Text& text, const LayoutRecord& record)
{
    if (!record.font.empty())
        text.setFontName(record.font);
    text.setFontSize(record.fontSize);
}

void prepare(BitmapText& text, const LayoutRecord& record)
{
    text.setFontFile(record.font);
}

void prepare(AtlasText& text, const LayoutRecord& record)
{
    // The character of the map's first cell, a zero when the record names none.
    const char first = record.first.empty() ? '0' : record.first.front();
    text.setCharacterMap(record.picture, {record.cell.x, record.cell.y}, static_cast<char32_t>(first));
}

/// A text that grows does so away from the side it is docked or aligned to.
Vec2 anchorOfText(const LayoutRecord& record)
{
    // Docked to the right (1), a text gets an x of 1 and grows leftwards. Docked to the middle
    // (0.5) it follows its alignment instead, so align 0 makes it grow rightwards from there.
    // Upright, an undocked text with no fixed number of lines hangs from its top edge and grows
    // down; one with a fixed number stays centered.
    const auto& [across, upright] = record.placement->axes;
    const float x = across.dock && *across.dock != 0.5f ? *across.dock : across.align;
    return {x, upright.dock.value_or(record.lines == 0 ? 1 : 0.5f)};
}

// Runs after the common properties, so the anchor and size set here are the ones that stay. An
// anchor given by the record is kept, and so is that of a layout's root.
void finish(Text& text, const LayoutRecord& record)
{
    if (!record.anchor && !record.placement->isRoot)
        text.setAnchorPoint(anchorOfText(record));
    text.setTextColor(record.color * record.tint);
    text.setAlignment(horizontalAlignOf(record), verticalAlignOf(record));
    applyTextEffects(*text.getRenderer(), record);

    // Zero lines means as many as the text needs: the width is given and the height left open.
    if (record.lines == 0) {
        text.setTextAreaSize({record.sizeOr({}).width, 0});
    } else if (record.decidesSize(kHorizontal)) {
        // The height to use when the record gives none: font size 20 with 2 lines makes 20 * 1.25
        // * 2 = 50. A longer text shrinks to fit the area.
        const float height = std::ceil(text.getFontSize() * kLineHeight * static_cast<float>(record.lines));
        text.setFixedArea(true);
        text.setOverflow(TextOverflow::Shrink);
        text.setContentSize(record.sizeOr({0, height}));
    }
    // Set last, once the font, area and overflow that it is laid out with are in place.
    text.setString(record.text);
}

void prepare(LoadingBar& bar, const LayoutRecord& record)
{
    // The mark is the part that fills, and the picture is the track. One set of borders serves
    // both, so the two pictures have to suit the same slice.
    bar.setPicture(record.mark);
    if (record.slice)
        bar.setCapInsets(toInsets(*record.slice));
    if (!record.picture.empty()) {
        bar.setTrackPicture(record.picture);
        if (record.slice)
            bar.getTrack()->setBorders(toInsets(*record.slice));
    }
    bar.setDirection(record.reverse ? LoadingBar::Direction::RightToLeft : LoadingBar::Direction::LeftToRight);
    bar.setShape(record.shape == "arc" ? LoadingBar::Shape::Arc : LoadingBar::Shape::Line);
    bar.setPercent(record.value);
}

void prepare(Slider& slider, const LayoutRecord& record)
{
    // The inner bar takes its pictures, direction and shape from the same record as a plain bar
    // would.
    prepare(*slider.getBar(), record);
    slider.setThumbPicture(record.thumb);
    // The maximum goes in before the value, so that the value meets the record's maximum and not
    // the one the slider started with. The value loses its fraction: 7.9 becomes 7.
    slider.setMaxPercent(record.max);
    slider.setPercent(static_cast<int>(record.value));
}

void prepare(CheckBox& box, const LayoutRecord& record)
{
    box.setBoxPicture(record.picture);
    box.setMarkPicture(record.mark);
    // Box and mark share one set of borders.
    if (record.slice) {
        box.getBox()->setBorders(toInsets(*record.slice));
        box.getMark()->setBorders(toInsets(*record.slice));
    }
    box.setSelected(record.checked);
}

void prepare(TextField& field, const LayoutRecord& record)
{
    prepare(static_cast<Panel&>(field), record);
    if (!record.font.empty())
        field.setFontName(record.font);
    field.setFontSize(record.fontSize);
    field.setTextColor(record.color);
    field.setHorizontalAlignment(horizontalAlignOf(record));
    // Only the padding at the start of the horizontal axis is used.
    field.setPadding(record.placement->axes[kHorizontal].padding.start);
    // Exactly one line makes a single-line field; 0 lines, like 2 or more, allow any input.
    field.setInputMode(record.lines != 1 ? InputMode::Any : InputMode::SingleLine);
    // Set before the string, so that the limit is already in place when the text arrives.
    field.setMaxLength(record.maxLength);
    field.setPlaceholder(record.placeholder);
    field.setString(record.text);
}

void prepare(ScrollPanel& panel, const LayoutRecord& record)
{
    prepare(static_cast<Panel&>(panel), record);
    panel.setDirection(directionOf(record));
    panel.setBounceEnabled(record.bounce);
}

void prepare(ListView& list, const LayoutRecord& record)
{
    prepare(static_cast<ScrollPanel&>(list), record);
    const bool isRow = directionOf(record) == ScrollDirection::Horizontal;
    // Gap and padding come from the axis along which the items follow each other. A list that
    // scrolls both ways counts as a column here.
    const layout::AxisRules& along = record.placement->axes[isRow ? kHorizontal : kVertical];
    list.setItemsMargin(along.gap);
    list.setPadding(along.padding.start);

    using enum ListView::ItemAlignment;
    const float across = record.placement->axes[isRow ? kVertical : kHorizontal].align;
    // Start is the top of a row and the left of a column, but the upright axis counts from the
    // bottom, so a row's value is turned round: align 1 (top) becomes 0, which is Start.
    const float fromStart = isRow ? 1 - across : across;
    list.setItemAlignment(fromStart == 0 ? Start : fromStart == 1 ? End : Center);
}

void prepare(ParticleSystem& particles, const LayoutRecord& record)
{
    // The record has to hold particle settings by now.
    particles.setSettings(*record.particles);
}

void prepare(Sprite3D& model, const LayoutRecord& record)
{
    model.init(record.file);
}

// The reader for types whose setup is a prepare and a finish overload. The compiler picks the
// closest overload, so EditBox, PageView and WebView, which have no prepare of their own, use that
// of a base class.
template <class T>
class Reader final : public NodeReader {
public:
    Node* createNode(const LayoutRecord& record) override
    {
        // Made blank, not through `create`: a missing picture leaves an empty node that code can still find.
        T* node = new T;
        // The pool gets the node before the steps that fill it, so that it has an owner if one of
        // them throws.
        ReleasePool::add(node);
        prepare(*node, record);
        applyProperties(*node, record);
        finish(*node, record);
        return node;
    }
};

// Leaves the making of the node to NodeReader and hangs the sound on it as a component once the
// common properties are set.
class SoundReader final : public NodeReader {
public:
    void applyProperties(Node& node, const LayoutRecord& record) override
    {
        NodeReader::applyProperties(node, record);
        node.addComponent(makeRef<AudioComponent>(record.name, record.file));
    }
};

template <class ReaderType>
void add(LayoutLoader& loader, const std::string& tag)
{
    // One reader per type, shared by all tags that use it (Node and GameNode3D have the same one),
    // so a reader must keep nothing from one node to the next. Being static, it outlasts this call
    // for the loader to use. The tag "Text" is registered as "TextReader".
    static ReaderType reader;
    loader.registerReader(tag + "Reader", reader);
}

} // namespace

// Needs neither prepare nor finish: applyProperties below does the whole setup.
Node* ButtonReader::createNode(const LayoutRecord& record)
{
    auto* button = create<Button>();
    applyProperties(*button, record);
    return button;
}

void ButtonReader::applyProperties(Node& node, const LayoutRecord& record)
{
    // Unchecked, so the node passed in has to be a Button.
    auto& button = static_cast<Button&>(node);
    button.setNormalPicture(record.picture);
    button.setPressedPicture(record.pressed);
    button.setDisabledPicture(record.disabled);
    applyPictureMode(button, record);
    button.setFlippedX(record.flipX);
    // The common properties come after the pictures, on which the button's size may depend, and
    // before the title.
    NodeReader::applyProperties(button, record);

    if (!record.font.empty())
        button.setTitleFontName(record.font);
    button.setTitleFontSize(record.fontSize);
    button.setTitleColor(record.color);
    applyTextEffects(*button.getTitleLabel(), record);
    button.setTitleText(record.text);
}

// A tag is tied to its node type here alone among these readers; a new widget needs a line here
// and, if no base overload suits it, a prepare of its own.
void registerBuiltInReaders(LayoutLoader& loader)
{
    add<NodeReader>(loader, "Node");
    add<NodeReader>(loader, "GameNode3D");
    add<SoundReader>(loader, "Sound");
    add<ButtonReader>(loader, "Button");
    add<Reader<Panel>>(loader, "Panel");
    add<Reader<ImageView>>(loader, "Image");
    add<Reader<Sprite>>(loader, "Sprite");
    add<Reader<Text>>(loader, "Text");
    add<Reader<BitmapText>>(loader, "BitmapText");
    add<Reader<AtlasText>>(loader, "AtlasText");
    add<Reader<LoadingBar>>(loader, "Bar");
    add<Reader<Slider>>(loader, "Slider");
    add<Reader<CheckBox>>(loader, "CheckBox");
    add<Reader<TextField>>(loader, "Field");
    add<Reader<EditBox>>(loader, "EditBox");
    add<Reader<ScrollPanel>>(loader, "Scroll");
    add<Reader<ListView>>(loader, "List");
    add<Reader<PageView>>(loader, "Pages");
    add<Reader<WebView>>(loader, "Web");
    add<Reader<ParticleSystem>>(loader, "Particles");
    add<Reader<Sprite3D>>(loader, "Model");
}

} // namespace engine
