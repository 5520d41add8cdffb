#include "tutorial/CTutorialUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/layout/Placement.h"
#include "Engine/layout/Timeline.h"
#include "Engine/render/ColorLayer.h"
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
#include "UI/framework/TextStyling.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/CUIDialogManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "app/frame/CContinualRunner.h"
#include "app/screens/SceneChangeUI.h"
#include "base/Logging.h"
#include "base/SSTimer.h"
#include "config/text/TextConfigManager.h"
#include "map/model/MapBaseModel.h"
#include "map/world/RurerevMap.h"
#include "playback/components/SceneCSBUI.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/GuideHole.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace engine;

CTutorialUI* s_tutorialUI = nullptr;
bool s_touchSwallow = false;

namespace {

constexpr int kEffectZOrder = 1000;
constexpr float kScrollSeconds = 1.0f;
constexpr float kFlashInSeconds = 0.3f;
constexpr float kFlashHoldSeconds = 0.5f;
constexpr float kFlashOutSeconds = 0.2f;
/// While the hero draw's result is open, a touch in the hole also goes its ordinary way, to the draw's own layers.
constexpr const char* kHeroDrawDialog = "e_ui_drow_hero_y";
constexpr const char* kShowMaskKey = "showmask";
/// The node of an effect layout that holds its pointing hand: as large as the control and centred on it.
constexpr const char* kPointerName = "pointer";
constexpr float kNextButtonMargin = 16;
constexpr float kNextButtonStep = 4;
/// The skip button stands this far inside a panel's edge or off it, so that it never seems to lie on the edge.
constexpr float kPanelEdge = 8;
/// Where there is room, the skip button stands this far off the texts and controls around it, so that it does not
/// seem to touch them.
constexpr float kNextButtonClearance = 8;
/// Where there is no room for that, it still stands this far off them: nearer, it seems to touch them.
constexpr float kNextButtonTightClearance = 3;
/// Where the room between what stands over and under it allows, it stands this far off them, as far as off the screen's
/// edge: nearer, it seems to hang from what it follows (the world map's navigation box) or to rest on it.
constexpr float kNextButtonRoom = 16;
/// How often a shown skip button looks again at what it hides.
constexpr uint32_t kNextButtonRecheckMs = 500;
/// Touching a text or a control, within the rim round the button, costs this share of hiding as much: where nothing
/// is free, of two places that hide the same the one that touches less is taken.
constexpr float kTouchWeight = 0.05f;
/// Hiding a point of the hole or of the guide's words costs as much as hiding this many points of anything else.
constexpr float kForbiddenWeight = 1000;
/// A framed cell at least this share of its list's width or height is one of the list's rows (or columns).
constexpr float kRowShare = 0.8f;
/// A picture that is neither read nor tapped matters less than a text or a control.
constexpr float kPictureWeight = 0.1f;
/// Lying across the edge of a list's row matters far less than hiding a letter: where no place is free, the button
/// lies between two rows rather than over their words.
constexpr float kRowEdgeWeight = 0.01f;
/// A dialog's panel covers less than this share of the screen; what covers more is a ground or a backdrop.
constexpr float kPanelShare = 0.9f;
constexpr const char* kFollowKey = "follow";
constexpr const char* kSettleKey = "settle";
/// How far a hand turned aside stands from its control when the one below gives no measure.
constexpr float kHandGap = 10;
constexpr float kSettleSeconds = 0.5f;
/// How far along its control's side the hand may slide from the middle, as a share of that side.
constexpr float kHandSlide = 0.3f;
/// The steps to either side of the middle by which the hand slides.
constexpr int kHandSlideSteps = 6;
/// How far a hand turned aside may slide on when every place hides something: up to its finger at the control's
/// corner.
constexpr int kHandCornerSteps = 10;
/// The sizes, as shares of its own, that the hand takes, largest first, where every place beside its control hides
/// something: in a gap smaller than the hand and its bob (the strip between a grid and the tabs above it) a smaller
/// hand points from the gap without covering what stands across it.
constexpr float kHandSizes[] = {1.0f, 0.85f, 0.7f, 0.6f, 0.5f};
/// How many points less of letters and buttons a smaller hand must hide to be taken.
constexpr float kHandSizeGain = 1;
/// A button hidden by the hand counts twice its points: the hand seems to point at it.
constexpr float kButtonWeight = 2;
/// How near a line of words beside a control must stand to be read as the control's caption.
constexpr float kCaptionReach = 16;
/// How far the hand keeps off a button where there is room.
constexpr float kHandClearance = 2;
/// A bar, an icon or a list's cell hidden by the hand counts half its points: it is seen, not read, but what it shows
/// is lost under the hand as letters are.
constexpr float kMarkWeight = 0.5f;
/// A control up to this many times the hand's size is a button; a larger one is a bar, a list or a ground.
constexpr float kButtonShare = 4;
/// What looks like the control (another cell of its grid, another row's same button) counts more than a button:
/// a hand on it seems to point at it rather than at the control.
constexpr float kTwinWeight = 4;

bool given(const char* text)
{
    return text && *text;
}

CTutorialManager& runner()
{
    return *CTutorialManager::singleton();
}

float overlapArea(const Rect& one, const Rect& other)
{
    const float width = std::min(one.maxX(), other.maxX()) - std::max(one.minX(), other.minX());
    const float height = std::min(one.maxY(), other.maxY()) - std::max(one.minY(), other.minY());
    return width > 0 && height > 0 ? width * height : 0;
}

/// What the skip button keeps off, in the mask's space.
struct Covered {
    /// Texts with words.
    std::vector<Rect> texts;
    /// Controls that take touches.
    std::vector<Rect> controls;
    /// The other pictures, and the controls of screens that a screen above keeps from touches: they matter less.
    std::vector<Rect> pictures;
    /// The framed panels of dialogs, smaller than the screen and larger than the button, that stand still on it:
    /// the button lies wholly inside one or wholly outside it, never over its edge.
    std::vector<Rect> panels;
    /// The framed rows of lists: the button keeps off their edges as off a panel's where there is room, but where
    /// none is free, as in a list that fills the screen, it lies across two rows sooner than over their words.
    std::vector<Rect> rows;
    /// The texts' letters, the controls, the pictures and the framed panels that no scroll view moves, and so stand
    /// still on the screen: a bubble's edge that cuts one of them shows.
    std::vector<Rect> fixed;
    /// What the hand hides as it hides letters, gathered only for it: the bars and the pictures that stand still on
    /// the screen (an icon, a ribbon's end) and the cells of a list with what they show (another cell of the bag).
    std::vector<Rect> marks;
    /// The controls that lie in a list's framed row, each beside the row that holds it (`rowHolders`): a row that
    /// holds none in a place where the rows like it hold one (a league's row without Join) keeps that place for it.
    std::vector<Rect> rowControls;
    std::vector<Rect> rowHolders;

    /// Empties the lists and keeps their room, so that measuring again at rest takes no memory.
    void clear()
    {
        for (std::vector<Rect>* parts :
             {&texts, &controls, &pictures, &panels, &rows, &fixed, &marks, &rowControls, &rowHolders})
            parts->clear();
    }

    /// Makes room in each list for twice what the same list of `other` holds.
    void makeRoomForTwice(const Covered& other)
    {
        const auto twice = [](std::vector<Rect>& parts, const std::vector<Rect>& like) {
            parts.reserve(2 * like.size());
        };
        twice(texts, other.texts);
        twice(controls, other.controls);
        twice(pictures, other.pictures);
        twice(panels, other.panels);
        twice(rows, other.rows);
        twice(fixed, other.fixed);
        twice(marks, other.marks);
        twice(rowControls, other.rowControls);
        twice(rowHolders, other.rowHolders);
    }

