/*
 * Sizes and places the nodes of a built layout by the placement that their components hold. The
 * same code runs first for the widths and then for the heights: each node settles its children and
 * then has them do the same, while lengths that depend on content are measured from below when
 * asked for. The last size and position set here are remembered for each axis, which shows whether
 * other code has changed them since; such a node keeps its value. Requests for a new layout are
 * gathered as roots and served together.
 */
#include "Engine/layout/LayoutPass.h"

#include "Engine/layout/Placement.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/ScrollPanel.h"
#include "Engine/widgets/Text.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

namespace {

using namespace layout;

float along(Vec2 point, Axis axis)
{
    return axis == kHorizontal ? point.x : point.y;
}

Vec2 with(Vec2 point, Axis axis, float value)
{
    (axis == kHorizontal ? point.x : point.y) = value;
    return point;
}

Size with(Size size, Axis axis, float value)
{
    (axis == kHorizontal ? size.width : size.height) = value;
    return size;
}

// Without an earlier value nothing differs, so a node that was not laid out before can be set.
// After 100, a length of 100.005 counts as unchanged and 100.02 as changed.
bool differs(const std::optional<float>& last, float now)
{
    constexpr float kTolerance = 0.01f;
    return last && std::abs(*last - now) > kTolerance;
}

/// A stretch of one axis.
struct Room {
    // Vertically this is the bottom, as positions grow upwards.
    float start = 0;
    float length = 0;

    // The length stops at 0: edges of 30 in a room of 20 leave nothing, not -10.
    Room inset(Span edges) const { return {start + edges.start, std::max(length - edges.total(), 0.0f)}; }
};

/// A node of a layout, seen along one axis. Widths are settled for the whole tree before any height is, because the
/// height of a wrapped text depends on its width.
class Item {
public:
    // A light view, made anew for each pass. The component can be null only for the node at which
    // a pass starts, since children() skips nodes without one.
    Item(Node& node, PlacementComponent* component, Axis axis) : m_node(&node), m_component(component), m_axis(axis) {}

    /// Sizes and places the children, and so on down.
    void arrange() const;
    /// The length that the children need.
    float contentLength() const;
    /// Whether the layout sizes the node to what it holds ("auto").
    bool fitsContent() const { return sizing() == Sizing::Fit; }
    void resize(float length) const;
    void takeRoom(Room room, float align) const;

private:
    using Items = std::vector<Item>;

    const Placement& placement() const;
    const AxisRules& rules() const { return placement().axes[m_axis]; }
    float length() const { return along(m_node->getContentSize().toVec2(), m_axis); }
    bool flowsAlongAxis() const { return placement().flow == (m_axis == kHorizontal ? Flow::Row : Flow::Column); }
    bool takesPartIn(const Placement& parent) const;
    Sizing sizing() const;
    Items children() const;

    float naturalLength() const;
    float lengthIn(float room) const;
    float contentLength(std::span<const Item> flow) const;
    static float largestOf(std::span<const Item> items);
    std::span<const Item> gridRow(std::span<const Item> flow, size_t first) const;

    float growScrollArea(std::span<const Item> flow) const;
    void arrangeLine(std::span<const Item> flow, Room room) const;
    void arrangeGrid(std::span<const Item> flow, Room room) const;
    void arrangeDocked(Room room) const;
    void moveTo(float position) const;
    void moveEdgeTo(float start) const;

