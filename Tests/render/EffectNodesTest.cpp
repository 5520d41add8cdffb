/*
 * Draws small scenes with the effect nodes and checks the result through pixels, draw call counts,
 * quad coordinates and shader uniforms. Most scenes are made of plain colour rectangles, so an
 * expected pixel can be worked out by hand. 3D effects are drawn through separate marker nodes in
 * the scene, and a shared string records their order relative to the meshes.
 */
#include "Engine/render/ColorLayer.h"
#include "Engine/render/Label.h"
#include "Tests/support/scene/Pictures.h"
#include "Tests/support/scene/SceneTest.h"
#include "render/EasySprite3D.h"
#include "render/EffectWater.h"
#include "render/RenderMgr.h"
#include "render/ScaleIndepentNode.h"
#include "render/StencilNodes.h"
#include "render/TexRepeateSprite.h"

using namespace engine;

namespace {

/// Notes its name and how many draw calls came before it.
struct NotingEffect : Effect3D {
    NotingEffect(std::string& notebook, char letter) : notes(notebook), name(letter) {}
    void draw(const Mat4&) override { notes += name + std::to_string(Renderer::instance().stats().drawCalls); }
    void setTarget(EasySprite3D*) override {}

    // Held by reference so that several effects write into one string, which makes their relative
    // order visible.
    std::string& notes;
    char name;
};

class EffectNodes : public GraphicsTest {
protected:
    // The base class is constructed before this body runs, so the shaders are set up after the
    // graphics fixture and before any test body.
    EffectNodes() : GraphicsTest({768, 512}) { ShaderMgr::singleton()->init(); }

    static ColorLayer* fill(Color color, const Rect& area, Node* parent = scene())
    {
        ColorLayer* layer = parent->add<ColorLayer>(color, area.size);
        layer->setPosition(area.origin);
        return layer;
    }

