#include "tutorial/HandPlacement.h"

#include "tutorial/ScreenCover.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

using namespace engine;

namespace {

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
/// How far the hand keeps off a button where there is room.
constexpr float kHandClearance = 2;
/// A bar, an icon or a list's cell hidden by the hand counts half its points: it is seen, not read, but what it shows
/// is lost under the hand as letters are.
constexpr float kMarkWeight = 0.5f;
/// What looks like the control (another cell of its grid, another row's same button) counts more than a button:
/// a hand on it seems to point at it rather than at the control.
constexpr float kTwinWeight = 4;

float areaOf(const Rect& box)
{
    return box.size.width * box.size.height;
}

} // namespace

std::optional<Rect> layHandOut(HandSurroundings& around, const HandPoser& poser)
{
    // The gap that the layout leaves under the control, before the hand is moved: the hand keeps it on every side.
    around.gap = kHandGap;
    if (const std::optional<Rect> laidOut = poser.pose(kHandTurns[0], 1);
        laidOut && laidOut->maxY() <= around.control.minY())
        around.gap = around.control.minY() - laidOut->maxY();
    around.first = poseHand(around, poser, {});
    return around.first;
}

std::optional<Rect> poseHand(const HandSurroundings& around, const HandPoser& poser, const HandPlace& place)
{
    const HandTurn& turn = kHandTurns[place.turn];
    const std::optional<Rect> hand = poser.pose(turn, place.share);
    if (!hand)
        return hand;
    const Rect& control = around.control;
    const Rect& pointed = around.pointed;
    const float gap = around.gap;
    Vec2 shift;
    if (turn.degrees == 0) {
        shift.x = place.slide * control.size.width;
        shift.y = hand->center().y < control.center().y ? pointed.minY() - gap - hand->maxY()
                                                        : pointed.maxY() + gap - hand->minY();
    } else {
        // Beside the control's side, as far from it as it stands from its foot, and level with its middle.
        const bool left = hand->center().x < control.center().x;
        shift = {left ? pointed.minX() - gap - hand->maxX() : pointed.maxX() + gap - hand->minX(),
                 control.center().y - hand->center().y + place.slide * control.size.height};
    }
    return poser.move(*hand, hand->center() + shift);
}