    Node* m_node;
    PlacementComponent* m_component;
    Axis m_axis;
};

const Placement& Item::placement() const
{
    // Stands in for a node that no layout has placed.
    static const Placement kNone;
    return m_component ? m_component->placement() : kNone;
}

// A hidden child keeps its place in the flow unless the parent collapses.
bool Item::takesPartIn(const Placement& parent) const
{
    return placement().isInFlow() && (!parent.collapses() || m_node->isVisible());
}

// A length other than the one last set here was changed by other code. The node then counts as
// having its own size, whatever its rule says.
Sizing Item::sizing() const
{
    return differs(m_component->state(m_axis).size, length()) ? Sizing::Own : rules().sizing;
}

Item::Items Item::children() const
{
    Items items;
    items.reserve(m_node->getChildren().size());
    for (Node* child : m_node->getChildren()) {
        if (PlacementComponent* component = PlacementComponent::of(*child))
            items.emplace_back(*child, component, m_axis);
    }
    // The flow follows the order of the file, which the scene's list need not keep. The check
    // spares the usual sorted case the sort, which may allocate.
    const auto inFileOrder = [](const Item& a, const Item& b) { return a.placement().order < b.placement().order; };
    if (!std::is_sorted(items.begin(), items.end(), inFileOrder))
        std::stable_sort(items.begin(), items.end(), inFileOrder);
    return items;
}

// The length a node asks for before it is given any room. Fill and relative sizes depend on the
// room, so they ask for 0, unless the node is a box, which asks for its content.
float Item::naturalLength() const
{
    if (sizing() == Sizing::Own)
        return length();
    return sizing() == Sizing::Fit || placement().isBox ? contentLength() : 0;
}

float Item::lengthIn(float room) const
{
    // Rounded down, so that a filling node does not stick out: a room of 100.5 less margins of 10
    // gives 90.
    if (sizing() == Sizing::Fill)
        return std::max(std::floor(room - rules().margin.total()), 0.0f);
    if (sizing() == Sizing::Relative)
        return std::max(std::round(rules().length->of(room)), 0.0f);
    return naturalLength();
}

// Margins count, and no items give 0.
float Item::largestOf(std::span<const Item> items)
{
    float largest = 0;
    for (const Item& item : items)
        largest = std::max(largest, item.naturalLength() + item.rules().margin.total());
    return largest;
}

// The last row may be short: with 7 children in 3 columns, the row from 6 holds one.
std::span<const Item> Item::gridRow(std::span<const Item> flow, size_t first) const
{
    return flow.subspan(first, std::min<size_t>(placement().columns, flow.size() - first));
}

// Padding is included here. The overload below leaves it out and expects a flow from which the
// children that take no part are gone.
float Item::contentLength() const
{
    Items flow = children();
    std::erase_if(flow, [this](const Item& child) { return !child.takesPartIn(placement()); });
    return contentLength(flow) + rules().padding.total();
}

float Item::contentLength(std::span<const Item> flow) const
{
    if (flow.empty())
        return 0;
    const float gap = rules().gap;
    // Each child adds a gap, and this takes the surplus one back: lengths of 10 and 20 with a gap
    // of 5 give -5 + 15 + 25 = 35.
    float sum = -gap;
    if (flowsAlongAxis()) {
        for (const Item& child : flow)
            sum += child.naturalLength() + child.rules().margin.total() + gap;
    } else if (placement().flow != Flow::Grid) {
        // Across the flow the children share the same stretch, so the largest decides.
        return largestOf(flow);
    } else if (m_axis == kHorizontal) {
        // All columns are as wide as the widest child, and they count even where a row is short: 3
        // columns of 10 with a gap of 5 need 40.
        sum += (largestOf(flow) + gap) * static_cast<float>(placement().columns);
    } else {
        for (size_t first = 0; first < flow.size(); first += placement().columns)
            sum += largestOf(gridRow(flow, first)) + gap;
    }
    return sum;
}

void Item::resize(float newLength) const
{
    // A text that is not of fixed area takes its width through its text area. The heights are
    // measured afterwards, when the wrapping is known.
    auto* text = m_axis == kHorizontal ? dynamic_cast<Text*>(m_node) : nullptr;
    if (text && !text->isFixedArea())
        text->setTextAreaSize({newLength, text->getTextAreaSize().height});
    else if (newLength != length())
        m_node->setContentSize(with(m_node->getContentSize(), m_axis, newLength));
    // The length is read back, because a node may not take exactly what was asked; sizing() would
    // then mistake the rest for a change by other code.
    if (m_component && rules().sizing != Sizing::Own)
        m_component->state(m_axis).size = length();
}

void Item::moveTo(float position) const
{
    PlacementComponent::AxisState& state = m_component->state(m_axis);
    // The shift comes on top of the layout's position and is taken off before comparing: set to 40
    // with a shift of 5, the node stands at 45 and counts as unmoved. A node that was moved
    // otherwise stays where it is.
    if (differs(state.position, along(m_node->getPosition(), m_axis) - state.shift))
        return;
    state.position = position + rules().offset;
    m_node->setPosition(with(m_node->getPosition(), m_axis, *state.position + state.shift));
}

/// Edges lie on whole points, which keeps pictures and letters sharp.
void Item::moveEdgeTo(float start) const
{
    // The start is an edge, while a node's position is that of its anchor: a length of 40 anchored
    // at 0.5 that starts at 10.4 is put at 10 + 20 = 30.
    const float anchor = m_node->isIgnoreAnchorPointForPosition() ? 0 : along(m_node->getAnchorPoint(), m_axis);
    moveTo(std::round(start) + anchor * length());
}

void Item::takeRoom(Room room, float align) const
{
    if (sizing() != Sizing::Own)
        resize(lengthIn(room.length));
    // The maximum also binds a node that has its own size. It is worked out from the whole room,
    // with no margins taken off.
    if (rules().maximum)
        resize(std::min(length(), std::max(std::round(rules().maximum->of(room.length)), 0.0f)));
    // A written position is that of the anchor point, and margins and alignment do not enter into
    // it. A root without one stays where it is.
    if (rules().position) {
        moveTo(rules().position->of(room.length));
    } else if (!placement().isRoot) {
        // In a room of 100, with margins of 10 on both sides, a length of 40 leaves 40 spare; an
        // align of 0.5 starts it at 10 + 20 = 30.
        const float spare = room.length - rules().margin.total() - length();
        moveEdgeTo(room.start + rules().margin.start + spare * align);
    }
}

// Answers the length in which the children are to be arranged. The inner container grows with the
// content, but does not get shorter than the panel.
float Item::growScrollArea(std::span<const Item> flow) const
{
    auto* panel = dynamic_cast<ScrollPanel*>(m_node);
    if (!panel || flow.empty())
        return length();
    const float needed = std::max(contentLength(flow) + rules().padding.total(), length());
    panel->setInnerContainerSize(with(panel->getInnerContainerSize(), m_axis, needed));
    return needed;
}

void Item::arrange() const
{
    if (m_node->getChildren().empty())
        return;
    Items items = children();
    // Puts the flow in front and the others behind, both still in file order. The span refers to
    // this vector, which must not change size from here on.
    const auto flowEnd = std::stable_partition(items.begin(), items.end(),
                                               [this](const Item& child) { return child.takesPartIn(placement()); });
    const std::span<const Item> flow(items.begin(), flowEnd);
    const Room whole{0, placement().scrolls ? growScrollArea(flow) : length()};
    const Room inner = whole.inset(rules().padding);

    // Such a container places its children by itself, so only their sizes are settled here.
    if (!placement().placesChildren) {
        bool resized = false;
        for (const Item& child : flow) {
            if (child.sizing() == Sizing::Own)
                continue;
            const float before = child.length();
            // Along the flow a child gets what it asks for; across it, it may fill the room.
            child.resize(flowsAlongAxis() ? child.naturalLength() : child.lengthIn(inner.length));
            resized = resized || child.length() != before;
        }
        // A list places its items itself: one that has grown or shrunk, as a row of it came or went, moves the rest.
        if (auto* list = dynamic_cast<ListView*>(m_node); list && resized)
            list->forceDoLayout();
    } else if (flowsAlongAxis()) {
        arrangeLine(flow, inner);
    } else if (placement().flow == Flow::Grid) {
        arrangeGrid(flow, inner);
    } else {
        // Across a row or column, or with no flow, each child gets the whole inner room. Its own
        // alignment goes before the parent's.
        for (const Item& child : flow)
            child.takeRoom(inner, child.rules().selfAlign.value_or(rules().align));
    }
    // These children get the room without the padding taken off.
    std::for_each(flowEnd, items.end(), [&](const Item& child) { child.arrangeDocked(whole); });
    // Comes last, as a child can arrange its inside only in its final length. Hidden children are
    // included.
    for (const Item& child : items)
        child.arrange();
}

// The children behind the flow include collapsed ones, which are in the flow by their rules and
// are passed over here.
void Item::arrangeDocked(Room room) const
{
    if (!placement().isRoot && !placement().isInFlow())
        takeRoom(room, rules().dock.value_or(0));
}

void Item::arrangeLine(std::span<const Item> flow, Room room) const
{
    const auto count = static_cast<float>(flow.size());
    // Between n children lie n - 1 gaps.
    float spare = room.length - rules().gap * (count - 1);
    float weights = 0;
    for (const Item& child : flow) {
        spare -= child.rules().margin.total();
        if (child.sizing() == Sizing::Fill) {
            weights += child.rules().weight;
            continue;
        }
        // Sized before any filling child, because those share what is left over. A relative length
        // refers to the whole room.
        if (child.sizing() != Sizing::Own)
            child.resize(child.lengthIn(room.length));
        spare -= child.length();
    }
    for (const Item& child : flow) {
        if (child.sizing() == Sizing::Fill) {
            // The spare length and the weights shrink with each child, so the rounding is passed
            // on and nothing is lost: 100 over three equal weights gives 33, 33 and 34.
            child.resize(std::max(std::floor(spare * child.rules().weight / weights), 0.0f));
            weights -= child.rules().weight;
            spare -= child.length();
        }
    }

    // A row runs with its axis, a column against it.
    const bool downwards = m_axis == kVertical;
    // Spreading puts equal gaps before, between and behind the children: 60 spare with 3 children
    // gives 15 each.
    const float extraGap = rules().spread ? spare / (count + 1) : 0;
    // This counts from the top in a column, so an align of 1 means the top there and the right in
    // a row.
    float used = rules().spread ? extraGap : spare * (downwards ? 1 - rules().align : rules().align);
    for (const Item& child : flow) {
        const float outer = child.length() + child.rules().margin.total();
        // In a column the distance is turned round: in a room of 100, a first child that takes 30
        // starts at 70.
        const float start = downwards ? room.length - used - outer : used;
        child.moveEdgeTo(room.start + start + child.rules().margin.start);
        used += outer + rules().gap + extraGap;
    }
}

void Item::arrangeGrid(std::span<const Item> flow, Room room) const
{
    const float gap = rules().gap;
    // The cells and the gaps between them fill the room exactly: 110 with 3 columns and a gap of
    // 10 gives 120 / 3 - 10 = 30.
    const float cellWidth = (room.length + gap) / static_cast<float>(placement().columns) - gap;
    float top = 0;
    // The rows are aligned as one block: 60 of content in a room of 100 with an align of 0.5 has
    // its top at 80.
    if (m_axis == kVertical)
        top = room.start + room.length - (room.length - contentLength(flow)) * (1 - rules().align);

    for (size_t first = 0; first < flow.size(); first += placement().columns) {
        const std::span<const Item> row = gridRow(flow, first);
        if (m_axis == kHorizontal) {
            Room cell{room.start, cellWidth};
            for (const Item& child : row) {
                child.takeRoom(cell, child.rules().selfAlign.value_or(rules().align));
                cell.start += cellWidth + gap;
            }
        } else {
            // The widths are settled by now, so the heights of wrapped texts can be relied on.
            const float height = largestOf(row);
            // The parent's alignment has already moved the whole block, so within its row a child
            // sits in the middle unless it says otherwise.
            for (const Item& child : row)
                child.takeRoom({top - height, height}, child.rules().selfAlign.value_or(0.5f));
            top -= height + gap;
        }
    }
}

Item itemOf(Node& node, Axis axis)
{
    return {node, PlacementComponent::of(node), axis};
}

/// The roots of the files to lay out again at the end of the frame, held until then, and those being laid out: the
/// two lists swap each time and keep their room, so that a frame that shows or hides a row allocates nothing.
std::vector<Ref<Node>>& rootsToLayOut()
{
    static auto* roots = new std::vector<Ref<Node>>(); // nodes may outlive static destruction
    return *roots;
}

std::vector<Ref<Node>>& rootsBeingLaidOut()
{
    static auto* roots = new std::vector<Ref<Node>>();
    return *roots;
}

} // namespace

