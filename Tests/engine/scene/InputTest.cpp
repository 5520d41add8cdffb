/*
 * Checks who receives touches, pinches, keys and custom events, and in what order. Listeners
 * append letters to a shared string as they are called, and the tests compare that string after
 * each simulated input. The last fixture feeds real SDL events through the main loop instead of
 * calling the input helpers, to cover the conversion of coordinates and keys.
 */
#include "Engine/scene/EventDispatcher.h"
#include "Tests/support/scene/SceneTest.h"

#include <SDL.h>

using namespace engine;

namespace {

class InputTest : public SceneTest {
protected:
    using SceneTest::SceneTest;

    /// Notes a touch's start with the capital letter and its end with the small one.
    TouchListener* listen(Node* parent, int zOrder, char letter, bool claims = true)
    {
        auto* node = create<Node>();
        parent->addChild(node, zOrder);
        TouchListener* listener = node->listenToTouches(false);
        // The result decides whether the listener claims the touch; one that returns false does
        // not hear its end.
        listener->onBegan = [=, this](const Touch&) {
            heard += letter;
            return claims;
        };
        listener->onEnded = [=, this](const Touch&) { heard += static_cast<char>(std::tolower(letter)); };
        return listener;
    }

    std::string tap()
    {
        tapAt({10, 10});
        // Empties the record as it returns it, so successive taps in a test do not mix.
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(InputTest, TouchesGoFromTheTopDownUntilOneIsSwallowed)
{
    // Drawing order is L, B, M, C, T, since a child with a negative z-order lies behind its
    // parent; touches go the opposite way. T swallows but does not claim, so the touch passes on
    // and no t is heard.
    TouchListener* middle = listen(scene(), 1, 'M');
    listen(middle->getNode(), -1, 'B');
    listen(middle->getNode(), 0, 'C');
    listen(scene(), 0, 'L');
    listen(scene(), 2, 'T', false)->setSwallowing(true);
    EXPECT_EQ(tap(), "TCMBLcmbl");

    middle->setSwallowing(true);
    EXPECT_EQ(tap(), "TCMcm");
    // Disabling M leaves its children B and C listening. It also takes M out of the dispatcher's
    // list, hence 4 for five listeners.
    middle->setEnabled(false);
    EXPECT_EQ(tap(), "TCBLcbl");
    EXPECT_EQ(EventDispatcher::instance().getTouchListeners().size(), 4U);
}

TEST_F(InputTest, AHandlerMayDestroyListenersAndNodes)
{
    listen(scene(), 0, 'A');
    TouchListener* top = listen(scene(), 1, 'B');
    top->onEnded = [this, top](const Touch&) {
        // The lambda still reads its captures after this assignment, so dispatch has to keep the
        // running callback alive. A has claimed the touch as well, but its node is gone before its
        // turn and no a is heard.
        top->onEnded = nullptr;
        top->remove();
        scene()->removeAllChildren();
        heard += '!';
    };
    EXPECT_EQ(tap(), "BA!");
    EXPECT_EQ(tap(), "");
}

TEST_F(InputTest, APinchReachesItsNodeUnlessSomethingAboveSwallowsTheFingers)
{
    TouchListener* map = listen(scene(), 0, 'M');
    map->setSwallowing(true);
    float zoom = 1;
    auto* pinchListener = create<PinchListener>();
    // Factors are relative to the previous move, so their product is the whole zoom, 250 / 100 =
    // 2.5, however many moves the pinch takes.
    pinchListener->onPinch = [&](Vec2, float factor) { zoom *= factor; };
    map->getNode()->addListener(pinchListener);

    pinch({300, 300}, 100, 250);
    EXPECT_NEAR(zoom, 2.5, 1e-3);
    listen(scene(), 1, 'D')->setSwallowing(true);
    pinch({300, 300}, 100, 250);
    EXPECT_NEAR(zoom, 2.5, 1e-3);
}

TEST_F(InputTest, AKeyGoesFromTheTopDownUntilItIsTaken)
{
    for (const char letter : {'a', 'b', 'c'}) {
        // With equal z-orders the node added last is on top: c hears the key and lets it go, b
        // takes it, a hears nothing.
        scene()->add<Node>()->listenToKeys([this, letter](KeyCode) {
            heard += letter;
            return letter == 'b';
        });
    }
    pressBack();
    EXPECT_EQ(heard, "cb");
}

TEST_F(InputTest, CustomEventsEndWithTheirSubscriptionOrNode)
{
    auto& events = EventDispatcher::instance();
    Subscription later;
    const Subscription first = events.subscribe("ping", [&](void*) {
        heard += 'f';
        // Ends a subscription whose turn is still to come in this dispatch; l must not be heard
        // even once.
        later.reset();
    });
    later = events.subscribe("ping", [&](void*) { heard += 'l'; });
    auto* node = scene()->add<Node>();
    node->listenTo("ping", [&](void* data) { heard += *static_cast<char*>(data); });

    char payload = 'n';
    events.dispatch("other");
    events.dispatch("ping", &payload);
    node->removeFromParent();
    step();
    events.dispatch("ping", &payload);
    EXPECT_EQ(heard, "fnf");
}

class MainLoopTest : public InputTest {
protected:
    // The window is 384 by 600, half the world's size in each direction, so that a missing scale
    // shows in the result.
    MainLoopTest() : InputTest(Graphics::Always, {384, 600}) {}
};

TEST_F(MainLoopTest, TurnsTheMouseAndEscapeIntoWorldTouchesAndTheBackKey)
{
    Vec2 touched;
    listen(scene(), 0, 'A')->onEnded = [&](const Touch& touch) { touched = touch.location; };
    KeyCode released = KeyCode::None;
    scene()->listenToKeys([&](KeyCode key) {
        released = key;
        return true;
    });

    SDL_Event event{};
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        // The last two numbers are the pointer's x and y, counted from the top left. In the world
        // y grows upwards: 100 * 2 = 200 and (600 - 50) * 2 = 1100.
        event.button = {type, 0, 0, 0, SDL_BUTTON_LEFT, 0, 1, 0, 100, 50};
        SDL_PushEvent(&event);
    }
    event.key = {SDL_KEYUP, 0, 0, SDL_RELEASED, 0, 0, 0, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0}};
    SDL_PushEvent(&event);
    // Queued last so that the mouse and key events are handled first; the quit event is what lets
    // runMainLoop return.
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    director().runMainLoop();

    EXPECT_TRUE(isNear(touched, {200, 1100}));
    // Compares the number, not the enumerator, so renumbering KeyCode fails here.
    EXPECT_EQ(static_cast<int>(released), 6);
}

} // namespace
