/*
 * Writes small layout files as test assets, builds models from them in a test scene, and moves
 * scene time on to see which animation runs. The x of a marker node identifies the chosen
 * animation and its y tells how far that animation has played, while named events reveal restarts
 * and loops. Actions and directions are passed in when a model is created or later through
 * changeFace. The closing tests cover teams, the list of live scale nodes and an action manager
 * with its own speed ratio.
 */
#include "Engine/actions/Actions.h"
#include "Engine/core/MissingResources.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/SceneTest.h"
#include "map/model/CActionManagerForModel.h"
#include "map/model/CIgnoreScaleNode.h"
#include "map/model/CModelCSB.h"
#include "map/model/CModelTeam.h"

using namespace engine;

namespace {

class Models : public SceneTest {
protected:
    /// A layout whose animation number N puts `marker` at x = N, raises it by 30 in a second, and reports its name.
    static std::string putLayout(const std::string& name, const std::vector<std::string>& animations,
                                 const std::string& children = "", const std::string& marker = "marker")
    {
        // The marker rests at x = -1, which no animation index can produce, so a layout that has
        // not started is distinguishable from one playing animation 0.
        std::string xml = "<Panel size='80' pos='0,0'><Node name='" + marker + "' pos='-1,0'/>" + children;
        for (size_t index = 0; index < animations.size(); ++index) {
            const std::string x = std::to_string(index);
            // The event sits at half of the one-second length, where the marker is at y = 15.
            xml += "<Animation name='" + animations[index] + "' duration='1'><Track node='" + marker + "' pos='" + x +
                   ",0 " + x + ",30'/><Event at='0.5' name='" + animations[index] + "'/></Animation>";
        }
        TestFiles::putAsset(name + ".layout", xml + "</Panel>");
        return name + ".csb";
    }

    static std::string playing(const CModel* model)
    {
        // Gives an empty string when no entry is current, so tests can compare it without a null
        // check.
        return model->getCurrentEntry() ? model->getCurrentEntry()->animation : "";
    }

