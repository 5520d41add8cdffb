/*
 * Tests for the map's models, the pool their figures come from and the drawing of plates through
 * hookers. The model tests register small layouts, build a model from an info record and check
 * which nodes it claims and what it gives back at its end. The drawing tests attach hookers to
 * plain nodes, visit the scene by hand and read what that visit settled: order, screen box,
 * covered or left out. Cache and pool are single instances reached through getInstance(), so what
 * one test leaves in them can reach the next.
 */
#include "map/model/CModel.h"
#include "map/model/CachedCSB.h"
#include "map/model/MapBaseModel.h"
#include "map/model/MapModelCache.h"
#include "map/model/NodeTreeOrderHooker.h"
#include "map/world/NodeTreeOrderDrawer.h"

#include "Engine/core/MissingResources.h"
#include "Engine/layout/Timeline.h"
#include "Engine/render/Renderer.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Widget.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/SceneTest.h"
#include "config/display/CModelConfig.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace engine;

namespace {

// The pool counts idle figures by file, so the tests that borrow and count have to name the same
// one.
constexpr const char* kFigure = "model/tent.csb";

/// A model of a test layout that keeps the nodes it was handed.
class TestModel : public MapBaseModel {
public:
    using MapBaseModel::MapBaseModel;

    // The index is the last argument of createFromInfo: 1 gives "scene/test_model_1.csb", which
    // the loader finds in the asset registered as "resource/scene/test_model_1.layout".
    std::string getUIFilePath(int layoutIndex) const override
    {
        return "scene/test_model_" + std::to_string(layoutIndex) + ".csb";
    }
    void onNodeLoaded(Node* node) override { handed.push_back(node->getName()); }
    // Counted rather than flagged, so that a second call would show as well as a missing one.
    void postInit() override { ++postInits; }

    std::vector<std::string> handed;
    int postInits = 0;
};

// Each test starts with two layouts registered and a scroll view already in the scene. Layout 3 is
// deliberately left unregistered for the test of a missing file.
class MapModels : public SceneTest {
protected:
    MapModels()
    {
        // The name m_pBtnTouch stands twice, once under the root and once inside m_pLayerModel, to
        // show which one a model claims. The animation is what gives the model a timeline to play.
        TestFiles::putAsset("resource/scene/test_model_1.layout", R"(<Panel size="100,80" name="root">
  <Panel name="m_pBtnTouch" size="100,80"/>
  <Node name="m_pMenuNode" pos="50,60"/>
  <Node name="m_pLayerModel" pos="50,10"><Node name="m_pBtnTouch"/></Node>
  <Node name="m_pLayerName"/>
  <Animation name="flash" duration="0.5"><Track node="m_pLayerName" opacity="255 100 255"/></Animation>
</Panel>)");
        // Only a menu node: no model layer, no touch node and no animation, so each of those paths
        // has to cope with nothing.
        TestFiles::putAsset("resource/scene/test_model_2.layout",
                            R"(<Node size="60,60"><Node name="m_pMenuNode"/></Node>)");
        scrollView = create<ScrollView>(Size(768, 1024));
        scene()->addChild(scrollView);
    }

    ScrollView* scrollView = nullptr;
};

} // namespace

