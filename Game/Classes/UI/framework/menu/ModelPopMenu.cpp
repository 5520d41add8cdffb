/*
 * Builds a ring menu from layout files, measures it and takes it down again. `init` picks the ring
 * layout by the number of entries, has `addCell` fill one slot per entry through the shared
 * `m_cell`, and then lets a tap on the back layer close the menu. Boxes at rest come from
 * `restBoxOf`, which leaves the opening animation out, while `addShownBoxes` measures what stands
 * on the screen at the moment. Closing by `close` and leaving the scene both end in
 * `reportClosed`, which gives up the callback as it runs it.
 */
#include "UI/framework/menu/ModelPopMenu.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/CUIWipeNode.h"

#include <optional>
#include <vector>

using namespace engine;

namespace {

constexpr char kDefaultMenuPrefix[] = "ui/buildbutton_";
constexpr char kDefaultCellLayout[] = "ui/buildbuttoncell.csb";
constexpr char kCloseAnimation[] = "close";

/// Widens `box` by the world boxes of the shown nodes under `node`, the node's own box being in it already.
void uniteShownBelow(const Node& node, Rect& box)
{
    for (const engine::Ref<Node>& child : node.getChildren()) {
        // A hidden child takes its whole subtree out with it, whatever the nodes below say of
        // themselves.
        if (!child->isVisible())
            continue;
        box = box.united(child->getWorldBoundingBox());
        uniteShownBelow(*child, box);
    }
}

} // namespace

ModelPopMenu* ModelPopMenu::create(std::function<void()> onClose, const Entries& entries, Node* parent,
                                   const char* cellLayout, const char* menuLayoutPrefix)
{
    auto* menu = engine::create<ModelPopMenu>(std::move(onClose), entries, cellLayout, menuLayoutPrefix);
    if (parent)
        parent->addChild(menu);
    return menu;
}

void ModelPopMenu::init(std::function<void()> onClose, const Entries& entries, const char* cellLayout,
                        const char* menuLayoutPrefix)
{
    const std::string prefix = menuLayoutPrefix ? menuLayoutPrefix : kDefaultMenuPrefix;
    // Three entries load "ui/buildbutton_3.csb". If the layout cannot be loaded, the menu stays
    // without cells and `onClose` is not kept.
    if (!initFromFile(prefix + std::to_string(entries.size()) + ".csb", nullptr))
        return;
    m_pInfoNode = findController<Node>("m_pInfoNode");

    for (size_t index = 0; index < entries.size(); ++index) {
        // Slots count from 0, so three entries look for menu_0 to menu_2. An entry whose slot the
        // layout lacks gets no cell.
        if (auto* slot = findController<Node>("menu_" + std::to_string(index)))
            addCell(entries[index], cellLayout ? cellLayout : kDefaultCellLayout, *slot);
    }
    // These pointers belong to the cell built last; once cleared, a late call of
    // `defaultCellLayout` cannot write into that cell.
    m_cell = {};

    m_onClose = std::move(onClose);
    setOnExitCallback([this] { reportClosed(); });
    // Must follow the cells, because the back layer has to be the last of `m_tappable`.
    bindBackLayer();
}

void ModelPopMenu::addCell(const tModelPopMenuInfo& entry, const std::string& cellLayout, Node& slot)
{
    SimpleCSReader reader;
    auto* cell = dynamic_cast<Widget*>(reader.Read(cellLayout));
    if (!cell)
        return;
    bindCell(Finder(reader));
    // The cell is not in its slot yet, so a modifier cannot ask where it stands in the menu.
    // `m_cell` is bound already, which is what lets a modifier call `defaultCellLayout`.
    if (entry.cellModifier)
        entry.cellModifier(entry, *this, reader, cell);
    else
        defaultCellLayout(entry, cell);
    CUIWalkForNodes(cell, [](Node* node) { node->setUserObject(nullptr); });

    if (entry.onTap) {
        Widget* button = reader.FindWidget("button");
        if (!button)
            button = cell;
        button->setTouchEnabled(true);
        button->setClickCallback(entry.onTap);
        m_tappable.push_back(button);
        // The menu stands over the city's collect bubbles, whose swipes would otherwise take the tap first.
        CUIWipeNode::addCover(button);
    }
    slot.addChild(cell);
    m_cells.push_back(cell);
}

