/*
 * Loads the sample's map figures, places, hero portraits, city people and login scenery through
 * the game's own model classes, and checks that they are found and play. The map tests take file
 * names from the config table, the portraits go by id, and the rest name their files. A test puts
 * its models into the scene, lets time pass with `step` or `advance`, and then looks at nodes or
 * pixels or takes a picture with `shot`. Checks that depend on an animation hold only after that
 * time has passed.
 */
#include "Engine/render/Animate3D.h"
#include "Engine/render/ColorLayer.h"
#include "Tests/support/scene/Pictures.h"
#include "Tests/support/scene/SceneTest.h"
#include "config/display/CModelConfig.h"
#include "map/model/CModel.h"
#include "map/model/CSpineModel.h"
#include "render/EasySprite3D.h"
#include "render/RenderMgr.h"

using namespace engine;

namespace {

class SampleModels : public SceneTest {
protected:
    static void paintGround(Color color) { scene()->add<ColorLayer>(color, winSize()); }

    /// Fills a grid from the top of the screen.
    static Vec2 cell(int index, int columns, Vec2 first, float rowHeight)
    {
        // Whole-number division gives the row and its remainder the column: index 7 of 5 columns
        // is column 2, row 1, which stands two fifths of the width to the right of `first` and one
        // row height below it.
        const Vec2 place(index % columns, index / columns);
        return first + Vec2(place.x * winSize().width / static_cast<float>(columns), -place.y * rowHeight);
    }

    const CModelConfig& table = *CModelConfig::singleton();
};

TEST_F(SampleModels, EveryFigureOfTheTableLoadsAndActs)
{
    std::vector<const SceneModelInfo*> figures;
    // Heroes are numbered from 1001 and the others from 1, so one loop serves three lookups.
    for (int id = 1; id <= 8; ++id)
        figures.insert(figures.end(), {table.getHeroInfo(1000 + id), table.getSoldierInfo(id), table.getNPCInfo(id)});
    for (int id = 1; id <= 8; ++id)
        figures.push_back(table.getMonsterInfo(id));
    // A lookup may give null for an id; those go before the loop below dereferences each entry.
    std::erase(figures, nullptr);

    paintGround({112, 156, 78});
    int index = 0;
    for (const SceneModelInfo* info : figures) {
        // Indexes 4, 9, 14 and so on, the last column of the five, get kPi in place of 0.
        CModel* model = CModel::create(scene(), info->getModelByType(-1)->file, "idle", index % 5 == 4 ? kPi : 0);
        ASSERT_NE(model, nullptr);
        model->setPosition(cell(index, 5, {76, 1250}, 150));
        // The last action is the one the picture shows. The list is built once per figure, so
        // `index` grows by one for each: figure 0 ends on "idle", figure 1 on "run".
        for (const std::string action : {"die", "hit", "attack2", "attack1", index++ % 2 ? "run" : "idle"}) {
            model->changeFace(action);
            EXPECT_TRUE(model->getCurrentEntry()->animation.starts_with(action));
        }
    }

    // Both elements need one pointer type for the vector's own type to be deduced, hence the cast.
    std::vector places{table.getCastleInfo(1), static_cast<const SceneModelInfo*>(table.getDominionInfo(1))};
    for (const int id : {3, 4, 5, 6, 17, 100, 101})
        places.push_back(table.getResourceInfo(id));
    // The nine places start a grid of their own, in three rows at heights 400, 240 and 80.
    index = 0;
    for (const SceneModelInfo* info : places) {
        CModel* model = CModel::create(scene(), info->getModelByType(-1)->file, "idle", 0);
        ASSERT_NE(model, nullptr);
        model->setPosition(cell(index++, 3, {128, 400}, 160));
    }
    step(3);
    shot("map-models");
}

TEST_F(SampleModels, FigureFiresFadesWhenItDiesAndComesBackWhole)
{
    std::string events;
    CModel* archer = CModel::create(scene(), table.getSoldierInfo(3)->getModelByType(-1)->file, "attack1", 0,
                                    [&](const std::string& event) { events += event; });
    // This child is read again after both changes of action, so they must keep the same node.
    const Node* head = archer->getNodeByName("head")->getChildren().front();
    advance(0.8s);
    // Events are appended, so this also fails if the shot is reported twice or another event
    // comes.
    EXPECT_EQ(events, "fire");
    EXPECT_NE(archer->getNodeByName("fire"), nullptr);

    archer->changeFace("die");
    advance(2s);
    EXPECT_EQ(head->getDisplayedOpacity(), 0);
    // A new action has to undo what "die" left behind, both the faded opacity and the turned body.
    archer->changeFace("idle");
    step(2);
    EXPECT_EQ(head->getDisplayedOpacity(), 255);
    EXPECT_EQ(archer->getNodeByName("body")->getRotation(), 0);
}

TEST_F(SampleModels, EveryHeroHasALoopingPortrait)
{
    paintGround({52, 38, 28});
    for (int index = 0; index < 8; ++index) {
        // Three models share each cell: 501 is added first, then the hero's own from 1001 to 1008,
        // then 502.
        for (const int id : {501, 1001 + index, 502}) {
            CSpineModel* model = CSpineModel::createModel(id, 0.66f);
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->getAnimationName(0), "animation");
            model->setPosition(cell(index, 3, {128, 1000}, 440));
            scene()->addChild(model);
        }
    }
    // An id without a model gives null, not an empty model.
    EXPECT_EQ(CSpineModel::createModel(7, 1), nullptr);
    advance(1s);
    shot("hero-portraits");
}