    /// Adds to the controls, in each framed row, the places where the rows of the same size hold a control and it
    /// holds none: a button there would seem to be that row's own.
    void addRowPlaces()
    {
        const auto same = [](const Rect& one, const Rect& other) {
            return std::abs(one.minX() - other.minX()) < 1 && std::abs(one.minY() - other.minY()) < 1 &&
                   std::abs(one.size.width - other.size.width) < 1 && std::abs(one.size.height - other.size.height) < 1;
        };
        const size_t held = rowControls.size();
        const size_t before = controls.size();
        for (size_t index = 0; index < held; ++index) {
            const Rect& holder = rowHolders[index];
            for (const Rect& row : rows) {
                if (same(row, holder) || std::abs(row.size.width - holder.size.width) >= 1 ||
                    std::abs(row.size.height - holder.size.height) >= 1)
                    continue;
                const Rect place(rowControls[index].origin + (row.origin - holder.origin), rowControls[index].size);
                bool taken = false;
                for (size_t other = 0; other < held && !taken; ++other)
                    taken = same(rowHolders[other], row) && overlapArea(rowControls[other], place) > 0;
                // Each place once, however many rows hold a control there.
                for (size_t added = before; added < controls.size() && !taken; ++added)
                    taken = same(controls[added], place);
                if (!taken)
                    controls.push_back(place);
            }
        }
    }
};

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

/// Whether `box` stands on a screen of `screen`'s size. A layout places its panels on whole points, and a screen whose
/// height in points is not whole (a 20:9 phone's 1706.67) leaves a panel at its top a fraction of a point beyond it.
bool standsOnScreen(const Rect& box, Size screen)
{
    constexpr float kRounding = 1;
    return liesWithin(
        box, Rect(Vec2(-kRounding, -kRounding), Size(screen.width + 2 * kRounding, screen.height + 2 * kRounding)));
}

struct Sizes {
    /// A text, control or picture larger than this is a ground or a backdrop, and is passed over.
    float largest = 0;
    float screen = 0;
    /// A framed panel smaller than this is passed over: the button could never lie inside it.
    float smallestPanel = 0;
    /// A text's box is that of its characters, not of the room it is given.
    bool wordsOnly = false;
    /// A picture that stands still and is the ground of a text's words (a title's ribbon, a count's badge) is read
    /// with them, as a text.
    bool wordsGrounds = false;
    /// A list that may be dragged is no control itself: what it holds is, its cells and their buttons.
    bool listsAsHolders = false;
    /// The way along which an animation floats a text (a building's idle marks) is a picture.
    bool markWays = false;
    /// A bar that shows how far something has come (the time a job has left) is read, as a text.
    bool barsRead = false;
    /// The framed rows of a list (a hero's, a league's) have edges: what they hold lies inside them, and the button
    /// lies wholly inside one or wholly off it, as with a dialog's panel.
    bool rowFrames = false;
    /// A control that a scroll view moves and that is larger than this (a building of the city, a list's cell)
    /// counts as a picture, but for its words: the city's ground is full of them. Its buttons stay controls. 0 for
    /// none.
    float largestScrolledButton = 0;
    /// The hand's marks are gathered (`Covered::marks`).
    bool handMarks = false;
};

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

/// The box around a node's four corners in the space of `space`.
Rect boxIn(const Node& space, const Node& node)
{
    return boxIn(space.getNodeToWorldTransform(), node.getNodeToWorldTransform(), node.getContentSize());
}

/// The transform of `child` from that of `parent`, which it is made of when `child` lies directly under it: a scroll
/// view lists as its children those of the container that it moves.
Mat4 childToWorld(const Node& child, const Node& parent, const Mat4& parentToWorld)
{
    return child.getParent() == &parent ? parentToWorld * child.getNodeToParentTransform()
                                        : child.getNodeToWorldTransform();
}

/// What one gathering of covered boxes keeps the same from node to node.
struct CoverWalk {
    const Node& mask;
    Mat4 maskToWorld;
    const Node* skipped;
    const Sizes& sizes;
    Covered& into;
};

/// What the scroll views above a node make of it.
struct Scrolling {
    /// A scroll view moves the node.
    bool scrolled = false;
    /// And one smaller than the screen does: a list, not the city's or the world map's ground.
    bool listed = false;
    /// The box, in the mask's space, of the nearest scroll view above the node.
    Rect list;
    /// A list's framed row holds the node (`row`, in the mask's space).
    bool inRow = false;
    Rect row;
};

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
                // The rest of the way that an animation floats it along weighs as a picture: the button keeps off it
                // where the screen leaves room.
                if (sizes.markWays)
                    if (const std::optional<Rect> way = wayOf(walk, node, into.texts.back()))
                        into.pictures.push_back(*way);
            } else if (touched) {
                const bool asPicture =
                    scrolled && sizes.largestScrolledButton > 0 && area > sizes.largestScrolledButton;
                (asPicture ? into.pictures : into.controls).push_back(box);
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

/// Walks a node and all that lies under it, collecting the boxes that the skip button keeps off, each node before
/// its children and what it draws in another's place after them. Each child's transform is made from its parent's
/// as the walk goes down, and only for a child that may count or holds others. A walk may stop after a number of
/// nodes and go on from there in a later frame, so that a look at the thousands of nodes of the busy world map
/// takes no frame long; what has left the screen by then is passed over. Its stack keeps its room from walk to walk.
class CoverWalker {
public:
    /// Begins a walk of `root` that collects into `into`, leaving out the mask and `skipped`.
    void begin(const Node& mask, const Node* skipped, const Sizes& sizes, Node& root, Covered& into)
    {
        m_stack.clear();
        m_walk.emplace(CoverWalk{mask, mask.getNodeToWorldTransform(), skipped, sizes, into});
        if (!passedOver(*m_walk, root, false))
            enter(root, kindsOf(root), root.getNodeToWorldTransform(), Scrolling());
    }

    /// Walks on, taking one from `budget` for each node met; true once the walk has met every node, false when the
    /// budget ran out first.
    bool walkOn(size_t& budget)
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

    /// Ends a walk, letting go of the nodes it was in.
    void end() { m_stack.clear(); }

private:
    struct Pending {
        Ref<Node> node;
        Mat4 toWorld;
        uint16_t kinds = 0;
        /// What the scroll views make of what lies under the node.
        Scrolling below;
        bool drawnWalked = false;
        /// The walk stopped at least once since the node was entered: it may have left the screen since.
        bool resumed = false;
        size_t nextChild = 0;
    };

    void enter(Node& node, uint16_t kinds, const Mat4& toWorld, const Scrolling& scrolling)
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

    std::optional<CoverWalk> m_walk;
    std::vector<Pending> m_stack;
};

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

/// A look at what the skip button keeps off, screen by screen from the lowest: what a higher screen's panel hides
/// wholly is not seen, and a screen under a dialog that takes every touch shows its controls but lets none be
/// tapped. It may be spread over frames (`lookOn`), a number of nodes in each; what opens meanwhile waits for the
/// next look.
class ScreensLook {
public:
    /// Begins a look that collects into `into`, each screen first into `own`.
    void begin(const Node& mask, const Node* overlay, const Sizes& sizes, Covered& into, Covered& own)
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

    /// Looks on for at most `budget` nodes; true once every screen has been looked at.
    bool lookOn(size_t budget)
    {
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
                return false;
            }
            m_inScreen = false;
            ++m_next;
            join(root);
        }
        end();
        return true;
    }

    /// Looks at every screen at once.
    void lookAll() { lookOn(std::numeric_limits<size_t>::max()); }

    bool looking() const { return m_mask && m_next < m_screens.size(); }
    /// The look has taken more than one call of `lookOn`.
    bool spread() const { return m_spread; }

    /// Ends a look, letting go of the screens it was to look at.
    void end()
    {
        m_walker.end();
        m_screens.clear();
        m_overlay.reset();
        m_next = 0;
        m_inScreen = false;
    }

private:
    /// Adds what one screen shows to what the screens below it show.
    void join(const Node& root)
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
        if (dialog && !passing && root.isVisible() && !dialog->isTouchTransparent() && &root != m_mask &&
            &root != m_overlay) {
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

    std::vector<Ref<Node>> m_screens;
    size_t m_next = 0;
    bool m_inScreen = false;
    bool m_spread = false;
    CoverWalker m_walker;
    const Node* m_mask = nullptr;
    /// Held while the look lasts: it is compared with the screens, and must not be freed and its place reused.
    Ref<const Node> m_overlay;
    Sizes m_sizes;
    Covered* m_into = nullptr;
    Covered* m_own = nullptr;
};

/// Collects what the skip button keeps off, screen by screen from the lowest (see `ScreensLook`).
void collectScreens(const Node& mask, const Node* overlay, const Sizes& sizes, Covered& into, Covered& own)
{
    ScreensLook look;
    look.begin(mask, overlay, sizes, into, own);
    look.lookAll();
}

/// A panel's box with the room round its edge that the button keeps off, and its box within that room.
Rect grownPanel(const Rect& panel)
{
    return {panel.origin - Vec2(kPanelEdge, kPanelEdge),
            Size(panel.size.width + 2 * kPanelEdge, panel.size.height + 2 * kPanelEdge)};
}

Rect shrunkPanel(const Rect& panel)
{
    return {panel.origin + Vec2(kPanelEdge, kPanelEdge),
            Size(std::max(0.f, panel.size.width - 2 * kPanelEdge), std::max(0.f, panel.size.height - 2 * kPanelEdge))};
}

/// Whether a framed panel is too low or too narrow to hold a button of `button`'s size clear of its edge (a strip of
/// the player's gold): the button lies across it whole, or off it.
bool isStrip(const Rect& panel, Size button)
{
    return panel.size.width < button.width + 2 * kPanelEdge || panel.size.height < button.height + 2 * kPanelEdge;
}

/// A strip too low to hold the button, which the button may lie across, over its whole height.
bool isLowStrip(const Rect& panel, Size button)
{
    return panel.size.height < button.height + 2 * kPanelEdge;
}

/// What the button at `box` hides of a framed panel's look. Over its edge, or so near it that it seems to lie on it,
/// the part on the wrong side counts as much as a control hidden. Across a strip it hides a picture, so long as it
/// covers the strip's whole height and stays clear of its ends; across only part of it, or over its ends, it hides
/// as much as a control there.
float panelCost(const Rect& box, const Rect& panel)
{
    if (!isStrip(panel, box.size))
        return std::min(box.size.width * box.size.height - overlapArea(box, shrunkPanel(panel)),
                        overlapArea(box, grownPanel(panel)));
    const bool across = isLowStrip(panel, box.size) && box.minY() <= panel.minY() && box.maxY() >= panel.maxY() &&
                        box.minX() >= panel.minX() + kPanelEdge && box.maxX() <= panel.maxX() - kPanelEdge;
    return across ? kPictureWeight * overlapArea(box, panel) : overlapArea(box, grownPanel(panel));
}

/// `box` with the room round it within which the button seems to touch what it does not cover.
Rect rimOf(const Rect& box)
{
    constexpr float kRim = kNextButtonClearance;
    return {box.origin - Vec2(kRim, kRim), Size(box.size.width + 2 * kRim, box.size.height + 2 * kRim)};
}

/// `box` with the room over and under it that it keeps where there is room, and the rim at its sides.
Rect roomOf(const Rect& box)
{
    constexpr float kAcross = kNextButtonClearance;
    constexpr float kUp = kNextButtonRoom;
    return {box.origin - Vec2(kAcross, kUp), Size(box.size.width + 2 * kAcross, box.size.height + 2 * kUp)};
}

/// What the skip button of a given size would hide, wherever it stood.
struct NextButtonRoom {
    Size size;
    /// The hole and the guide's words and figure: hiding them costs most.
    std::vector<Rect> forbidden;
    Covered covered;

    /// What the button hides with its centre at `place`, weighed.
    float cost(Vec2 place) const
    {
        const Rect box(place - Vec2(size.width / 2, size.height / 2), size);
        float hidden = 0;
        for (const Rect& part : forbidden)
            hidden += kForbiddenWeight * overlapArea(box, part);
        const Rect rim = rimOf(box);
        for (const std::vector<Rect>* parts : {&covered.texts, &covered.controls})
            for (const Rect& part : *parts) {
                hidden += overlapArea(box, part);
                hidden += kTouchWeight * overlapArea(rim, part);
            }
        for (const Rect& part : covered.pictures)
            hidden += kPictureWeight * overlapArea(box, part);
        for (const Rect& part : covered.panels)
            hidden += panelCost(box, part);
        for (const Rect& part : covered.rows)
            hidden += kRowEdgeWeight * panelCost(box, part);
        return hidden;
    }

    /// How much of the hole, the guide and the texts and controls stands within the room over and under the button
    /// with its centre at `place` that it keeps where there is room: what comes there (a box that opens, a screen that
    /// grows in) moves it, as what it comes to hide does.
    float crowding(Vec2 place) const
    {
        const Rect room = roomOf(Rect(place - Vec2(size.width / 2, size.height / 2), size));
        float near = 0;
        for (const std::vector<Rect>* parts : {&forbidden, &covered.texts, &covered.controls})
            for (const Rect& part : *parts)
                near += overlapArea(room, part);
        return near;
    }
};

/// What the skip button hides at places up one column, to the last bit as `NextButtonRoom::cost` weighs it, but
/// each weighed only against what reaches its height: a part is taken in as the places come up to it and let go
/// once they have passed it, and what is taken in is added in the order that the cost adds it. The busy world map
/// has no free room, and its button is placed afresh among hundreds of parts now and then.
class ColumnSweep {
public:
    /// Begins a column of places whose middle is `x`, with what of `room` reaches into it.
    void begin(const NextButtonRoom& room, float x)
    {
        m_size = room.size;
        m_x = x;
        m_parts.clear();
        m_byLow.clear();
        m_taken.clear();
        m_nextLow = 0;
        const Rect column(Vec2(x - m_size.width / 2, 0), m_size);
        const auto add = [&](const Rect& part, const Rect& reach, Weight weight) {
            if (std::min(column.maxX(), reach.maxX()) - std::max(column.minX(), reach.minX()) > 0)
                m_parts.push_back({part, reach.minY(), reach.maxY(), weight});
        };
        for (const Rect& part : room.forbidden)
            add(part, part, Weight::Forbidden);
        for (const std::vector<Rect>* parts : {&room.covered.texts, &room.covered.controls})
            for (const Rect& part : *parts)
                add(part, rimOf(part), Weight::Full);
        for (const Rect& part : room.covered.pictures)
            add(part, part, Weight::Picture);
        for (const Rect& part : room.covered.panels)
            add(part, grownPanel(part), Weight::Panel);
        for (const Rect& part : room.covered.rows)
            add(part, grownPanel(part), Weight::Row);
        for (uint32_t index = 0; index < m_parts.size(); ++index)
            m_byLow.push_back(index);
        std::ranges::sort(m_byLow, {}, [&](uint32_t index) { return m_parts[index].low; });
    }

