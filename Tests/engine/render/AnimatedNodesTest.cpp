/*
 * Checks particle systems, skeletal models and glTF models by running them in a scene and reading
 * back pixels, counts and positions. The helpers put small pictures and model files among the
 * test's assets, with sizes and colours that let one pixel tell whether a part is where it
 * belongs. Time passes through step and advance, so an animation has to be set before the call
 * that is to play it. Faults in files are gathered in MissingResources, and the tests of malformed
 * files compare that list in order.
 */
#include "Engine/core/MissingResources.h"
#include "Engine/render/Animate3D.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/SkeletalModel.h"
#include "Engine/render/Sprite3D.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/Pictures.h"
#include "Tests/support/scene/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

using Particles = GraphicsTest;
using Skeletons = GraphicsTest;
using Models3D = GraphicsTest;

// Settings for one green square, 20 wide, that stays where it was born for two seconds: the burst
// gives the one particle and a rate of 0 adds no more. The values go in as text by field name, so
// a name or value that set refuses fails the test using it.
ParticleSettings standingSquares()
{
    ParticleSettings settings;
    settings.picture = putStripes("square.png", {8, 8}, {kWhite});
    const std::pair<const char*, const char*> fields[] = {
        {"rate", "0"},
        {"burst", "1"},
        {"speed", "0"},
        {"life", "2"},
        {"startSize", "20"},
        {"endSize", "20"},
        {"startColor", "#00ff00"},
        {"endColor", "#00ff00"},
    };
    for (const auto& [name, value] : fields)
        EXPECT_TRUE(settings.set(name, value)) << name;
    return settings;
}

// At 20 a second for one second, plus the burst of one, 21 particles are born. At 1.5 s the oldest
// has not yet lived its two seconds, so none is gone. The last is born at about 1 s and dead by
// about 3 s, before the count at 3.5 s.
TEST_F(Particles, AreEmittedAtTheirRateForTheirDurationUnlessSwitchedOff)
{
    ParticleSettings settings = standingSquares();
    EXPECT_FALSE(settings.set("speed", "fast"));
    EXPECT_FALSE(settings.set("colour", "#ffffff"));
    settings.rate = 20;
    settings.duration = 1;
    auto* system = scene()->add<ParticleSystem>(settings);
    advance(1.5s);
    EXPECT_NEAR(system->getParticleCount(), 21, 1);
    EXPECT_FALSE(system->isEmitting());
    advance(2s);
    EXPECT_EQ(system->getParticleCount(), 0U);

    system->restart();
    ParticleSystem::setParticlesEnabled(false);
    step(5);
    EXPECT_EQ(system->getParticleCount(), 0U);
    // The switch is the whole program's: the tests after this one draw particles again.
    ParticleSystem::setParticlesEnabled(true);
}

// Both squares are born in the first step, before anything moves. The map's rise of 50 lifts both,
// but the emitter's move to x 200 takes along just the one without a reference node: trailing's
// square ends at (100, 150), following's at (200, 350).
TEST_F(Particles, StayInTheReferenceNodeWhileTheEmitterMoves)
{
    Node* map = scene()->add<Node>();
    auto* trailing = map->add<ParticleSystem>(standingSquares());
    auto* following = map->add<ParticleSystem>(standingSquares());
    trailing->setReferenceNode(map);
    trailing->setPosition(100, 100);
    following->setPosition(100, 300);
    step();

    trailing->setPositionX(200);
    following->setPositionX(200);
    map->setPositionY(50);
    EXPECT_TRUE(isNear(pixelAt({100, 150}), kGreen));
    EXPECT_TRUE(isNear(pixelAt({200, 150}), kBlack));
    EXPECT_TRUE(isNear(pixelAt({200, 350}), kGreen));
}

