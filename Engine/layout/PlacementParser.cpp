/*
 * Turns the attributes of one element into its placement. How it arranges its children is read
 * first, then its place in its parent, and last its size, because the default sizing depends on
 * the flow, dock and position found before. It depends on the parent's finished placement too, so
 * parents have to be parsed before their children.
 */
#include "Engine/layout/PlacementParser.h"

#include "Engine/layout/Values.h"

namespace engine::layout {

namespace {

constexpr float kStart = 0;
constexpr float kMiddle = 0.5f;
constexpr float kEnd = 1;

bool isBoxTag(std::string_view tag)
{
    return tag == "Panel" || tag == "Row" || tag == "Column" || tag == "Grid";
}

bool isViewTag(std::string_view tag)
{
    return tag == "List" || tag == "Scroll" || tag == "Pages";
}

Flow flowOfTag(const Element& element)
{
    if (element.tag == "List" || element.tag == "Scroll")
        return element.get("direction") == "horizontal" ? Flow::Row : Flow::Column;
    if (element.tag == "Row")
        return Flow::Row;
    if (element.tag == "Column")
        return Flow::Column;
    return element.tag == "Grid" ? Flow::Grid : Flow::Free;
}

void takeSpans(Element& element, std::string_view name, Placement& placement, Span AxisRules::*span)
{
    if (const auto value = takeValue(element, name)) {
        const Edges edges = value->edges();
        // A span runs from the low end to the high one, so the vertical one begins with the bottom
        // edge.
        placement.axes[kHorizontal].*span = {edges.left, edges.right};
        placement.axes[kVertical].*span = {edges.bottom, edges.top};
    }
}

void takePair(Element& element, std::string_view name, Placement& placement, float AxisRules::*number)
{
    if (const auto value = takeValue(element, name)) {
        placement.axes[kHorizontal].*number = value->pair().x;
        placement.axes[kVertical].*number = value->pair().y;
    }
}

void setAlignment(const Value& value, AxisRules& rules, std::string_view start, std::string_view end)
{
    rules.spread = value.text() == "spread";
    // "spread" has to be among the choices to be accepted as a word; it leaves the alignment in
    // the middle.
    rules.align = value.choice<float>({{start, kStart}, {"center", kMiddle}, {"spread", kMiddle}, {end, kEnd}});
}

void takeArrangement(Element& element, Placement& placement)
{
    placement.flow = flowOfTag(element);
    if (const auto flow = takeValue(element, "flow")) {
        placement.flow = flow->choice<Flow>(
            {{"free", Flow::Free}, {"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}});
    }
    // A list or scroll has a flow from its tag and still is no box; any other element becomes one
    // once it has a flow, as with flow="row".
    placement.isBox = !isViewTag(element.tag) && (isBoxTag(element.tag) || placement.flow != Flow::Free);
    placement.placesChildren = element.tag != "List" && element.tag != "Pages";
    placement.scrolls = element.tag == "Scroll";

    // The vertical axis points up, so columns and grids begin at the top with 1, not 0. These
    // defaults have to be set before "align" and "valign" are read, which override them.
    if (placement.flow == Flow::Column || placement.flow == Flow::Grid)
        placement.axes[kVertical].align = kEnd;
    if (placement.flow == Flow::Row && placement.scrolls)
        placement.axes[kHorizontal].align = kStart;
    if (const auto align = takeValue(element, "align"))
        setAlignment(*align, placement.axes[kHorizontal], "left", "right");
    if (const auto align = takeValue(element, "valign"))
        setAlignment(*align, placement.axes[kVertical], "bottom", "top");

    if (const auto columns = takeValue(element, "columns")) {
        placement.columns = columns->integer();
        if (placement.columns < 1)
            columns->reject();
    }
    if (const auto collapse = takeValue(element, "collapse"))
        placement.collapse = collapse->flag();
    takeSpans(element, "padding", placement, &AxisRules::padding);
    takePair(element, "gap", placement, &AxisRules::gap);
}

/// Reads "top", "bottom-left" and the like into one field of each axis that the words speak of.
void setSides(const Value& value, Placement& placement, std::optional<float> AxisRules::*field)
{
    // "center" speaks of both axes and a later word overrides an earlier one: "center-left" gives
    // 0 across and 0.5 up, while "top" alone leaves the horizontal field as it was.
    for (const Value& word : value.pieces('-')) {
        const std::string& side = word.text();
        const float at = word.choice<float>(
            {{"left", kStart}, {"bottom", kStart}, {"center", kMiddle}, {"right", kEnd}, {"top", kEnd}});
        if (side != "top" && side != "bottom")
            placement.axes[kHorizontal].*field = at;
        if (side != "left" && side != "right")
            placement.axes[kVertical].*field = at;
    }
}

void takePlace(Element& element, Placement& placement)
{
    if (const auto dock = takeValue(element, "dock")) {
        // Both axes start docked in the middle, so "top" ends as 0.5 across and 1 up. A dock thus
        // always shows on the horizontal axis, the only one that `isInFlow` looks at.
        for (AxisRules& rules : placement.axes)
            rules.dock = kMiddle;
        if (dock->text() != "fill")
            setSides(*dock, placement, &AxisRules::dock);
    }
    if (const auto position = takeValue(element, "pos")) {
        const std::vector<Value> parts = position->pieces(',');
        if (parts.size() != 2)
            position->reject();
        // Both axes get a position or neither does, so looking at one of them is enough to know.
        placement.axes[kHorizontal].position = parts[0].length();
        placement.axes[kVertical].position = parts[1].length();
    }
    if (const auto self = takeValue(element, "self"))
        setSides(*self, placement, &AxisRules::selfAlign);
    takeSpans(element, "margin", placement, &AxisRules::margin);
    takePair(element, "offset", placement, &AxisRules::offset);
}

// A box docked to one edge fills along it and fits across it: "top" gives a filling width and a
// fitting height, while "top-left" and "center" fit both ways. Undocked and without a position,
// its width fills, and its height does so only in a free parent, since rows, columns and grids
// stack or line up what they hold.
Sizing defaultBoxSizing(const Placement& placement, Axis axis, const Placement& parent)
{
    const AxisRules& other = placement.axes[axis == kHorizontal ? kVertical : kHorizontal];
    if (other.position)
        return Sizing::Fit;
    if (other.dock) {
        const bool runsAlongEdge = placement.axes[axis].dock == kMiddle && other.dock != kMiddle;
        return runsAlongEdge ? Sizing::Fill : Sizing::Fit;
    }
    return axis == kHorizontal || parent.flow == Flow::Free ? Sizing::Fill : Sizing::Fit;
}

Sizing defaultSizing(const Element& element, const Placement& placement, Axis axis, const Placement* parent)
{
    if (!parent) {
        if (!placement.isBox)
            return Sizing::Own;
        // Asked only for a side that the file leaves out, so finding either attribute means that
        // the other side is given: a root box with just a width fits its height to its children,
        // and one with neither fills both.
        return element.find("width") || element.find("height") ? Sizing::Fit : Sizing::Fill;
    }
    // Has to come before the box rules: "fill" leaves both docks in the middle, just as "center"
    // does, and those rules would make it fit.
    if (element.get("dock") == "fill")
        return Sizing::Fill;
    if (placement.isBox)
        return defaultBoxSizing(placement, axis, *parent);

    // A text is filled in later, so it takes its share of the room and not the width of what it shows at first.
    const bool sharesRoom =
        placement.isInFlow() && !parent->widthFollowsContents && (parent->flow != Flow::Free || element.find("lines"));
    // In a free parent a text shares the room only if it has "lines". Its height stays its own in
    // any case.
    return axis == kHorizontal && element.tag == "Text" && sharesRoom ? Sizing::Fill : Sizing::Own;
}

// "fill*2" fills with a weight of 2, "50%-8" is relative, and "120" stays `Own` with a length of
// 120 points, which is how `LayoutRecord::sizeOr` knows a plain number. "auto" without children to
// wrap is `Own` with no length, so the file does not decide that side.
void setSizing(const Value& value, bool wrapsChildren, AxisRules& rules)
{
    const std::vector<Value> parts = value.pieces('*');
    if (value.text() == "auto") {
        rules.sizing = wrapsChildren ? Sizing::Fit : Sizing::Own;
    } else if (!parts.empty() && parts.size() <= 2 && parts.front().text() == "fill") {
        rules.sizing = Sizing::Fill;
        rules.weight = parts.size() == 2 ? parts.back().number() : 1;
        if (rules.weight <= 0)
            value.reject();
    } else {
        rules.length = value.length();
        rules.sizing = rules.length->fraction == 0 ? Sizing::Own : Sizing::Relative;
    }
}

} // namespace

Placement takePlacement(Element& element, const Placement* parent)
{
    // The defaults ask for "dock", "width", "height" and "lines" after the steps below have taken
    // attributes from `element`, so they look at this copy. They never look at children, which are
    // left out.
    const Element original{element.tag, element.attributes, {}, element.file, element.line};
    const bool wrapsChildren = !isTextTag(element.tag) && !element.children.empty();

    Placement placement;
    placement.isRoot = !parent;
    takeArrangement(element, placement);
    takePlace(element, placement);
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (const auto size = takeValue(element, axis == kHorizontal ? "width" : "height"))
            setSizing(*size, wrapsChildren || placement.isBox, placement.axes[axis]);
        else
            placement.axes[axis].sizing = defaultSizing(original, placement, axis, parent);
        if (const auto most = takeValue(element, axis == kHorizontal ? "maxWidth" : "maxHeight"))
            placement.axes[axis].maximum = most->length();
    }
    const Sizing width = placement.axes[kHorizontal].sizing;
    // Filling a parent that itself wraps its contents gives no fixed width either, so the mark
    // passes down: in a fitting column, a row that fills has it too, and a text in that row keeps
    // its own width. `isInFlow` is false for a root, which keeps the null `parent` from being
    // read.
    placement.widthFollowsContents =
        width == Sizing::Fit || (width == Sizing::Fill && placement.isInFlow() && parent->widthFollowsContents);
    return placement;
}

bool isTextTag(std::string_view tag)
{
    return tag == "Text" || tag == "BitmapText" || tag == "AtlasText";
}

} // namespace engine::layout