    /// What the button hides with its centre at (x, `y`); `y` goes up from call to call. Once what it hides is
    /// more than `ceiling`, the rest is not weighed and a part of it is answered, more than `ceiling` still: no part
    /// adds less than nothing.
    float costAt(float y, float ceiling)
    {
        const Vec2 place(m_x, y);
        const Rect box(place - Vec2(m_size.width / 2, m_size.height / 2), m_size);
        // A point's room on either side: what only touches the box adds nothing, and is let in or kept all the same.
        constexpr float kSlack = 1;
        while (m_nextLow < m_byLow.size() && m_parts[m_byLow[m_nextLow]].low < box.maxY() + kSlack) {
            const uint32_t index = m_byLow[m_nextLow++];
            m_taken.insert(std::ranges::upper_bound(m_taken, index), index);
        }
        std::erase_if(m_taken, [&](uint32_t index) { return m_parts[index].high <= box.minY() - kSlack; });
        float hidden = 0;
        for (const uint32_t index : m_taken) {
            const Part& part = m_parts[index];
            switch (part.weight) {
            case Weight::Forbidden:
                hidden += kForbiddenWeight * overlapArea(box, part.rect);
                break;
            case Weight::Full:
                hidden += overlapArea(box, part.rect);
                hidden += kTouchWeight * overlapArea(rimOf(box), part.rect);
                break;
            case Weight::Picture:
                hidden += kPictureWeight * overlapArea(box, part.rect);
                break;
            case Weight::Panel:
                hidden += panelCost(box, part.rect);
                break;
            case Weight::Row:
                hidden += kRowEdgeWeight * panelCost(box, part.rect);
                break;
            }
            if (hidden > ceiling)
                break;
        }
        return hidden;
    }

    /// Makes room for `count` parts.
    void makeRoomFor(size_t count)
    {
        m_parts.reserve(count);
        m_byLow.reserve(count);
        m_taken.reserve(count);
    }

private:
    enum class Weight : uint8_t { Forbidden, Full, Picture, Panel, Row };
    struct Part {
        Rect rect;
        /// The heights between which the part can add to the cost.
        float low;
        float high;
        Weight weight;
    };

    Size m_size;
    float m_x = 0;
    /// In the order that the cost adds them.
    std::vector<Part> m_parts;
    std::vector<uint32_t> m_byLow;
    size_t m_nextLow = 0;
    /// The parts that the places have come up to and not yet passed, in the order that the cost adds them.
    std::vector<uint32_t> m_taken;
};

/// One measure of what the skip button would hide, kept from measure to measure so that its lists keep their room.
struct RoomMeasure {
    NextButtonRoom room;
    /// One screen's or the guide's parts, before they join the room.
    Covered part;
    Sizes sizes;
    ScreensLook look;
    /// The lists have room for twice what the screens held at the first measure: as marches and tips come and go
    /// while the button stands, they need no more.
    bool roomMade = false;
};

} // namespace

/// What the skip button's placing gathers, kept between measures so that its lists keep their room.
struct CTutorialUI::NextButtonScratch {
    /// The measure of the moment the button is shown or moved, made at once.
    RoomMeasure atOnce;
    /// The look again while the button stands, a share of the screens' nodes in each frame.
    RoomMeasure again;
    /// A column's stretches that the button would hide something in.
    std::vector<std::pair<float, float>> taken;
    /// The columns that the free room is sought in.
    std::vector<float> columns;
    /// Weighs the places down one column, when no room is free.
    ColumnSweep column;
    /// The last look again, spread over frames, found the button hiding more than where it was put: it moves in
    /// the next frame.
    bool placeFromLook = false;
};

namespace {

/// How many nodes of the screens a look again at them takes in one frame: the busy world map's few thousand take a
/// few frames, a dialog's or the city's one or two.
constexpr size_t kLookNodesAFrame = 1500;

/// Begins a measure of what the skip button of the given size would hide: its look at the screens.
void beginMeasure(const CTutorialUI& mask, Size size, RoomMeasure& measure)
{
    NextButtonRoom& room = measure.room;
    room.size = size;
    room.forbidden.clear();
    room.covered.clear();
    const Size screen = mask.getContentSize();
    const float screenArea = screen.width * screen.height;
    // A text hides what it says, not the room its layout gives it: a title as wide as its bar leaves the bar's ends
    // free.
    measure.sizes = Sizes{.largest = screenArea / 3,
                          .screen = screenArea,
                          .smallestPanel = size.width * size.height,
                          .wordsOnly = true,
                          .wordsGrounds = true,
                          .listsAsHolders = true,
                          .markWays = true,
                          .barsRead = true,
                          .rowFrames = true,
                          .largestScrolledButton = size.width * size.height};
    measure.look.begin(mask, CTutorialOverlay::_getDialog(), measure.sizes, room.covered, measure.part);
}

/// Ends a measure whose look at the screens is done: the hole, the hand and the guide's words, as they are now.
const NextButtonRoom& finishMeasure(const CTutorialUI& mask, RoomMeasure& measure, ColumnSweep& column)
{
    NextButtonRoom& room = measure.room;
    if (mask.getFocusWidget())
        room.forbidden.push_back(mask.getFocusRect());
    // The hand that points at the control, wherever its animation takes it.
    if (const Node* effect = mask.getEffectLayout(); effect && effect->isVisible())
        if (const Node* pointer = effect->findDescendant(kPointerName))
            if (const std::optional<Rect> hand = mask.pointerBox(*pointer))
                room.forbidden.push_back(*hand);
    if (CTutorialOverlay* overlay = CTutorialOverlay::_getDialog()) {
        Covered& guide = measure.part;
        guide.clear();
        collectCovered(*overlay, mask, nullptr, measure.sizes, guide);
        for (const std::vector<Rect>* parts : {&guide.texts, &guide.controls, &guide.pictures})
            room.forbidden.insert(room.forbidden.end(), parts->begin(), parts->end());
        // The figure that speaks the words is no picture of the layout: its model draws it.
        overlay->collectFigures(mask, room.forbidden);
    }
    if (!std::exchange(measure.roomMade, true)) {
        const Covered& held = room.covered;
        for (Covered* lists : {&room.covered, &measure.part})
            lists->makeRoomForTwice(held);
        room.forbidden.reserve(2 * room.forbidden.size());
        column.makeRoomFor(2 * (room.forbidden.size() + held.texts.size() + held.controls.size() +
                                held.pictures.size() + held.panels.size() + held.rows.size()));
    }
    return room;
}

/// Measures at once what the skip button of the given size would hide.
const NextButtonRoom& measureRoom(const CTutorialUI& mask, Size size, CTutorialUI::NextButtonScratch& scratch)
{
    beginMeasure(mask, size, scratch.atOnce);
    scratch.atOnce.look.lookAll();
    return finishMeasure(mask, scratch.atOnce, scratch.column);
}

/// Where the skip button hides least in `room`, nearest `home` (its centre in the mask's space, as the layout gives
/// it), and what it hides there.
std::pair<Vec2, float> bestNextButtonPlace(const NextButtonRoom& room, Vec2 home, Size screen,
                                           CTutorialUI::NextButtonScratch& scratch)
{
    const Size size = room.size;
    const float margin = kNextButtonMargin;
    const auto cost = [&](Vec2 place) { return room.cost(place); };
    const std::vector<Rect>& forbidden = room.forbidden;
    const Covered& covered = room.covered;
    const float columns[] = {screen.width - margin - size.width / 2, margin + size.width / 2, screen.width / 2};
    // A panel whose side stands nearer the screen's edge than the button's margin (a list's frame) would shut the
    // columns at the screen's sides out of it: its own sides, as far in as the screen's, are columns too. Home's own
    // comes first: where it is free, the button stays there.
    std::vector<float>& freeColumns = scratch.columns;
    freeColumns.clear();
    if (home.x - size.width / 2 >= margin && home.x + size.width / 2 <= screen.width - margin)
        freeColumns.push_back(home.x);
    for (const float x : columns)
        if (std::ranges::none_of(freeColumns, [x](float column) { return std::abs(column - x) < 1; }))
            freeColumns.push_back(x);
    for (const std::vector<Rect>* framed : {&covered.panels, &covered.rows})
        for (const Rect& panel : *framed) {
            if (panel.size.width < size.width + 2 * margin)
                continue;
            for (const float x : {panel.maxX() - margin - size.width / 2, panel.minX() + margin + size.width / 2})
                if (x - size.width / 2 >= margin && x + size.width / 2 <= screen.width - margin &&
                    std::ranges::none_of(freeColumns, [x](float column) { return std::abs(column - x) < 1; }))
                    freeColumns.push_back(x);
        }

    // The free room nearest home: in each column, the gaps between the texts and controls that the button would
    // cover, as high as the button at least, however narrow the strip between two crowded rows; of those, the one
    // that hides least of the pictures. The gaps keep `clearance` off the texts and controls on every side.
    std::optional<Vec2> best;
    float bestFree = 0;
    const auto consider = [&](Vec2 place) {
        const float hidden = cost(place);
        if (!best || hidden < bestFree || (hidden == bestFree && place.distance(home) < best->distance(home))) {
            best = place;
            bestFree = hidden;
        }
    };
    const auto seekFreeRoom = [&](float clearance, bool keepToRows) {
        for (const float x : freeColumns) {
            std::vector<std::pair<float, float>>& taken = scratch.taken;
            taken.clear();
            const float left = x - size.width / 2;
            const float right = x + size.width / 2;
            for (const std::vector<Rect>* parts : {&forbidden, &covered.texts, &covered.controls})
                for (const Rect& part : *parts)
                    if (part.maxX() + clearance > left && part.minX() - clearance < right)
                        taken.emplace_back(part.minY() - clearance, part.maxY() + clearance);
            // A column that crosses a panel's side cannot lie in it; one within its sides only may not cross its top
            // or its foot. A strip too low to hold the button it may lie across whole. A list's row is held so too.
            for (const std::vector<Rect>* framed : {&covered.panels, &covered.rows})
                for (const Rect& part : *framed) {
                    if (framed == &covered.rows && !keepToRows)
                        continue;
                    if (part.maxX() + kPanelEdge <= left || part.minX() - kPanelEdge >= right)
                        continue;
                    const bool withinSides = part.minX() + kPanelEdge <= left && part.maxX() - kPanelEdge >= right;
                    if (withinSides && isLowStrip(part, size))
                        continue;
                    if (withinSides && !isStrip(part, size)) {
                        taken.emplace_back(part.minY() - kPanelEdge, part.minY() + kPanelEdge);
                        taken.emplace_back(part.maxY() - kPanelEdge, part.maxY() + kPanelEdge);
                    } else {
                        taken.emplace_back(part.minY() - kPanelEdge, part.maxY() + kPanelEdge);
                    }
                }
            std::ranges::sort(taken);
            float low = margin;
            // The gap's foot is that of a part, not the screen's margin.
            bool lowOnPart = false;
            taken.emplace_back(screen.height - margin, screen.height - margin);
            for (const auto& [bottom, to] : taken) {
                // What stands above the screen's top leaves no room beyond it.
                const float from = std::min(bottom, screen.height - margin);
                if (from - low >= size.height) {
                    // As far off the parts at either end as the room round it at the screen's edge, where the gap
                    // allows; where it is tight, as far off both as it allows.
                    const float wanted = std::max(0.f, kNextButtonRoom - clearance);
                    float underIt = lowOnPart ? wanted : 0;
                    float overIt = from < screen.height - margin ? wanted : 0;
                    if (const float room = from - low - size.height; underIt + overIt > room) {
                        const float share = room / (underIt + overIt);
                        underIt *= share;
                        overIt *= share;
                    }
                    const float lowest = low + underIt + size.height / 2;
                    const float highest = from - overIt - size.height / 2;
                    consider(Vec2(x, std::clamp(home.y, lowest, highest)));
                    // Across the middle of a strip in the gap, which a place nearer home may cut.
                    for (const Rect& part : covered.panels)
                        if (isLowStrip(part, size) && part.center().y >= lowest && part.center().y <= highest &&
                            part.minX() + kPanelEdge <= left && part.maxX() - kPanelEdge >= right)
                            consider(Vec2(x, part.center().y));
                }
                if (to > low) {
                    low = to;
                    lowOnPart = true;
                }
            }
        }
    };
    // Clear of every text and control where there is room, else as near them as it must; off the edges of a list's
    // rows wherever either clearance leaves room, since a button a few points nearer some words looks better than one
    // across a row's edge, and only where neither does across two rows, clear of their words, as in a list that fills
    // the screen.
    for (const auto& [clearance, keepToRows] :
         {std::pair(kNextButtonClearance, true), std::pair(kNextButtonTightClearance, true),
          std::pair(kNextButtonClearance, false), std::pair(kNextButtonTightClearance, false)})
        if (!best)
            seekFreeRoom(clearance, keepToRows);
    // No free room: what hides least, nearest home first, in fine steps up each column.
    if (!best) {
        float bestCost = -1;
        float bestDistance = 0;
        ColumnSweep& column = scratch.column;
        for (const float x : columns) {
            column.begin(room, x);
            for (float y = margin + size.height / 2; y + size.height / 2 <= screen.height - margin;
                 y += kNextButtonStep) {
                const Vec2 place(x, y);
                const float hidden = column.costAt(y, bestCost < 0 ? std::numeric_limits<float>::max() : bestCost);
                const float distance = place.distance(home);
                if (bestCost < 0 || hidden < bestCost || (hidden == bestCost && distance < bestDistance)) {
                    best = place;
                    bestCost = hidden;
                    bestDistance = distance;
                }
            }
        }
        // The three columns may each just reach the end of a word or the edge of a button, as in a list whose rows
        // are full from side to side: a little to either side of the place found may hide less, or nothing.
        const Vec2 found = *best;
        constexpr float kSideReach = 48;
        for (float shift = kNextButtonStep; shift <= kSideReach; shift += kNextButtonStep) {
            for (const float x : {found.x - shift, found.x + shift}) {
                if (x - size.width / 2 < margin || x + size.width / 2 > screen.width - margin)
                    continue;
                const Vec2 place(x, found.y);
                const float hidden = cost(place);
                if (hidden < bestCost) {
                    best = place;
                    bestCost = hidden;
                }
            }
        }
    }
    return {*best, cost(*best)};
}

/// Keeps an effect layout among the nodes of its control's dialog, so that it moves and closes with that dialog, but
/// is drawn only when the mask draws it, above itself.
class EffectHolder : public Node {
public:
    void visit(Renderer& renderer, const Mat4& parentToWorld) override
    {
        if (m_drawing)
            Node::visit(renderer, parentToWorld);
    }
    void drawAbove(Renderer& renderer)
    {
        for (const Node* walk = this; walk; walk = walk->getParent())
            if (!walk->isVisible())
                return;
        if (!getParent())
            return;
        m_drawing = true;
        Node::visit(renderer, getParent()->getNodeToWorldTransform());
        m_drawing = false;
    }

private:
    bool m_drawing = false;
};

void postSkipAll()
{
    CContinualRunner::singleton()->PostUserEvent([] { runner().SkipAllStep(); }, eEventPriority::Normal);
}

/// Whether a dialog that takes touches has opened over the screen that holds `control` and covers its middle, as a
/// building's new level over the main screen or a new hero's show over the ten draws. The mask and the guide's words
/// do not count.
bool coveredByDialog(const Widget& control, const Node& mask)
{
    Node* mainLayer = UIManager::singleton()->getMainLayer();
    const Node* own = &control;
    while (own && own->getParent() != mainLayer)
        own = own->getParent();
    if (!own)
        return false;
    const Size size = control.getContentSize();
    const Vec2 middle = control.convertToWorldSpace({size.width / 2, size.height / 2});
    const Node* overlay = CTutorialOverlay::_getDialog();
    bool above = false;
    for (const Ref<Node>& child : mainLayer->getChildren()) {
        if (child.get() == own) {
            above = true;
            continue;
        }
        if (!above || child.get() == &mask || child.get() == overlay || !child->isVisible())
            continue;
        const auto* dialog = dynamic_cast<const IBaseDialog*>(child.get());
        if (dialog && !dialog->isTouchTransparent() && dialog->hitTest(middle))
            return true;
    }
    return false;
}

/// Whether a touch at `world`, in the hole over `control`, would be taken by a control of a screen that stands over
/// the guided control's own: a side button of the main screen under which the player's drag or zoom has brought the
/// guided building of the city. Such a control is drawn over the hole, and its tap is not the guided one.
bool takenOverTheControl(const Widget& control, const Node& mask, Vec2 world)
{
    const Widget* taker = Widget::topmostAt(world);
    if (!taker || taker == &control || taker->isDescendantOf(&control) || control.isDescendantOf(taker))
        return false;
    const Node* mainLayer = UIManager::singleton()->getMainLayer();
    const auto screenOf = [mainLayer](const Node* node) {
        while (node && node->getParent() != mainLayer)
            node = node->getParent();
        return node;
    };
    const Node* takers = screenOf(taker);
    const Node* own = screenOf(&control);
    if (!takers || takers == own || takers == &mask || takers == CTutorialOverlay::_getDialog())
        return false;
    // A control that no screen holds (the world map's) lies under every screen.
    if (!own)
        return true;
    bool above = false;
    for (const Ref<Node>& child : mainLayer->getChildren()) {
        if (child.get() == own)
            above = true;
        else if (child.get() == takers)
            return above;
    }
    return false;
}

} // namespace