Rect ModelPopMenu::restBoxOf(Node* part) const
{
    // The part with everything shown in it, in its own space, which the opening animation does not scale.
    Rect own({0, 0}, part->getContentSize());
    // Going through world space and back into the part's own space cancels the scale that the
    // animation has at this moment.
    CUIWalkForNodes(part, [&](Node* piece) {
        const Rect world = piece->getWorldBoundingBox();
        const Vec2 low = part->convertToNodeSpace(world.origin);
        const Vec2 high = part->convertToNodeSpace({world.maxX(), world.maxY()});
        own = own.united(Rect(low, Size(high.x - low.x, high.y - low.y)));
    });
    // Its place in the menu at rest: the nodes between hold it at their positions, unscaled.
    Vec2 place = part->getPosition() - part->getAnchorPointInPoints();
    // A part at (100, 50) with its anchor at (40, 20) has its corner at (60, 30), and a holder at
    // (10, 0) takes that to (70, 30). The walk stops before the menu itself, whose own position
    // and scale `convertToWorldSpace` applies below.
    for (const Node* holder = part->getParent(); holder && holder != this; holder = holder->getParent())
        place += holder->getPosition();
    const Vec2 low = convertToWorldSpace(place + own.origin);
    const Vec2 high = convertToWorldSpace(place + own.origin + own.size.toVec2());
    return {low, Size(high.x - low.x, high.y - low.y)};
}

Rect ModelPopMenu::getCellsBox() const
{
    // Starts without a box rather than with an empty one, which could draw the world's origin into
    // the union.
    std::optional<Rect> box;
    for (Widget* cell : m_cells) {
        const Rect world = restBoxOf(cell);
        box = box ? box->united(world) : world;
    }
    return box.value_or(Rect());
}

Rect ModelPopMenu::getInfoBox() const
{
    std::optional<Rect> box;
    if (m_pInfoNode) {
        for (const engine::Ref<Node>& panel : m_pInfoNode->getChildren()) {
            if (!panel->isVisible())
                continue;
            const Rect world = restBoxOf(panel.get());
            box = box ? box->united(world) : world;
        }
    }
    return box.value_or(Rect());
}

// Appends to `boxes` and leaves what is in it already.
void ModelPopMenu::addShownBoxes(std::vector<Rect>& boxes) const
{
    if (!isVisibleInTree())
        return;
    const auto add = [&boxes](const Node& part) {
        if (!part.isVisible())
            return;
        Rect box = part.getWorldBoundingBox();
        uniteShownBelow(part, box);
        boxes.push_back(box);
    };
    for (const Widget* cell : m_cells)
        add(*cell);
    if (m_pInfoNode)
        for (const engine::Ref<Node>& panel : m_pInfoNode->getChildren())
            add(*panel);
}

float ModelPopMenu::getRiseClearOf(const Rect& box, float gap) const
{
    if (box.isEmpty())
        return 0;
    std::vector<Rect> parts;
    for (Widget* cell : m_cells)
        parts.push_back(restBoxOf(cell));
    if (m_pInfoNode)
        for (const engine::Ref<Node>& panel : m_pInfoNode->getChildren())
            if (panel->isVisible())
                parts.push_back(restBoxOf(panel.get()));
    // Each part met takes it up past that part, where it may meet another: it passes each at most once.
    float rise = 0;
    // Passes repeat until one meets nothing, since a part tested earlier may be in the way at the
    // new height. With a gap of 5, a box from 0 to 20 that meets a part from 10 to 40 rises by 45;
    // at 45 to 65 it meets a part from 60 to 80 and rises by 85 in all. The rise only grows, and
    // the strict comparisons let a box exactly `gap` away count as clear.
    for (bool met = true; met;) {
        met = false;
        for (const Rect& part : parts) {
            const bool across = part.maxX() + gap > box.minX() && part.minX() - gap < box.maxX();
            const bool level = part.maxY() + gap > box.minY() + rise && part.minY() - gap < box.maxY() + rise;
            if (across && level) {
                rise = part.maxY() + gap - box.minY();
                met = true;
            }
        }
    }
    return rise;
}

Vec2 ModelPopMenu::getShortfallIn(const Rect& room, float margin, Vec2 moved) const
{
    Rect ring = getCellsBox();
    if (ring.isEmpty())
        return {};
    ring.origin += moved;
    return shortfallOf(ring, room, margin);
}

