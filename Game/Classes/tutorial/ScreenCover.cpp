#include "tutorial/ScreenCover.h"

#include "Engine/layout/Placement.h"
#include "Engine/layout/Timeline.h"
#include "Engine/render/Label.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/DrawnInPlace.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/RichText.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Scroller.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "app/screens/SceneChangeUI.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <utility>

using namespace engine;

namespace {

/// A framed cell at least this share of its list's width or height is one of the list's rows (or columns).
constexpr float kRowShare = 0.8f;
/// A dialog's panel covers less than this share of the screen; what covers more is a ground or a backdrop.
constexpr float kPanelShare = 0.9f;
/// How near a line of words beside a control must stand to be read as the control's caption.
constexpr float kCaptionReach = 16;

using CoverWalk = CoverWalker::Walk;
using Scrolling = CoverWalker::Scrolling;

/// Whether `box` stands on a screen of `screen`'s size. A layout places its panels on whole points, and a screen whose
/// height in points is not whole (a 20:9 phone's 1706.67) leaves a panel at its top a fraction of a point beyond it.
bool standsOnScreen(const Rect& box, Size screen)
{
    constexpr float kRounding = 1;
    return liesWithin(
        box, Rect(Vec2(-kRounding, -kRounding), Size(screen.width + 2 * kRounding, screen.height + 2 * kRounding)));
}

/// The box around the corners of a rectangle of `size` at the origin of `nodeToWorld`, in the space that
/// `spaceToWorld` places.
Rect boxIn(const Mat4& spaceToWorld, const Mat4& nodeToWorld, Size size)
{
    // Most nodes stand upright in a space that is only shifted (the mask's is the screen's): two corners then make
    // the same box as four, and the shift is taken off without undoing the whole transform.
    const float* space = spaceToWorld.m;
    const bool shiftedOnly = space[0] == 1 && space[1] == 0 && space[4] == 0 && space[5] == 1;
    const auto inSpace = [&](Vec2 corner) {
        const Vec2 world = nodeToWorld.transformPoint(corner);
        return shiftedOnly ? Vec2(world.x - space[12], world.y - space[13]) : spaceToWorld.untransformPoint(world);
    };
    Vec2 low = inSpace({0, 0});
    Vec2 high = low;
    const auto take = [&](Vec2 corner) {
        const Vec2 point = inSpace(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    take({size.width, size.height});
    if (nodeToWorld.m[1] != 0 || nodeToWorld.m[4] != 0 || !shiftedOnly) {
        take({0, size.height});
        take({size.width, 0});
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

/// The transform of `child` from that of `parent`, which it is made of when `child` lies directly under it: a scroll
/// view lists as its children those of the container that it moves.
Mat4 childToWorld(const Node& child, const Node& parent, const Mat4& parentToWorld)
{
    return child.getParent() == &parent ? parentToWorld * child.getNodeToParentTransform()
                                        : child.getNodeToWorldTransform();
}

/// The box of a label's characters in the mask's space, where they stand in their room by its alignment; `owner` is
/// the text or button that shows the label, placed by `ownerToWorld`.
Rect wordsBox(const CoverWalk& walk, Label* label, const Node& owner, const Mat4& ownerToWorld)
{
    const Size area = label->getContentSize();
    const Rect room = boxIn(walk.maskToWorld, childToWorld(*label, owner, ownerToWorld), area);
    const Size words = label->getTextSize();
    if (area.width <= 0 || area.height <= 0)
        return room;
    const float x = room.size.width / area.width;
    const float y = room.size.height / area.height;
    const Vec2 start((area.width - words.width) * shareBefore(label->getHorizontalAlignment()),
                     (area.height - words.height) * shareBelow(label->getVerticalAlignment()));
    return Rect(room.origin + Vec2(start.x * x, start.y * y),
                Size(std::min(words.width, area.width) * x, std::min(words.height, area.height) * y));
}

/// `box`, a node's box in the mask's space, grown over every place where the animation that plays it moves it (the
/// idle marks that float up from a building); none while no animation moves it.
std::optional<Rect> wayOf(const CoverWalk& walk, const Node& node, const Rect& box)
{
    const layout::PlacementComponent* placement = layout::PlacementComponent::of(node);
    if (!placement || !node.getParent())
        return std::nullopt;
    const auto& across = placement->state(layout::kHorizontal);
    const auto& up = placement->state(layout::kVertical);
    if (across.reachLow == across.reachHigh && up.reachLow == up.reachHigh)
        return std::nullopt;
    const Mat4 parentToWorld = node.getParent()->getNodeToWorldTransform();
    const Vec2 now(across.shift, up.shift);
    const Vec2 here = walk.maskToWorld.untransformPoint(parentToWorld.transformPoint(now));
    Rect reach = box;
    for (const Vec2 to : {Vec2(across.reachLow, up.reachLow), Vec2(across.reachHigh, up.reachHigh)}) {
        const Vec2 there = walk.maskToWorld.untransformPoint(parentToWorld.transformPoint(to));
        reach = reach.united(Rect(box.origin + (there - here), box.size));
    }
    return reach;
}

/// Whether an animation floats `node` along a way (a building's idle marks, which rise and fade): it is no caption,
/// and crosses whatever stands on its way.
bool floats(const Node& node)
{
    const layout::PlacementComponent* placement = layout::PlacementComponent::of(node);
    if (!placement)
        return false;
    const auto& across = placement->state(layout::kHorizontal);
    const auto& up = placement->state(layout::kVertical);
    return across.reachLow != across.reachHigh || up.reachLow != up.reachHigh;
}

/// The box of a rich text's lines in the mask's space, as its pieces stand; none when it shows no words. Its own box
/// may be far larger than its lines, as when it wraps within a label's room.
std::optional<Rect> richWordsBox(const CoverWalk& walk, const RichText& text, const Mat4& textToWorld)
{
    if (text.getElements().empty())
        return std::nullopt;
    std::optional<Rect> words;
    for (const Ref<Node>& piece : text.getInternalChildren()) {
        if (!piece->isVisible() || piece->getContentSize().width <= 0 || piece->getContentSize().height <= 0)
            continue;
        const Rect box = boxIn(walk.maskToWorld, childToWorld(*piece, text, textToWorld), piece->getContentSize());
        words = words ? words->united(box) : box;
    }
    return words;
}

bool passedOver(const CoverWalk& walk, const Node& node, bool drawnInPlace)
{
    return &node == &walk.mask || &node == walk.skipped || (!node.isVisible() && !drawnInPlace);
}

/// The kinds of node that the walk tells apart.
enum NodeKind : uint16_t {
    kWidgetKind = 1 << 0,
    kTextKind = 1 << 1,
    kRichTextKind = 1 << 2,
    kImageKind = 1 << 3,
    kPanelKind = 1 << 4,
    kButtonKind = 1 << 5,
    kScrollerKind = 1 << 6,
    kDrawsInPlaceKind = 1 << 7,
    kTextFieldKind = 1 << 8,
    kBarKind = 1 << 9,
};

template <typename Class>
uint16_t kindIf(const Node& node, uint16_t kind)
{
    return dynamic_cast<const Class*>(&node) ? kind : 0;
}

uint16_t readKinds(const Node& node)
{
    return kindIf<Widget>(node, kWidgetKind) | kindIf<Text>(node, kTextKind) | kindIf<RichText>(node, kRichTextKind) |
           kindIf<ImageView>(node, kImageKind) | kindIf<Panel>(node, kPanelKind) | kindIf<Button>(node, kButtonKind) |
           kindIf<Scroller>(node, kScrollerKind) | kindIf<DrawnInPlace>(node, kDrawsInPlaceKind) |
           kindIf<TextField>(node, kTextFieldKind) | kindIf<LoadingBar>(node, kBarKind);
}

/// The kinds that `node` is of. A node's kinds are those of its class, so each class is asked through its casts
/// once and then found in a table: the walk meets thousands of nodes of a few dozen classes, twice a second, and a
/// cast that fails reads the whole tree of classes. The walk runs on the main thread only.
uint16_t kindsOf(const Node& node)
{
    struct Known {
        const std::type_info* type = nullptr;
        uint16_t kinds = 0;
    };
    static std::array<Known, 256> known;
    constexpr size_t kProbes = 16;
    const std::type_info* type = &typeid(node);
    const size_t first = reinterpret_cast<uintptr_t>(type) / alignof(std::type_info);
    for (size_t probe = 0; probe < kProbes; ++probe) {
        Known& slot = known[(first + probe) % known.size()];
        if (slot.type == type)
            return slot.kinds;
        if (!slot.type) {
            slot = {type, readKinds(node)};
            return slot.kinds;
        }
    }
    return readKinds(node);
}

/// Whether `picture` is the ground of a text's words: drawn in the text under its letters (a screen's title ribbon),
/// or holding that text and nothing else (a window's ribbon, a count's badge). Over its end the button would seem to
/// be part of the words.
bool isWordsGround(const Node& picture)
{
    const auto shows = [](const Node& node) {
        return (kindsOf(node) & kTextKind) && node.isVisible() && !static_cast<const Text&>(node).getString().empty();
    };
    if (const Node* parent = picture.getParent(); parent && shows(*parent))
        return true;
    const Node::Children& children = picture.getChildren();
    return children.size() == 1 && shows(*children.front());
}

/// The span, in the mask's space, between the words that `holder` lays out in one line, its children's and their
/// children's, where it holds two or more that stand level with each other (a figure's name and its value, far apart):
/// the player reads them as one. None for a holder taller than two of its lines.
std::optional<Rect> lineOf(const CoverWalk& walk, const Node& holder)
{
    std::array<Rect, 8> words;
    size_t count = 0;
    const auto take = [&](const Node& node) {
        if (count == words.size() || !(kindsOf(node) & kTextKind) || !node.isVisible())
            return;
        auto& text = const_cast<Text&>(static_cast<const Text&>(node));
        if (!text.getString().empty())
            words[count++] = wordsBox(walk, text.getRenderer(), node, node.getNodeToWorldTransform());
    };
    for (const Ref<Node>& child : holder.getChildren()) {
        if (!child->isVisible())
            continue;
        take(*child);
        for (const Ref<Node>& grandchild : child->getChildren())
            take(*grandchild);
    }
    if (count < 2)
        return std::nullopt;
    float tallest = 0;
    for (size_t index = 0; index < count; ++index)
        tallest = std::max(tallest, words[index].size.height);
    const Rect own = boxIn(walk.maskToWorld, holder.getNodeToWorldTransform(), holder.getContentSize());
    if (own.size.height > 2 * tallest)
        return std::nullopt;
    std::sort(words.begin(), words.begin() + count,
              [](const Rect& one, const Rect& other) { return one.minX() < other.minX(); });
    std::optional<Rect> line;
    for (size_t index = 1; index < count; ++index) {
        const Rect& left = words[index - 1];
        const Rect& right = words[index];
        const float level = std::min(left.maxY(), right.maxY()) - std::max(left.minY(), right.minY());
        if (level < std::min(left.size.height, right.size.height) / 2 || right.minX() <= left.maxX())
            continue;
        const Rect span = left.united(right);
        line = line ? line->united(span) : span;
    }
    return line;
}

/// Collects the boxes of `node` itself, placed in the world by `toWorld`, that the skip button keeps off; its box when
/// it is a list's framed row.
std::optional<Rect> collectOwn(const CoverWalk& walk, Node& node, uint16_t kinds, const Mat4& toWorld,
                               const Scrolling& scrolling)
{
    std::optional<Rect> row;
    const Sizes& sizes = walk.sizes;
    Covered& into = walk.into;
    const bool scrolled = scrolling.scrolled;
    const Rect& list = scrolling.list;
    const bool widget = kinds & kWidgetKind;
    // Texts, rich texts, pictures, panels and buttons are widgets: a plain node is asked no more.
    const auto* text = kinds & kTextKind ? static_cast<const Text*>(&node) : nullptr;
    // A rich text is read as a text is, though it is drawn in pieces of its own (a skill's next level, a hint).
    const auto* rich = !text && kinds & kRichTextKind ? static_cast<const RichText*>(&node) : nullptr;
    const std::optional<Rect> richWords = rich ? richWordsBox(walk, *rich, toWorld) : std::nullopt;
    const bool words = (text && !text->getString().empty()) || richWords || (sizes.barsRead && (kinds & kBarKind) != 0);
    const bool touched = !text && !rich && widget && static_cast<const Widget&>(node).isTouchEnabled() &&
                         !(sizes.listsAsHolders && (kinds & kScrollerKind));
    const bool picture = !words && !touched && (kinds & kImageKind);
    // A dialog's frame may be a picture, and may take the taps inside it: larger than a third of the screen, it is
    // a panel.
    const bool panel = !text && !rich && widget;
    if (words || touched || picture || panel) {
        const Rect box = richWords ? *richWords : boxIn(walk.maskToWorld, toWorld, node.getContentSize());
        const float area = box.size.width * box.size.height;
        const bool hasFrame = (kinds & kPanelKind) && static_cast<const Panel&>(node).hasBackground();
        if (area <= sizes.largest) {
            if (words) {
                into.texts.push_back(sizes.wordsOnly && text
                                         ? wordsBox(walk, static_cast<Text&>(node).getRenderer(), node, toWorld)
                                         : box);
                // A line of words set to one side of its room (a caption over a table) reads on across that room: a
                // button there seems to be its own.
                if (const Rect letters = into.texts.back();
                    sizes.readLines && text &&
                    const_cast<Text*>(text)->getRenderer()->getHorizontalAlignment() != TextAlign::Center &&
                    box.size.width > letters.size.width + 1)
                    into.texts.push_back(
                        Rect(Vec2(box.minX(), letters.minY()), Size(box.size.width, letters.size.height)));
                // The rest of the way that an animation floats it along weighs as a picture: the button keeps off it
                // where the screen leaves room.
                if (sizes.markWays)
                    if (const std::optional<Rect> way = wayOf(walk, node, into.texts.back()))
                        into.pictures.push_back(*way);
            } else if (touched) {
                const bool asPicture =
                    scrolled && sizes.largestScrolledButton > 0 && area > sizes.largestScrolledButton;
                (asPicture ? into.pictures : into.controls).push_back(box);
                if (!asPicture && (kinds & kButtonKind))
                    into.buttons.push_back(box);
                if (!asPicture && sizes.rowFrames && scrolling.inRow) {
                    into.rowControls.push_back(box);
                    into.rowHolders.push_back(scrolling.row);
                }
            } else if (picture)
                (sizes.wordsGrounds && !scrolled && isWordsGround(node) ? into.texts : into.pictures).push_back(box);
            else if (hasFrame && area >= sizes.smallestPanel && !scrolled &&
                     standsOnScreen(box, walk.mask.getContentSize()))
                into.panels.push_back(box);
            // A list's row, nearly as wide as the list (or a column nearly as tall), may take taps too: its frame
            // has edges all the same. The city's ground is no list of rows.
            if (sizes.rowFrames && scrolled && hasFrame && area >= sizes.smallestPanel &&
                (box.size.width >= kRowShare * list.size.width || box.size.height >= kRowShare * list.size.height) &&
                standsOnScreen(box, walk.mask.getContentSize())) {
                into.rows.push_back(box);
                row = box;
                // A row that takes a tap (a hero's in the camp) is the player's to tap, whole.
                if (touched && sizes.readLines)
                    into.controls.push_back(box);
            }
            if ((words || touched || picture || hasFrame) && !scrolled)
                into.fixed.push_back(words && sizes.wordsOnly ? into.texts.back() : box);
            // The ground that a scroll view as large as the screen moves (the city, the world map) is no mark.
            if (sizes.handMarks && (!scrolled || scrolling.listed) &&
                (picture || (kinds & kBarKind) || (touched && scrolled)))
                into.marks.push_back(box);
        } else if (panel && area < sizes.screen * kPanelShare && ((kinds & kImageKind) || hasFrame)) {
            // A ground or a frame that is drawn: a widget that draws nothing has no edge to be seen.
            into.panels.push_back(box);
        }
    }
    if (sizes.readLines && !text && !rich)
        if (const std::optional<Rect> line = lineOf(walk, node))
            into.texts.push_back(*line);
    // A text field's words are read as a text's are, its hint while it is empty among them (a search's "Name or
    // short name"): the field itself is a control, often as wide as a bar.
    if (auto* field = kinds & kTextFieldKind ? static_cast<TextField*>(&node) : nullptr;
        field && !field->getRenderer()->getString().empty()) {
        const Rect words = wordsBox(walk, field->getRenderer(), node, toWorld);
        if (words.size.width * words.size.height <= sizes.largest) {
            into.texts.push_back(words);
            if (!scrolled)
                into.fixed.push_back(words);
        }
    }
    // A button's title is read whether or not the button may be tapped now, as the lit tab of a row of tabs.
    if (auto* button = kinds & kButtonKind ? static_cast<Button*>(&node) : nullptr;
        button && !button->getTitleText().empty()) {
        const Rect title = wordsBox(walk, button->getTitleLabel(), node, toWorld);
        if (title.size.width * title.size.height <= sizes.largest) {
            into.texts.push_back(title);
            if (!scrolled)
                into.fixed.push_back(title);
        }
    }
    return row;
}

} // namespace

float overlapArea(const Rect& one, const Rect& other)
{
    const float width = std::min(one.maxX(), other.maxX()) - std::max(one.minX(), other.minX());
    const float height = std::min(one.maxY(), other.maxY()) - std::max(one.minY(), other.minY());
    return width > 0 && height > 0 ? width * height : 0;
}

/// Whether a node draws nothing of its own: a plain node or widget, or a panel without a ground, as the empty holders
/// of a castle's flames and marks. What it holds may draw.
bool drawsNothingOfItsOwn(const Node& node)
{
    const auto* panel = dynamic_cast<const Panel*>(&node);
    return typeid(node) == typeid(Node) || typeid(node) == typeid(Widget) || (panel && !panel->hasBackground());
}

bool liesWithin(const Rect& inner, const Rect& outer)
{
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

/// The box around a node's four corners in the space of `space`.
Rect boxIn(const Node& space, const Node& node)
{
    return boxIn(space.getNodeToWorldTransform(), node.getNodeToWorldTransform(), node.getContentSize());
}

void CoverWalker::begin(const Node& mask, const Node* skipped, const Sizes& sizes, Node& root, Covered& into)
{
    m_stack.clear();
    m_walk.emplace(CoverWalk{mask, mask.getNodeToWorldTransform(), skipped, sizes, into});
    if (!passedOver(*m_walk, root, false))
        enter(root, kindsOf(root), root.getNodeToWorldTransform(), Scrolling());
}

bool CoverWalker::walkOn(size_t& budget)
{
    while (!m_stack.empty()) {
        // A node that has left the screen since the last frame takes what lies under it along.
        if (!m_stack.back().node->isRunning() && m_stack.back().resumed) {
            m_stack.pop_back();
            continue;
        }
        if (budget == 0) {
            for (Pending& pending : m_stack)
                pending.resumed = true;
            return false;
        }
        Pending& top = m_stack.back();
        Node& node = *top.node;
        const Node::Children& children = node.getChildren();
        if (top.nextChild < children.size()) {
            Node& child = *children[top.nextChild++];
            --budget;
            if (passedOver(*m_walk, child, false))
                continue;
            // A plain node with nothing under it (a sprite of a map object) counts for nothing.
            const uint16_t kinds = kindsOf(child);
            if (kinds == 0 && child.getChildren().empty())
                continue;
            enter(child, kinds, childToWorld(child, node, top.toWorld), top.below);
            continue;
        }
        // What a node draws in another's place is shown, though that node itself is hidden.
        if ((top.kinds & kDrawsInPlaceKind) && !std::exchange(top.drawnWalked, true))
            if (Node* drawn = drawnInPlaceOf(node); drawn && drawn != &node && !passedOver(*m_walk, *drawn, true)) {
                --budget;
                // The entry may move the stack, and `top` with it.
                const Scrolling below = top.below;
                enter(*drawn, kindsOf(*drawn), drawn->getNodeToWorldTransform(), below);
                continue;
            }
        m_stack.pop_back();
    }
    return true;
}

void CoverWalker::enter(Node& node, uint16_t kinds, const Mat4& toWorld, const Scrolling& scrolling)
{
    const std::optional<Rect> row = collectOwn(*m_walk, node, kinds, toWorld, scrolling);
    // What a scroll view moves (the city's ground, a list's cells) has no edges that the button must respect,
    // but for the frames of a list's rows: what lies under it remembers the list, and the row that holds it.
    Scrolling below = scrolling;
    if (row) {
        below.inRow = true;
        below.row = *row;
    }
    if (kinds & kScrollerKind) {
        below.scrolled = true;
        below.list = boxIn(m_walk->maskToWorld, toWorld, node.getContentSize());
        below.listed =
            below.listed || below.list.size.width * below.list.size.height < m_walk->sizes.screen * kPanelShare;
        below.inRow = false;
    }
    m_stack.push_back({.node = Ref<Node>(&node), .toWorld = toWorld, .kinds = kinds, .below = below});
}

/// The box of `control` in the mask's space, `box`, with the letters that lie partly on it, its own or those that
/// stand beside it in its parent, and stand out of it: a ring button's name on a plate across its foot is part of
/// what the hand points at.
Rect withCaption(const Node& mask, Node& control, const Rect& box)
{
    const Sizes sizes;
    Covered unused;
    const CoverWalk walk{mask, mask.getNodeToWorldTransform(), nullptr, sizes, unused};
    Rect pointed = box;
    const auto take = [&](Node& part) {
        for (const Node* walkUp = &part; walkUp && walkUp != control.getParent(); walkUp = walkUp->getParent())
            if (!walkUp->isVisible())
                return;
        Label* label = nullptr;
        if (auto* text = dynamic_cast<Text*>(&part); text && !text->getString().empty())
            label = text->getRenderer();
        else if (auto* button = dynamic_cast<Button*>(&part); button && !button->getTitleText().empty())
            label = button->getTitleLabel();
        if (!label)
            return;
        const Rect letters = wordsBox(walk, label, part, part.getNodeToWorldTransform());
        // A line that stands just over or under the control and within its width, as an upgrade's time over its
        // button, is its caption too: the hand points from beyond it rather than along its letters.
        const bool alongside = letters.minX() >= box.minX() && letters.maxX() <= box.maxX() &&
                               (std::abs(letters.minY() - box.maxY()) <= kCaptionReach ||
                                std::abs(box.minY() - letters.maxY()) <= kCaptionReach);
        if (overlapArea(letters, box) > 0 || (alongside && &part != &control && !part.isDescendantOf(&control)))
            pointed = pointed.united(letters);
    };
    if (Node* parent = control.getParent()) {
        take(*parent);
        parent->forEachDescendant(take);
    } else {
        take(control);
        control.forEachDescendant(take);
    }
    return pointed;
}

Rect frameClearOfCaption(const Node& mask, Node& control, const Rect& box, const Rect& frame)
{
    // The caption's pieces: the letters that lie partly on the control, its own or those beside it in its parent, and
    // the plate that each of them is written on.
    std::vector<Rect> pieces;
    // The other words of that piece, a neighbour's name or a line over a row of buttons.
    std::vector<Rect> others;
    const Sizes sizes;
    Covered unused;
    const CoverWalk walk{mask, mask.getNodeToWorldTransform(), nullptr, sizes, unused};
    const auto take = [&](Node& part) {
        for (const Node* walkUp = &part; walkUp && walkUp != control.getParent(); walkUp = walkUp->getParent())
            if (!walkUp->isVisible())
                return;
        auto* text = dynamic_cast<Text*>(&part);
        if (!text || text->getString().empty() || floats(part))
            return;
        const Rect letters = wordsBox(walk, text->getRenderer(), part, part.getNodeToWorldTransform());
        // On the control: a line just over or under it may be the name of the control beside it, as a side
        // button's over the next one's top.
        if (overlapArea(letters, box) <= 0) {
            others.push_back(letters);
            return;
        }
        pieces.push_back(letters);
        if (const Node* ground = part.getParent();
            ground && ground != &control && ground != control.getParent() && dynamic_cast<const ImageView*>(ground))
            pieces.push_back(boxIn(mask, *ground));
    };
    if (Node* parent = control.getParent())
        parent->forEachDescendant(take);
    else
        control.forEachDescendant(take);
    // The frame keeps the room that its layout gives it round the control, round the caption as well wherever its
    // edge would otherwise run across a piece of it.
    const float left = box.minX() - frame.minX();
    const float below = box.minY() - frame.minY();
    const float right = frame.maxX() - box.maxX();
    const float above = frame.maxY() - box.maxY();
    Rect framed = box;
    Rect drawn = frame;
    for (size_t round = 0; round <= pieces.size(); ++round) {
        bool grown = false;
        for (const Rect& piece : pieces)
            if (overlapArea(piece, drawn) > 0 && !liesWithin(piece, drawn) && !liesWithin(piece, framed)) {
                framed = framed.united(piece);
                grown = true;
            }
        if (!grown)
            break;
        drawn = Rect(framed.origin - Vec2(left, below),
                     Size(framed.size.width + left + right, framed.size.height + below + above));
    }
    // Nor does its room round the control run across another's words beside it: on that side it stops short of them,
    // at the control's edge at most.
    constexpr float kShort = 1;
    float low = drawn.minX();
    float bottom = drawn.minY();
    float high = drawn.maxX();
    float top = drawn.maxY();
    for (const Rect& words : others) {
        if (overlapArea(words, drawn) <= 0 || liesWithin(words, drawn))
            continue;
        if (words.minY() >= framed.maxY())
            top = std::max(framed.maxY(), std::min(top, words.minY() - kShort));
        else if (words.maxY() <= framed.minY())
            bottom = std::min(framed.minY(), std::max(bottom, words.maxY() + kShort));
        else if (words.minX() >= framed.maxX())
            high = std::max(framed.maxX(), std::min(high, words.minX() - kShort));
        else if (words.maxX() <= framed.minX())
            low = std::min(framed.minX(), std::max(low, words.maxX() + kShort));
    }
    return Rect(Vec2(low, bottom), Size(high - low, top - bottom));
}

void addMarksOf(const Node& mask, const Node& control, std::vector<Rect>& into)
{
    // The piece that holds the control: its parents up to the largest one that is still small beside it (a stage's
    // cell on the chapter's map, not the map).
    constexpr float kPieceShare = 4;
    const Rect own = boxIn(mask, control);
    const float ownArea = own.size.width * own.size.height;
    const Node* piece = nullptr;
    for (const Node* up = control.getParent(); up && !dynamic_cast<const Scroller*>(up); up = up->getParent()) {
        const Rect box = boxIn(mask, *up);
        if (box.size.width * box.size.height > kPieceShare * ownArea)
            break;
        piece = up;
    }
    if (!piece || ownArea <= 0)
        return;
    // Walked by hand, the control and what is hidden left out: the mask looks twice a second while its skip button
    // stands, and takes no memory for it.
    const auto walk = [&](const auto& self, const Node& node) -> void {
        for (const Ref<Node>& child : node.getChildren()) {
            if (child.get() == &control || !child->isVisible())
                continue;
            // A picture, or a sprite that an effect puts there: a text is read, and weighed as one. A mark that has
            // faded out (the arrow lifted off the stage just passed) marks nothing.
            if ((dynamic_cast<const Sprite*>(child.get()) || dynamic_cast<const ImageView*>(child.get())) &&
                child->getDisplayedOpacity() > 0) {
                const Rect box = boxIn(mask, *child);
                const float area = box.size.width * box.size.height;
                if (area > 0 && area <= ownArea && !liesWithin(box, own))
                    into.push_back(box);
            }
            self(self, *child);
        }
    };
    walk(walk, *piece);
}

/// The hole over `control`, whose box in the mask's space is `box`: with the mark over a building of the city that
/// answers a tap as the building does (the tavern's beer, the wishing pool's star), where it stands across the box's
/// edge, which would cut it in two, half lit and half dark.
Rect holeOver(const Node& mask, const Widget& control, const Rect& box)
{
    const CMainCityUI* city = CMainCityUI::_getDialog();
    const Widget* mark = city ? city->getMarkAnsweringFor(control) : nullptr;
    if (!mark)
        return box;
    for (const Node* walk = mark; walk; walk = walk->getParent())
        if (!walk->isVisible())
            return box;
    const Rect own = boxIn(mask, *mark);
    return overlapArea(own, box) > 0 && !liesWithin(own, box) ? box.united(own) : box;
}

/// Collects the boxes under `node` that the skip button keeps off, leaving out the mask, `skipped` and what spans the
/// screen (grounds, backdrops, the city itself).
void collectCovered(Node& node, const Node& mask, const Node* skipped, const Sizes& sizes, Covered& into)
{
    // Kept from walk to walk, with its stack's room: the look at the guide's words at rest takes no memory.
    static CoverWalker walker;
    size_t budget = std::numeric_limits<size_t>::max();
    walker.begin(mask, skipped, sizes, node, into);
    walker.walkOn(budget);
    walker.end();
}

void ScreensLook::begin(const Node& mask, const Node* overlay, const Sizes& sizes, Covered& into, Covered& own)
{
    m_screens.clear();
    m_mask = &mask;
    m_overlay = overlay;
    m_sizes = sizes;
    m_into = &into;
    m_own = &own;
    m_next = 0;
    m_inScreen = false;
    m_spread = false;
    m_nodes = 0;
    Node* scene = Director::instance().getRunningScene();
    if (!scene)
        return;
    Node* mainLayer = UIManager::singleton()->getMainLayer();
    for (const Ref<Node>& layer : scene->getChildren()) {
        if (layer.get() != mainLayer)
            m_screens.push_back(layer);
        else if (layer->isVisible())
            m_screens.insert(m_screens.end(), layer->getChildren().begin(), layer->getChildren().end());
    }
}

bool ScreensLook::lookOn(size_t budget)
{
    const size_t given = budget;
    const auto count = [&] { m_nodes += given - budget; };
    while (m_next < m_screens.size()) {
        Node& root = *m_screens[m_next];
        // A screen that has closed since the look began shows nothing.
        if (!m_inScreen && m_spread && !root.isRunning()) {
            ++m_next;
            continue;
        }
        if (!m_inScreen) {
            m_own->clear();
            m_walker.begin(*m_mask, m_overlay.get(), m_sizes, root, *m_own);
            m_inScreen = true;
        }
        if (!m_walker.walkOn(budget)) {
            m_spread = true;
            count();
            return false;
        }
        m_inScreen = false;
        ++m_next;
        join(root);
    }
    count();
    end();
    return true;
}

void ScreensLook::lookAll()
{
    lookOn(std::numeric_limits<size_t>::max());
}

void ScreensLook::end()
{
    m_walker.end();
    m_screens.clear();
    m_overlay.reset();
    m_next = 0;
    m_inScreen = false;
}

void ScreensLook::join(const Node& root)
{
    Covered& into = *m_into;
    Covered& own = *m_own;
    own.addRowPlaces();
    for (std::vector<Rect>* parts :
         {&into.texts, &into.controls, &into.pictures, &into.panels, &into.rows, &into.fixed, &into.marks})
        std::erase_if(*parts, [&](const Rect& part) {
            return std::ranges::any_of(own.panels, [&](const Rect& panel) { return liesWithin(part, panel); });
        });
    const auto* dialog = dynamic_cast<const IBaseDialog*>(&root);
    // The clouds of a scene change take every touch while they stand, but go by themselves: the controls that
    // they open onto stay controls, as the player sees them a moment later (coming home from the world map, the
    // button was put on a building of the city as the clouds opened).
    const bool passing = dynamic_cast<const SceneChangeUI*>(&root) != nullptr;
    if (dialog && !passing && !m_sizes.blockedControlsShown && root.isVisible() && !dialog->isTouchTransparent() &&
        &root != m_mask && &root != m_overlay) {
        into.pictures.insert(into.pictures.end(), into.controls.begin(), into.controls.end());
        into.controls.clear();
    }
    into.texts.insert(into.texts.end(), own.texts.begin(), own.texts.end());
    into.controls.insert(into.controls.end(), own.controls.begin(), own.controls.end());
    into.pictures.insert(into.pictures.end(), own.pictures.begin(), own.pictures.end());
    into.panels.insert(into.panels.end(), own.panels.begin(), own.panels.end());
    into.rows.insert(into.rows.end(), own.rows.begin(), own.rows.end());
    into.fixed.insert(into.fixed.end(), own.fixed.begin(), own.fixed.end());
    into.marks.insert(into.marks.end(), own.marks.begin(), own.marks.end());
}

/// Collects what the skip button keeps off, screen by screen from the lowest (see `ScreensLook`).
void collectScreens(const Node& mask, const Node* overlay, const Sizes& sizes, Covered& into, Covered& own)
{
    ScreensLook look;
    look.begin(mask, overlay, sizes, into, own);
    look.lookAll();
}

void collectScreenParts(const Node& space, std::vector<Rect>& into)
{
    const Size screen = space.getContentSize();
    const float area = screen.width * screen.height;
    const Sizes sizes{.largest = area / 3, .screen = area, .smallestPanel = area, .wordsOnly = true};
    const Node* other =
        &space == s_tutorialUI ? static_cast<const Node*>(CTutorialOverlay::_getDialog()) : s_tutorialUI;
    Covered covered;
    Covered own;
    collectScreens(space, other, sizes, covered, own);
    into.insert(into.end(), covered.fixed.begin(), covered.fixed.end());
}