CTutorialUI::CTutorialUI()
{
    s_tutorialUI = this;
    m_fullScreen = false;
}

CTutorialUI::NextButtonScratch& CTutorialUI::nextButtonScratch()
{
    if (!m_nextButtonScratch)
        m_nextButtonScratch = std::make_unique<NextButtonScratch>();
    return *m_nextButtonScratch;
}

CTutorialUI::~CTutorialUI()
{
    if (s_tutorialUI == this)
        s_tutorialUI = nullptr;
}

void CTutorialUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    Text* label = nullptr;
    if (find(label, "m_pTextNext"))
        TextConfigManager::singleton()->getConfig(layoutTextId(*label)).applyTo(label);
    m_pNextButton = find.get("m_pBtnNext");
    if (m_pNextButton) {
        m_pNextButton->setLocalZOrder(1);
        onClick("m_pBtnNext", [this] { onNextClicked(); });
    }
}

void CTutorialUI::initData()
{
    m_openTime = SSTimer::getTimeCountMS();
    if (!s_touchSwallow)
        setNextButtonShown(false);
    if (s_touchSwallow)
        setTouchEnabled(true);
}

void CTutorialUI::initData(const ShowData& data)
{
    initData();
    if (!data.storyScene)
        return;
    m_holeActive = true;
    setTouchEnabled(true);
}

void CTutorialUI::closeUI(bool)
{
    if (s_touchSwallow && s_tutorialUI)
        s_tutorialUI->reset();
    else
        IUniqueDialog::closeUI();
}

void CTutorialUI::reset()
{
    setTouchEnabled(true);
    removeEffect();
    m_holeActive = true;
    m_touchForwarded = false;
    dropActions();
    stopMaskFlash();
    m_pFocusWidget.reset();
    m_shownParts.clear();
    m_shownSurroundings.clear();
    m_arrivalMover = nullptr;
    m_arrivalGoal = nullptr;
    removeSpotlight();
    sendOverlayHome();
}

void CTutorialUI::sendOverlayHome()
{
    if (CTutorialOverlay* overlay = CTutorialOverlay::_getDialog())
        overlay->keepClearOf(getKeptInSight());
}

void CTutorialUI::setShownParts(std::vector<WeakRef<Node>> parts, std::vector<WeakRef<Node>> around)
{
    m_shownParts = std::move(parts);
    m_shownSurroundings = std::move(around);
    m_arrivalMover = nullptr;
    m_arrivalGoal = nullptr;
}

void CTutorialUI::setShownArrival(WeakRef<Node> mover, WeakRef<Node> goal)
{
    m_arrivalMover = std::move(mover);
    m_arrivalGoal = std::move(goal);
}

std::optional<Rect> CTutorialUI::arrivalBox() const
{
    Node* mover = m_arrivalMover.get();
    Node* goal = m_arrivalGoal.get();
    if (!mover || !goal || !mover->isRunning())
        return std::nullopt;
    // It may stand beyond the view as the words speak, where the world map hides its model: it comes into sight as it
    // comes to the mover.
    std::optional<Rect> box = drawnBox(goal, true);
    if (box)
        box->origin += convertToNodeSpace(mover->getWorldPosition()) - convertToNodeSpace(goal->getWorldPosition());
    return box;
}

void CTutorialUI::collectShownSurroundings(std::vector<Rect>& into) const
{
    const Rect screen({0, 0}, getContentSize());
    const auto add = [&](Node* part) {
        if (const std::optional<Rect> box = drawnBox(part); box && box->intersects(screen))
            into.push_back(*box);
    };
    for (const WeakRef<Node>& part : m_shownSurroundings)
        add(part.get());
    if (!m_shownSurroundings.empty())
        return;
    // A step that names nothing beside what it shows: what stands beside it is what its layer holds besides it (the
    // other territories of the map, with their names), which the words speak of too.
    const auto shown = [&](const Node* node) {
        return std::ranges::any_of(m_shownParts, [&](const WeakRef<Node>& part) { return part.get() == node; });
    };
    std::vector<const Node*> layers;
    for (const WeakRef<Node>& part : m_shownParts) {
        const Node* layer = part.get() ? part.get()->getParent() : nullptr;
        if (!layer || shown(layer) || std::ranges::find(layers, layer) != layers.end())
            continue;
        // A part within another shown part (a territory's name within its icon) has that one's pieces beside it.
        bool within = false;
        for (const Node* walk = layer; walk && !within; walk = walk->getParent())
            within = shown(walk);
        if (within)
            continue;
        layers.push_back(layer);
        for (const Ref<Node>& other : layer->getChildren())
            if (!shown(other.get()))
                add(other.get());
    }
}

Rect CTutorialUI::getKeptInSight() const
{
    if (m_pFocusWidget)
        return m_focusRect;
    std::optional<Rect> shown;
    for (const WeakRef<Node>& part : m_shownParts)
        if (const std::optional<Rect> box = drawnBox(part.get()))
            shown = shown ? shown->united(*box) : *box;
    if (const std::optional<Rect> arriving = arrivalBox())
        shown = shown ? shown->united(*arriving) : *arriving;
    return shown.value_or(Rect());
}

std::optional<Rect> CTutorialUI::drawnBox(Node* node, bool evenIfHidden) const
{
    if (!node || !node->isRunning())
        return std::nullopt;
    bool visible = false;
    const Rect own = getRect(node, visible);
    if (!visible && evenIfHidden && node->getParent())
        getRect(node->getParent(), visible);
    if (!visible)
        return std::nullopt;
    // What it draws may stand beyond its own box, as a castle's towers and name plate stand beyond its tile's; a
    // holder that draws nothing of its own adds no box (a castle's layout on its tiles, which reaches well above its
    // towers, and its places for flames and marks it does not show). One that holds nothing that draws is its own box.
    std::optional<Rect> drawn;
    const auto add = [&](Node& piece) {
        if ((piece.isVisible() || &piece == node) && piece.getContentSize().width > 0 &&
            piece.getContentSize().height > 0 && !drawsNothingOfItsOwn(piece)) {
            bool shown = false;
            const Rect box = getRect(&piece, shown);
            drawn = drawn ? drawn->united(box) : box;
        }
    };
    // A map object's model is a touch area on its tiles that draws only through its pieces.
    if (!dynamic_cast<const MapBaseModel*>(node))
        add(*node);
    node->forEachDescendant(add);
    return drawn ? drawn : own;
}

