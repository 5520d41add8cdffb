/*
 * Checks what the renderer puts on the screen and in how many draw calls. Most tests build a small
 * scene of flat colours and striped pictures with place and fill, then read single pixels, each of
 * which has one right colour; reading a pixel needs no explicit draw beforehand. Painter gives a
 * test direct access to the renderer during a frame, for quads, primitives and groups. Atlas and
 * TextureCache are shared by the whole program, so tests of draw calls depend on what is in the
 * atlas at that time.
 */
#include "Engine/render/Renderer.h"

#include "Engine/render/ClipNode.h"
#include "Engine/render/ColorLayer.h"
#include "Engine/render/ColorMix.h"
#include "Engine/render/Label.h"
#include "Engine/render/NineSlice.h"
#include "Engine/render/RadialProgress.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/TextureCache.h"
#include "Tests/support/scene/Pictures.h"
#include "Tests/support/scene/SceneTest.h"

using namespace engine;

namespace {

/// Draws whatever a test tells it to.
struct Painter : Node {
    explicit Painter(std::function<void(Renderer&, const Mat4&)> function) : paint(std::move(function)) {}
    // Runs once for each frame drawn, so whatever the function captures by reference must live as
    // long as the node is drawn.
    void draw(Renderer& renderer, const Mat4& transform) override { paint(renderer, transform); }

    std::function<void(Renderer&, const Mat4&)> paint;
};

// Places nodes by their lower left corner in a window of 768 by 768, so that a node's area can be
// read straight off as pixels.
class Drawing : public GraphicsTest {
protected:
    Drawing() : GraphicsTest({768, 768}) {}

    // Adds the node itself to the parent, the scene by default, so callers must not add it again.
    // The anchor is set to the corner, which also makes a later scale grow the node up and to the
    // right.
    template <class T>
    static T* place(T* node, Vec2 corner, Node* parent = scene())
    {
        node->setAnchorPoint({});
        node->setPosition(corner);
        parent->addChild(node);
        return node;
    }

    static ColorLayer* fill(Color color, const Rect& area, Node* parent = scene())
    {
        return place(create<ColorLayer>(color, area.size), area.origin, parent);
    }