TEST_F(MapModels, LoadsItsLayoutClaimsTheFirstNamedNodesAndCarriesAPooledFigure)
{
    SceneModelInfo info;
    info.Scale = 2;
    // The model below is asked for type 9, which neither entry has, so the first one, type 3, has
    // to be chosen.
    info.models = {{.type = 3, .file = "model/castle.csb", .offset_x = 4, .offset_y = 5},
                   {.type = 7, .file = kFigure, .offset_x = 1, .offset_y = 2}};
    std::vector<Node*> clicks;
    auto* model = MapBaseModel::createFromInfo<TestModel>(
        scrollView, scrollView->getContainer(), &info, 9, "idle", [&](Node* clicked) { clicks.push_back(clicked); }, 1);

    ASSERT_TRUE(model->getLayoutRoot());
    EXPECT_EQ(model->getParent(), scrollView->getContainer());
    EXPECT_EQ(model->getContentSize(), Size(100, 80));
    ASSERT_TRUE(model->getClickTarget());
    EXPECT_EQ(model->getClickTarget()->getParent(), model->getLayoutRoot()) << "the first of two, in walk order";
    // The second m_pBtnTouch is passed over because its name is already claimed, and the menu node
    // and the model layer are not handed on at all.
    EXPECT_EQ(model->handed, (std::vector<std::string>{"root", "m_pBtnTouch", "m_pLayerName"}));
    EXPECT_EQ(model->postInits, 1);
    ASSERT_TRUE(model->getModel()) << "an unknown type takes the first entry";
    EXPECT_EQ(model->getModel()->getFilePath(), "model/castle.csb");
    EXPECT_EQ(model->getModel()->getParent(), model->getModelLayer());
    EXPECT_FLOAT_EQ(model->getModelLayer()->getScale(), 2);
    // The layer stands at (50, 10) in the layout and the entry's offset (4, 5) is added as it is.
    // Multiplied by the scale of 2 it would give (58, 20).
    EXPECT_EQ(model->getModelLayer()->getPosition(), Vec2(54, 15));
    ASSERT_FALSE(model->getTouchTargets().empty());
    EXPECT_EQ(model->getTouchTargets().front(), model->getClickTarget());

    // It stands on its position by the middle of its foot, not by its left corner.
    model->setPosition({300, 200});
    // The layout is 100 wide, so (50, 0) is the middle of its lower edge. Going through world
    // space puts the point into the container's coordinates, the ones setPosition was given in.
    const Vec2 foot =
        scrollView->getContainer()->convertToNodeSpace(model->getLayoutRoot()->convertToWorldSpace({50, 0}));
    EXPECT_NEAR(foot.x, 300, 0.01F);
    EXPECT_NEAR(foot.y, 200, 0.01F);

    model->playHighlightEffect(true);
    ASSERT_TRUE(model->getTimeline());
    EXPECT_TRUE(model->getTimeline()->isPlaying());
    model->playHighlightEffect(false);
    EXPECT_FALSE(model->getTimeline()->isPlaying());
}

TEST_F(MapModels, WithoutAModelLayerThereIsNoFigureNoListenerAndNoPostInit)
{
    // Neither parent nor info is given here, though a click callback is; with no touch node in
    // layout 2 it has nothing to listen on.
    auto* model = MapBaseModel::createFromInfo<TestModel>(
        scrollView, nullptr, nullptr, 0, "idle", [](Node*) {}, 2);
    ASSERT_TRUE(model->getLayoutRoot());
    EXPECT_TRUE(model->getMenuNode());
    EXPECT_FALSE(model->getModel());
    EXPECT_TRUE(model->getTouchTargets().empty());
    EXPECT_EQ(model->postInits, 0);
    // Layout 2 has no animation, so stopping the highlight must be harmless when there is nothing
    // to stop.
    model->playHighlightEffect(false);

    // A layout that can't be found still yields a model, only one without a root, so callers have
    // to check getLayoutRoot().
    auto* missing = MapBaseModel::createFromInfo<TestModel>(scrollView, nullptr, nullptr, 0, "idle", {}, 3);
    EXPECT_FALSE(missing->getLayoutRoot());
    const std::vector<std::string> missed = MissingResources::take();
    // One entry exactly: the missing layout is reported once, and the model of layout 2 above
    // added none.
    ASSERT_EQ(missed.size(), 1U);
    EXPECT_NE(missed[0].find("test_model_3"), std::string::npos);
}

