#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Node;
class Widget;
} // namespace engine

// What the screens below the tutorial's mask show, as boxes in the mask's space: the letters, the controls, the
// pictures and the framed panels that the skip button and the pointing hand keep off, gathered by a walk over every
// shown screen.

/// Hiding a point of the hole or of the guide's words costs as much as hiding this many points of anything else.
constexpr float kForbiddenWeight = 1000;
/// A picture that is neither read nor tapped matters less than a text or a control.
constexpr float kPictureWeight = 0.1f;

float overlapArea(const engine::Rect& one, const engine::Rect& other);
bool liesWithin(const engine::Rect& inner, const engine::Rect& outer);
/// Whether a node draws nothing of its own: a plain node or widget, or a panel without a ground, as the empty holders
/// of a castle's flames and marks. What it holds may draw.
bool drawsNothingOfItsOwn(const engine::Node& node);

/// What the skip button keeps off, in the mask's space.
struct Covered {
    /// Texts with words.
    std::vector<engine::Rect> texts;
    /// Controls that take touches.
    std::vector<engine::Rect> controls;
    /// Those of them that are buttons, whatever their size (a bar as wide as the screen that takes a tap).
    std::vector<engine::Rect> buttons;
    /// The other pictures, and the controls of screens that a screen above keeps from touches: they matter less.
    std::vector<engine::Rect> pictures;
    /// The framed panels of dialogs, smaller than the screen and larger than the button, that stand still on it:
    /// the button lies wholly inside one or wholly outside it, never over its edge.
    std::vector<engine::Rect> panels;
    /// The framed rows of lists: the button keeps off their edges as off a panel's where there is room, but where
    /// none is free, as in a list that fills the screen, it lies across two rows sooner than over their words.
    std::vector<engine::Rect> rows;
    /// The texts' letters, the controls, the pictures and the framed panels that no scroll view moves, and so stand
    /// still on the screen: a bubble's edge that cuts one of them shows.
    std::vector<engine::Rect> fixed;
    /// What the hand hides as it hides letters, gathered only for it: the bars and the pictures that stand still on
    /// the screen (an icon, a ribbon's end) and the cells of a list with what they show (another cell of the bag).
    std::vector<engine::Rect> marks;
    /// The controls that lie in a list's framed row, each beside the row that holds it (`rowHolders`): a row that
    /// holds none in a place where the rows like it hold one (a league's row without Join) keeps that place for it.
    std::vector<engine::Rect> rowControls;
    std::vector<engine::Rect> rowHolders;

    /// Empties the lists and keeps their room, so that measuring again at rest takes no memory.
    void clear()
    {
        for (std::vector<engine::Rect>* parts :
             {&texts, &controls, &buttons, &pictures, &panels, &rows, &fixed, &marks, &rowControls, &rowHolders})
            parts->clear();
    }

