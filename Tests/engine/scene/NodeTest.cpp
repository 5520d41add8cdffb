/*
 * Covers the node tree: lifetime, drawing order, coordinates, inherited colour, change counting,
 * moving between parents and cloning. Most tests build a small tree under the scene, change it and
 * compare the result at once or after step(), which ends a frame. That end matters twice, because
 * it releases objects that nothing holds and sorts children whose order has changed. Several tests
 * let nodes die or callbacks remove nodes at awkward moments, to pin down what the tree must
 * survive.
 */
#include "Engine/render/Renderer.h"
#include "Engine/scene/Component.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Text.h"
#include "Tests/support/scene/SceneTest.h"

#include <gmock/gmock.h>

#include <functional>

using namespace engine;
using testing::ElementsAre;

namespace {

using NodeTest = SceneTest;
using Journal = std::vector<std::string>;

// Records its name when drawn, which turns drawing order into a list that can be compared. It
// keeps a reference, so the journal must outlive the last draw.
struct Witness : Node {
    Witness(Journal& target, const char* name) : journal(target) { setName(name); }
    void draw(Renderer&, const Mat4&) override { journal.push_back(getName()); }

    Journal& journal;
};

struct Picky : Object {
    // A false result makes create give up the object and return null.
    bool init(int value) { return value > 0; }
};

TEST_F(NodeTest, AnObjectLivesToTheEndOfTheFrameUnlessItIsHeld)
{
    const WeakRef<Node> loose = create<Node>();
    const WeakRef<Node> child = scene()->add<Node>();
    Ref<Node> held = create<Node>();
    // One reference belongs to the frame and one to held. The end of the frame drops the first,
    // which destroys loose, while child lives on through its parent.
    EXPECT_EQ(held->getReferenceCount(), 2);
    step();
    EXPECT_FALSE(loose);
    EXPECT_EQ(held->getReferenceCount(), 1);

    child->removeFromParent();
    // The frame's own reference went with the earlier step, so removal itself has to put off the
    // destruction to the end of this frame. Code that still uses a node just after removing it
    // depends on this.
    EXPECT_TRUE(child);
    step();
    EXPECT_FALSE(child);

    EXPECT_NE(create<Picky>(1), nullptr);
    EXPECT_EQ(create<Picky>(0), nullptr);
}

TEST_F(NodeTest, DrawsByZOrderThenByArrival)
{
    Journal drawn;
    auto* parent = scene()->add<Witness>(drawn, "parent");
    for (const auto& [name, z] : {std::pair{"top", 5}, {"first", 0}, {"behind", -1}, {"second", 0}, {"hidden", 0}})
        parent->addChild(create<Witness>(drawn, name), z);
    parent->addInternalChild(create<Witness>(drawn, "part"));
    parent->getChildByName("hidden")->setVisible(false);

    // Called directly, without a frame in between, so visit must sort the children itself.
    // Internal children come right before their parent's own drawing, after the children with
    // negative z-orders.
    parent->visit(Renderer::instance(), {});
    EXPECT_THAT(drawn, ElementsAre("behind", "part", "parent", "first", "second", "top"));

    drawn.clear();
    // A changed z-order counts as a new arrival: first joins top at 5 and is drawn after it,
    // although it was added earlier.
    parent->getChildByName("first")->setLocalZOrder(5);
    parent->visit(Renderer::instance(), {});
    EXPECT_THAT(drawn, ElementsAre("behind", "part", "parent", "second", "top", "first"));

    parent->removeAllChildren();
    // Internal children belong to the node's own make-up: removeAllChildren leaves them and
    // findDescendant does not report them.
    EXPECT_EQ(parent->getInternalChildren().size(), 1U);
    EXPECT_EQ(parent->findDescendant("part"), nullptr);
}

TEST_F(NodeTest, AFrameListsChildrenInDrawingOrderAndForgetsTheNodesThatDied)
{
    const auto names = [](const Node& node) {
        std::vector<std::string> listed;
        for (const auto& child : node.getChildren())
            listed.push_back(child->getName());
        return listed;
    };
    auto* shown = scene()->add<Node>();
    Ref<Node> dying = create<Node>();
    Ref<Node> apart = create<Node>();
    // Ends the frame that created the nodes, so that from here dying and apart are held by their
    // Ref alone and clearing it destroys them at once.
    step();
    // Three nodes, in the scene or not, wait to be sorted; the middle one dies before the frame, and the first one's
    // order changes again.
    for (Node* parent : {shown, dying.get(), apart.get()}) {
        for (const auto& [name, z] : {std::pair{"b", 2}, {"a", 1}, {"c", 3}})
            parent->addChild(create<Node>(), z, name);
    }
    dying = nullptr;
    shown->getChildByName("a")->setLocalZOrder(4);
    step();
    EXPECT_THAT(names(*shown), ElementsAre("b", "c", "a"));
    EXPECT_THAT(names(*apart), ElementsAre("a", "b", "c"));

    // A child added in order, or a z-order set to what it is, leaves the list as it is.
    apart->addChild(create<Node>(), 5, "d");
    apart->getChildByName("b")->setLocalZOrder(2);
    step();
    EXPECT_THAT(names(*apart), ElementsAre("a", "b", "c", "d"));
    // Leaves the node waiting to be sorted and then destroys it; the next frame must not touch it.
    apart->getChildByName("d")->setLocalZOrder(0);
    apart = nullptr;
    step();
}

TEST_F(NodeTest, ConvertsPointsUnderMirroringAndRotation)
{
    auto* parent = scene()->add<Node>();
    parent->setPosition(100, 200);
    parent->setRotation(90);
    auto* child = parent->add<Node>();
    child->setContentSize({40, 20});
    child->setAnchorPoint(kAnchorCenter);
    child->setPosition(10, 0);
    child->setScale(-2, 1);

    // A turn of 90 degrees is clockwise and takes (x, y) to (y, -x). The child at (10, 0) thus
    // lies at (0, -10) from its parent, in the world at (100, 190).
    EXPECT_TRUE(isNear(child->getWorldPosition(), {100, 190}));
    // The corner is (-20, -10) from the centred anchor. Scaling by (-2, 1) gives (40, -10), the
    // position (50, -10), the turn (-10, -50), and the parent's place (90, 150).
    EXPECT_TRUE(isNear(child->convertToWorldSpace({0, 0}), {90, 150}));
    EXPECT_TRUE(isNear(child->convertToNodeSpace({90, 150}), {0, 0}));
    // In the parent's space, before its rotation. The mirrored width still counts as positive: 40
    // * 2 = 80, from 10 - 40 = -30.
    EXPECT_EQ(child->getBoundingBox(), Rect(-30, -10, 80, 20));
    EXPECT_TRUE(child->containsWorldPoint({105, 225}));
    EXPECT_FALSE(child->containsWorldPoint({115, 190}));

    // A scale of 0 has no inverse, so not even the node's own position may count as inside.
    child->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({100, 190}));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled)
{
    auto* parent = scene()->add<Node>();
    auto* child = parent->add<Node>();
    auto* part = create<Node>();
    parent->addInternalChild(part);
    child->setOpacity(128);
    parent->setOpacity(128);
    parent->setColor(kRed);
    // Without cascading a normal child keeps its own values, whereas an internal child takes its
    // parent's colour and opacity regardless of the switches.
    EXPECT_EQ(child->getDisplayedColor(), kWhite.withAlpha(128));
    EXPECT_EQ(part->getDisplayedColor(), kRed.withAlpha(128));

    parent->setCascadeOpacityEnabled(true);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedColor(), kWhite.withAlpha(64));
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), kRed.withAlpha(64));

    // Adding the child elsewhere takes it from its old parent, and the displayed colour must be
    // worked out anew for the new one.
    scene()->addChild(child);
    EXPECT_EQ(child->getDisplayedColor(), kWhite.withAlpha(128));
}