// An arm bone at (50, 0) with a hand 100 above it, which shows the green right half of the parts
// picture. Swing turns the arm by 90 degrees in a second and fade halves its opacity in the same
// time; the hand has no tracks, so whatever it does comes from its parent.
SkeletalModel* addArm(float scale = 1)
{
    putStripes("arm/parts.png", {40, 20}, {kRed, kGreen});
    TestFiles::putAsset("arm/arm.atlas", "# name, file, part\nhand parts.png 20 0 20 20\n");
    TestFiles::putAsset("arm/arm.json", R"({
        "bones": [{"name": "arm", "x": 50}, {"name": "hand", "parent": "arm", "y": 100}],
        "attachments": [{"bone": "hand", "picture": "hand"}],
        "animations": [
            {"name": "swing", "tracks": [{"bone": "arm", "property": "rotation", "keys": [[0, 0], [1, 90]]}]},
            {"name": "fade", "tracks": [{"bone": "arm", "property": "opacity", "keys": [[0, 1], [1, 0.5]]}]}]})");
    return SceneTest::scene()->add<SkeletalModel>("arm/arm.json", "arm/arm.atlas", scale);
}

TEST_F(Skeletons, PoseTheirBonesAndKeepTheLastPose)
{
    SkeletalModel* arm = addArm(2);
    arm->setPosition(0, 100);
    // At scale 2 the hand is at (100, 200), and the model's position makes that (100, 300). Its
    // picture reaches 20 to each side, so a point 15 off the centre is green only if the picture
    // is scaled as well as the bones.
    EXPECT_TRUE(isNear(pixelAt({115, 315}), kGreen));

    EXPECT_FALSE(arm->setAnimation(0, "dance", false));
    arm->setAnimation(0, "swing", false);
    arm->setAnimation(1, "fade", false);
    arm->setTimeScale(3);
    step(5);
    // Five steps at triple speed make half a second of swing, so the arm stands at 45 degrees: 200
    // * 0.7071 is 141.4 both ways from the arm at (100, 0). The result is in the model's space,
    // without its position of (0, 100).
    EXPECT_TRUE(isNear(arm->getBonePosition("hand"), {241.4, 141.4}, 0.1f));
    advance(1s);
    // Both tracks are past their ends and hold the last pose: the hand is at (300, 0) in the
    // model, and half opacity over black leaves 127 of the green.
    EXPECT_TRUE(isNear(pixelAt({300, 100}), {0, 127, 0}));
}

TEST_F(Skeletons, EndListenerMayReplaceItselfAndRemoveTheModel)
{
    SkeletalModel* arm = addArm();
    std::string heard;
    arm->setCompleteListener([&](int) { heard += '.'; });
    arm->setEndListener([&, name = std::string("the first listener's own text")](int) {
        arm->setEndListener([&](int) {
            heard += arm->getAnimationName(0);
            arm->removeFromParent();
        });
        arm->setAnimation(0, "fade", false);
        // The listener has already been replaced here, so its captured text must live until the
        // running call returns. Characters 4 to 8 are "first".
        heard += name.substr(4, 5);
    });

    arm->setAnimation(0, "swing", true);
    advance(2.5s);
    arm->setAnimation(0, "swing", false);
    advance(3s);
    // The loop gives two dots in 2.5 s and the single swing the third. Replacing the loop does not
    // call the end listener, or "first" would come before the third dot. Fade then completes and
    // ends a second later.
    EXPECT_EQ(heard, "...first.fade");
}

TEST_F(Skeletons, MalformedFilesGiveNullAndOneMessage)
{
    TestFiles::putAsset("empty.atlas", "");
    TestFiles::putAsset("lost.atlas", "\nhand nowhere.png");
    TestFiles::putAsset("orphan.json", "{\"bones\": [\n{\"name\": \"a\", \"parent\": \"b\"}]}");
    TestFiles::putAsset("cut.json", "{\"bones\": [");
    TestFiles::putAsset("typed.json", "{\"bones\": [7]}");
    for (const char* file : {"none.json", "orphan.json", "cut.json", "typed.json"})
        EXPECT_EQ(create<SkeletalModel>(file, "empty.atlas"), nullptr);
    // Both files are faulty, yet just the atlas is reported: it is read before the skeleton.
    EXPECT_EQ(create<SkeletalModel>("orphan.json", "lost.atlas"), nullptr);
    EXPECT_THAT(MissingResources::take(),
                ElementsAre("skeleton: none.json", "skeleton: orphan.json:2: no bone b",
                            StartsWith("skeleton: cut.json: * Line 1"), StartsWith("skeleton: typed.json"),
                            "skeleton: lost.atlas:2: no picture nowhere.png"));
}

