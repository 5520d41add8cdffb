#include "Engine/render/Renderer.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Tutorial.h"
#include "Tests/support/game/MapNamePlates.h"
#include "Tests/support/game/TutorialPlay.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/march/RurerevMapLine.h"
#include "map/model/CModel.h"
#include "map/model/MapBaseModel.h"
#include "map/model/NodeTreeOrderHooker.h"
#include "map/province/ProvinceMap.h"
#include "map/world/NodeTreeOrderDrawer.h"
#include "map/world/RurerevMap.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialOverlay.h"
#include "tutorial/CTutorialUI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;

/// Where the story's steps put what they name: the territory the province map centres, the march the world map
/// follows and the tile it moves to, at the zooms the story uses and after the player has dragged and turned the
/// wheel under its mask.
struct TutorialStory : TutorialPlay {
    TutorialStory() = default;
    explicit TutorialStory(engine::Size screen) : TutorialPlay(Graphics::OnlyForShots, screen) {}
    void SetUp() override
    {
        TutorialPlay::SetUp();
        player().state<sandbox::TutorialsDone>().ids.insert(1);
        enterAsNewPlayer();
    }
    /// A piece shown that draws something: a castle's empty holder of flames and marks, a plain node or panel with no
    /// ground, draws nothing.
    static bool draws(const engine::Node& piece)
    {
        const auto* panel = dynamic_cast<const engine::Panel*>(&piece);
        return piece.isVisible() && piece.getContentSize().width > 0 && piece.getContentSize().height > 0 &&
               typeid(piece) != typeid(engine::Node) && typeid(piece) != typeid(engine::Widget) &&
               !(panel && !panel->hasBackground());
    }
    static Vec2 middleOf(const engine::ScrollView& view) { return onScreen(view).center(); }
    /// The point of a territory that the province map centres.
    static Vec2 territory(int id)
    {
        const engine::Node* icon = ProvinceMap::_getDialog()->getIconLayer()->getChildByTag(id);
        return icon ? icon->convertToWorldSpace(icon->getAnchorPointInPoints()) : Vec2(-1, -1);
    }
    static Vec2 tile(int x, int y)
    {
        RurerevMap& map = *RurerevMap::getInstance();
        return map.getContainer()->convertToWorldSpace(
            map.convertTileCoordToNodeCoord({static_cast<float>(x), static_cast<float>(y)}));
    }
    /// The story points at nothing with a hole or a hand, and its words leave the point it shows in sight.
    void expectStoryOver(Vec2 shown, const std::string& where, std::initializer_list<engine::Node*> parts = {})
    {
        ASSERT_NE(mask(), nullptr) << where;
        EXPECT_EQ(mask()->getFocusWidget(), nullptr) << where;
        const engine::Node* bubble = overlay() ? overlay()->findDescendant("m_pLayerTalk") : nullptr;
        ASSERT_NE(bubble, nullptr) << where;
        EXPECT_FALSE(onScreen(*bubble).contains(shown)) << where << ": the words cover what the story shows";
        // Each thing shown, every piece that it draws: a castle's towers stand above its tile's box.
        for (engine::Node* part : parts) {
            ASSERT_NE(part, nullptr) << where;
            part->forEachDescendant([&](engine::Node& piece) {
                if (draws(piece)) {
                    EXPECT_TRUE(standApart(onScreen(*bubble), onScreen(piece)))
                        << where << ": the words cover " << piece.getName() << " of what the story shows";
                }
            });
        }
    }
    /// The words cover none of the names of the territories in sight, of which they speak.
    static void expectNamesInSight(const std::string& where)
    {
        const engine::Node& words = *overlay()->findDescendant("m_pLayerTalk");
        int inSight = 0;
        for (const auto& [id, nodes] : ProvinceMap::_getDialog()->getDominionNodes()) {
            if (!nodes.name || !nodes.name->isVisible() ||
                !standsInside(onScreen(*nodes.name), {{0, 0}, engine::winSize()}))
                continue;
            ++inSight;
            EXPECT_TRUE(standApart(onScreen(words), onScreen(*nodes.name)))
                << where << ": the words cover the name of territory " << id;
        }
        EXPECT_GE(inSight, 2) << where;
    }
    /// Nor do they cover the castles of the territories in sight.
    static void expectCastlesInSight(const std::string& where)
    {
        const engine::Node& words = *overlay()->findDescendant("m_pLayerTalk");
        int inSight = 0;
        for (const engine::Ref<engine::Node>& icon : ProvinceMap::_getDialog()->getIconLayer()->getChildren()) {
            if (!icon->isVisible() || !standsInside(onScreen(*icon), {{0, 0}, engine::winSize()}))
                continue;
            ++inSight;
            const auto expectApart = [&](engine::Node& piece) {
                if (draws(piece)) {
                    EXPECT_TRUE(standApart(onScreen(words), onScreen(piece)))
                        << where << ": the words cover " << piece.getName() << " of the castle of territory "
                        << icon->getTag();
                }
            };
            expectApart(*icon);
            icon->forEachDescendant(expectApart);
        }
        EXPECT_GE(inSight, 2) << where;
    }
    /// The words cover none of the story's castles that stand whole on the screen but `except`, nor the name of one
    /// that the screen's edge cuts where the name reads whole. Returns how many stand whole in sight.
    static int expectCastlesClear(const std::string& where, const RurerevMap::ObjInfo* except = nullptr)
    {
        RurerevMap& map = *RurerevMap::getInstance();
        const engine::Node& words = *overlay()->findDescendant("m_pLayerTalk");
        int inSight = 0;
        for (const uint64_t castle : {9'000'001U, 9'000'002U, 9'000'003U, 9'000'004U, 9'000'005U}) {
            const RurerevMap::ObjInfo* object = map.getObject(castle);
            EXPECT_TRUE(object && object->model) << castle;
            if (!object || !object->model || object == except)
                continue;
            std::vector<std::pair<std::string, Rect>> pieces;
            std::optional<Rect> drawn;
            object->model->forEachDescendant([&](engine::Node& piece) {
                if (draws(piece)) {
                    pieces.emplace_back(piece.getName(), onScreen(piece));
                    drawn = drawn ? drawn->united(pieces.back().second) : pieces.back().second;
                }
            });
            if (!drawn)
                continue;
            if (!standsInside(*drawn, {{0, 0}, engine::winSize()})) {
                // Of one that the screen's edge cuts, they leave the name where it reads whole.
                const auto* name = dynamic_cast<const engine::Text*>(object->model->findDescendant("m_pTextName"));
                EXPECT_NE(name, nullptr) << castle;
                if (!name)
                    continue;
                const Rect letters = lettersOn(*name);
                if (draws(*name) && standsInside(letters, {{0, 0}, engine::winSize()})) {
                    EXPECT_TRUE(standApart(onScreen(words), letters))
                        << where << " the words cover the name of " << castle;
                }
                continue;
            }
            ++inSight;
            for (const auto& [name, box] : pieces)
                EXPECT_TRUE(standApart(onScreen(words), box))
                    << where << " the words cover " << name << " of " << castle;
        }
        return inSight;
    }
    /// The words cover the name of none of the world map's objects that reads whole on the screen.
    static void expectNamesClear(const std::string& where)
    {
        const Rect words = onScreen(*overlay()->findDescendant("m_pLayerTalk"));
        for (const auto& [id, object] : RurerevMap::getInstance()->getObjects()) {
            const auto* name =
                object.model ? dynamic_cast<const engine::Text*>(object.model->findDescendant("m_pTextName")) : nullptr;
            if (!name || !draws(*name) || !standsInside(lettersOn(*name), {{0, 0}, engine::winSize()}))
                continue;
            EXPECT_TRUE(standApart(words, lettersOn(*name)))
                << where << ": the words cover the name " << name->getString() << " of " << id;
        }
    }
    /// The words stand whole on the screen, and each of their texts reads whole at its own size: none shrinks to fit
    /// a bubble made narrower.
    static void expectWordsReadWhole(const std::string& where)
    {
        engine::Node& bubble = *overlay()->findDescendant("m_pLayerTalk");
        EXPECT_TRUE(standsInside(onScreen(bubble), {{0, 0}, engine::winSize()}))
            << where << ": the words leave the screen";
        bubble.forEachDescendant([&](engine::Node& piece) {
            auto* text = dynamic_cast<engine::Text*>(&piece);
            if (text && !text->getString().empty()) {
                EXPECT_EQ(text->getRenderer()->getRenderedFontSize(), text->getFontSize())
                    << where << ": the words shrink \"" << text->getString() << "\" to fit";
            }
        });
    }
    /// The name plates that the world map draws lie whole on the screen: the view that follows the march cuts none at
    /// the screen's sides.
    static void expectNoPlateCut(const std::string& where)
    {
        scene()->visit(engine::Renderer::instance(), engine::Mat4());
        const NodeTreeOrderDrawer& drawer = *RurerevMap::getInstance()->getOrderDrawer();
        const float side = engine::winSize().width;
        for (const NodeTreeOrderHooker* plate : drawer.getPass(0)) {
            const Rect box = plate->getScreenBox();
            if (!plate->isVisibleInTree() || box.isEmpty() || drawer.isPlateCovered(*plate) ||
                plate->isBeyondTheEdge() || box.maxY() < 0 || box.minY() > engine::winSize().height)
                continue;
            EXPECT_TRUE(box.minX() >= -0.5f && box.maxX() <= side + 0.5f)
                << where << ": the screen's side cuts the plate (" << box.minX() << " to " << box.maxX() << ")";
        }
    }
    /// The castles' names in view read over the marches' armies: none covers the letters of one.
    static void expectNamesOverArmies(const std::string& where)
    {
        for (const std::string& name : mapnames::look().covered)
            ADD_FAILURE() << where << ": an army covers the name " << name;
    }
    /// A turn of the wheel over the map while the guide speaks; the wheel is no touch, which the mask holds.
    void turnTheWheel()
    {
        turnWheel({384, 1000}, 2);
        advance(1s);
    }
    /// The whole story, from the realm to the city.
    void playTheStory();
};