// What keeps off whatever the screen shows looks again only when the count of shown changes has moved: each change of
// what a node shows moves it, and the same value set again does not.
TEST_F(NodeTest, EveryChangeOfWhatANodeShowsIsCountedOnce)
{
    auto* holder = scene()->add<Node>();
    auto* widget = holder->add<Widget>();
    auto* text = holder->add<Text>();
    auto* view = create<ScrollView>(Size(100, 100), create<Node>());
    // The container is taller than the view, which leaves room for the scroll to -50 further down.
    view->getContainer()->setContentSize({100, 400});
    holder->addChild(view);
    // The order of the entries matters, as each starts from the state the previous ones left: the
    // removal needs the child just added, and taps can be switched off only once they are on. The
    // widget stays hidden from the third entry on, so changes to a hidden node must count too.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a child added", [&] { holder->add<Node>()->setName("added"); }},
        {"a child removed", [&] { holder->getChildByName("added")->removeFromParent(); }},
        {"hidden", [&] { widget->setVisible(false); }},
        {"moved",
         [&] {
             widget->setPosition({5, 5});
         }},
        {"scaled", [&] { widget->setScale(2); }},
        {"stretched", [&] { widget->setScale(2, 3); }},
        {"turned", [&] { widget->setRotation(30); }},
        {"skewed",
         [&] {
             widget->setSkew({10, 0});
         }},
        {"its anchor moved",
         [&] {
             widget->setAnchorPoint({0.25f, 0.75f});
         }},
        {"its anchor ignored", [&] { widget->setIgnoreAnchorPointForPosition(true); }},
        {"resized",
         [&] {
             widget->setContentSize({40, 20});
         }},
        {"taking taps", [&] { widget->setTouchEnabled(true); }},
        {"no longer taking taps", [&] { widget->setTouchEnabled(false); }},
        {"other words", [&] { text->setString("Gold"); }},
        {"scrolled",
         [&] {
             view->setContentOffset({0, -50});
         }},
    };
    for (const auto& [change, make] : changes) {
        uint64_t before = Node::shownChanges();
        make();
        EXPECT_GT(Node::shownChanges(), before) << change;
        // Adding again would be a real change, and removing again would find no child of that
        // name.
        if (std::string_view(change).starts_with("a child"))
            continue;
        before = Node::shownChanges();
        make();
        EXPECT_EQ(Node::shownChanges(), before) << change << ", again";
    }
}