void CTutorialUI::onClose()
{
    s_tutorialUI = nullptr;
    guide_hole::touchesFreed();
    // An effect that lies in another dialog would stay there without the mask.
    removeEffect();
    sendOverlayHome();
}

void CTutorialUI::dropActions()
{
    // Both belong to the step that focused the control; neither may fire on a control focused later.
    m_clickAction = nullptr;
    m_insideHoleAction = nullptr;
}

void CTutorialUI::stopMaskFlash()
{
    unschedule(kShowMaskKey);
    for (Node* piece : m_maskPieces) {
        if (piece) {
            piece->stopAllActions();
            piece->setVisible(false);
        }
    }
}

Node* CTutorialUI::getEffectLayout() const
{
    return m_effectReader.getRootNode();
}

void CTutorialUI::removeEffect()
{
    if (Node* effect = m_effectReader.getRootNode()) {
        effect->setOnExitCallback(nullptr);
        effect->removeFromParent();
    }
    if (Node* holder = m_effectHolder.get())
        holder->removeFromParent();
    m_effectHolder = nullptr;
    m_effectReader.Clear();
}

void CTutorialUI::removeSpotlight()
{
    if (m_pSpot) {
        m_pSpot->setOnExitCallback(nullptr);
        m_pSpot->removeFromParent();
    }
    m_pSpot.reset();
    m_spotReader.Clear();
}

void CTutorialUI::setCtrlFocus(Widget* control, const char* effectFile, const char* maskFile, float offsetX,
                               float offsetY, bool holeActive)
{
    m_effectOffset = {offsetX, offsetY};
    m_openTime = SSTimer::getTimeCountMS();
    if (m_pFocusWidget && runner().isCurrentStepSkipable())
        setNextButtonShown(true);
    if (control == m_pFocusWidget.get())
        return;

    dropActions();
    stopMaskFlash();
    m_pFocusWidget = control;
    if (control) {
        m_shownParts.clear();
        m_shownSurroundings.clear();
        m_arrivalMover = nullptr;
        m_arrivalGoal = nullptr;
    }

    removeSpotlight();
    if (given(maskFile)) {
        if (std::string_view(maskFile).find(".csb") != std::string_view::npos) {
            if (Node* spot = m_spotReader.Read(maskFile)) {
                spot->setAnchorPoint({0, 0});
                addChild(spot);
                m_pSpot = spot;
            }
        } else if (Sprite* spot = create<Sprite>(std::string(maskFile))) {
            const Size screen = getContentSize();
            const float diagonal = std::hypot(screen.width, screen.height);
            m_spotImageSize = spot->getContentSize();
            // The picture's middle stays in the middle and its edge pixels stretch over twice the screen's diagonal,
            // so that it darkens the whole screen at any scale the flash gives it.
            spot->setTextureRect({m_spotImageSize.width / 2 - diagonal, m_spotImageSize.height / 2 - diagonal,
                                  2 * diagonal, 2 * diagonal});
            spot->setAnchorPoint({0.5f, 0.5f});
            spot->setVisible(false);
            addChild(spot);
            m_pSpot = spot;
        }
    }

    m_holeActive = holeActive;
    m_focusRect = {};

    if (given(effectFile) && m_pFocusWidget) {
        Node* parent = this;
        Node* mainLayer = UIManager::singleton()->getMainLayer();
        // The effect lives in the dialog that shows the control, so that it moves and closes with it.
        for (Node* walk = m_pFocusWidget.get(); walk && walk->getParent(); walk = walk->getParent()) {
            if (walk->getParent() == mainLayer) {
                parent = walk;
                break;
            }
        }
        loadFile(effectFile, parent);
    }
    if (!m_pFocusWidget) {
        if (Node* effect = getEffectLayout())
            effect->setVisible(false);
        sendOverlayHome();
    }

    setTouchEnabled(m_holeActive);

    if (!m_pSpot && !m_maskPieces[0]) {
        for (Node*& piece : m_maskPieces) {
            auto* layer = create<ColorLayer>(kBlack);
            layer->setAnchorPoint({0, 0});
            layer->setOpacity(m_maskOpacity);
            layer->setVisible(false);
            addChild(layer);
            piece = layer;
        }
    }
    if (!m_pFocusWidget)
        return;

    const Widget& focused = *m_pFocusWidget;
    const Size size = focused.getContentSize();
    const Size screen = getContentSize();
    const Vec2 lowerLeft = focused.convertToWorldSpace({0, 0});
    const Vec2 upperRight = focused.convertToWorldSpace({size.width, size.height});
    const Vec2 screenTop = convertToWorldSpace({screen.width, screen.height});
    const Vec2 middleFrom = convertToWorldSpace({screen.width / 4, screen.height / 4});
    const Vec2 middleTo = convertToWorldSpace({screen.width * 3 / 4, screen.height * 3 / 4});
    const Vec2 centre = focused.convertToWorldSpace({size.width / 2, size.height / 2});
    const bool offScreen =
        lowerLeft.x < 0 || lowerLeft.y < 0 || upperRight.x > screenTop.x || upperRight.y > screenTop.y;
    const bool offMiddle =
        centre.x < middleFrom.x || centre.y < middleFrom.y || centre.x > middleTo.x || centre.y > middleTo.y;
    if (offScreen || offMiddle)
        scrollIntoView(false);

    updateTouchNodePosition();
    // What lies around a control just focused is often still being filled in (a page's details, a dialog that
    // grows): once it has settled, the hand looks again for the side that hides no words.
    scheduleOnce(kSettleKey, kSettleSeconds, [this] {
        if (Node* effect = getEffectLayout(); effect && m_pFocusWidget) {
            keepPointerOnScreen(*effect);
            keepGuideOffThePointer();
        }
    });
    if (m_holeActive)
        checkBtnNext();
}

bool CTutorialUI::scrollIntoView(bool tableViewsToo)
{
    Widget* focused = m_pFocusWidget.get();
    for (Node* walk = focused->getParent(); walk; walk = walk->getParent()) {
        if (!tableViewsToo && dynamic_cast<TableView*>(walk))
            return false;
        auto* view = dynamic_cast<Scroller*>(walk);
        if (!view)
            continue;
        view->stopScrolling();
        const Size size = focused->getContentSize();
        const Vec2 centre = view->convertToNodeSpace(focused->convertToWorldSpace({size.width / 2, size.height / 2}));
        const Vec2 wanted = view->getContentOffset() + (view->getContentSize().center() - centre);
        const Vec2 low = view->getMinContentOffset();
        const Vec2 high = view->getMaxContentOffset();
        Vec2 target{std::clamp(wanted.x, low.x, high.x), std::clamp(wanted.y, low.y, high.y)};
        // A button of a building's ring brought to the middle may leave the rest of the ring cut at an edge or under
        // the main screen's bars: the city knows where its ring fits.
        if (const CMainCityUI* city = CMainCityUI::_getDialog(); city && city->getScrollView() == view)
            target = city->getOffsetKeepingRingInSight(target, *focused);
        view->animateContentOffset(target, kScrollSeconds);
        return true;
    }
    return false;
}

float CTutorialUI::checkRectAndMove()
{
    if (!m_pFocusWidget)
        return 0;
    bool visible = false;
    const Rect rect = holeOver(*this, *m_pFocusWidget, getRect(m_pFocusWidget.get(), visible));
    const Size screen = getContentSize();
    if (rect.minX() >= 0 && rect.minY() >= 0 && rect.maxX() <= screen.width && rect.maxY() <= screen.height)
        return 0;
    return scrollIntoView(true) ? kScrollSeconds : 0;
}

void CTutorialUI::keepMask()
{
    const float delay = checkRectAndMove();
    if (delay > 0.0001f)
        scheduleOnce(kShowMaskKey, delay, [this] { showMask(); });
    else
        showMask();
}

Rect CTutorialUI::getRect(Node* node, bool& visible) const
{
    visible = true;
    for (const Node* walk = node; walk; walk = walk->getParent()) {
        if (!walk->isVisible()) {
            visible = false;
            break;
        }
    }
    return boxIn(*this, *node);
}

void CTutorialUI::initControls()
{
    scheduleFrameEnd(kFollowKey, [this] {
        updateTouchNodePosition();
        keepNextButtonOffTheGuide();
        keepNextButtonOffTheScreens();
    });
}

Rect CTutorialUI::nextButtonBox() const
{
    // As large as it stands once its press or its coming in has ended, whatever its scale now.
    const Vec2 scale(m_pNextButton->getScaleX(), m_pNextButton->getScaleY());
    m_pNextButton->setScale(1);
    bool shown = false;
    const Rect box = getRect(m_pNextButton, shown);
    m_pNextButton->setScale(scale.x, scale.y);
    return box;
}

void CTutorialUI::keepNextButtonOffTheGuide()
{
    CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
    if (!overlay || !m_pNextButton || !m_pNextButton->isVisible())
        return;
    // The guide's words may come, or change, after the button has found its place.
    const Size size = m_pNextButton->getContentSize();
    const Vec2 from = m_pNextButton->convertToWorldSpace({0, 0});
    const Vec2 to = m_pNextButton->convertToWorldSpace({size.width, size.height});
    if (overlay->hasPartOver(Rect(from, Size(to.x - from.x, to.y - from.y))))
        placeNextButton();
}

void CTutorialUI::keepNextButtonOffTheScreens()
{
    NextButtonScratch& scratch = nextButtonScratch();
    RoomMeasure& again = scratch.again;
    if (!m_pNextButton || !m_pNextButton->isVisible()) {
        again.look.end();
        scratch.placeFromLook = false;
        return;
    }
    // The screens below change while the button stands (a building's tip comes and takes touches, a list fills):
    // now and then it looks whether it hides more than where it was put, and finds a new place if so. The look
    // takes a share of the screens' nodes in each frame, so that no frame of it is long.
    if (std::exchange(scratch.placeFromLook, false)) {
        const Rect box = nextButtonBox();
        if (again.room.size == box.size) {
            const auto [place, hidden] =
                bestNextButtonPlace(again.room, nextButtonHome(box), getContentSize(), scratch);
            putNextButtonAt(place, hidden, again.room.crowding(place));
        }
        return;
    }
    if (!again.look.looking()) {
        const uint32_t now = SSTimer::getTimeCountMS();
        if (now - m_nextButtonCheckedAt < kNextButtonRecheckMs)
            return;
        m_nextButtonCheckedAt = now;
        beginMeasure(*this, nextButtonBox().size, again);
    }
    if (!again.look.lookOn(kLookNodesAFrame))
        return;
    const NextButtonRoom& room = finishMeasure(*this, again, scratch.column);
    const Rect box = nextButtonBox();
    // It moves too when what stands round it has come within the room that it keeps over and under it: where there is
    // room elsewhere, it goes there.
    if (room.size != box.size ||
        (room.cost(box.center()) <= m_nextButtonCost + 1 && room.crowding(box.center()) <= m_nextButtonCrowding + 1))
        return;
    // A look spread over frames may have taken a large share in this one: the new place is found in the next.
    if (again.look.spread()) {
        scratch.placeFromLook = true;
        return;
    }
    const auto [place, hidden] = bestNextButtonPlace(room, nextButtonHome(box), getContentSize(), scratch);
    putNextButtonAt(place, hidden, room.crowding(place));
}