TEST_F(MapModels, ClonesOfOneLayoutShareTheParseButNotTheirNodes)
{
    std::vector<std::string> walk;
    // The callback sees a parent before its children and a whole branch before the next sibling,
    // which is why the nested m_pBtnTouch comes ahead of m_pLayerName.
    Node* first = CachedCSB::getInstance().createNode("scene/test_model_1.csb",
                                                      [&](Node& node) { walk.push_back(node.getName()); });
    Node* second = CachedCSB::getInstance().createNode("scene/test_model_1.csb", [](Node&) {});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(walk, (std::vector<std::string>{"root", "m_pBtnTouch", "m_pMenuNode", "m_pLayerModel", "m_pBtnTouch",
                                              "m_pLayerName"}));
    // Moving a node of one clone must reach neither the other clone nor the cached tree; otherwise
    // later clones would start from (1, 1) instead of (50, 60).
    first->getChildByName("m_pMenuNode")->setPosition(1, 1);
    EXPECT_EQ(second->getChildByName("m_pMenuNode")->getPosition(), Vec2(50, 60));
    EXPECT_EQ(
        CachedCSB::getInstance().getCached("scene/test_model_1.csb")->getChildByName("m_pMenuNode")->getPosition(),
        Vec2(50, 60));
}

TEST_F(MapModels, ThePoolKeepsTwoHundredFiguresAFileAndHandsThemBackClean)
{
    MapModelCache& pool = MapModelCache::getInstance();
    std::vector<Ref<CModel>> figures;
    // The <= makes one figure more than the pool keeps, so the last one recycled finds it full.
    // The Refs keep that figure alive for the parent check afterwards.
    for (size_t i = 0; i <= MapModelCache::kMaxIdlePerFile; ++i) {
        figures.emplace_back(pool.createModel(kFigure));
        ASSERT_TRUE(figures.back());
        scene()->addChild(figures.back());
    }
    for (const auto& figure : figures)
        pool.recycle(figure);
    EXPECT_EQ(pool.idleCount(kFigure), MapModelCache::kMaxIdlePerFile);
    EXPECT_EQ(figures.back()->getParent(), nullptr) << "taken off its parent even when not kept";

    // Figures went back in index order and the last was refused, so the last one kept sits at
    // kMaxIdlePerFile - 1.
    CModel* reused = figures[MapModelCache::kMaxIdlePerFile - 1];
    CModel* taken = pool.createModel(kFigure);
    ASSERT_EQ(taken, reused) << "the last one kept comes first";
    // The pool hands out the latest return first, so the next createModel gives this same figure,
    // and it must not come back transparent or hidden.
    taken->setOpacity(0);
    taken->setVisible(false);
    pool.recycle(taken);
    CModel* again = pool.createModel(kFigure);
    EXPECT_EQ(again->getOpacity(), 255);
    EXPECT_TRUE(again->isVisible());

    EXPECT_EQ(pool.createModel("model/none.png"), nullptr);
    // Leaves nothing idle for other tests that count figures of this file.
    pool.clear();
    EXPECT_EQ(pool.idleCount(kFigure), 0U);
}

TEST_F(MapModels, AModelGivesItsFiguresBackToThePoolWhenItGoes)
{
    SceneModelInfo info;
    info.models = {{.type = 1, .file = kFigure}};
    // Without a parent node, the Ref is the only hold this test has on the model, so the reset
    // below can end it.
    Ref<TestModel> model = MapBaseModel::createFromInfo<TestModel>(scrollView, nullptr, &info, 1, "idle", {}, 1);
    model->addExtraModel(MapModelCache::getInstance().createModel(kFigure));
    ASSERT_TRUE(model->getModel());
    model.reset();
    step();
    // One figure came from the info's entry and one from addExtraModel; both have to return.
    EXPECT_EQ(MapModelCache::getInstance().idleCount(kFigure), 2U);
}