TEST_F(NodeTest, MovingToAnotherParentKeepsSchedulesButRemovingStopsThem)
{
    const Ref<Node> node = scene()->add<Node>();
    int ticks = 0;
    int exits = 0;
    node->schedule("tick", 0, [&](float) { ++ticks; });
    node->setOnExitCallback([&] { ++exits; });

    // Moving within the scene counts as an exit but keeps the schedule. Removing the new parent is
    // the second exit and stops it, so returning to the scene brings no further tick.
    scene()->add<Node>()->addChild(node);
    step();
    EXPECT_EQ(ticks, 1);

    node->getParent()->removeFromParent();
    scene()->addChild(node);
    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(exits, 2);
    // The callback refers to a local counter while the node stays in the scene after the test, so
    // it is cleared before the counter goes.
    node->setOnExitCallback({});
}

TEST_F(NodeTest, ExitCallbacksMayTakeTheTreeApart)
{
    auto* parent = scene()->add<Node>();
    int exits = 0;
    for (int i = 0; i < 3; ++i) {
        parent->add<Node>()->setOnExitCallback([&, parent] {
            ++exits;
            // Runs while the parent's removal is still going through these children. Each must get
            // its exit exactly once, although the first callback already removes them all.
            parent->removeAllChildren();
            parent->removeFromParent();
        });
    }
    // Ends the creating frame, so that the tree alone holds the nodes when the callbacks take it
    // apart.
    step();
    parent->removeFromParent();
    EXPECT_EQ(exits, 3);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(NodeTest, ACloneIsDeepAndIndependent)
{
    struct Note : Component {
        Note() : Component("note") {}
        Component* clone() const override { return create<Note>(); }
    };
    auto* original = create<Node>();
    auto* inner = original->add<Node>()->add<Node>();
    inner->setName("inner");
    inner->setPosition(3, 4);
    inner->setCustomProperty("text");
    inner->addComponent(create<Note>());

    Node* copied = original->clone()->findDescendant("inner");
    // Moves the source after the copy was made; a copy that shared state would no longer be at (3,
    // 4). Its ancestors are at the origin, so world and local position agree.
    inner->setPosition(0, 0);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getWorldPosition(), Vec2(3, 4));
    EXPECT_EQ(copied->getCustomProperty(), "text");
    // The component must be a copy too, owned by the new node and not by the one it was cloned
    // from.
    EXPECT_EQ(copied->getComponent("note")->getOwner(), copied);
}

} // namespace