void CTutorialUI::updateTouchNodePosition()
{
    if (!m_pFocusWidget)
        return;
    Node* effect = getEffectLayout();
    if (!m_pFocusWidget->isRunning()) {
        m_pFocusWidget.reset();
        sendOverlayHome();
        if (effect)
            removeEffect();
        return;
    }
    bool visible = false;
    const Rect rect = holeOver(*this, *m_pFocusWidget, getRect(m_pFocusWidget.get(), visible));
    if (effect)
        effect->setVisible(visible);
    if (rect == m_focusRect)
        return;
    m_focusRect = rect;
    followWithSpotlight();
    if (effect && effect->getParent()) {
        effect->setContentSize(rect.size);
        const Vec2 place = rect.origin + m_effectOffset;
        effect->setPosition(effect->getParent()->convertToNodeSpace(convertToWorldSpace(place)));
        layOut(effect);
        keepPointerOnScreen(*effect);
    }
    keepGuideOffThePointer();
    // The hole moved with what lies around it (a dialog that opens growing, a screen scrolled): the free room moved
    // too.
    if (m_pNextButton && m_pNextButton->isVisible())
        placeNextButton();
}

void CTutorialUI::keepGuideOffThePointer()
{
    CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
    if (!overlay || !m_pFocusWidget)
        return;
    // The guide's words keep off the control and the hand that points at it, wherever it bobs.
    Rect pointedAt = m_focusRect;
    if (const Node* effect = getEffectLayout(); effect && effect->isVisible()) {
        effect->forEachDescendant([&](Node& part) {
            bool shown = false;
            if (part.isVisible() && part.getContentSize().width > 0 && part.getContentSize().height > 0)
                pointedAt = pointedAt.united(getRect(&part, shown));
        });
        if (const Node* pointer = effect->findDescendant(kPointerName))
            if (const std::optional<Rect> hand = pointerBox(*pointer))
                pointedAt = pointedAt.united(*hand);
    }
    overlay->keepClearOf(pointedAt);
}

void CTutorialUI::followWithSpotlight()
{
    // A spotlight layout is drawn around its own size: given the hole's, its clear middle lies on the control.
    if (!m_pSpot || dynamic_cast<Sprite*>(m_pSpot.get()))
        return;
    m_pSpot->setContentSize(m_focusRect.size);
    m_pSpot->setPosition(m_focusRect.origin);
    layOut(m_pSpot.get());
}

std::optional<Rect> CTutorialUI::pointerBox(const Node& pointer) const
{
    std::optional<Rect> hand;
    const_cast<Node&>(pointer).forEachDescendant([&](Node& part) {
        if (!part.isVisible() || part.getContentSize().width <= 0 || part.getContentSize().height <= 0)
            return;
        bool shown = false;
        const Rect box = getRect(&part, shown);
        hand = hand ? hand->united(box) : box;
    });
    const Timeline* timeline = m_effectReader.getTimeline();
    if (!hand || !timeline)
        return hand;
    // The animation bobs the hand: its box spans every place the animation playing moves it to.
    const Rect still = *hand;
    for (const TimelineTrack& track : timeline->getCurrentAnimation().tracks) {
        const Node* moved =
            track.property == TimelineTrack::Property::Move ? pointer.findDescendant(track.node) : nullptr;
        if (!moved || !moved->getParent())
            continue;
        Vec2 now;
        if (layout::PlacementComponent* placement = layout::PlacementComponent::of(*moved))
            now = {placement->state(layout::kHorizontal).shift, placement->state(layout::kVertical).shift};
        const Node& parent = *moved->getParent();
        const Vec2 from = convertToNodeSpace(parent.convertToWorldSpace(now));
        for (const TimelineTrack::Key& key : track.keys) {
            const Vec2 to = convertToNodeSpace(parent.convertToWorldSpace({key.value.x, key.value.y}));
            hand = hand->united(Rect(still.origin + (to - from), still.size));
        }
    }
    return hand;
}

void CTutorialUI::keepPointerOnScreen(Node& effect)
{
    Node* pointer = effect.findDescendant(kPointerName);
    if (!pointer)
        return;
    const Rect screen({0, 0}, getContentSize());
    const float area = screen.size.width * screen.size.height;
    const Sizes sizes{.largest = area / 3, .screen = area, .smallestPanel = area};

    // The pointer is as large as the control and centred on it, so turning it over keeps the hand beside the
    // control, on the other side; turned aside by a quarter, it is moved to stand beside the control's side.
    struct Turn {
        Vec2 mirror;
        float degrees;
    };
    static constexpr Turn kTurns[] = {{{1, 1}, 0},   {{1, -1}, 0}, {{-1, 1}, 0},
                                      {{-1, -1}, 0}, {{1, 1}, 90}, {{1, 1}, -90}};
    const Vec2 scale = m_pointerScale;
    const Size own = effect.getContentSize();
    const Vec2 middle(own.width / 2, own.height / 2);
    const auto handBox = [&] { return pointerBox(*pointer); };
    float gap = kHandGap;
    // A name that stands out of the control's box is the control's: the hand stands off it as far as off the box.
    const Rect pointed = withCaption(*this, *m_pFocusWidget, m_focusRect);
    // `slide` moves the hand along the control's side, as a share of that side, its finger still on the control.
    // `share` is the hand's size, its bob's with it, as a share of its own; its finger stays as far from the control.
    const auto apply = [&](const Turn& turn, float slide, float share = 1) {
        pointer->setScale(scale.x * turn.mirror.x * share, scale.y * turn.mirror.y * share);
        pointer->setRotation(turn.degrees);
        pointer->setPosition(middle);
        const std::optional<Rect> hand = handBox();
        if (!hand || !pointer->getParent())
            return;
        Vec2 shift;
        if (turn.degrees == 0) {
            shift.x = slide * m_focusRect.size.width;
            shift.y = hand->center().y < m_focusRect.center().y ? pointed.minY() - gap - hand->maxY()
                                                                : pointed.maxY() + gap - hand->minY();
        } else {
            // Beside the control's side, as far from it as it stands from its foot, and level with its middle.
            const bool left = hand->center().x < m_focusRect.center().x;
            shift = {left ? pointed.minX() - gap - hand->maxX() : pointed.maxX() + gap - hand->minX(),
                     m_focusRect.center().y - hand->center().y + slide * m_focusRect.size.height};
        }
        const Node& parent = *pointer->getParent();
        const Vec2 from = parent.convertToNodeSpace(convertToWorldSpace(hand->center()));
        const Vec2 to = parent.convertToNodeSpace(convertToWorldSpace(hand->center() + shift));
        pointer->setPosition(middle + (to - from));
    };
    // The gap that the layout leaves under the control, before the hand is moved: the hand keeps it on every side.
    pointer->setScale(scale.x, scale.y);
    pointer->setRotation(0);
    pointer->setPosition(middle);
    if (const std::optional<Rect> laidOut = handBox(); laidOut && laidOut->maxY() <= m_focusRect.minY())
        gap = m_focusRect.minY() - laidOut->maxY();
    apply(kTurns[0], 0);
    const std::optional<Rect> first = handBox();
    const float handArea = first ? first->size.width * first->size.height : 0;

    // Never on its control or what the screens drawn over its own show, which would hide it as the screen's edge
    // would cut it. A button of its own screen it keeps off before letters, as a hand that lies on one
    // seems to point at it; letters before the other controls, which the mask keeps from touches anyway and which a
    // bar or a list of many holds; pictures least.
    std::vector<Rect> above{pointed};
    // The skip button counts as a button: it moves off the hand at its next look, where the hand would stay.
    std::vector<Rect> buttons;
    if (m_pNextButton && m_pNextButton->isVisible())
        buttons.push_back(nextButtonBox());
    Node* mainLayer = UIManager::singleton()->getMainLayer();
    Node* holder = &effect;
    while (holder->getParent() && holder->getParent() != mainLayer)
        holder = holder->getParent();
    Covered covered;
    if (holder->getParent() == mainLayer) {
        bool over = false;
        for (const Ref<Node>& dialog : mainLayer->getChildren()) {
            if (over)
                collectCovered(*dialog, *this, CTutorialOverlay::_getDialog(), sizes, covered);
            if (dialog.get() == holder) {
                // A building of the city or a list's cell larger than the hand is a picture: the hand seems to point
                // at a button on it, not at the whole.
                Sizes ownSizes = sizes;
                ownSizes.largestScrolledButton = handArea;
                Covered mine;
                collectCovered(*dialog, *this, CTutorialOverlay::_getDialog(), ownSizes, mine);
                for (const Rect& part : mine.controls)
                    if (part.size.width * part.size.height <= kButtonShare * handArea)
                        buttons.push_back(part);
            }
            over = over || dialog.get() == holder;
        }
        for (const std::vector<Rect>* parts : {&covered.texts, &covered.controls, &covered.pictures})
            above.insert(above.end(), parts->begin(), parts->end());
    }
    std::vector<Rect> twins;
    addTwins(twins);
    Covered screens;
    Covered oneScreen;
    Sizes words = sizes;
    words.wordsOnly = true;
    words.handMarks = true;
    // A title's ribbon is read with its title: over its end the hand hides part of the heading.
    words.wordsGrounds = true;
    // The hand's own picture, which may lie in the control's screen, is no mark of that screen.
    const bool effectShown = effect.isVisible();
    effect.setVisible(false);
    collectScreens(*this, CTutorialOverlay::_getDialog(), words, screens, oneScreen);
    effect.setVisible(effectShown);
    std::vector<Rect>& read = screens.texts;
    std::vector<Rect>& controls = screens.controls;
    // A bar, an icon or a list's cell beside the control the hand hides as it hides letters, but for what holds the
    // control or the hand wholly (a panel's ground) and what is larger than a button.
    std::vector<Rect>& marks = screens.marks;
    std::erase_if(marks, [&](const Rect& part) {
        return liesWithin(part, pointed) || liesWithin(m_focusRect, part) ||
               part.size.width * part.size.height > kButtonShare * handArea;
    });
    // What the control holds (its own label, its picture) is the control; a hand that lies on the control keeps off
    // it, but for a ground that spans most of it.
    const float controlArea = m_focusRect.size.width * m_focusRect.size.height;
    std::vector<Rect> ownParts;
    for (const std::vector<Rect>* parts : {&read, &controls, &screens.pictures})
        for (const Rect& part : *parts)
            if (liesWithin(part, m_focusRect) && part.size.width * part.size.height < controlArea / 2)
                ownParts.push_back(part);
    for (std::vector<Rect>* parts : {&read, &controls, &buttons, &twins})
        std::erase_if(*parts, [&](const Rect& part) { return liesWithin(part, pointed); });

    // `onControl`: the hand lies on a free part of its control, which it then may cover, but for what it holds.
    const auto picturesHidden = [&](const Rect& box) {
        float hidden = 0;
        for (const Rect& part : controls)
            hidden += kPictureWeight * overlapArea(box, part);
        return hidden;
    };
    const auto hides = [&](const Rect& box, bool onControl = false) {
        float hidden = 0;
        // A hand that touches a button seems to point at it too: it keeps a few points off it, and off what the
        // screens over its own show, where it can.
        const Rect near(box.origin - Vec2(kHandClearance, kHandClearance),
                        Size(box.size.width + 2 * kHandClearance, box.size.height + 2 * kHandClearance));
        for (size_t part = onControl ? 1 : 0; part < above.size(); ++part) {
            const float under = overlapArea(box, above[part]);
            hidden +=
                kForbiddenWeight * under + (part == 0 ? 0 : kButtonWeight * (overlapArea(near, above[part]) - under));
        }
        if (onControl)
            for (const Rect& part : ownParts)
                hidden += kForbiddenWeight * overlapArea(box, part);
        for (const Rect& part : buttons)
            hidden += kButtonWeight * overlapArea(near, part);
        for (const Rect& part : marks)
            if (!liesWithin(box, part))
                hidden += kMarkWeight * overlapArea(box, part);
        for (const Rect& part : twins)
            hidden += kTwinWeight * overlapArea(box, part);
        for (const Rect& part : read)
            hidden += overlapArea(box, part);
        return hidden + picturesHidden(box);
    };
    // As laid out first, then turned over, then turned aside, then both, then by a quarter to either side, each first
    // level with the control's middle and then slid along its side: the first that hides nothing, else what hides
    // least, of what stays on screen.
    // The slides go out from the middle in small steps, to either side by turns: where every place hides a little
    // (a row of buttons beside the control), the hand may find the gap between two of them.
    struct Place {
        size_t turn = 0;
        float slide = 0;
        float share = 1;
    };
    std::optional<Place> best;
    float least = 0;
    // What the best place hides but for pictures: a smaller hand is worth it only where it hides less of that.
    float leastRead = 0;
    const auto tryPlace = [&](const Place& place) {
        apply(kTurns[place.turn], place.slide, place.share);
        const std::optional<Rect> hand = handBox();
        if (!hand || !liesWithin(*hand, screen))
            return;
        const float hidden = hides(*hand);
        const float read = hidden - picturesHidden(*hand);
        if (best && (place.share == best->share ? hidden >= least : read >= leastRead - kHandSizeGain))
            return;
        best = place;
        least = hidden;
        leastRead = read;
    };
    const auto besideAt = [&](float share) {
        for (int step = 0; step <= 2 * kHandSlideSteps && !(best && least <= 0); ++step) {
            const float slide = kHandSlide * static_cast<float>((step + 1) / 2 * (step % 2 ? -1 : 1)) / kHandSlideSteps;
            for (size_t index = 0; index < std::size(kTurns) && !(best && least <= 0); ++index)
                tryPlace({index, slide, share});
        }
        // Beside a control between two like it (a hero's card in a row of his kind's name), the hand turned aside
        // may go on to the control's corner, past the words beside it.
        for (int step = kHandSlideSteps + 1; step <= kHandCornerSteps && best && least > 0; ++step)
            for (const float side : {-1.f, 1.f})
                for (const size_t index : {size_t{4}, size_t{5}})
                    tryPlace({index, side * kHandSlide * static_cast<float>(step) / kHandSlideSteps, share});
    };
    besideAt(1);
    // A control far larger than the hand (a list's row as wide as the screen, between the rows like it) may hold it:
    // where every place beside it hides something, the hand lies on a free part of it, pointing into it, off its
    // words, buttons and pictures. It goes out from the middle, level with it and then a quarter of the hand above
    // and below.
    const Rect inner(m_focusRect.origin + Vec2(kHandGap, kHandGap),
                     Size(m_focusRect.size.width - 2 * kHandGap, m_focusRect.size.height - 2 * kHandGap));
    std::optional<std::pair<size_t, Vec2>> within;
    if (best && least > 0 && first && controlArea >= kButtonShare * handArea && inner.size.width > first->size.width &&
        inner.size.height > first->size.height) {
        const float room = inner.size.width - first->size.width;
        const int across = static_cast<int>(room / (first->size.width / 4));
        for (int step = 0; step <= across && !(within && least <= 0); ++step) {
            const float x = inner.center().x + room / static_cast<float>(std::max(across, 1)) *
                                                   static_cast<float>((step + 1) / 2 * (step % 2 ? -1 : 1));
            for (const float y : {0.f, first->size.height / 4, -first->size.height / 4}) {
                for (const size_t index : {size_t{0}, size_t{1}}) {
                    const Vec2 centre(x, inner.center().y + y);
                    apply(kTurns[index], 0);
                    const std::optional<Rect> hand = handBox();
                    if (!hand)
                        continue;
                    const Rect moved(hand->origin + (centre - hand->center()), hand->size);
                    if (!liesWithin(moved, inner) || !liesWithin(moved, screen))
                        continue;
                    const float hidden = hides(moved, true);
                    if (hidden < least) {
                        within.emplace(index, centre);
                        least = hidden;
                        leastRead = hidden - picturesHidden(moved);
                    }
                }
            }
        }
    }
    // Where every place beside the control still hides something, a smaller hand, its bob with it, may fit the gap
    // that its own size does not.
    for (size_t size = 1; size < std::size(kHandSizes) && leastRead > 0; ++size) {
        const std::optional<Place> before = best;
        besideAt(kHandSizes[size]);
        if (best && (!before || best->share != before->share))
            within.reset();
    }
    if (within) {
        apply(kTurns[within->first], 0);
        if (const std::optional<Rect> hand = handBox(); hand && pointer->getParent()) {
            const Node& parent = *pointer->getParent();
            const Vec2 from = parent.convertToNodeSpace(convertToWorldSpace(hand->center()));
            const Vec2 to = parent.convertToNodeSpace(convertToWorldSpace(within->second));
            pointer->setPosition(pointer->getPosition() + (to - from));
        }
        return;
    }
    const Place place = best.value_or(Place{});
    apply(kTurns[place.turn], place.slide, place.share);
}

