#include "Tests/support/game/BlankRoom.h"

#include "Engine/layout/Placement.h"
#include "Engine/render/Drawable.h"
#include "Engine/render/Label.h"
#include "Engine/scene/Node.h"

#include <algorithm>
#include <functional>

using namespace engine;
using namespace engine::layout;

namespace {

std::string pathOf(const Node& node, const Node& root)
{
    std::string path;
    for (const Node* at = &node; at && at != root.getParent(); at = at->getParent()) {
        const std::string name =
            at->getName().empty() ? "(" + std::to_string(at->getLocalZOrder()) + ")" : at->getName();
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

/// The node's box on the screen.
Rect onScreen(const Node& node)
{
    return node.getWorldBoundingBox();
}

/// Whether the node paints anything itself: a picture, a colour or words.
bool paints(const Node& node)
{
    if (!dynamic_cast<const Drawable*>(&node) || node.getDisplayedOpacity() == 0)
        return false;
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return !label->getString().empty();
    return node.getContentSize().width > 0 && node.getContentSize().height > 0;
}

/// Calls `visit` for every node shown under `node`, its own parts included.
void forEachShown(const Node& node, const std::function<void(const Node&)>& visit)
{
    if (!node.isVisible())
        return;
    visit(node);
    for (const Node* part : node.getInternalChildren())
        forEachShown(*part, visit);
    for (const Node* child : node.getChildren())
        forEachShown(*child, visit);
}

/// The tallest stretch of `area` over which nothing shown under `node`, its own parts left out, paints.
float tallestBlank(const Node& node, Rect area)
{
    std::vector<std::pair<float, float>> painted;
    for (const Node* child : node.getChildren()) {
        forEachShown(*child, [&](const Node& shown) {
            const Rect part = onScreen(shown).intersected(area);
            if (paints(shown) && !part.isEmpty())
                painted.emplace_back(part.minY(), part.maxY());
        });
    }
    std::ranges::sort(painted);
    float tallest = 0;
    float reached = area.minY();
    for (const auto& [low, high] : painted) {
        tallest = std::max(tallest, low - reached);
        reached = std::max(reached, high);
    }
    return std::max(tallest, area.maxY() - reached);
}

struct Row {
    const Node* node;
    const Placement* placement;
};

/// The children that the column places, in the order of its file.
std::vector<Row> rowsOf(const Node& column)
{
    std::vector<Row> rows;
    for (const Node* child : column.getChildren()) {
        if (const PlacementComponent* placed = PlacementComponent::of(*child); placed && placed->placement().isInFlow())
            rows.push_back({child, &placed->placement()});
    }
    std::ranges::stable_sort(rows, {}, [](const Row& row) { return row.placement->order; });
    return rows;
}

void measureColumn(const Node& column, const Node& root, float least, std::vector<BlankRoom>& found)
{
    const PlacementComponent* placed = PlacementComponent::of(column);
    // A column whose file says that hidden rows keep their room has been decided on; one that says they give it up
    // is measured all the same, as what follows a row that code hid must have moved up by the frame drawn.
    if (!placed || placed->placement().flow != Flow::Column || placed->placement().collapse == false ||
        !placed->placement().placesChildren || placed->placement().axes[kVertical].spread)
        return;
    const bool collapses = placed->placement().collapses();
    const AxisRules& rules = placed->placement().axes[kVertical];
    const std::vector<Row> rows = rowsOf(column);
    const Rect box = onScreen(column);
    // Along the height, a span starts at the bottom.
    const float innerTop = box.maxY() - rules.padding.end;
    const float innerBottom = box.minY() + rules.padding.start;
    // Whether what follows the column in its parent moves with its height.
    const bool wraps =
        rules.sizing == Sizing::Fit || (placed->placement().isBox && rules.sizing == Sizing::Own && !rules.length);
    // A hidden placeholder in whose place code has put a node of its own, such as a table, keeps no band.
    const auto standsIn = [&column](const Node& row) {
        const Rect place = onScreen(row);
        return std::ranges::any_of(column.getChildren(), [&](const Node* other) {
            const Rect shared = onScreen(*other).intersected(place);
            return other->isVisible() && !PlacementComponent::of(*other) &&
                   shared.size.width * shared.size.height >= place.size.width * place.size.height / 2;
        });
    };

    const Row* above = nullptr;
    float hiddenRoom = 0;
    std::string hiddenNames;
    // The band between `top` and `bottom`, as far as hidden rows make it and nothing else paints over it, such as
    // what code has put in a hidden placeholder's place.
    const auto report = [&](float top, float bottom) {
        const float band = std::min(top - bottom, hiddenRoom);
        if (band >= least && tallestBlank(column, Rect(box.minX(), top - band, box.size.width, band)) >= least)
            found.push_back({pathOf(column, root) + " [" + hiddenNames + "]", band});
        hiddenRoom = 0;
        hiddenNames.clear();
    };
    for (const Row& row : rows) {
        if (!row.node->isVisible() && !standsIn(*row.node)) {
            const float height = onScreen(*row.node).size.height;
            if (height <= 0)
                continue;
            hiddenRoom += height + row.placement->axes[kVertical].margin.total() + rules.gap;
            hiddenNames += (hiddenNames.empty() ? "" : " ") + pathOf(*row.node, *row.node);
            continue;
        }
        // Where hidden rows give up their room, a column that does not start at the top may have spare room there.
        const bool fromTheTop = !collapses || wraps || rules.align == 1;
        if (hiddenRoom > 0 && (above || fromTheTop))
            report(above ? onScreen(*above->node).minY() - rules.gap : innerTop, onScreen(*row.node).maxY());
        above = &row;
        hiddenRoom = 0;
        hiddenNames.clear();
    }
    if (hiddenRoom > 0 && wraps && above)
        report(onScreen(*above->node).minY() - rules.gap, innerBottom);
}

} // namespace

std::vector<BlankRoom> bandsOfHiddenRows(const Node& root, float least)
{
    std::vector<BlankRoom> found;
    forEachShown(root, [&](const Node& node) { measureColumn(node, root, least, found); });
    return found;
}