// The node must have a placement component. Nothing is laid out here, the root is only noted.
void layout::layOutAgainSoon(Node& node)
{
    // The topmost node of the file, through which its sizes come: a column that wraps its rows may grow or shrink.
    // The way up passes the nodes that no file made only inside a list or a scroll panel, whose items they hold.
    Node* root = &node;
    while (!PlacementComponent::of(*root)->placement().isRoot) {
        Node* above = root->getParent();
        while (above && !PlacementComponent::of(*above) && dynamic_cast<ScrollPanel*>(above->getParent()))
            above = above->getParent();
        // With no placed node above, the topmost one reached serves as the root.
        if (!above || !PlacementComponent::of(*above))
            break;
        root = above;
    }
    std::vector<Ref<Node>>& roots = rootsToLayOut();
    // Many rows may change in one frame, and their root is laid out only once.
    if (std::ranges::none_of(roots, [root](const Ref<Node>& held) { return held.get() == root; }))
        roots.emplace_back(root);
}

void layOutWhereRowsCameOrWent()
{
    if (rootsToLayOut().empty())
        return;
    std::vector<Ref<Node>>& roots = rootsBeingLaidOut();
    // Swapped before the loop, so that a root noted during it goes to the other list and waits for
    // the next call, and does not change the vector being walked.
    roots.swap(rootsToLayOut());
    // A file that nothing else holds any longer has left the screen.
    for (const Ref<Node>& root : roots) {
        // A count of 1 is the reference of this list itself.
        if (root->getReferenceCount() > 1)
            layOut(root.get());
    }
    roots.clear();
}