    static Image screen()
    {
        // A frame is drawn first so that the pixels read back show the current state of the scene.
        director().drawScene();
        return Renderer::instance().readPixels();
    }
};

TEST_F(EffectNodes, StencilBracketDrawsEachPixelOnce)
{
    constexpr Color kShade{0, 0, 0, 128};
    const auto addTiles = [&](Vec2 corner, const char* caption) {
        Node* layer = scene()->add<Node>();
        layer->setPosition(corner);
        fill(kShade, {0, 0, 180, 180}, layer);
        fill(kShade, {100, 100, 180, 180}, layer);
        scene()->add<Label>(caption)->setPosition(corner + Vec2(140, -40));
        return layer;
    };
    fill({120, 180, 80}, {{}, winSize()});
    Node* bracketed = addTiles({60, 140}, "Inside the bracket");
    // Orders -1 and 999 place the two stencil nodes before and after the tiles, which have order
    // 0.
    bracketed->addChild(StenciExclusiveNode::create(), -1);
    bracketed->addChild(StenciCloseNode::create(), 999);
    addTiles({430, 140}, "After the bracket");
    shot("stencil-bracket");

    // This point lies where the two tiles overlap. One half-transparent layer halves 120, 180, 80
    // to 60, 90, 40; the same spot in the second group is shaded twice and drops to 30, 45, 20.
    EXPECT_TRUE(isNear(pixelAt({200, 280}), {60, 90, 40}));
    EXPECT_TRUE(isNear(pixelAt({300, 380}), {60, 90, 40}));
    EXPECT_TRUE(isNear(pixelAt({570, 280}), {30, 45, 20}));
}

TEST_F(EffectNodes, ScaleIndependentChildrenKeepTheirSizeAndFollowTheZoomFromOrderZero)
{
    Node* map = scene()->add<Node>();
    map->setScale(2);
    ScaleIndepentNode* marker = map->add<ScaleIndepentNode>();
    marker->setPosition(50, 50);
    fill(kRed, {40, 0, 10, 10}, marker);
    fill(kBlue, {40, 0, 10, 10}, marker)->setLocalZOrder(-1);

    // The marker sits at 100 on screen. The red child's offset of 40 doubles with the map, but its
    // size stays 10, so it covers 180 to 190. The blue child has a negative order and keeps its
    // offset unscaled, covering 140 to 150.
    EXPECT_TRUE(isNear(pixelAt({185, 105}), kRed));
    EXPECT_TRUE(isNear(pixelAt({195, 105}), kBlack));
    EXPECT_TRUE(isNear(pixelAt({145, 105}), kBlue));
    // The correction for tiny scales is limited: here it multiplies by 10000, giving 0.1, where
    // full size would need 100000.
    EXPECT_FLOAT_EQ(marker->transform(Mat4::scaling({0.00001f, 0, 1})).m[0], 0.1f);
}

TEST_F(EffectNodes, RepeatingSpriteScrollsAndKeepsItsCoordinatesSmall)
{
    putStripes("lines/march.png", {32, 16}, {kRed, kBlue});
    TexRepeateSprite* line = TexRepeateSprite::create("lines.plist>march.png");
    ASSERT_NE(line, nullptr);
    scene()->addChild(line);
    line->setAnchorPoint({});
    line->setScaleX(6);
    line->setUVScale(2, 1);
    // Scales multiply, so the texture repeats 2 * 3 = 6 times over 192 pixels, once every 32.
    // Pixel 168 is a quarter into a repeat and 178 just past its middle.
    line->setUVScale(3, 1);
    EXPECT_TRUE(isNear(pixelAt({168, 8}), kRed));
    EXPECT_TRUE(isNear(pixelAt({178, 8}), kBlue));

    line->setUVSpeed(1, 0);
    // At 30 frames a second this is 3.2 seconds. The coordinate runs down to -3.2 and is wrapped
    // to 0.8, keeping the width of 6.
    step(30 * 3 + 6);
    EXPECT_NEAR(line->getQuad().bottomLeft.uv.x, 0.8, 0.001);
    EXPECT_NEAR(line->getQuad().topRight.uv.x, 6.8, 0.001);
    EXPECT_TRUE(isNear(pixelAt({178, 8}), kRed));
    EXPECT_EQ(TexRepeateSprite::createWithTexture(nullptr), nullptr);
}

TEST_F(EffectNodes, EffectsSurroundTheMeshesByOrderAndOnlyAtTheirOwnMarker)
{
    std::string notes;
    EasySprite3D* sprite = EasySprite3D::create("model/guard.c3b");
    for (const auto& [name, order] : {std::pair('d', 5), {'c', 2}, {'x', 0}, {'a', -1}})
        sprite->addEffect(create<NotingEffect>(notes, name), order);
    scene()->addChild(sprite);
    EasyUISprite3D* inUi = EasyUISprite3D::create("model/guard.c3b");
    inUi->addEffect(create<NotingEffect>(notes, 'u'), -1);
    scene()->addChild(inUi);
    director().drawScene();
    // Without a render marker in the scene, no effect is drawn.
    EXPECT_EQ(notes, "");

    scene()->addChild(RenderMgr::Create3DRenderNode(), -1);
    scene()->addChild(RenderMgr::Create3DUIRenderNode(), 1);
    director().drawScene();
    // Negative orders come before the mesh and positive ones after it, ascending, while order 0 is
    // not drawn. The count rises from 0 to 1 with the guard's mesh, and u waits for the UI marker.
    EXPECT_EQ(notes, "a0c1d1u1");
}

TEST_F(EffectNodes, WaterAddsMovingLightInsteadOfItsMesh)
{
    constexpr Color kLake{38, 110, 160};
    fill(kLake, {{}, winSize()});
    scene()->addChild(RenderMgr::Create3DRenderNode());
    EasySprite3D* plane = scene()->add<EasySprite3D>("model/water.c3b");
    plane->setPosition(winSize().center());
    plane->setScale(7, 4.8f);
    plane->setDrawMeshes(false);

    EffectWater* water = EffectWater::create();
    water->setUniformFloat("_Height", 99);
    plane->addEffect(water, 1);
    water->setUniformVec4("_CausticTex1_ST", {3, 2, 0, 0});
    // The state reads 8, not the 99 given before the effect was added to the plane.
    EXPECT_EQ(water->getProgramState(0)->uniform("_Height")->x, 8);
    EXPECT_EQ(water->getProgramState(1), nullptr);
    step();
    shot("water");

    const Image before = screen();
    advance(2s);
    const Image after = screen();
    int moved = 0;
    int clear = 0;
    // These 400 pixels lie around the plane's centre on the middle row. Blue may never fall below
    // the lake's, as light is only added; over half must change in two seconds, and over a quarter
    // must stay close to the lake's red, so the light forms patches.
    for (int x = 184; x < 584; ++x) {
        EXPECT_GE(before.pixel(x, 256).b, kLake.b);
        moved += before.pixel(x, 256) != after.pixel(x, 256);
        clear += before.pixel(x, 256).r < kLake.r + 30;
    }
    EXPECT_GT(moved, 200);
    EXPECT_GT(clear, 100);
    // Near the window's edge, outside the plane, the lake colour must be untouched.
    EXPECT_EQ(before.pixel(10, 256), kLake);
}

} // namespace
