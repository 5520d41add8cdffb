/*
 * Runs a table of layouts through layHandOut and placeHand, and checks both the place returned and
 * the box in which the hand ends up. A model hand stands in for real layout: its two callbacks
 * compute a box by plain arithmetic and remember the last one. The test reads that remembered box
 * after placeHand returns, so a correct answer with the hand left elsewhere still fails.
 */
#include "tutorial/HandPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

/// A hand of 40 points that its layout puts under the control's middle, a little to the right: turned over it comes
/// above, turned aside by a quarter to the left or the right of the control. It moves and shrinks as posed.
struct ModelHand {
    Rect control;
    // Distance from the control's centre to the hand's centre at full size. With a control 40
    // high, 30 makes the two overlap by 10, while 45 leaves a gap of 5.
    float drop = 30;
    // Empty until a callback runs, then the box from the latest call of either one.
    std::optional<Rect> posed{};

    // Both callbacks capture this, so the hand must outlive the poser and stay at the same address
    // while it is in use.
    HandPoser poser()
    {
        return {.pose =
                    [this](const HandTurn& turn, float share) {
                        // An upright hand follows the mirror signs. A turned one ignores both
                        // mirror and drop: positive degrees put it 30 to the left, other non-zero
                        // values 30 to the right.
                        Vec2 offset = turn.degrees == 0 ? Vec2(5 * turn.mirror.x, -drop * turn.mirror.y)
                                                        : Vec2(turn.degrees > 0 ? -30.f : 30.f, 5);
                        // The offset shrinks with the hand: at share 0.7 and drop 30 it is (3.5,
                        // -21) for a box of side 28.
                        offset = Vec2(offset.x * share, offset.y * share);
                        const float side = 40 * share;
                        posed = Rect(control.center() + offset - Vec2(side / 2, side / 2), Size(side, side));
                        return posed;
                    },
                .move =
                    [this](const Rect& box, Vec2 centre) {
                        // Shifts the box it is given, not the remembered one, so that its middle
                        // lands on centre; the size is kept.
                        posed = Rect(box.origin + (centre - box.center()), box.size);
                        return posed;
                    }};
    }
};

struct Case {
    std::string name;
    Rect control;
    std::vector<Rect> texts;
    float drop;
    HandPlace place;
    // Expected final box, with y growing upwards.
    Rect hand;
    /// What marks the control as the one to tap.
    std::vector<Rect> marked{};
    Rect screen = Rect(Vec2(0, 0), Size(768, 1024));
};

} // namespace

TEST(HandPlacement, StandsWhereItHidesLeastOfWhatIsAroundTheControl)
{
    const Rect small(Vec2(364, 500), Size(40, 40));
    const Rect row(Vec2(84, 600), Size(600, 100));
    // In the first row the pose gives origin (369, 470), which overlaps the control; the expected
    // 450 puts the hand's top at 490, 10 below the control. The shrunken hand keeps that same 10:
    // 462 + 28 = 490. In the last row the pose starts at y -20 and is raised to 0, which makes its
    // centre (35, 20), the expected within.
    const std::vector<Case> cases = {
        {"nothing round it: as laid out, under the control", small, {}, 30, {}, Rect(Vec2(369, 450), Size(40, 40))},
        {"words under it: turned over, above",
         small,
         {Rect(Vec2(300, 440), Size(200, 40))},
         30,
         {.turn = 1},
         Rect(Vec2(369, 550), Size(40, 40))},
        {"words under and over it: turned aside, to the left, level with its middle",
         small,
         {Rect(Vec2(300, 440), Size(200, 40)), Rect(Vec2(300, 560), Size(200, 40))},
         30,
         {.turn = 4},
         Rect(Vec2(314, 500), Size(40, 40))},
        {"at the screen's foot: above, on screen",
         Rect(Vec2(364, 10), Size(40, 40)),
         {},
         30,
         {.turn = 1},
         Rect(Vec2(369, 60), Size(40, 40))},
        {"the layout's own gap under the control is kept", small, {}, 45, {}, Rect(Vec2(369, 455), Size(40, 40))},
        {"a strip too low for it under the control: a smaller hand fits it",
         small,
         {Rect(Vec2(0, 0), Size(768, 460)), Rect(Vec2(0, 545), Size(768, 100)), Rect(Vec2(0, 495), Size(362, 50)),
          Rect(Vec2(406, 495), Size(362, 50))},
         30,
         {.share = 0.7f},
         Rect(Vec2(373.5f, 462), Size(28, 28))},
        {"words under it and the arrow that marks it over it: turned aside, off both",
         small,
         {Rect(Vec2(300, 440), Size(200, 40))},
         30,
         {.turn = 4},
         Rect(Vec2(314, 500), Size(40, 40)),
         {Rect(Vec2(364, 545), Size(40, 40))}},
        {"a wide row walled in by words: on a free part of the row, beside its own label",
         row,
         {Rect(Vec2(0, 540), Size(768, 58)), Rect(Vec2(0, 702), Size(768, 58)), Rect(Vec2(0, 600), Size(82, 100)),
          Rect(Vec2(686, 600), Size(82, 100)), Rect(Vec2(334, 635), Size(100, 30))},
         30,
         {.within = Vec2(314, 650)},
         Rect(Vec2(294, 630), Size(40, 40))},
        // The hand stays whole on the screen wherever its control stands.
        {"a control that fills the screen but for a rim too narrow for the hand: on a free part of it",
         Rect(Vec2(4, 4), Size(760, 1016)),
         {},
         30,
         {.within = Vec2(384, 512)},
         Rect(Vec2(364, 492), Size(40, 40))},
        {"a screen with no room beside the control at any size: as laid out, moved just inside the screen",
         Rect(Vec2(10, 10), Size(40, 40)),
         {},
         30,
         {.within = Vec2(35, 20)},
         Rect(Vec2(15, 0), Size(40, 40)),
         {},
         Rect(Vec2(0, 0), Size(60, 60))},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // A new hand for each row, so a box left by an earlier row cannot satisfy the checks
        // below.
        ModelHand hand{.control = one.control, .drop = one.drop};
        const HandPoser poser = hand.poser();
        HandSurroundings around{.screen = one.screen,
                                .control = one.control,
                                .pointed = one.control,
                                .marked = one.marked,
                                .texts = one.texts};
        layHandOut(around, poser);
        const HandPlace place = placeHand(around, poser);
        EXPECT_EQ(place.turn, one.place.turn);
        // No row sets slide, so each expects its default.
        EXPECT_FLOAT_EQ(place.slide, one.place.slide);
        EXPECT_FLOAT_EQ(place.share, one.place.share);
        EXPECT_EQ(place.within, one.place.within);
        // The hand is left where the place puts it.
        ASSERT_TRUE(hand.posed);
        // The tolerance absorbs float rounding from scaled sizes such as 40 * 0.7f.
        EXPECT_NEAR(hand.posed->origin.x, one.hand.origin.x, 0.01);
        EXPECT_NEAR(hand.posed->origin.y, one.hand.origin.y, 0.01);
        EXPECT_NEAR(hand.posed->size.width, one.hand.size.width, 0.01);
        EXPECT_NEAR(hand.posed->size.height, one.hand.size.height, 0.01);
    }
}
