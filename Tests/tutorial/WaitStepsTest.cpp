/*
 * Checks the step that waits for building work, and the two functions that choose where the map
 * view looks next in a search for a field. The step runs through the real runner, while server
 * messages are built here and dispatched directly: a building's state before the step starts,
 * replies to operations after it. The map functions take their draws as arguments, so their
 * results are fixed.
 */
#include "tutorial/steps/WaitSteps.h"
#include "Tests/tutorial/TutorialScript.h"
#include "app/frame/CContinualRunner.h"
#include "data/city/CBuildingDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <string>

namespace {

class Holds : public ITutorialCondition {
public:
    int check(const TiXmlElement*) override { return 1; }
};
const bool kRegistered = TutorialConditions::Register("holds", [] { return new Holds; });

struct WaitSteps : TutorialTest {
    void play(const std::string& step)
    {
        // The text is kept in a member, so the pointer handed to useScript stays valid until the
        // next play or the fixture's end.
        m_script = R"(<Script><Tutorial id="1" cond="holds"><Step )" + step + "/></Tutorial></Script>";
        runner.useScript(m_script.c_str());
        runner.onComplete();
        passes();
    }
    static void passes(int count = 3)
    {
        for (int i = 0; i < count; ++i)
            CContinualRunner::singleton()->run();
    }
    template <class Message>
    static void receive(const Message& message)
    {
        MessageSubject::singleton()->dispatch(message.toFrame().data());
        passes();
    }
    static void building(int16_t slot, BuildingState state)
    {
        CBuildingDataManager::singleton();
        CMSG_BUILDING_INFO info;
        info.buildings = {{.slot = slot, .type = BuildingType::Farm, .level = 1, .state = state}};
        receive(info);
    }
    static void reply(BuildingRequest operation, int16_t slot)
    {
        CMSG_BUILDING_OPERAT_RETURN message;
        message.operation = operation;
        message.building = {.slot = slot, .type = BuildingType::Farm, .level = 2};
        receive(message);
    }

    CTutorialManager& runner = *CTutorialManager::singleton();

private:
    std::string m_script;
};

// Odd or even is what counts in a draw. An even first draw moves y and an odd one x; an even
// second draw adds 8 and an odd one takes 8 off. Draws 3 and 7 thus turn {100, 200} into {92,
// 200}.
TEST(MapNudge, MovesTheCentreEightTilesAlongTheAxisAndWayThatTheDrawsChoose)
{
    const struct {
        long first;
        long second;
        engine::Vec2 centre;
    } cases[] = {
        {0, 0, {100, 208}},
        {2, 1, {100, 192}},
        {1, 4, {108, 200}},
        {3, 7, {92, 200}},
    };
    for (const auto& [first, second, centre] : cases) {
        const engine::Vec2 moved = nudgedMapCentre({100, 200}, first, second);
        EXPECT_EQ(moved.x, centre.x) << first << ", " << second;
        EXPECT_EQ(moved.y, centre.y) << first << ", " << second;
    }
}

// Draws of 0 and 0 add 8 to y, and the reach is 40 around the castle. From y 132 the view goes to
// 140, exactly 40 away and still allowed; from 140 it would reach 148, so it returns to the
// castle.
TEST(MapNudge, LooksAtTheCastleInsteadWhenTheNudgeWouldLeaveTheSearchsReach)
{
    const engine::Vec2 home{100, 100};
    const struct {
        engine::Vec2 centre;
        engine::Vec2 next;
    } cases[] = {
        {{100, 100}, {100, 108}}, // from the castle
        {{100, 132}, {100, 140}}, // to the edge of the reach
        {{100, 140}, {100, 100}}, // past it
        {{549, 280}, {100, 100}}, // a view dragged far away
    };
    for (const auto& [centre, next] : cases) {
        const engine::Vec2 look = nextFieldLook(centre, home, 40, 0, 0);
        EXPECT_EQ(look.x, next.x) << centre.x << ", " << centre.y;
        EXPECT_EQ(look.y, next.y) << centre.x << ", " << centre.y;
    }
}

TEST_F(WaitSteps, AnIdleBuildingEndsTheWaitOnTheNextPass)
{
    building(51, BuildingState::Idle);
    play(R"(func="WaitForBuildDone" idx="51")");
    passes();
    EXPECT_TRUE(runner.isTutorialDone(1));
}

TEST_F(WaitSteps, ABusyBuildingIsAwaitedUntilItsWorkIsReportedFinished)
{
    building(51, BuildingState::Upgrading);
    play(R"(func="WaitForBuildDone" idx="51")");
    ASSERT_NE(s_tutorialUI, nullptr);
    EXPECT_TRUE(s_tutorialUI->isTouchEnabled()) << "the mask holds every touch while the building works";
    // Each of these two replies is half a match, the right slot with the wrong operation and then
    // the reverse.
    reply(BuildingRequest::FinishUpgrade, 51);
    reply(BuildingRequest::FinishBuild, 52);
    EXPECT_FALSE(runner.isTutorialDone(1)) << "the end of another slot's work, or of an upgrade";
    reply(BuildingRequest::FinishBuild, 51);
    EXPECT_TRUE(runner.isTutorialDone(1));
}

TEST_F(WaitSteps, WithoutASlotTheFirstFinishedBuildAnywhereEndsTheWait)
{
    play(R"(func="WaitForBuildDone")");
    EXPECT_FALSE(runner.isTutorialDone(1));
    // Slot 58 was never mentioned before, so any slot will do when the step names none.
    reply(BuildingRequest::FinishBuild, 58);
    EXPECT_TRUE(runner.isTutorialDone(1));
}

} // namespace
