/*
 * Tests the parts a march on the map is built from, each by itself: the model that counts its
 * time, the slots that order a formation's nodes by number, and the line that is drawn along its
 * way. The time runs on the test's clock, which a test moves forward by hand. Only the line is
 * added to the scene, because its taps need one.
 */
#include "Engine/scene/Events.h"
#include "Tests/support/game/UiTest.h"
#include "base/SSTimer.h"
#include "map/march/FormationSlots.h"
#include "map/march/ModelMarchInfo.h"
#include "map/march/RurerevMapLine.h"
#include "render/TexRepeateSprite.h"

namespace {

ModelMarchInfo marchTo(uint16_t x, uint16_t y, int32_t speed, uint32_t progress)
{
    ModelMarchInfo march;
    march.speed = speed;
    march.targetTile = ModelMarchInfo::tileOf(x, y);
    march.progress = progress;
    // The progress is what had been covered at this second, so the time past grows from here as
    // the clock advances.
    march.arrivalSecond = SSTimer::getTimeCountSEC();
    return march;
}

struct MarchPieces : UiTest {};

TEST_F(MarchPieces, AMarchCountsItsTimeFromItsSpeedAndWhatItHadCovered)
{
    // The way from (0, 0) is 5 tiles, so 5 seconds in all. The 2 tiles covered count as 2 seconds
    // and the clock adds 1, which makes 3 past and 2 left.
    ModelMarchInfo march = marchTo(3, 4, 1'000, 2'000);
    advance(1s);
    EXPECT_FLOAT_EQ(march.getTotalTime(), 5);
    EXPECT_FLOAT_EQ(march.getPastTime(), 3);
    EXPECT_FLOAT_EQ(march.getRemainTime(), 2);

    march.extraDistance = 5;
    EXPECT_FLOAT_EQ(march.getTotalTime(), 10);

    // Past its end a march has no time left, not a negative one; a march that does not move takes none.
    EXPECT_FLOAT_EQ(marchTo(3, 4, 1'000, 9'000).getRemainTime(), 0);
    const ModelMarchInfo standing = marchTo(3, 4, 0, 2'000);
    EXPECT_EQ(standing.getTotalTime(), 0);
    EXPECT_EQ(standing.getPastTime(), 0);
    EXPECT_EQ(standing.getRemainTime(), 0);
}

TEST_F(MarchPieces, FormationSlotsAreFoundByTheirNumber)
{
    const auto layout = engine::makeRef<engine::Node>();
    // Out of order, with number 2 absent and two names that lack the prefix, so order, gap and
    // filter are all tried at once.
    for (const char* name : {"p_3", "p_0", "p_1", "a_2", "title"})
        layout->add<engine::Node>()->setName(name);
    FormationSlots slots("p_");
    for (engine::Node* child : layout->getChildren())
        slots(*child);
    // The size is the highest number plus one, so the gap counts as a slot and holds null. A
    // number past the end gives null too.
    ASSERT_EQ(slots.size(), 4U);
    EXPECT_EQ(slots.at(0)->getName(), "p_0");
    EXPECT_EQ(slots.at(1)->getName(), "p_1");
    EXPECT_EQ(slots.at(2), nullptr);
    EXPECT_EQ(slots.at(3)->getName(), "p_3");
    EXPECT_EQ(slots.at(9), nullptr);

    // After the right prefix a text without digits reads as 0 and reading stops at the first other
    // character. A negative number or a wrong prefix gives -1, which means no slot.
    EXPECT_EQ(FormationSlots::slotNumber("p_x", "p_"), 0);
    EXPECT_EQ(FormationSlots::slotNumber("p_12b", "p_"), 12);
    EXPECT_EQ(FormationSlots::slotNumber("p_-1", "p_"), -1);
    EXPECT_EQ(FormationSlots::slotNumber("b_1", "a_"), -1);
}

TEST_F(MarchPieces, ALineRepeatsItsPictureAndTakesTapsOnItsTurnedStrip)
{
    RurerevMapLine* line = RurerevMapLine::create();
    ASSERT_NE(line->getStrip(), nullptr);
    const float width = line->getStripWidth();
    line->initLine(3, 0.5F, eMapMarchType::Own);
    EXPECT_FLOAT_EQ(line->getContentSize().width, 3 * width);
    EXPECT_EQ(line->getStrip()->getUVScale(), engine::Vec2(3, 1));
    EXPECT_NE(line->getStrip()->getColor(), engine::Color(255, 255, 255));

    RurerevMapLine* plain = RurerevMapLine::create();
    plain->initLine(1, 0, static_cast<eMapMarchType>(99));
    // A kind without a colour of its own leaves the strip white, its untinted state.
    EXPECT_EQ(plain->getStrip()->getColor(), engine::Color(255, 255, 255));

    // Turned by 45 degrees from the middle of the screen: the far end's corner of the unturned box is off the line.
    line->initLine(20, 0.5F, eMapMarchType::Own);
    line->setPosition({384, 600});
    line->setRotation(-45);
    scene()->addChild(line);
    int taps = 0;
    line->onClick([&] { ++taps; });
    step();
    const float length = line->getContentSize().width;
    // The point is given in the line's own space, so it follows the rotation and lands on the
    // strip.
    tapAt(line->convertToWorldSpace({length * 0.8F, line->getContentSize().height / 2}));
    EXPECT_EQ(taps, 1);
    tapAt({384 + length * 0.7F, 600});
    EXPECT_EQ(taps, 1);

    int removed = 0;
    line->setOnRemoved([&] { ++removed; });
    // The callback has to be set before this, as removal is what calls it.
    line->removeFromParent();
    EXPECT_EQ(removed, 1);
}

} // namespace