TEST_F(MapModels, HookedNodesAreDrawnByTheDrawerInPassOrderUntilTheirHookerGoes)
{
    auto* drawer = create<NodeTreeOrderDrawer>();
    scene()->addChild(drawer);
    auto* plate = create<Node>();
    auto* effect = create<Node>();
    scene()->addChild(plate);
    scene()->addChild(effect);
    NodeTreeOrderHooker* plateHook = NodeTreeOrderHooker::attach(plate, drawer, 0);
    // Held by a Ref so that it outlives removeFromParent and goes at the reset.
    Ref<NodeTreeOrderHooker> effectHook = NodeTreeOrderHooker::attach(effect, drawer, 1);
    EXPECT_FALSE(plate->isVisible()) << "hidden from the ordinary pass";
    // The hooker joins the target's own parent, as a sibling of the target.
    EXPECT_EQ(plateHook->getParent(), scene());
    EXPECT_EQ(std::ranges::count(drawer->getPass(0), plateHook), 1);
    EXPECT_EQ(std::ranges::count(drawer->getPass(1), effectHook.get()), 1);

    effectHook->removeFromParent();
    effectHook.reset();
    step();
    EXPECT_TRUE(drawer->getPass(1).empty()) << "a hooker that goes is no longer submitted";

    // If this visit left the plate visible, the ordinary pass would draw it a second time.
    plateHook->visit(Renderer::instance(), Mat4());
    EXPECT_FALSE(plate->isVisible()) << "the target stays hidden after its hooker's visit";

    drawer->removeFromParent();
    step();
    EXPECT_EQ(plateHook->getDrawer(), nullptr) << "a drawer that goes first leaves no dangling hooker";
}

// A plate that meets something laid over the map is left out of the drawing, and comes back once it stands clear.
TEST_F(MapModels, APlateThatMeetsWhatLiesOverTheMapIsLeftOutUntilItStandsClear)
{
    auto* drawer = create<NodeTreeOrderDrawer>();
    scene()->addChild(drawer);
    const Rect control({100, 100}, {200, 60});
    // The callback holds control by reference, so the scene may be visited only while control is
    // in scope.
    drawer->setPlateCovers([&](std::vector<Rect>& boxes) { boxes.push_back(control); });
    auto* plate = create<Node>();
    plate->setContentSize({120, 30});
    plate->setPosition({250, 150});
    scene()->addChild(plate);
    NodeTreeOrderHooker* hooker = NodeTreeOrderHooker::attach(plate, drawer, 0);
    // Box and cover are settled during a visit, so each move needs another one before its result
    // can be read.
    const auto visitScene = [] { scene()->visit(Renderer::instance(), Mat4()); };
    visitScene();
    EXPECT_EQ(hooker->getScreenBox().origin, Vec2(250, 150));
    // The plate spans 250 to 370 across and 150 to 180 up, the control 100 to 300 and 100 to 160:
    // they share a patch 50 by 10. At a height of 160 they share only an edge, which doesn't
    // count.
    EXPECT_TRUE(drawer->isPlateCovered(*hooker)) << "its left end lies on the control";

    plate->setPosition({250, 160});
    visitScene();
    EXPECT_FALSE(drawer->isPlateCovered(*hooker)) << "it only touches the control's top edge";
    plate->setPosition({400, 400});
    visitScene();
    EXPECT_FALSE(drawer->isPlateCovered(*hooker));
}

// A plate that the screen's side would cut slides in along it, so that its words read whole, and goes back as the
// view brings it in; one that stands more than half beyond the side is left out. A plate that its model moves
// meanwhile starts from where the model put it.
TEST_F(MapModels, APlateThatTheScreensSideWouldCutSlidesInOrIsLeftOut)
{
    auto* drawer = create<NodeTreeOrderDrawer>();
    scene()->addChild(drawer);
    auto* plate = create<Node>();
    plate->setContentSize({120, 30});
    scene()->addChild(plate);
    NodeTreeOrderHooker* hooker = NodeTreeOrderHooker::attach(plate, drawer, 0);
    const auto visitScene = [] { scene()->visit(Renderer::instance(), Mat4()); };
    const float side = engine::winSize().width;
    // The plate is 120 wide, so the limit is 60: 50 beyond the side still slides in, 61 is left
    // out and stays where it was put.
    const struct {
        float x;
        float drawnAt;
        bool leftOut;
    } cases[] = {
        {side - 100, side - 120, false}, // 20 beyond the right side
        {-50, 0, false},                 // 50 beyond the left one
        {side - 50, side - 50, true},    // 70 of 120 beyond
        {-61, -61, true},
        {200, 200, false},
    };
    for (const auto& [x, drawnAt, leftOut] : cases) {
        plate->setPosition({x, 300});
        visitScene();
        // The second visit finds the plate already slid. It must neither slide it further nor take
        // the slid place for the model's own.
        visitScene();
        EXPECT_FLOAT_EQ(hooker->getScreenBox().minX(), drawnAt) << x;
        EXPECT_FLOAT_EQ(plate->getWorldBoundingBox().minX(), drawnAt) << x << ": where the plate is measured";
        EXPECT_EQ(hooker->isBeyondTheEdge(), leftOut) << x;
    }
    plate->setPosition({side - 100, 300});
    visitScene();
    // Moved while slid. Now 30 stands beyond the side, so it ends at side - 120 again, and the
    // height of 280 shows that the earlier place isn't put back over the new one.
    plate->setPosition({side - 90, 280});
    visitScene();
    EXPECT_FLOAT_EQ(hooker->getScreenBox().minX(), side - 120);
    EXPECT_FLOAT_EQ(hooker->getScreenBox().minY(), 280);
}

