#pragma once

#include "Engine/core/Geometry.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Where the tutorial's pointing hand stands beside the control it points at: turned, slid along the control's side or
// made smaller until it hides least of what stands round the control. The search knows nothing of nodes: the mask
// poses its hand for it (`HandPoser`), and a test a model of one.

/// The node of an effect layout that holds its pointing hand: as large as the control and centred on it.
constexpr const char* kPointerName = "pointer";
/// How far a hand turned aside stands from its control when the one below gives no measure.
constexpr float kHandGap = 10;
/// A control up to this many times the hand's size is a button; a larger one is a bar, a list or a ground.
constexpr float kButtonShare = 4;

/// A way to turn the hand: mirrored on either axis, then turned aside by a quarter or not.
struct HandTurn {
    engine::Vec2 mirror;
    float degrees;
};

/// The pointer is as large as the control and centred on it, so turning it over keeps the hand beside the control, on
/// the other side; turned aside by a quarter, it is moved to stand beside the control's side. As laid out first, then
/// turned over, then turned aside, then both, then by a quarter to either side.
inline constexpr HandTurn kHandTurns[] = {{{1, 1}, 0},   {{1, -1}, 0}, {{-1, 1}, 0},
                                          {{-1, -1}, 0}, {{1, 1}, 90}, {{1, 1}, -90}};

/// Where the hand is put.
struct HandPlace {
    /// Which of `kHandTurns`.
    size_t turn = 0;
    /// How far along the control's side it is slid from the middle, as a share of that side, its finger still on the
    /// control.
    float slide = 0;
    /// Its size, its bob's with it, as a share of its own; its finger stays as far from the control.
    float share = 1;
    /// Set where the hand lies on a free part of a control far larger than itself, pointing into it, or, where no
    /// place beside its control keeps it on the screen, as laid out and moved just inside the screen's edge: its
    /// centre there, the hand in `turn` at its own size and not slid.
    std::optional<engine::Vec2> within{};

    bool operator==(const HandPlace&) const = default;
};

/// Poses the hand for the search. Boxes are in the mask's space, and span every place the hand's bob takes it.
struct HandPoser {
    /// Turns the hand and sizes it to `share` of its own, centred where its layout puts it; its box then, none when it
    /// shows nothing.
    std::function<std::optional<engine::Rect>(const HandTurn& turn, float share)> pose;
    /// Moves the posed hand, whose box is `box`, so that the box's centre comes to `centre`; its box then.
    std::function<std::optional<engine::Rect>(const engine::Rect& box, engine::Vec2 centre)> move;
};

/// What stands round the control, in the mask's space.
struct HandSurroundings {
    engine::Rect screen{};
    /// The control's box: the hole.
    engine::Rect control{};
    /// The control with the letters that are its caption: the hand stands off them as far as off the control.
    engine::Rect pointed{};
    /// How far the hand stands from what it points at: the gap that the layout leaves under the control, which the
    /// hand keeps on every side (`layHandOut`).
    float gap = kHandGap;
    /// The hand's box as laid out, beside the control's foot (`layHandOut`).
    std::optional<engine::Rect> first{};
    /// What the screens drawn over the control's own show: the hand never lies on it, as the screen's edge would cut
    /// it.
    std::vector<engine::Rect> above{};
    /// What marks the control as the one to tap (the arrow over a stage, `addMarksOf`): the hand never lies on it, as
    /// it would hide what it points at.
    std::vector<engine::Rect> marked{};
    /// The buttons of the control's own screen, and the skip button: a hand that lies on one seems to point at it.
    std::vector<engine::Rect> buttons{};
    /// What looks like the control (another cell of its grid, another row's same button).
    std::vector<engine::Rect> twins{};
    /// What every screen shows: its words, its controls, its pictures, and its bars, icons and list cells.
    std::vector<engine::Rect> texts{};
    std::vector<engine::Rect> controls{};
    std::vector<engine::Rect> pictures{};
    std::vector<engine::Rect> marks{};
};

/// Poses the hand as its layout lays it out, beside the control's foot: sets `around.gap` to the gap that the layout
/// leaves under the control and `around.first` to the hand's box there, which it gives.
std::optional<engine::Rect> layHandOut(HandSurroundings& around, const HandPoser& poser);

/// Poses the hand at `place` (without `within`) and gives its box there.
std::optional<engine::Rect> poseHand(const HandSurroundings& around, const HandPoser& poser, const HandPlace& place);

/// Finds where the hand hides least of `around`, of the places that keep it on screen, and leaves it posed there:
/// the first that hides nothing beside the control, else on a free part of a control far larger than the hand, else
/// a smaller hand where it hides fewer letters and buttons; with no place on screen at any size, as laid out and
/// moved inside the screen. The hand, bob and all, so stays whole on the screen wherever it points, unless it is
/// larger than the screen. `around` is as `layHandOut` left it.
HandPlace placeHand(const HandSurroundings& around, const HandPoser& poser);

/// Where a tap counts as one on the control beside its hole `hole`: the hand, in every place its bob takes it (`hand`),
/// and the strip between it and the hole, so that a tap where its finger points, however far it has bobbed, reaches
/// the control. The mask takes every tap outside the hole anyway: taking these for the control hides nothing.
engine::Rect handReach(const engine::Rect& hole, const engine::Rect& hand);

/// Where a tap at `point` in the hand's reach is handed to the control: the nearest point within the hole, kept off
/// its edges by a point where the hole allows.
engine::Vec2 intoHole(const engine::Rect& hole, engine::Vec2 point);