void TutorialStory::playTheStory()
{
    ASSERT_EQ(runner().getCurrentId(), 2);
    advance(3s);
    ASSERT_TRUE(isOpen<ProvinceMap>());
    ASSERT_TRUE(stepUntil([] { return overlay() != nullptr && shows(text("tutorial_story_realm")); }));
    const engine::ScrollView& province = *ProvinceMap::_getDialog()->getScrollView();
    EXPECT_TRUE(isNear(territory(6), middleOf(province), 2)) << "the story opens on the realm's heart";
    expectStoryOver(territory(6), "on the realm");
    expectNamesInSight("on the realm");
    expectCastlesInSight("on the realm");
    const float opening = province.getZoomScale();
    turnTheWheel();
    EXPECT_NE(province.getZoomScale(), opening) << "the wheel zooms the picture";
    shot("tutorial-story-province-wheel");
    tapBubble();

    // The view moves to the player's territory and zooms in on it; the heart gets a new banner and holder. A drag
    // during the move, between the two talks, leaves the view where the story takes it.
    advance(0.5s);
    drag({600, 400}, {200, 1000}, 10);
    advance(4.5s);
    ASSERT_TRUE(shows(text("tutorial_story_war"))) << whereItStands();
    // The zoom the step names, within the map's largest, which a tablet's shorter screen brings below it.
    EXPECT_FLOAT_EQ(province.getZoomScale(), std::min(1.3f, province.getMaxScale()));
    EXPECT_TRUE(isNear(territory(1), middleOf(province), 2)) << "the view is not on the player's territory";
    const ProvinceMap::DominionNodeInfo& heart = ProvinceMap::_getDialog()->getDominionNodes().at(6);
    ASSERT_NE(heart.area, nullptr);
    ASSERT_NE(heart.name, nullptr);
    ASSERT_NE(heart.banner, nullptr);
    EXPECT_TRUE(onScreen(*heart.area).contains(onScreen(*heart.name).center())) << "the heart's name lies elsewhere";
    EXPECT_TRUE(onScreen(*heart.area).contains(onScreen(*heart.banner).center())) << "its banner lies elsewhere";
    const ProvinceMap::DominionNodeInfo& own = ProvinceMap::_getDialog()->getDominionNodes().at(1);
    // The words speak of the heart's new banner: they keep off it as well as off the player's territory.
    expectStoryOver(territory(1), "at the player's territory",
                    {ProvinceMap::_getDialog()->getIconLayer()->getChildByTag(1), own.name, own.banner,
                     ProvinceMap::_getDialog()->getIconLayer()->getChildByTag(6), heart.name, heart.banner});
    expectNamesInSight("at the player's territory");
    shot("tutorial-story-province-zoomed");
    tapBubble();

    // The world map: the view follows the player's march among the castles of the story, each on its tile.
    advance(4s);
    RurerevMap& map = *RurerevMap::getInstance();
    ASSERT_TRUE(map.isVisible());
    ASSERT_TRUE(shows(text("tutorial_story_march"))) << whereItStands();
    const engine::ScrollView& world = *map.getScrollView();
    EXPECT_FLOAT_EQ(world.getZoomScale(), 0.6f * engine::winSize().height / 720);
    const auto march = [&] { return map.getMarchById(static_cast<uint64_t>(-101)); };
    ASSERT_NE(march(), nullptr);
    const auto marchOnScreen = [&] { return onScreen(*march()->model).center(); };
    EXPECT_TRUE(isNear(marchOnScreen(), middleOf(world), 8)) << "the view does not follow the march";
    // Each march leads the armies its step names, each a captain and the soldiers he leads; the followed one's are in
    // sight and walking with it.
    for (const auto& [id, armies] : {std::pair{-101, 1U}, {-102, 1U}, {-103, 2U}}) {
        const MarchDisplay::Entry* shown = map.getMarchById(static_cast<uint64_t>(id));
        ASSERT_TRUE(shown && shown->model) << id;
        EXPECT_EQ(shown->model->getRows().size(), armies) << "march " << id << " leads no army";
        for (const CMarchModel::MarchModelInfo& row : shown->model->getRows()) {
            EXPECT_NE(row.hero, nullptr) << id;
            EXPECT_FALSE(row.soldiers.empty()) << id;
        }
    }
    // Each figure plays its run, facing the way it goes.
    const auto runs = [](const CModel& figure) {
        return figure.getActionName() == "run" && figure.getCurrentEntry() &&
               !figure.getCurrentEntry()->animation.empty();
    };
    for (const CMarchModel::MarchModelInfo& row : march()->model->getRows()) {
        ASSERT_NE(row.hero, nullptr);
        EXPECT_TRUE(row.hero->isVisible() && row.hero->getOpacity() > 0) << "the captain is not in sight";
        EXPECT_TRUE(runs(*row.hero)) << "the captain stands still: " << row.hero->getActionName();
        for (const CModel* soldier : row.soldiers) {
            EXPECT_TRUE(soldier->isVisible() && soldier->getOpacity() > 0) << "a soldier is not in sight";
            EXPECT_TRUE(runs(*soldier)) << "a soldier stands still: " << soldier->getActionName();
        }
    }
    for (const uint64_t castle : {9'000'001U, 9'000'002U, 9'000'003U, 9'000'004U, 9'000'005U}) {
        const RurerevMap::ObjInfo* object = map.getObject(castle);
        ASSERT_NE(object, nullptr) << castle;
        ASSERT_NE(object->model, nullptr) << castle;
        EXPECT_TRUE(onScreen(*object->model).contains(tile(object->tileX, object->tileY))) << castle << " off its tile";
    }
    expectStoryOver(marchOnScreen(), "following the march");
    // Old Tobin's among them, which the march sets out from.
    expectNamesOverArmies("following the march");
    const float wordsWidth = onScreen(*overlay()->findDescendant("m_pLayerTalk")).size.width;
    // The castles' name plates are read over the lines of the marches that cross them.
    const engine::Node* plates = map.getOrderDrawer();
    ASSERT_NE(plates, nullptr);
    for (const int64_t id : {-101, -102, -103}) {
        const MarchDisplay::Entry* shown = map.getMarchById(static_cast<uint64_t>(id));
        if (shown && shown->line) {
            EXPECT_EQ(shown->line->getParent(), plates->getParent());
            EXPECT_LT(shown->line->getLocalZOrder(), plates->getLocalZOrder())
                << "the line of march " << id << " is drawn over the castles' name plates";
        }
    }
    turnTheWheel();
    EXPECT_TRUE(isNear(marchOnScreen(), middleOf(world), 8)) << "the march was left after the wheel";
    shot("tutorial-story-kingdom-march");
    // The view brings the castle that the march heads for to the march: the words cover none of it on its way, nor
    // where the march arrives, and the march goes when it has.
    const ModelMarchInfo& route = march()->model->getMarchInfo();
    const int goalX = static_cast<int>(route.targetTile & 0xFFFF);
    const int goalY = static_cast<int>(route.targetTile >> 16);
    // It ends at the edge of the castle's ground, a tile off the castle's own.
    const RurerevMap::ObjInfo* goal = map.getObject(9'000'002U);
    ASSERT_TRUE(goal && goal->model);
    ASSERT_LE(std::max(std::abs(goal->tileX - goalX), std::abs(goal->tileY - goalY)), 1) << "the march heads elsewhere";
    bool arrived = false;
    const float setOut = (tile(goalX, goalY) - marchOnScreen()).length();
    bool halfway = false;
    // Each frame is looked at until one fails; a failure of an earlier step does not end the march's watch.
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int failedBefore = failures();
    ASSERT_TRUE(stepUntil(
        [&] {
            if (!march())
                return true;
            expectStoryOver(marchOnScreen(), "as the march goes on", {goal->model.get(), march()->model.get()});
            // Nor the names of the castles that the view carries past them, Old Tobin's, where the march sets out,
            // among them, also on a tablet's shorter screen, where the words grow narrower to let them by.
            expectNamesClear("as the march goes on");
            expectWordsReadWhole("as the march goes on");
            expectNoPlateCut("as the march goes on");
            expectNamesOverArmies("as the march goes on");
            arrived = arrived || isNear(marchOnScreen(), tile(goalX, goalY), 8);
            if (!halfway && (tile(goalX, goalY) - marchOnScreen()).length() < setOut / 2) {
                halfway = true;
                shot("tutorial-story-kingdom-march-halfway");
            }
            return failures() > failedBefore;
        },
        // It marches slowly enough to be watched while its words are read.
        120s))
        << "the march never arrives";
    EXPECT_TRUE(arrived) << "the march goes before it reaches its castle";
    shot("tutorial-story-kingdom-march-arrived");
    tapBubble();

    // The view moves to the realm's heart, leaving the march; a drag meanwhile neither holds the story up nor leaves
    // the view elsewhere.
    advance(0.5s);
    drag({200, 300}, {500, 900}, 10);
    advance(2s);
    ASSERT_TRUE(shows(text("tutorial_story_home"))) << whereItStands();
    EXPECT_TRUE(isNear(tile(600, 600), middleOf(world), 2)) << "the view is not on the tile the step names";
    const RurerevMap::ObjInfo* seat = map.getObjectAtTile(600, 600);
    ASSERT_NE(seat, nullptr);
    expectStoryOver(tile(600, 600), "at the heart", {seat->model.get()});
    // The next words are as wide as the first were.
    EXPECT_EQ(onScreen(*overlay()->findDescendant("m_pLayerTalk")).size.width, wordsWidth);
    // Nor do they cover the other castles in sight: above the seat they hide none of the one below it, nor on a tablet,
    // where they fill most of the screen's width, the name of the one in its corner.
    EXPECT_GE(expectCastlesClear("at the heart", seat), 1);
    shot("tutorial-story-kingdom-heart");
    tapBubble();
    ASSERT_TRUE(stepUntil([] { return runner().isTutorialDone(2); }, 20s)) << whereItStands();
}

TEST_F(TutorialStory, TheTerritoriesTheMarchAndTheTileEachStepNamesStandAtTheMiddleOfTheView)
{
    playTheStory();
}

/// On a tablet's shorter screen the words of the story's opening keep off the realm's castles and their names: the
/// screens below the story's map, which it hides, leave them the room below.
struct TutorialStoryOnATablet : TutorialStory {
    TutorialStoryOnATablet() : TutorialStory(kTabletScreen) { setShotSuffix("-Tablet"); }
};

TEST_F(TutorialStoryOnATablet, TheRealmsWordsLeaveItsCastlesAndTheirNamesInSight)
{
    advance(3s);
    ASSERT_TRUE(isOpen<ProvinceMap>());
    ASSERT_TRUE(stepUntil([] { return overlay() != nullptr && shows(text("tutorial_story_realm")); }));
    advance(2s);
    expectStoryOver(territory(6), "on the realm");
    expectNamesInSight("on the realm");
    expectCastlesInSight("on the realm");
    shot("tutorial-story-province");
}

TEST_F(TutorialStoryOnATablet, TheTerritoriesTheMarchAndTheTileEachStepNamesStandAtTheMiddleOfTheView)
{
    playTheStory();
}

} // namespace