// A plate's words that a box over the map covers move sideways by the shortest way clear of every box, within their
// reach and the screen; where there is none, they stay and the plate is left out.
TEST(PlateSlide, WordsGoTheShortestWayClearOfTheBoxesOverTheMap)
{
    const Rect words({100, 100}, {100, 20});
    const Rect rows({0, 90}, {110, 60});
    const Rect button({205, 80}, {40, 40});
    struct Case {
        const char* what;
        std::vector<Rect> covers;
        // The furthest the words may move to either side. An empty shift means there is no clear
        // place, unlike 0, which means they can stay.
        float reach;
        std::optional<float> shift;
    };
    // A slide stops 4 clear of the box: rows end at 110, so the words go from 100 to 114, a shift
    // of 14. With the button too, 114 to 214 would run onto its left edge at 205. In the last case
    // the reach is ample, but the left way starts at -44 and the right way ends at 804, past 768.
    const Case cases[] = {
        {"nothing over them", {}, 50, 0.F},
        {"a box beside them, not over them", {button}, 50, 0.F},
        {"a box above them, touching only", {Rect({100, 120}, {100, 10})}, 50, 0.F},
        {"the rows' side over their left end", {rows}, 50, 14.F},
        {"too far under the rows for the reach", {rows}, 10, std::nullopt},
        {"clear of the rows, onto a button", {rows, button}, 50, std::nullopt},
        {"a box across the screen", {Rect({0, 95}, {768, 10})}, 400, std::nullopt},
        {"the left way shorter than the right", {Rect({190, 90}, {60, 40})}, 50, -14.F},
        {"off the screen either way", {Rect({60, 90}, {640, 40})}, 700, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NodeTreeOrderDrawer::slideClear(words, c.covers, c.reach, 768), c.shift) << c.what;
}

// Plates that overlap are drawn in the same order in every run, whatever their addresses: the farther, higher on
// screen, first; of two at one height, the one that joined first.
TEST_F(MapModels, PlatesAreDrawnFromTheTopOfTheScreenDownThenInTheOrderTheyJoined)
{
    auto* drawer = create<NodeTreeOrderDrawer>();
    scene()->addChild(drawer);
    std::vector<NodeTreeOrderHooker*> hookers;
    // The first and last plates share a height of 200, so only the order of joining can decide
    // between them.
    for (const float y : {200.0F, 100.0F, 300.0F, 200.0F}) {
        auto* plate = create<Node>();
        plate->setPosition({50, y});
        scene()->addChild(plate);
        hookers.push_back(NodeTreeOrderHooker::attach(plate, drawer, 0));
    }
    // What a frame's draw does, where a test has no screen.
    const auto visitScene = [] { scene()->visit(Renderer::instance(), Mat4()); };
    visitScene();
    EXPECT_EQ(drawer->getPass(0), (std::vector{hookers[2], hookers[0], hookers[3], hookers[1]}));

    // Moved from the top to the bottom, it has to go from first to last at the next visit, while
    // the two at 200 keep their order.
    hookers[2]->getTarget()->setPosition({50, 50});
    visitScene();
    EXPECT_EQ(drawer->getPass(0), (std::vector{hookers[0], hookers[3], hookers[1], hookers[2]}));
}
