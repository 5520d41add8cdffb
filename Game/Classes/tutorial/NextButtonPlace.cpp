#include "tutorial/NextButtonPlace.h"

#include "Engine/scene/Node.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/HandPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace engine;

namespace {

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
/// Touching a text or a control, within the rim round the button, costs this share of hiding as much: where nothing
/// is free, of two places that hide the same the one that touches less is taken.
constexpr float kTouchWeight = 0.05f;
/// Lying across the edge of a list's row matters far less than hiding a letter: where no place is free, the button
/// lies between two rows rather than over their words.
constexpr float kRowEdgeWeight = 0.01f;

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

} // namespace

float NextButtonRoom::cost(Vec2 place) const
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

float NextButtonRoom::crowding(Vec2 place) const
{
    const Rect room = roomOf(Rect(place - Vec2(size.width / 2, size.height / 2), size));
    float near = 0;
    for (const std::vector<Rect>* parts : {&forbidden, &covered.texts, &covered.controls})
        for (const Rect& part : *parts)
            near += overlapArea(room, part);
    return near;
}

void ColumnSweep::begin(const NextButtonRoom& room, float x)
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

float ColumnSweep::costAt(float y, float ceiling)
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

void ColumnSweep::makeRoomFor(size_t count)
{
    m_parts.reserve(count);
    m_byLow.reserve(count);
    m_taken.reserve(count);
}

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
                          .largestScrolledButton = size.width * size.height,
                          .readLines = true,
                          .blockedControlsShown = true};
    measure.look.begin(mask, CTutorialOverlay::_getDialog(), measure.sizes, room.covered, measure.part);
}

const NextButtonRoom& finishMeasure(const CTutorialUI& mask, RoomMeasure& measure, ColumnSweep& column)
{
    NextButtonRoom& room = measure.room;
    if (const Widget* focus = mask.getFocusWidget()) {
        room.forbidden.push_back(mask.getFocusRect());
        // And what marks it as the one to tap, which a scroll view as large as the screen may move.
        addMarksOf(mask, *focus, room.forbidden);
    }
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

const NextButtonRoom& measureRoom(const CTutorialUI& mask, Size size, CTutorialUI::NextButtonScratch& scratch)
{
    beginMeasure(mask, size, scratch.atOnce);
    scratch.atOnce.look.lookAll();
    return finishMeasure(mask, scratch.atOnce, scratch.column);
}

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
    std::vector<Rect>& acrossStrips = scratch.strips;
    acrossStrips.clear();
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
                    // Across a strip too low to hold it the button lies whole, which is weighed on its own below,
                    // or off it: over part of its height it would seem to lie on its edge.
                    if (withinSides && isLowStrip(part, size)) {
                        if (framed == &covered.panels)
                            acrossStrips.push_back(part);
                        taken.emplace_back(part.minY() - kPanelEdge, part.maxY() + kPanelEdge);
                        continue;
                    }
                    if (withinSides && !isStrip(part, size)) {
                        taken.emplace_back(part.minY() - kPanelEdge, part.minY() + kPanelEdge);
                        taken.emplace_back(part.maxY() - kPanelEdge, part.maxY() + kPanelEdge);
                    } else {
                        taken.emplace_back(part.minY() - kPanelEdge, part.maxY() + kPanelEdge);
                    }
                }
            // Across the middle of each strip that the column crosses, where nothing else stands in the way.
            for (const Rect& strip : acrossStrips) {
                const Rect box(Vec2(left, strip.center().y - size.height / 2), size);
                const bool clear =
                    box.minY() >= margin && box.maxY() <= screen.height - margin &&
                    std::ranges::none_of(taken, [&](const std::pair<float, float>& band) {
                        return band.first < box.maxY() && band.second > box.minY() &&
                               !(band.first == strip.minY() - kPanelEdge && band.second == strip.maxY() + kPanelEdge);
                    });
                if (clear)
                    consider(box.center());
            }
            acrossStrips.clear();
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
    scratch.foundFree = best.has_value();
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