void CTutorialUI::addTwins(std::vector<Rect>& into) const
{
    const Widget& focused = *m_pFocusWidget;
    const auto add = [&](Node& twin) {
        bool visible = false;
        const Rect box = getRect(&twin, visible);
        if (visible)
            into.push_back(box);
    };
    const Node* row = &focused;
    while (row && !dynamic_cast<const TableViewCell*>(row))
        row = row->getParent();
    if (row && row->getParent()) {
        const std::string& name = focused.getName();
        for (const Ref<Node>& other : row->getParent()->getChildren()) {
            if (other.get() == row)
                continue;
            if (Node* twin = &focused == row ? other.get() : other->findDescendant(name))
                add(*twin);
        }
    }
    // The other cells of a grid, and what stands beside the control as its like: the same kind of control, as large,
    // in the list that moves it, or else in its parent.
    const Node* list = focused.getParent();
    while (list && !dynamic_cast<const Scroller*>(list))
        list = list->getParent();
    if (!list)
        list = focused.getParent();
    if (!list)
        return;
    const Size size = focused.getContentSize();
    const std::type_info& kind = typeid(focused);
    list->forEachDescendant([&](Node& other) {
        if (&other == &focused || typeid(other) != kind || !static_cast<const Widget&>(other).isTouchEnabled())
            return;
        if (std::abs(other.getContentSize().width - size.width) >= 1 ||
            std::abs(other.getContentSize().height - size.height) >= 1 || other.getScaleX() != focused.getScaleX() ||
            other.getScaleY() != focused.getScaleY())
            return;
        // What lies in the control, or holds it, is not its like.
        if (!other.isDescendantOf(&focused) && !focused.isDescendantOf(&other))
            add(other);
    });
}

void CTutorialUI::setNextButtonShown(bool shown)
{
    if (!m_pNextButton)
        return;
    m_pNextButton->setVisible(shown);
    // Placed afresh each time, as the screens below may have moved or changed since.
    if (shown)
        placeNextButton();
}

Vec2 CTutorialUI::nextButtonHome(const Rect& box)
{
    if (!m_nextButtonHome)
        m_nextButtonHome = box.center();
    return *m_nextButtonHome;
}

void CTutorialUI::placeNextButton()
{
    if (!m_pNextButton || !m_pNextButton->getParent())
        return;
    const Rect now = nextButtonBox();
    const Vec2 home = nextButtonHome(now);
    NextButtonScratch& scratch = nextButtonScratch();
    // A move that a look again asked for is made here, on a fresher measure.
    scratch.placeFromLook = false;
    const NextButtonRoom& room = measureRoom(*this, now.size, scratch);
    const auto [place, hidden] = bestNextButtonPlace(room, home, getContentSize(), scratch);
    putNextButtonAt(place, hidden, room.crowding(place));
}

void CTutorialUI::putNextButtonAt(Vec2 centre, float hidden, float crowding)
{
    if (!m_pNextButton->getParent())
        return;
    m_nextButtonCost = hidden;
    m_nextButtonCrowding = crowding;
    m_nextButtonCheckedAt = SSTimer::getTimeCountMS();
    const Vec2 anchor = m_pNextButton->getAnchorPoint();
    const Size own = m_pNextButton->getContentSize();
    const Vec2 local = m_pNextButton->getParent()->convertToNodeSpace(convertToWorldSpace(centre));
    m_pNextButton->setPosition(local + Vec2((anchor.x - 0.5f) * own.width, (anchor.y - 0.5f) * own.height));
}

bool CTutorialUI::callTouchNodeEvent(const std::function<void(TouchListener&)>& call)
{
    if (!m_pFocusWidget)
        return false;
    // The control's handler may end the focus, and with it the last hold on the control.
    const Ref<Widget> control = m_pFocusWidget;
    for (const Ref<EventListener>& listener : control->getListeners()) {
        if (auto* touches = dynamic_cast<TouchListener*>(listener.get())) {
            const Ref<TouchListener> held(touches);
            call(*held);
            return true;
        }
    }
    return false;
}

void CTutorialUI::checkBtnNext()
{
    // The delay of the script that runs: a script that a later one replaces leaves nothing of its own behind.
    const auto skiptime = static_cast<uint32_t>(runner().getSkipTime());
    if (!m_pNextButton || !runner().isCurrentStepSkipable())
        return;
    const uint32_t waited = SSTimer::getTimeCountMS() - m_openTime;
    if (waited >= skiptime)
        setNextButtonShown(true);
}

