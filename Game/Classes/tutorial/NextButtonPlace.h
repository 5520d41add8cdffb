#pragma once

#include "Engine/core/Geometry.h"
#include "tutorial/CTutorialUI.h"
#include "tutorial/ScreenCover.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Where the tutorial's skip button stands: the place that hides least of the hole, the guide and the screens below,
// nearest where the layout puts it.

/// How many nodes of the screens a look again at them takes in one frame: the busy world map's few thousand take a
/// few frames, a dialog's or the city's one or two.
constexpr size_t kLookNodesAFrame = 1500;

/// What the skip button of a given size would hide, wherever it stood.
struct NextButtonRoom {
    engine::Size size;
    /// The hole and the guide's words and figure: hiding them costs most.
    std::vector<engine::Rect> forbidden;
    Covered covered;

    /// What the button hides with its centre at `place`, weighed.
    float cost(engine::Vec2 place) const;
    /// How much of the hole, the guide and the texts and controls stands within the room over and under the button
    /// with its centre at `place` that it keeps where there is room: what comes there (a box that opens, a screen that
    /// grows in) moves it, as what it comes to hide does.
    float crowding(engine::Vec2 place) const;
};

/// What the skip button hides at places up one column, to the last bit as `NextButtonRoom::cost` weighs it, but
/// each weighed only against what reaches its height: a part is taken in as the places come up to it and let go
/// once they have passed it, and what is taken in is added in the order that the cost adds it. The busy world map
/// has no free room, and its button is placed afresh among hundreds of parts now and then.
class ColumnSweep {
public:
    /// Begins a column of places whose middle is `x`, with what of `room` reaches into it.
    void begin(const NextButtonRoom& room, float x);
    /// What the button hides with its centre at (x, `y`); `y` goes up from call to call. Once what it hides is
    /// more than `ceiling`, the rest is not weighed and a part of it is answered, more than `ceiling` still: no part
    /// adds less than nothing.
    float costAt(float y, float ceiling);
    /// Makes room for `count` parts.
    void makeRoomFor(size_t count);

private:
    enum class Weight : uint8_t { Forbidden, Full, Picture, Panel, Row };
    struct Part {
        engine::Rect rect;
        /// The heights between which the part can add to the cost.
        float low;
        float high;
        Weight weight;
    };

    engine::Size m_size;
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
    /// The strips too low to hold the button that a column crosses, which it may lie across whole.
    std::vector<engine::Rect> strips;
    /// Weighs the places down one column, when no room is free.
    ColumnSweep column;
    /// The last look again, spread over frames, found the button hiding more than where it was put: it moves in
    /// the next frame.
    bool placeFromLook = false;
    /// How many nodes the last look again walked: screens that hold more are too busy to be looked at in every frame.
    size_t lookNodes = 0;
    /// The last placing found a place that hides no text, control, hole or guide: free room.
    bool foundFree = false;
};

/// Begins a measure of what the skip button of the given size would hide: its look at the screens.
void beginMeasure(const CTutorialUI& mask, engine::Size size, RoomMeasure& measure);
/// Ends a measure whose look at the screens is done: the hole, the hand and the guide's words, as they are now.
const NextButtonRoom& finishMeasure(const CTutorialUI& mask, RoomMeasure& measure, ColumnSweep& column);
/// Measures at once what the skip button of the given size would hide.
const NextButtonRoom& measureRoom(const CTutorialUI& mask, engine::Size size, CTutorialUI::NextButtonScratch& scratch);
/// Where the skip button hides least in `room`, nearest `home` (its centre in the mask's space, as the layout gives
/// it), and what it hides there.
std::pair<engine::Vec2, float> bestNextButtonPlace(const NextButtonRoom& room, engine::Vec2 home, engine::Size screen,
                                                   CTutorialUI::NextButtonScratch& scratch);