    /// Makes room in each list for twice what the same list of `other` holds.
    void makeRoomForTwice(const Covered& other)
    {
        const auto twice = [](std::vector<engine::Rect>& parts, const std::vector<engine::Rect>& like) {
            parts.reserve(2 * like.size());
        };
        twice(texts, other.texts);
        twice(controls, other.controls);
        twice(buttons, other.buttons);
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
        const auto same = [](const engine::Rect& one, const engine::Rect& other) {
            return std::abs(one.minX() - other.minX()) < 1 && std::abs(one.minY() - other.minY()) < 1 &&
                   std::abs(one.size.width - other.size.width) < 1 && std::abs(one.size.height - other.size.height) < 1;
        };
        const size_t held = rowControls.size();
        const size_t before = controls.size();
        for (size_t index = 0; index < held; ++index) {
            const engine::Rect& holder = rowHolders[index];
            for (const engine::Rect& row : rows) {
                if (same(row, holder) || std::abs(row.size.width - holder.size.width) >= 1 ||
                    std::abs(row.size.height - holder.size.height) >= 1)
                    continue;
                const engine::Rect place(rowControls[index].origin + (row.origin - holder.origin),
                                         rowControls[index].size);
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
    /// What the player reads along a line is read: a caption's room on to its far side, the span between a figure's
    /// name and its value, and a list's row that takes taps, whole.
    bool readLines = false;
    /// The controls of a screen that a screen above keeps from touches stay controls where they show: the player
    /// still sees them, and what lies over one seems to be its own. Otherwise they are pictures.
    bool blockedControlsShown = false;
};

/// Walks a node and all that lies under it, collecting the boxes that the skip button keeps off, each node before
/// its children and what it draws in another's place after them. Each child's transform is made from its parent's
/// as the walk goes down, and only for a child that may count or holds others. A walk may stop after a number of
/// nodes and go on from there in a later frame, so that a look at the thousands of nodes of the busy world map
/// takes no frame long; what has left the screen by then is passed over. Its stack keeps its room from walk to walk.
class CoverWalker {
public:
    /// What one gathering of covered boxes keeps the same from node to node.
    struct Walk {
        const engine::Node& mask;
        engine::Mat4 maskToWorld;
        const engine::Node* skipped;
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
        engine::Rect list;
        /// A list's framed row holds the node (`row`, in the mask's space).
        bool inRow = false;
        engine::Rect row;
    };

    /// Begins a walk of `root` that collects into `into`, leaving out the mask and `skipped`.
    void begin(const engine::Node& mask, const engine::Node* skipped, const Sizes& sizes, engine::Node& root,
               Covered& into);
    /// Walks on, taking one from `budget` for each node met; true once the walk has met every node, false when the
    /// budget ran out first.
    bool walkOn(size_t& budget);
    /// Ends a walk, letting go of the nodes it was in.
    void end() { m_stack.clear(); }

private:
    struct Pending {
        engine::Ref<engine::Node> node;
        engine::Mat4 toWorld;
        uint16_t kinds = 0;
        /// What the scroll views make of what lies under the node.
        Scrolling below;
        bool drawnWalked = false;
        /// The walk stopped at least once since the node was entered: it may have left the screen since.
        bool resumed = false;
        size_t nextChild = 0;
    };

    void enter(engine::Node& node, uint16_t kinds, const engine::Mat4& toWorld, const Scrolling& scrolling);

    std::optional<Walk> m_walk;
    std::vector<Pending> m_stack;
};

/// A look at what the skip button keeps off, screen by screen from the lowest: what a higher screen's panel hides
/// wholly is not seen, and a screen under a dialog that takes every touch shows its controls but lets none be
/// tapped. It may be spread over frames (`lookOn`), a number of nodes in each; what opens meanwhile waits for the
/// next look.
class ScreensLook {
public:
    /// Begins a look that collects into `into`, each screen first into `own`.
    void begin(const engine::Node& mask, const engine::Node* overlay, const Sizes& sizes, Covered& into, Covered& own);
    /// Looks on for at most `budget` nodes; true once every screen has been looked at.
    bool lookOn(size_t budget);
    /// Looks at every screen at once.
    void lookAll();

    bool looking() const { return m_mask && m_next < m_screens.size(); }
    /// The look has taken more than one call of `lookOn`.
    bool spread() const { return m_spread; }
    /// How many nodes the look has walked so far.
    size_t nodes() const { return m_nodes; }

    /// Ends a look, letting go of the screens it was to look at.
    void end();

private:
    /// Adds what one screen shows to what the screens below it show.
    void join(const engine::Node& root);

    std::vector<engine::Ref<engine::Node>> m_screens;
    size_t m_next = 0;
    bool m_inScreen = false;
    bool m_spread = false;
    size_t m_nodes = 0;
    CoverWalker m_walker;
    const engine::Node* m_mask = nullptr;
    /// Held while the look lasts: it is compared with the screens, and must not be freed and its place reused.
    engine::Ref<const engine::Node> m_overlay;
    Sizes m_sizes;
    Covered* m_into = nullptr;
    Covered* m_own = nullptr;
};

/// The box around a node's four corners in the space of `space`.
engine::Rect boxIn(const engine::Node& space, const engine::Node& node);

/// The box of `control` in the mask's space, `box`, with the letters that lie partly on it, its own or those that
/// stand beside it in its parent, and stand out of it: a ring button's name on a plate across its foot is part of
/// what the hand points at.
engine::Rect withCaption(const engine::Node& mask, engine::Node& control, const engine::Rect& box);

/// The node of an effect layout that frames the control it points at.
constexpr const char* kFrameName = "frame";

/// Where a frame drawn round `control`, whose box in the mask's space is `box`, stands so that its edge cuts none of
/// the control's caption: `frame` as its layout lays it out, grown by the same room round the caption's letters and
/// plate wherever its edge would run across them (a ring button's name on a plate across its foot).
engine::Rect frameClearOfCaption(const engine::Node& mask, engine::Node& control, const engine::Rect& box,
                                 const engine::Rect& frame);

/// Adds the boxes, in the mask's space, of what marks `control` as the one to tap: the pictures that stand beside it in
/// the small piece that holds it, its own parts left out (the arrow over the stage to play on the campaign's map, its
/// stars). A scroll view may move them, one as large as the screen too: the hand and the skip button keep off them
/// all the same, where they pass over what such a view moves otherwise.
void addMarksOf(const engine::Node& mask, const engine::Node& control, std::vector<engine::Rect>& into);

/// The hole over `control`, whose box in the mask's space is `box`: with the mark over a building of the city that
/// answers a tap as the building does (the tavern's beer, the wishing pool's star), where it stands across the box's
/// edge, which would cut it in two, half lit and half dark.
engine::Rect holeOver(const engine::Node& mask, const engine::Widget& control, const engine::Rect& box);

/// Collects the boxes under `node` that the skip button keeps off, leaving out the mask, `skipped` and what spans the
/// screen (grounds, backdrops, the city itself).
void collectCovered(engine::Node& node, const engine::Node& mask, const engine::Node* skipped, const Sizes& sizes,
                    Covered& into);

/// Collects what the skip button keeps off, screen by screen from the lowest (see `ScreensLook`).
void collectScreens(const engine::Node& mask, const engine::Node* overlay, const Sizes& sizes, Covered& into,
                    Covered& own);

/// Adds the boxes, in the space of `space` (the mask or the overlay), of the letters, the touchable controls and the
/// pictures that the screens below the tutorial show and that no scroll view moves (not the city's ground, nor a
/// list's cells), each at most a third of the screen; what a higher screen's panel hides is left out.
void collectScreenParts(const engine::Node& space, std::vector<engine::Rect>& into);