TEST_F(SampleModels, CityPeopleStandWalkAndWork)
{
    paintGround({112, 156, 78});
    scene()->addChild(RenderMgr::Create3DRenderNode());
    int index = 0;
    for (const char* file : {"model/villager.c3b", "model/guard.c3b"}) {
        for (const auto& [first, last] : {std::pair(0, 60), std::pair(60, 84), std::pair(90, 120)}) {
            EasySprite3D* person = EasySprite3D::create(file);
            ASSERT_NE(person, nullptr);
            // The duration times the frame rate is the animation's length in frames, which must
            // reach the end of the range played below.
            EXPECT_GE(person->getModel()->findAnimation("")->duration * Animate3D::kDefaultFrameRate, last);
            person->runAction(create<Animate3D>(person->getModel(), first, last));
            person->setRotation3D({0, static_cast<float>(first) * 0.7f, 0});
            person->setScale(4);
            person->setPosition(cell(index++, 3, {128, 900}, 400));
            scene()->addChild(person);
        }
    }
    step(8);
    shot("city-people");
}

class SampleScenery : public GraphicsTest {};

TEST_F(SampleScenery, CloudsCoverTheLoginPictureAndOpenAgain)
{
    // The scenery is drawn at its own size on a screen 960 high, and grows with the height: 1440
    // would give 1.5.
    const float scale = winSize().height / 960;
    const auto show = [](const std::string& stem, const char* animation, float size, Vec2 position) {
        CSpineModel* model = CSpineModel::create(stem + ".json", stem + ".atlas", size);
        EXPECT_TRUE(model->setAnimation(0, animation, false));
        model->setPosition(position);
        scene()->addChild(model);
        return model;
    };
    show("ui/Default/skeleton", "effect", scale, {384, 0});
    show("ui/Default/logo", "effect", 1, {384, 1065});
    // Added last, after the picture and the logo that the clouds have to cover.
    CSpineModel* clouds = show("scene/spine/skeleton", "beging", scale, winSize().center());
    shot("login-picture");
    // Taken before any time passes, as the colour that must return once the clouds have opened.
    const Color corner = pixelAt({2, 1363});

    advance(0.35s);
    shot("clouds-closing");
    advance(1s);
    EXPECT_TRUE(isNear(pixelAt({2, 1363}), kWhite, 50));
    EXPECT_TRUE(clouds->setAnimation(0, "end", false));
    advance(1s);
    EXPECT_TRUE(isNear(pixelAt({2, 1363}), corner));
}

} // namespace