/// A red triangle, skinned to a joint that moves 300 to the right in a second, in front of a still blue one.
void putTriangles(const std::string& name, int vertexCount = 3)
{
    // By byte offset: three corners at 0, the key times 0 and 1 at 36, the joint's two
    // translations at 44, three weights of (1, 0, 0, 0) at 68, and twelve zero bytes at 116 that
    // bind each corner to joint 0. An inserted number shifts what follows, so the accessors'
    // offsets must change with it.
    const float numbers[] = {0,  0, 0, 100, 0, 0, 0, 100, 0, 0, 1, 0, 0, 10, 300, 0,
                             10, 1, 0, 0,   0, 1, 0, 0,   0, 1, 0, 0, 0, 0,  0,   0};
    TestFiles::putAsset("model/data.bin", {reinterpret_cast<const char*>(numbers), sizeof numbers});
    TestFiles::putAsset("model/" + name, R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1, 2]}],
        "nodes": [{"mesh": 0, "skin": 0}, {"translation": [0, 0, 10]}, {"mesh": 1, "scale": [2, 1, 1]}],
        "skins": [{"joints": [1]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 3, "JOINTS_0": 4}, "material": 0}]},
                   {"primitives": [{"attributes": {"POSITION": 0}, "material": 1}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}},
                      {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 1, 1]}}],
        "animations": [{"samplers": [{"input": 1, "output": 2}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
        "buffers": [{"uri": "data.bin", "byteLength": 128}], "bufferViews": [{"buffer": 0, "byteLength": 128}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": )" +
                                             std::to_string(vertexCount) + R"(},
            {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 2},
            {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "type": "VEC3", "count": 2},
            {"bufferView": 0, "byteOffset": 68, "componentType": 5126, "type": "VEC4", "count": 3},
            {"bufferView": 0, "byteOffset": 116, "componentType": 5121, "type": "VEC4", "count": 3}]})");
}

TEST_F(Models3D, AreDepthTestedLitAndPlayAFrameRange)
{
    putTriangles("pair.gltf");
    Sprite3D::setShadowLight({0, 0, 1}, 0.5f);
    Sprite3D* sprite = scene()->add<Sprite3D>("model/pair.c3b");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(200, 100));
    EXPECT_TRUE(isNear(pixelAt({20, 20}), kRed));
    // The red triangle ends at x 100; the blue one is stretched to 200, so it alone covers this
    // point.
    EXPECT_TRUE(isNear(pixelAt({120, 20}), kBlue));
    Sprite3D::setShadowLight({0, 1, 0}, 0.5f);
    // The light now runs along the triangles' plane and adds nothing, which leaves the 0.5 given
    // as the second argument: half of 255 is 128.
    EXPECT_TRUE(isNear(pixelAt({20, 20}), {128, 0, 0}));

    auto* walk = create<Animate3D>(sprite->getModel(), 10, 20);
    walk->setSpeed(2);
    // Ten frames at 30 a second take a third of a second, and double speed halves that.
    EXPECT_NEAR(walk->getDuration(), 1.0 / 6, 1e-6);
    sprite->runAction(walk);
    advance(1s);
    // Frame 20 is two thirds into the animation, so the red triangle has moved by 200 and stays
    // there after the action ends. Its left edge lies between these two points.
    EXPECT_TRUE(isNear(pixelAt({195, 50}), kBlack));
    EXPECT_TRUE(isNear(pixelAt({205, 50}), {128, 0, 0}));
    EXPECT_EQ(create<Animate3D>(sprite->getModel(), "dance"), nullptr);
}

TEST_F(Models3D, MalformedFilesGiveNullAndOneMessage)
{
    // Eleven corners of 12 bytes need 132, more than the 128 the buffer holds.
    putTriangles("long.gltf", 11);
    TestFiles::putAsset("model/junk.gltf", "{ junk");
    for (const char* file : {"model/none.c3b", "model/long.gltf", "model/junk.gltf"})
        EXPECT_EQ(create<Sprite3D>(file), nullptr);
    EXPECT_THAT(MissingResources::take(),
                ElementsAre("model: model/none.c3b", "model: model/long.gltf: an accessor runs past its buffer",
                            StartsWith("model: model/junk.gltf: ")));
}

} // namespace