    static Vec2 markerOf(const CModel* model, const std::string& marker = "marker")
    {
        return model->getNodeByName(marker)->getPosition();
    }
};

TEST_F(Models, AnglesSelectDirectionsClockwiseFromTheUpperRight)
{
    const auto file = putLayout("eight", {"run_0", "run_1", "run_2", "run_3", "run_4", "run_5", "run_6", "run_7"});
    CModel* model = CModel::create(scene(), file, "run", 0);
    // Directions are an eighth of a turn apart and count down as the angle grows: kPi is four
    // steps from run_1, and 1 - 4 wraps to 5. The boundary kPi / 8 still belongs to run_1, and
    // angles below zero or beyond a full turn wrap around.
    const std::pair<float, const char*> cases[] = {
        {0, "run_1"},       {kPi / 4, "run_0"},          {kPi / 2, "run_7"},  {kPi, "run_5"},     {1.5f * kPi, "run_3"},
        {kPi / 8, "run_1"}, {kPi / 8 + 0.002f, "run_0"}, {-kPi / 2, "run_3"}, {9 * kPi, "run_5"},
    };
    for (const auto& [angle, animation] : cases) {
        model->setDirection(angle);
        EXPECT_EQ(playing(model), animation) << angle;
    }
}

TEST_F(Models, FallBackOnGapsAndKeepPlayingWhatCannotBeChanged)
{
    std::string events;
    CModel* model = CModel::create(scene(), putLayout("gaps", {"walk_2", "walk_0", "die_0"}), "", 0,
                                   [&](const std::string& event) { events += event + ' '; });
    EXPECT_FALSE(model->applyAnimationInfo());
    // There is no walk_1, so walk_0 is taken, although walk_2 comes first in the layout.
    model->changeFace("walk", 1);
    EXPECT_EQ(playing(model), "walk_0");

    advance(0.4s);
    // None of these calls may restart walk_0. Its events then fall at 0.5 and 1.5 seconds, both
    // within the 1.7 that pass; a restart at 0.4 would leave room for one event.
    model->changeFace("", -1);
    model->changeFace("fly");
    model->changeFace("walk", 3);
    EXPECT_FALSE(model->applyAnimationInfo());
    advance(1.3s);
    EXPECT_EQ(events, "walk_0 walk_0 ");

    events.clear();
    model->changeFace("die", 0);
    // Three seconds would hold three passes of a looping animation, so a single event shows that
    // die plays once.
    advance(3s);
    EXPECT_EQ(events, "die_0 ");
}

TEST_F(Models, NeedALayoutThatLoads)
{
    EXPECT_EQ(CModel::create(scene(), "model/guard.gltf", "idle", 0), nullptr);
    EXPECT_EQ(CModel::create(scene(), "none.csb", "idle", 0), nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
    EXPECT_EQ(MissingResources::take().size(), 1U);
}

TEST_F(Models, IncludedLayoutsFollowTheActionInByteOrderAtTheirOwnSpeeds)
{
    putLayout("left", {"idle_10", "idle_2", "idle_0", "run_0"}, "", "a");
    putLayout("right", {"idle_0"}, "", "b");
    const auto file = putLayout("squad", {}, "<Include file='left.csb'/><Include file='right.csb'/>");
    CModel* squad = CModel::create(scene(), file, "idle", 0);
    EXPECT_TRUE(squad->isClonable());
    // In byte order the names are idle_0, idle_10, idle_2, which have the layout indices 2, 0 and
    // 1. Direction picks a place in that sorted list, and 7 lies past its end, so the last entry
    // is used.
    for (const auto& [direction, animation] : {std::pair(0, 2), {1, 0}, {7, 1}}) {
        squad->changeFace("idle", direction);
        step(16);
        EXPECT_EQ(markerOf(squad, "a").x, animation) << direction;
    }
    EXPECT_NEAR(markerOf(squad, "a").y, 15, 2.6);
    EXPECT_NE(markerOf(squad, "a").y, markerOf(squad, "b").y);

    // Speed zero set on the outer model must reach the included layouts too, so the marker of an
    // included one is watched.
    squad->setTimeSpeed(0);
    const Vec2 frozen = markerOf(squad, "b");
    step(5);
    EXPECT_EQ(markerOf(squad, "b"), frozen);
}

TEST_F(Models, AutoplayStandsInForIdleAndAnIncludedOneForbidsCloning)
{
    const auto flag = putLayout("flag", {"autoplay_autoplay"});
    EXPECT_EQ(playing(CModel::create(scene(), flag, "idle", 4)), "autoplay_autoplay");

    // The outer marker is called "own", so that the lookup of "marker" below finds the one inside
    // the included flag.
    CModel* keep = CModel::create(scene(), putLayout("keep", {}, "<Include file='flag.csb'/>", "own"), "", 0);
    EXPECT_FALSE(keep->isClonable());
    advance(1.5s);
    // After 1.5 seconds the one-second animation is halfway through its second pass, hence y = 15.
    EXPECT_NEAR(markerOf(keep).y, 15, 2);
}

TEST_F(Models, CloneHasItsOwnTreeAndWaitsForAnActionAndADirection)
{
    CModel* original = CModel::create(scene(), putLayout("two", {"run_0", "run_1"}), "run", kPi / 4);
    auto* clone = dynamic_cast<CModelCSB*>(original->clone());
    scene()->addChild(clone);
    EXPECT_EQ(clone->getChildrenCount(), 1);
    // The clone does not take over the action or direction of the original, and naming an action
    // alone starts nothing.
    EXPECT_FALSE(clone->applyAnimationInfo());
    clone->changeFace("run");
    EXPECT_EQ(playing(clone), "");

    // An empty action name keeps "run" from the call before, so this adds the missing direction.
    clone->changeFace("", 1);
    step(2);
    EXPECT_EQ(markerOf(clone).x, 1);
    EXPECT_EQ(markerOf(original).x, 0);

    int clicks = 0;
    clone->setPosition(300, 300);
    clone->setClickEvent([&](Widget*) { ++clicks; });
    tapAt({340, 340});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Models, TeamFillsOnlyThePlaceholdersThatExist)
{
    // Only p_0 and p_2 exist as placeholders, so of the indices tried, 2 alone can receive a
    // sub-team.
    const auto file = putLayout("team", {}, "<Node name='p_0'/><Node name='p_2'/>");
    CModelTeam* team = CModelTeam::create(file);
    for (const int index : {-1, 1, 2, 3}) {
        team->addSubTeam(index, file);
        EXPECT_EQ(team->getSubTeam(index) != nullptr, index == 2) << index;
    }
    EXPECT_EQ(team->getSubTeam(2)->getParent()->getName(), "p_2");
}

TEST_F(Models, IgnoreScaleNodesAreListedWhileAlive)
{
    CIgnoreScaleNode* node = CIgnoreScaleNode::create();
    EXPECT_TRUE(g_allIgnoreScaleNodes.contains(node));
    // Nothing holds the node, so it is gone after one frame; the pointer is not used again and the
    // whole list is checked instead.
    step();
    EXPECT_TRUE(g_allIgnoreScaleNodes.empty());
}

TEST_F(Models, ActionManagerRunsAtItsRatioAndOutlivesTargets)
{
    CActionManagerForModel& actions = *CActionManagerForModel::singleton();
    Node* node = scene()->add<Node>();
    actions.addAction(act::moveBy(2, {200, 0}), node);
    // Nothing in the test keeps this target, so the manager has to cope with an action whose node
    // has no other owner.
    actions.addAction(act::moveBy(2, {200, 0}), create<Node>());
    actions.setSpeedRatio(0.0005f);
    step(30);
    // Exactly zero is expected: even at this tiny ratio, a second of running would have moved the
    // node by 0.05.
    EXPECT_EQ(node->getPositionX(), 0);

    actions.setSpeedRatio(2);
    // The first frame starts the action without moving it. The other 15 last half a second,
    // doubled by the ratio to one, which is half of the two-second move.
    step(16);
    EXPECT_NEAR(node->getPositionX(), 100, 0.1);
    actions.removeAllActionsFromTarget(node);
    step(5);
    EXPECT_NEAR(node->getPositionX(), 100, 0.1);
}

} // namespace