Vec2 ModelPopMenu::shortfallOf(const Rect& box, const Rect& room, float margin)
{
    // With a room from 0 to 100 and a margin of 10, a span from 5 to 30 moves by 5 and one from 80
    // to 95 by -5. A span longer than 80 cannot fit, so its low end is put at 10.
    const auto shortfall = [margin](float low, float high, float roomLow, float roomHigh) {
        if (low < roomLow + margin || high - low > roomHigh - roomLow - 2 * margin)
            return roomLow + margin - low;
        return high > roomHigh - margin ? roomHigh - margin - high : 0.f;
    };
    return {shortfall(box.minX(), box.maxX(), room.minX(), room.maxX()),
            shortfall(box.minY(), box.maxY(), room.minY(), room.maxY())};
}

void ModelPopMenu::shrinkToFit(const Rect& room, float margin)
{
    Rect ring = getCellsBox();
    if (ring.isEmpty())
        return;
    // The panel over the ring must fit as well.
    if (const Rect info = getInfoBox(); !info.isEmpty())
        ring = ring.united(info);
    // A ring 450 wide in a room 400 wide with a margin of 20 gives 360 / 450 = 0.8; the tighter
    // direction decides.
    const float fits =
        std::min((room.size.width - 2 * margin) / ring.size.width, (room.size.height - 2 * margin) / ring.size.height);
    // The measured box already includes the present scale, so the factor multiplies it. A ring
    // that fits is never enlarged.
    if (fits < 1)
        setScale(getScale() * fits);
}

void ModelPopMenu::bindCell(const Finder& find)
{
    m_cell.title = find.optional<Text>("title");
    m_cell.titlePanel = find.optional<Node>("Image_1");
    m_cell.icon = find.optional<ImageView>("icon");
    m_cell.costIcon = find.optional<ImageView>("m_pimgGold");
    m_cell.cost = find.optional<Text>("m_pTextGold");
    m_cell.owned = find.optional<Text>("m_pTextOwn");
    m_cell.time = find.optional<Text>("m_pTextTime");
    // Hidden here so that it also stays hidden when a modifier fills the cell without
    // `defaultCellLayout`.
    safeVisible(m_cell.costIcon, false);
}

void ModelPopMenu::defaultCellLayout(const tModelPopMenuInfo& entry, Widget*)
{
    entry.title.applyTo(m_cell.title);
    entry.costText.applyTo(m_cell.cost);
    entry.ownedText.applyTo(m_cell.owned);
    entry.timeText.applyTo(m_cell.time);
    if (m_cell.icon && !entry.iconPath.empty())
        m_cell.icon->setPicture(entry.iconPath);
    if (m_cell.costIcon && !entry.costIconPath.empty())
        m_cell.costIcon->setPicture(entry.costIconPath);
    safeVisible(m_cell.costIcon, !entry.costIconPath.empty());

    // A title of several lines outgrows its panel, so the panel takes the title's height, keeps
    // its width and is laid out again.
    if (m_cell.title && m_cell.titlePanel && m_cell.title->getLineCount() > 1) {
        const float width = m_cell.titlePanel->getContentSize().width;
        m_cell.titlePanel->setContentSize({width, m_cell.title->getContentSize().height});
        layOut(m_cell.titlePanel);
    }
}

void ModelPopMenu::bindBackLayer()
{
    Widget* backLayer = findWidget("m_pBackLayer");
    // Without a widget of that name, the first child of the root serves if it is a widget.
    if (const Children& parts = getRootNode()->getChildren(); !backLayer && !parts.empty())
        backLayer = dynamic_cast<Widget*>(parts.front().get());
    if (!backLayer)
        return;
    backLayer->onClick([this] { close(); });
    m_tappable.push_back(backLayer);
}

void ModelPopMenu::close()
{
    if (!getRootNode() || m_closing)
        return;
    m_closing = true;
    // Taps during the closing animation must not start an action or a second close.
    for (Widget* widget : m_tappable)
        widget->setTouchEnabled(false);

    // Without an animation the menu leaves at once, and the exit callback set in `init` does the
    // reporting.
    if (!m_reader.IsAnimationInfoExists(kCloseAnimation))
        return removeFromParent();
    // The callback may drop the last other reference to the menu, which is still needed to start
    // the animation.
    const Ref<ModelPopMenu> keepAlive(this);
    reportClosed();
    m_reader.PlayAnimation(kCloseAnimation, [this] { removeFromParent(); });
}

void ModelPopMenu::reportClosed()
{
    // The member is emptied before the call, so the exit callback that follows a closing
    // animation, or a `close` from inside the callback, reports nothing more.
    if (const std::function<void()> callback = std::exchange(m_onClose, nullptr))
        callback();
}