    // Draws one frame and gives its number of draw calls, so nodes must be in place before the
    // call.
    int drawCalls()
    {
        director().drawScene();
        return Renderer::instance().stats().drawCalls;
    }
};

TEST_F(Drawing, BlendsByTheNodesFunction)
{
    // The lower layer is 100 grey, and the upper one has red 200 at about half opacity. Alpha
    // blending gives 100 + 50 = 150 in red, and adding gives 100 + 100. Multiplying gives 100 *
    // 100 / 255 = 39, plus the half of the lower layer that shows through, 89. The reversed
    // subtraction takes 200 * 0.5 from 100 and leaves no red.
    const struct {
        BlendFunc blend;
        BlendEquation equation;
        Color expected;
    } cases[] = {
        {kBlendAlpha, BlendEquation::Add, {150, 50, 50}},
        {kBlendStraightAlpha, BlendEquation::Add, {150, 50, 50}},
        {kBlendAdditive, BlendEquation::Add, {200, 100, 100}},
        {kBlendMultiply, BlendEquation::Add, {89, 50, 50}},
        {kBlendOff, BlendEquation::Add, {100, 0, 0}},
        {{BlendFactor::SourceAlpha, BlendFactor::One}, BlendEquation::ReverseSubtract, {0, 100, 100}},
    };
    fill({100, 100, 100}, {0, 0, 100, 100});
    ColorLayer* top = fill({200, 0, 0, 128}, {0, 0, 100, 100});
    for (const auto& [blend, equation, expected] : cases) {
        top->setBlendFunc(blend);
        top->setBlendEquation(equation);
        EXPECT_TRUE(isNear(pixelAt({50, 50}), expected));
    }
}

TEST_F(Drawing, GradientRunsFromCornerToCorner)
{
    fill(kWhite, {0, 0, 100, 200})->setGradient(kRed, kBlue);
    // The first colour is at the top and the second at the bottom, with an even mix halfway.
    EXPECT_TRUE(isNear(pixelAt({50, 199}), kRed));
    EXPECT_TRUE(isNear(pixelAt({50, 100}), {128, 0, 128}));
    EXPECT_TRUE(isNear(pixelAt({50, 0}), kBlue));
}

TEST(ColorMix, RoundsToTheNearestAndStaysBetweenTheTwoColours)
{
    const Color clear{0, 0, 0, 0};
    EXPECT_EQ(mixColors(clear, kWhite, 0), clear);
    // Half of 255 is 127.5, which has to round up in both directions of the mix.
    EXPECT_EQ(mixColors(clear, kWhite, 0.5f), (Color{128, 128, 128, 128}));
    EXPECT_EQ(mixColors(kWhite, clear, 0.5f), (Color{128, 128, 128, 128}));
    EXPECT_EQ(mixColors(clear, kWhite, 1), kWhite);
    // A mix past either end must not wrap a channel around.
    EXPECT_EQ(mixColors(clear, kWhite, -0.5f), clear);
    EXPECT_EQ(mixColors(clear, kWhite, 1.5f), kWhite);
}

TEST_F(Drawing, PicturesTextAndFillsShareOneCallAndUnseenPicturesStayUnmade)
{
    for (int i = 0; i < 20; ++i) {
        const Vec2 at(i * 30, i * 30);
        // Neighbours are 30 apart and 64 wide, so they overlap: the single call must keep the
        // drawing order across pictures, text, fills and two blend functions, not gather them by
        // kind.
        place(create<Sprite>(putStripes("p" + std::to_string(i) + ".png", {64, 64}, {kRed})), at);
        place(create<Label>("Level " + std::to_string(i)), at)->enableOutline(kBlack, 2);
        fill(kBlue, {at, {8, 8}})->setBlendFunc(i % 2 ? kBlendAdditive : kBlendAlpha);
    }
    // At x 800 it lies right of the window's 768, so it is skipped before its texture is made.
    const Sprite* away = place(create<Sprite>(putStripes("away.png", {64, 64}, {kRed})), {800, 0});

    EXPECT_EQ(drawCalls(), 1);
    EXPECT_FALSE(away->getTexture()->wasRasterized());
}

TEST_F(Drawing, DrawsMoreQuadsThanOneCallHolds)
{
    std::vector<Quad> quads(20000, Quad::covering({0, 0, 1, 1}));
    // The last quad lies apart from the others, so its pixel shows that the second call is drawn
    // and holds the right corners.
    quads.back() = Quad::covering({100, 100, 10, 10});
    scene()->add<Painter>([&](Renderer& renderer, const Mat4& at) { renderer.drawQuads({}, quads, at, kGreen); });
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_TRUE(isNear(pixelAt({105, 105}), kGreen));
}

TEST_F(Drawing, EnlargedSvgKeepsSharpEdges)
{
    place(create<Sprite>(putStripes("flag.png", {16, 16}, {kRed, kBlue})), {})->setScale(6);
    // Scaled by 6, the two stripes of 8 meet at x 48. Pure colours on both sides of that edge show
    // that the picture was made anew at the larger size, as stretching the small one would blur
    // it.
    EXPECT_TRUE(isNear(pixelAt({47, 40}), kRed));
    EXPECT_TRUE(isNear(pixelAt({48, 40}), kBlue));
}

TEST_F(Drawing, SpriteFlipsAndReachesBeyondItsTexture)
{
    Sprite* sprite = place(create<Sprite>(putStripes("flag.png", {40, 40}, {kRed, kBlue})), {});
    sprite->setFlippedX(true);
    EXPECT_TRUE(isNear(pixelAt({10, 20}), kBlue));

    sprite->setFlippedX(false);
    // The rectangle is three times as wide as the picture. Point 90 lies past its right edge, so
    // the last column, blue, is repeated there; with wrapping, 90 is 10 into the third copy, which
    // is red.
    sprite->setTextureRect({0, 0, 120, 40});
    EXPECT_TRUE(isNear(pixelAt({90, 20}), kBlue)) << "the edge is stretched";
    sprite->getTexture()->setWrap(Texture::Wrap::Repeat);
    EXPECT_TRUE(isNear(pixelAt({90, 20}), kRed));
}

TEST_F(Drawing, SeparateAlphaComesFromTheSecondTexture)
{
    fill(kBlue, {0, 0, 40, 40});
    Sprite* sprite = place(create<Sprite>(putStripes("color.png", {40, 40}, {kRed})), {});
    // The white half of the second picture keeps the red visible; the black half makes it
    // transparent and lets the blue fill through.
    sprite->getTexture()->setAlphaTexture(
        TextureCache::instance().load(putStripes("a.png", {40, 40}, {kWhite, kBlack})));
    EXPECT_TRUE(isNear(pixelAt({10, 20}), kRed));
    EXPECT_TRUE(isNear(pixelAt({30, 20}), kBlue));
}

TEST_F(Drawing, NineSliceStretchesOnlyItsMiddle)
{
    NineSlice* frame = place(create<NineSlice>(putStripes("frame.png", {30, 30}, {kRed, kGreen, kBlue})), {});
    // The borders stay 10 wide at any size that has room for them. Stretched evenly, red would
    // reach x 100 and blue would begin at x 200, so the green at 25 and 275 tells the two apart.
    frame->setContentSize({300, 100});
    EXPECT_TRUE(isNear(pixelAt({8, 50}), kRed));
    EXPECT_TRUE(isNear(pixelAt({25, 50}), kGreen));
    EXPECT_TRUE(isNear(pixelAt({275, 99}), kGreen));
    EXPECT_TRUE(isNear(pixelAt({292, 0}), kBlue));
    EXPECT_TRUE(isNear(pixelAt({301, 50}), kBlack));

    // Two borders of 10 do not fit in a width of 10, so each shrinks to 5 and the middle vanishes;
    // the flip then puts blue on the left.
    frame->setContentSize({10, 100});
    frame->setFlippedX(true);
    EXPECT_TRUE(isNear(pixelAt({2, 50}), kBlue)) << "borders shrink to fit";
    EXPECT_TRUE(isNear(pixelAt({7, 50}), kRed));
    EXPECT_TRUE(isNear(pixelAt({12, 50}), kBlack));
}

TEST_F(Drawing, RadialProgressFillsFromTwelveOClock)
{
    auto* ring = place(create<RadialProgress>(create<Sprite>(putStripes("ring.png", {100, 100}, {kGreen}))), {});
    // 30 percent is 108 degrees clockwise from the top. Seen from the centre at (50, 50), point
    // (95, 42) lies at about 100 degrees and is filled, while (95, 28) lies at about 116 and is
    // not.
    ring->setPercent(30);
    EXPECT_TRUE(isNear(pixelAt({95, 95}), kGreen));
    EXPECT_TRUE(isNear(pixelAt({95, 42}), kGreen));
    EXPECT_TRUE(isNear(pixelAt({95, 28}), kBlack));
    EXPECT_TRUE(isNear(pixelAt({5, 95}), kBlack));

    ring->setReverseDirection(true);
    EXPECT_TRUE(isNear(pixelAt({5, 95}), kGreen));
    EXPECT_TRUE(isNear(pixelAt({95, 95}), kBlack));
    // More than 100 counts as full.
    ring->setPercent(250);
    EXPECT_TRUE(isNear(pixelAt({95, 95}), kGreen));
}

TEST_F(Drawing, NestedClipsIntersectAndEndWithTheirNode)
{
    ClipNode* outer = place(create<ClipNode>(Size(50, 50)), {100, 100});
    outer->setScale(2);
    // The outer clip covers 100 to 200 on the screen. The inner one starts at 100 + 2 * 25 = 150
    // and would reach 350, so just 150 to 200 is left of the red fill, which is far larger than
    // both.
    fill(kRed, {-500, -500, 1000, 1000}, place(create<ClipNode>(Size(100, 100)), {25, 25}, outer));
    // Drawn after the clips and outside both, this shows that clipping ends with its node.
    fill(kBlue, {0, 0, 10, 10});

    EXPECT_TRUE(isNear(pixelAt({150, 150}), kRed));
    EXPECT_TRUE(isNear(pixelAt({199, 199}), kRed));
    EXPECT_TRUE(isNear(pixelAt({149, 170}), kBlack));
    EXPECT_TRUE(isNear(pixelAt({200, 170}), kBlack));
    EXPECT_TRUE(isNear(pixelAt({5, 5}), kBlue));
}

TEST_F(Drawing, StencilsNestInvertAndIgnoreFaintPixels)
{
    auto* shape = create<Sprite>(putStripes("shape.png", {200, 100}, {kWhite, kWhite.withAlpha(60)}));
    shape->setAnchorPoint({});
    ClipNode* outer = scene()->add<ClipNode>(shape);
    ClipNode* hole = outer->add<ClipNode>(create<ColorLayer>(kWhite, Size(40, 40)));
    // Inverted, the 40 by 40 square cuts its area out of what the outer mask lets through, instead
    // of being that area.
    hole->setInverted(true);
    fill(kRed, {0, 0, 300, 300}, hole);
    // Added after the hole, so the outer mask must be restored by then: green may show inside the
    // hole's square but not over the faint half of the shape.
    fill(kGreen, {0, 0, 300, 10}, outer);
    fill(kBlue, {250, 0, 10, 10});

    EXPECT_TRUE(isNear(pixelAt({70, 70}), kRed));
    EXPECT_TRUE(isNear(pixelAt({20, 20}), kBlack)) << "the hole";
    EXPECT_TRUE(isNear(pixelAt({150, 50}), kBlack)) << "below the threshold";
    EXPECT_TRUE(isNear(pixelAt({20, 5}), kGreen)) << "the outer mask alone applies again";
    EXPECT_TRUE(isNear(pixelAt({150, 5}), kBlack));
    EXPECT_TRUE(isNear(pixelAt({255, 5}), kBlue));
}

TEST_F(Drawing, GroupsAndGlobalOrderMoveCommands)
{
    RenderGroup early;
    RenderGroup unplaced;
    std::string order;
    scene()->add<Painter>([&](Renderer& renderer, const Mat4&) {
        const auto note = [&](char mark, float at = 0) { renderer.drawCustom([&order, mark] { order += mark; }, at); };
        note('z', 1);
        note('a');
        // The place of the group is fixed here, while its contents come later in the frame: 'b' is
        // noted after 'c' but runs before it.
        renderer.drawGroup(early);
        note('c');
        renderer.pushGroup(early);
        note('b');
        // Drawing a group inside itself must do nothing, or it would run without end.
        renderer.drawGroup(early);
        renderer.pushGroup(unplaced);
        // Nothing draws this group, so its mark never runs.
        note('!');
        renderer.popGroup();
        renderer.popGroup();
        note('d');
    });
    director().drawScene();
    director().drawScene();
    // The 'z' has a global order of 1 and so follows the marks of order 0, although it is noted
    // first. The second frame gives the same marks once more, which shows that groups are emptied
    // between frames.
    EXPECT_EQ(order, "abcdzabcdz");
}

TEST_F(Drawing, PrimitiveDrawsItsRangeUnderTheTransform)
{
    GpuBuffer vertices(GpuBuffer::Target::Vertices);
    GpuBuffer indices(GpuBuffer::Target::Indices);
    vertices.assign(std::vector<GpuVertex>{{0, 0}, {100, 0}, {0, 100}, {100, 100}});
    indices.assign(std::vector<uint16_t>{0, 1, 2, 1, 2, 3});
    Texture* green = TextureCache::instance().load(putStripes("green.png", {8, 8}, {kGreen}));
    place(create<Painter>([&](Renderer& renderer, const Mat4& at) {
              // Starts at index 3 and takes 3, so just the second triangle, the upper right half
              // of the square, is drawn. The node's position moves it 200 to the right.
              renderer.drawPrimitive({green}, {&vertices, &indices, 3, 3}, at);
          }),
          {200, 0});

    EXPECT_TRUE(isNear(pixelAt({280, 80}), kGreen));
    EXPECT_TRUE(isNear(pixelAt({220, 20}), kBlack));
}

TEST_F(Drawing, ProgramStateCarriesItsUniformsAndABrokenProgramDrawsNothing)
{
    const auto program = makeRef<Program>(Program::quadVertexSource(),
                                          "uniform lowp vec4 u_paint; void main() { gl_FragColor = u_paint; }");
    const auto state = makeRef<ProgramState>(*program);
    state->setUniform("u_paint", Vec4{0, 1, 0, 1});
    // The layer's own red must not show: the program takes its colour from the uniform alone.
    fill(kRed, {0, 0, 10, 10})->setProgramState(state);
    EXPECT_TRUE(isNear(pixelAt({5, 5}), kGreen));

    program->reset(Program::quadVertexSource(), "nonsense");
    // The state still refers to the same program, so the layer that was green a moment ago now
    // draws nothing, rather than falling back to its own colour.
    EXPECT_FALSE(program->link());
    EXPECT_TRUE(isNear(pixelAt({5, 5}), kBlack));
}

TEST_F(Drawing, AnOverflowingAtlasIsDroppedAndRefilledWithWhatIsShown)
{
    place(create<Label>("H", kBoldFont, 100.0f), {});
    director().drawScene();
    Atlas& atlas = Atlas::instance();
    // Fills the atlas until it opens a second page. The letter is already on an earlier one, so
    // the sprite that comes late does not share its texture and needs a call of its own.
    while (atlas.pageCount() < 2)
        atlas.add(Image(1000, 400));
    place(create<Sprite>(putStripes("late.png", {40, 40}, {kRed})), {200, 0});
    EXPECT_EQ(drawCalls(), 2);

    // Begins frames without drawing, so that the overflowing atlas is dropped. The next draw puts
    // the letter and the sprite back, together on one page, which is why one call is enough.
    for (int frame = 0; frame < 1000; ++frame)
        atlas.beginFrame();
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_TRUE(isNear(pixelAt({220, 20}), kRed));
    EXPECT_TRUE(isNear(pixelAt({15, 40}), kWhite));
}

TEST_F(Drawing, EverythingComesBackInANewContext)
{
    place(create<Sprite>(putStripes("small.png", {40, 40}, {kRed})), {});
    place(create<Sprite>(putStripes("large.png", {700, 700}, {kBlue})), {50, 0});
    place(create<Label>("Again"), {0, 720});
    director().drawScene();
    const Image before = Renderer::instance().readPixels();

    // Holds the scene while the director shuts down, so that its nodes outlive the context they
    // were drawn in.
    const Ref<Node> kept = scene();
    director().shutDown();
    // The same size as before, or the two pictures could not be compared row by row.
    ASSERT_TRUE(director().start({DisplayMode::Offscreen, {768, 768}, "", true}));
    director().runScene(kept);
    director().drawScene();
    const Image after = Renderer::instance().readPixels();

    EXPECT_TRUE(isNear(pixelAt({20, 20}), kRed));
    // Row 768 is one past the last, so this compares the whole picture, including the text and the
    // large sprite.
    EXPECT_TRUE(std::equal(before.row(0), before.row(768), after.row(0)));
}

} // namespace