void CTutorialUI::onNextClicked()
{
    if (runner().CheckCanSkipPrologue()) {
        if (m_pNextButton)
            m_pNextButton->setEnabled(false);
        postSkipAll();
        return;
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    ConfirmParam param;
    param.reset();
    param.content = texts.tryGetConfig("guide_ui_note_confirm");
    if (const TextInfo* button = texts.tryGetConfig("item_pop_btn_01"))
        param.buttonText = button;
    CMessageBoxMgr::singleton()->showConfirm(param, [](const eMessageBoxEvent& answer) {
        if (answer == eMessageBoxEvent::Confirm)
            postSkipAll();
    });
}

void CTutorialUI::setTouchEnabled(bool on)
{
    if (on == isTouchEnabled())
        return;
    if (on) {
        setSwallowTouches(true);
        Widget::setTouchEnabled(true);
        m_pKeyListener = listenToKeys([this](KeyCode key) {
            onKeyReleased(key);
            return false;
        });
        return;
    }
    Widget::setTouchEnabled(false);
    // The back key works again once the mask lets touches through.
    if (m_pKeyListener)
        m_pKeyListener->remove();
    m_pKeyListener.reset();
    guide_hole::touchesFreed();
}

void CTutorialUI::visit(Renderer& renderer, const Mat4& parentToWorld)
{
    IUniqueDialog::visit(renderer, parentToWorld);
    if (auto* holder = dynamic_cast<EffectHolder*>(m_effectHolder.get()); holder && isVisible())
        holder->drawAbove(renderer);
}

bool CTutorialUI::hitTest(Vec2 world) const
{
    if (m_holeActive && m_pFocusWidget && m_focusRect.contains(convertToNodeSpace(world)))
        return false;
    return IUniqueDialog::hitTest(world);
}

void CTutorialUI::onKeyReleased(KeyCode)
{
    // A screen over the guided control takes the back key as it takes its taps, so that the player can close it.
    if (m_holeActive && m_pFocusWidget && coveredByDialog(*m_pFocusWidget, *this))
        return;
    UIManager::singleton()->setKeyBack(false);
}

bool CTutorialUI::onTouchBegan(const Touch& touch)
{
    rememberTouch(touch);
    m_touchForwarded = false;
    if (!m_holeActive || !m_pFocusWidget) {
        checkBtnNext();
        // The guide's words take the tap that moves them on; while they wait for none (the story moving the map
        // between two talks), the touch stays here, so that a drag cannot take the view off what the story shows.
        if (s_touchSwallow || m_holeActive) {
            const CTutorialOverlay* overlay = CTutorialOverlay::_getDialog();
            return overlay == nullptr || !overlay->isTouchEnabled();
        }
        return Widget::onTouchBegan(touch);
    }

    checkRectAndMove();
    // What has opened over the guided control comes first: its taps go their own way, and the hole leads on once it
    // has gone.
    if (coveredByDialog(*m_pFocusWidget, *this)) {
        checkBtnNext();
        m_touchForwarded = true;
        return false;
    }
    const Vec2 point = convertToNodeSpace(touch.location);
    if (!m_focusRect.contains(point)) {
        showMask();
        checkBtnNext();
        return true;
    }
    if (!s_touchSwallow && takenOverTheControl(*m_pFocusWidget, *this, touch.location)) {
        // The control under it is brought back into the open, as one off the screen is.
        if (scrollIntoView(true))
            scheduleOnce(kShowMaskKey, kScrollSeconds, [this] { showMask(); });
        else
            showMask();
        checkBtnNext();
        return true;
    }
    if (s_touchSwallow) {
        if (m_insideHoleAction) {
            const Action action = std::move(m_insideHoleAction);
            m_insideHoleAction = nullptr;
            action();
            return false;
        }
        if (m_clickAction) {
            m_touchForwarded = true;
            return true;
        }
        bool claimed = false;
        const bool found =
            callTouchNodeEvent([&](TouchListener& listener) { claimed = listener.onBegan && listener.onBegan(touch); });
        if (found) {
            m_touchForwarded = claimed;
            checkBtnNext();
            return _findDialog(kHeroDrawDialog) == nullptr;
        }
    }
    m_touchForwarded = true;
    return false;
}

void CTutorialUI::onTouchMoved(const Touch& touch)
{
    if (m_clickAction)
        return;
    if (!m_holeActive) {
        Widget::onTouchMoved(touch);
        return;
    }
    if (s_touchSwallow && m_touchForwarded)
        callTouchNodeEvent([&](TouchListener& listener) { callCopyOf(listener.onMoved, touch); });
}

void CTutorialUI::onTouchEnded(const Touch& touch)
{
    if (m_clickAction) {
        if (m_touchForwarded) {
            const Action action = std::move(m_clickAction);
            m_clickAction = nullptr;
            action();
        }
        return;
    }
    if (!m_holeActive) {
        Widget::onTouchEnded(touch);
        return;
    }
    if (s_touchSwallow && m_touchForwarded) {
        callTouchNodeEvent([&](TouchListener& listener) { callCopyOf(listener.onEnded, touch); });
        m_touchForwarded = false;
    }
}

void CTutorialUI::onTouchCancelled(const Touch& touch)
{
    if (!m_holeActive) {
        Widget::onTouchCancelled(touch);
        return;
    }
    if (s_touchSwallow && m_touchForwarded) {
        callTouchNodeEvent([&](TouchListener& listener) { callCopyOf(listener.onCancelled, touch); });
        m_touchForwarded = false;
    }
}

void CTutorialUI::showMask()
{
    using namespace act;
    const float x = m_focusRect.origin.x;
    const float y = m_focusRect.origin.y;
    const float w = m_focusRect.size.width;
    const float h = m_focusRect.size.height;
    const float r = x + w;
    const float t = y + h;
    const float width = getContentSize().width;
    const float height = getContentSize().height;

    if (m_pSpot) {
        auto* sprite = dynamic_cast<Sprite*>(m_pSpot.get());
        m_pSpot->setVisible(true);
        if (!sprite || m_spotImageSize.width <= 0)
            return;
        const float halfImage = m_spotImageSize.width / 2;
        sprite->stopAllActions();
        sprite->setOpacity(0);
        sprite->setScale(std::hypot(width, height) / halfImage);
        sprite->setPosition(x + w / 2, y + h / 2);
        sprite->runAction(
            sequence(fadeIn(kFlashInSeconds), delay(kFlashHoldSeconds), fadeOut(kFlashOutSeconds), hide()));
        sprite->runAction(scaleTo(kFlashInSeconds, std::hypot(w, h) / halfImage));
        return;
    }

    struct Piece {
        Size startSize;
        Vec2 startPosition;
        Size endSize;
        Vec2 endPosition;
        bool moves;
    };
    // Each piece slides in from the screen's edge and stops at the hole's: the corners, the sides, the top, the
    // bottom.
    const Piece pieces[8] = {
        {{0, 0}, {0, height}, {x, height - t}, {0, t}, true},
        {{width, 0}, {0, height}, {w, height - t}, {x, t}, true},
        {{0, 0}, {width, height}, {width - r, height - t}, {r, t}, true},
        {{0, height}, {0, 0}, {x, h}, {0, y}, true},
        {{0, height}, {width, 0}, {width - r, h}, {r, y}, true},
        {{0, 0}, {0, 0}, {x, y}, {0, 0}, false},
        {{width, 0}, {0, 0}, {w, y}, {x, 0}, true},
        {{0, 0}, {width, 0}, {width - r, y}, {r, 0}, true},
    };
    for (size_t i = 0; i < m_maskPieces.size(); ++i) {
        Node* layer = m_maskPieces[i];
        if (!layer)
            continue;
        const Piece& piece = pieces[i];
        layer->stopAllActions();
        layer->setOpacity(0);
        layer->setVisible(true);
        layer->setContentSize(piece.startSize);
        layer->setPosition(piece.startPosition);
        layer->runAction(resizeTo(kFlashInSeconds, piece.endSize));
        if (piece.moves)
            layer->runAction(moveTo(kFlashInSeconds, piece.endPosition));
        layer->runAction(sequence(fadeTo(kFlashInSeconds, m_maskOpacity), delay(kFlashHoldSeconds),
                                  fadeTo(kFlashOutSeconds, 0), hide()));
    }
}

void CTutorialUI::playTimeline(const std::string& name)
{
    if (name == m_timelineName)
        return;
    m_timelineName = name;
    m_effectReader.PlayAnimation(name);
}

void CTutorialUI::loadFile(const std::string& path, Node* parent)
{
    removeEffect();
    m_timelineName.clear();
    Node* root = m_effectReader.Read(path);
    if (!root)
        return;
    root->setAnchorPoint({0, 0});
    if (const Node* pointer = root->findDescendant(kPointerName))
        m_pointerScale = {std::abs(pointer->getScaleX()), std::abs(pointer->getScaleY())};
    if (parent != this) {
        // In its control's dialog the effect would be drawn beneath the mask, darkened with the rest.
        auto* holder = create<EffectHolder>();
        parent->addChild(holder, kEffectZOrder);
        m_effectHolder = holder;
        parent = holder;
    }
    parent->addChild(root, kEffectZOrder);
    // The effect leaves with the dialog it lies in; the mask must not touch it after that.
    root->setOnExitCallback(guarded([this] { m_effectReader.Clear(); }));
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

void TutorialUIClearFocusEffect()
{
    if (s_tutorialUI && s_tutorialUI->getEffectLayout())
        s_tutorialUI->removeEffect();
}

void setTutorialNextBtnVisible(bool visible)
{
    if (s_tutorialUI)
        s_tutorialUI->setNextButtonShown(visible && runner().isCurrentStepSkipable());
}

// The control finder.

namespace {

using WidgetCallback = std::function<void(Widget*)>;

std::vector<std::string> splitNames(const std::string& names)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = names.find(',', start);
        parts.push_back(names.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

/// Asks the dialog for each name in turn until one is there. A dialog's lookup answers even for a name it lacks,
/// with null; those answers are held back, so that the caller hears null only once every name has failed. A dialog
/// that keeps the request to answer once it has built the control (a list still waiting for its rows) has not failed:
/// the caller waits for that answer instead.
void askDialog(IBaseDialog& dialog, const std::vector<std::string>& names, const WidgetCallback& callback)
{
    bool deferred = false;
    for (const std::string& name : names) {
        // Shared with the answer, which a dialog may give later, once it has built the control.
        auto answered = std::make_shared<bool>(false);
        bool heldNull = false;
        bool heard = false;
        const bool found = dialog.getWidgetAsync(name, [&heldNull, &heard, answered, callback](Widget* control) {
            if (!*answered)
                heard = true;
            if (control || *answered)
                callback(control);
            else
                heldNull = true;
        });
        *answered = true;
        if (found) {
            if (heldNull)
                callback(nullptr);
            return;
        }
        deferred = deferred || !heard;
        LOG_WARNING("Tutorial.findWidgetAsync: controller not found %s", name.c_str());
    }
    if (!deferred)
        callback(nullptr);
}

/// The main layer's first child of that name that carries a user object.
Node* mainLayerChild(std::string_view name)
{
    for (const Ref<Node>& child : UIManager::singleton()->getMainLayer()->getChildren())
        if (child->getName() == name && child->getUserObject())
            return child.get();
    return nullptr;
}

} // namespace

void findWidgetAsync(const std::string& uiName, const std::string& controlNames, WidgetCallback callback)
{
    const std::vector<std::string> names = splitNames(controlNames);
    if (uiName == "kingdommap") {
        const auto onFound = [&callback](Node* found) { callback(dynamic_cast<Widget*>(found)); };
        for (const std::string& name : names)
            if (RurerevMap::getInstance()->getWidgetAsync(name, onFound))
                return;
        return;
    }
    if (uiName == SceneCSBUI::kUIName) {
        for (const Ref<Node>& child : UIManager::singleton()->getMainLayer()->getChildren()) {
            if (child->getName() != uiName)
                continue;
            if (auto* playback = dynamic_cast<IBaseDialog*>(child.get())) {
                playback->getWidgetAsync(controlNames, callback);
                return;
            }
        }
    }
    if (uiName == CMessageBoxConfirm::kRootName) {
        if (Node* root = mainLayerChild(uiName)) {
            if (auto* link = dynamic_cast<CMessageBoxConfirm::Link*>(root->getUserObject())) {
                Node* control = nullptr;
                Size halfSize;
                if (link->box->getController(control, controlNames, halfSize))
                    callback(dynamic_cast<Widget*>(control));
                return;
            }
        }
    }
    if (IBaseDialog* dialog = _findDialog(uiName)) {
        askDialog(*dialog, names, callback);
        return;
    }
    // Not open yet: ask once the dialog is added, on the runner's next pass, when its controls are bound.
    UIManager::singleton()->setOnAddUIEvent(uiName, nullptr, [uiName, names, callback](Node* node) {
        auto* dialog = dynamic_cast<IBaseDialog*>(node);
        if (!dialog || dialog->getUIName() != uiName)
            return;
        const Ref<Node> held(dialog);
        CContinualRunner::singleton()->PostUserEvent(
            [held, uiName, names, callback] {
                askDialog(*static_cast<IBaseDialog*>(held.get()), names, callback);
                UIManager::singleton()->setOnAddUIEvent(uiName, nullptr, {});
            },
            eEventPriority::Normal);
    });
}