HandPlace placeHand(const HandSurroundings& around, const HandPoser& poser)
{
    const Rect& screen = around.screen;
    const Rect& focus = around.control;
    const Rect& pointed = around.pointed;
    const std::optional<Rect>& first = around.first;
    const float handArea = first ? areaOf(*first) : 0;

    // Never on its control or what the screens drawn over its own show, which would hide it as the screen's edge
    // would cut it. A button of its own screen it keeps off before letters, as a hand that lies on one seems to point
    // at it; letters before the other controls, which the mask keeps from touches anyway and which a bar or a list of
    // many holds; pictures least.
    std::vector<Rect> above{pointed};
    above.insert(above.end(), around.above.begin(), around.above.end());
    above.insert(above.end(), around.marked.begin(), around.marked.end());
    std::vector<Rect> buttons = around.buttons;
    std::vector<Rect> twins = around.twins;
    std::vector<Rect> read = around.texts;
    std::vector<Rect> controls = around.controls;
    // A bar, an icon or a list's cell beside the control the hand hides as it hides letters, but for what holds the
    // control or the hand wholly (a panel's ground) and what is larger than a button.
    std::vector<Rect> marks = around.marks;
    std::erase_if(marks, [&](const Rect& part) {
        return liesWithin(part, pointed) || liesWithin(focus, part) || areaOf(part) > kButtonShare * handArea;
    });
    // What the control holds (its own label, its picture) is the control; a hand that lies on the control keeps off
    // it, but for a ground that spans most of it.
    const float controlArea = areaOf(focus);
    std::vector<Rect> ownParts;
    for (const std::vector<Rect>* parts :
         std::initializer_list<const std::vector<Rect>*>{&read, &controls, &around.pictures})
        for (const Rect& part : *parts)
            if (liesWithin(part, focus) && areaOf(part) < controlArea / 2)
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
    // Each turn first level with the control's middle and then slid along its side: the first that hides nothing,
    // else what hides least, of what stays on screen. The slides go out from the middle in small steps, to either
    // side by turns: where every place hides a little (a row of buttons beside the control), the hand may find the
    // gap between two of them.
    std::optional<HandPlace> best;
    float least = 0;
    // What the best place hides but for pictures: a smaller hand is worth it only where it hides less of that.
    float leastRead = 0;
    const auto tryPlace = [&](const HandPlace& place) {
        const std::optional<Rect> hand = poseHand(around, poser, place);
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
            for (size_t index = 0; index < std::size(kHandTurns) && !(best && least <= 0); ++index)
                tryPlace({.turn = index, .slide = slide, .share = share});
        }
        // Beside a control between two like it (a hero's card in a row of his kind's name), the hand turned aside
        // may go on to the control's corner, past the words beside it.
        for (int step = kHandSlideSteps + 1; step <= kHandCornerSteps && best && least > 0; ++step)
            for (const float side : {-1.f, 1.f})
                for (const size_t index : {size_t{4}, size_t{5}})
                    tryPlace({.turn = index,
                              .slide = side * kHandSlide * static_cast<float>(step) / kHandSlideSteps,
                              .share = share});
    };
    besideAt(1);
    // A control far larger than the hand (a list's row as wide as the screen, between the rows like it) may hold it:
    // where every place beside it hides something, the hand lies on a free part of it, pointing into it, off its
    // words, buttons and pictures. It goes out from the middle, level with it and then a quarter of the hand above
    // and below.
    const Rect inner(focus.origin + Vec2(kHandGap, kHandGap),
                     Size(focus.size.width - 2 * kHandGap, focus.size.height - 2 * kHandGap));
    std::optional<HandPlace> within;
    if ((!best || least > 0) && first && controlArea >= kButtonShare * handArea &&
        inner.size.width > first->size.width && inner.size.height > first->size.height) {
        const float room = inner.size.width - first->size.width;
        const int across = static_cast<int>(room / (first->size.width / 4));
        for (int step = 0; step <= across && !(within && least <= 0); ++step) {
            const float x = inner.center().x + room / static_cast<float>(std::max(across, 1)) *
                                                   static_cast<float>((step + 1) / 2 * (step % 2 ? -1 : 1));
            for (const float y : {0.f, first->size.height / 4, -first->size.height / 4}) {
                for (const size_t index : {size_t{0}, size_t{1}}) {
                    const Vec2 centre(x, inner.center().y + y);
                    const std::optional<Rect> hand = poseHand(around, poser, {.turn = index});
                    if (!hand)
                        continue;
                    const Rect moved(hand->origin + (centre - hand->center()), hand->size);
                    if (!liesWithin(moved, inner) || !liesWithin(moved, screen))
                        continue;
                    const float hidden = hides(moved, true);
                    if ((!best && !within) || hidden < least) {
                        within = HandPlace{.turn = index, .within = centre};
                        least = hidden;
                        leastRead = hidden - picturesHidden(moved);
                    }
                }
            }
        }
    }
    // Where every place beside the control still hides something, or none keeps the hand on the screen, a smaller
    // hand, its bob with it, may fit the gap that its own size does not.
    for (size_t size = 1; size < std::size(kHandSizes) && (leastRead > 0 || (!best && !within)); ++size) {
        const std::optional<HandPlace> before = best;
        besideAt(kHandSizes[size]);
        if (best && (!before || best->share != before->share))
            within.reset();
    }
    if (within) {
        if (const std::optional<Rect> hand = poseHand(around, poser, {.turn = within->turn}))
            poser.move(*hand, *within->within);
        return *within;
    }
    if (best) {
        poseHand(around, poser, *best);
        return *best;
    }
    // No place keeps it on the screen beside its control (a control at the screen's edge, a screen smaller than the
    // hand and its gap): as laid out, moved just inside the screen's edge, whole.
    const std::optional<Rect> laidOut = poseHand(around, poser, {});
    if (!laidOut)
        return {};
    const auto inside = [](float middle, float half, float low, float high) {
        return low + half > high - half ? (low + high) / 2 : std::clamp(middle, low + half, high - half);
    };
    const Vec2 centre(inside(laidOut->center().x, laidOut->size.width / 2, screen.minX(), screen.maxX()),
                      inside(laidOut->center().y, laidOut->size.height / 2, screen.minY(), screen.maxY()));
    poser.move(*laidOut, centre);
    return {.within = centre};
}

Rect handReach(const Rect& hole, const Rect& hand)
{
    // Above or below the hole, the strip as wide as the hand from it to the hole; beside it, as tall as the hand. A
    // hand that lies on its control reaches as far as itself.
    const bool level = hand.maxY() > hole.minY() && hand.minY() < hole.maxY();
    const bool across = hand.maxX() > hole.minX() && hand.minX() < hole.maxX();
    if (level == across)
        return hand;
    if (across) {
        const float low = std::min(hand.minY(), hole.maxY());
        const float high = std::max(hand.maxY(), hole.minY());
        return {hand.minX(), low, hand.size.width, high - low};
    }
    const float left = std::min(hand.minX(), hole.maxX());
    const float right = std::max(hand.maxX(), hole.minX());
    return {left, hand.minY(), right - left, hand.size.height};
}

Vec2 intoHole(const Rect& hole, Vec2 point)
{
    const auto inside = [](float value, float low, float high) {
        const float inset = std::min(1.0f, (high - low) / 2);
        return std::clamp(value, low + inset, high - inset);
    };
    return {inside(point.x, hole.minX(), hole.maxX()), inside(point.y, hole.minY(), hole.maxY())};
}