// The node keeps its own size; only what is inside it is settled.
void layOut(Node* node)
{
    if (!node)
        return;
    itemOf(*node, kHorizontal).arrange();
    itemOf(*node, kVertical).arrange();
}

void layOutToFit(Node* node)
{
    if (!node)
        return;
    const Item across = itemOf(*node, kHorizontal);
    // Settles the widths inside first. If the node's own width follows its content, that is
    // measured next and the children are arranged again in the new width.
    across.arrange();
    if (across.fitsContent()) {
        across.resize(across.contentLength());
        across.arrange();
    }
    const Item item = itemOf(*node, kVertical);
    // The height follows the content whatever the node's rule says, and is measured only after all
    // widths are final.
    item.resize(item.contentLength());
    item.arrange();
}

void layOutRoot(Node& root, const Size& screen)
{
    // Without a placement there are no rules to set the root against the screen, so only its
    // inside is laid out.
    if (!PlacementComponent::of(root))
        return layOut(&root);
    for (const Axis axis : {kHorizontal, kVertical}) {
        const Item item = itemOf(root, axis);
        // The screen is the root's room. The align has no effect on a root, which takeRoom moves
        // only to a written position.
        item.takeRoom({0, along(screen.toVec2(), axis)}, 0);
        item.arrange();
    }
}

} // namespace engine
