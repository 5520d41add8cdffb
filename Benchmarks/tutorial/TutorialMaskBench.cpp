#include "Benchmarks/BusyMap.h"
#include "Benchmarks/GameScreen.h"
#include "Benchmarks/Heap.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Widget.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/UIManager.h"
#include "config/city/CBuildingAreaConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/city.h"
#include "tutorial/CTutorialUI.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace {

constexpr engine::Size kScreen{768, 1366};
/// A minute and five seconds at 60 frames a second: see `measure`.
constexpr int kWarmFrames = 65 * 60;

void stepFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        engine::Director::instance().stepFrame();
}

/// The city with every slot built and the main screen over it.
bool openCity(benchmark::State& state)
{
    if (!startGameScreen(state, kScreen))
        return false;
    CMSG_BUILDING_INFO city;
    const CBuildingAreaConfig& ground = *CBuildingAreaConfig::singleton();
    for (int slot = 1; slot <= CMainCityUI::kLastSlot; ++slot) {
        const std::vector<BuildingType>* types = ground.getBuildVec(slot);
        if (types && !types->empty())
            city.buildings.push_back({.slot = static_cast<int16_t>(slot), .type = types->front(), .level = 1});
    }
    CBuildingDataManager::singleton();
    MessageSubject::singleton()->dispatch(city.toFrame().data());
    CMainUI::showUI(false);
    CMainCityUI::showUI(true);
    if (CMainUI* screen = CMainUI::_getDialog())
        screen->initBottomButton({0, 1, 2, 3, 4, 5, 6, 7, 8});
    stepFrames(90);
    return true;
}

/// The world map over a busy part of the kingdom, as its own benchmark draws it: each of its objects is a node that
/// the skip button's look at the screens weighs.
bool openMap(benchmark::State& state)
{
    return busy_map::open(state, kScreen);
}

/// What the tutorial lays over the screen.
enum class Guide {
    None,
    /// The mask over a control in the middle of the screen, with the pointing hand on it and the darkening held at
    /// its full strength round the hole.
    Mask,
    /// The same with the skip button shown, which looks twice a second at what it hides of the screens below.
    MaskAndSkip,
};

void showMask(Guide guide)
{
    auto* target = engine::create<engine::Widget>();
    target->setContentSize({160, 120});
    target->setPosition(kScreen.width / 2, kScreen.height / 2);
    UIManager::singleton()->getMainLayer()->getChildren().back()->addChild(target);
    s_touchSwallow = true;
    CTutorialUI::showUI(true);
    s_tutorialUI->setCtrlFocus(target, "ui/guide_finger.csb", nullptr, 0, 0, true);
    s_tutorialUI->showMask();
    // The flash closes in on the hole for 0.3 s, then holds there before it fades: it is stopped in its hold.
    stepFrames(24);
    for (engine::Node* piece : s_tutorialUI->getMaskPieces())
        piece->stopAllActions();
    if (guide == Guide::MaskAndSkip)
        s_tutorialUI->setNextButtonShown(true);
    stepFrames(30);
}

void measure(benchmark::State& state, bool (*open)(benchmark::State&), Guide guide)
{
    if (!open(state))
        return;
    if (guide != Guide::None)
        showMask(guide);
    engine::Director& director = engine::Director::instance();
    engine::Renderer& renderer = engine::Renderer::instance();
    engine::Node& root = *director.getRunningScene();
    director.drawScene();
    const auto frame = [&] {
        director.stepFrame();
        renderer.beginFrame(kScreen, static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
        root.visit(renderer, engine::Mat4());
        renderer.discardFrame();
    };
    // What a picture, a text or a piece makes once, when first drawn, is not what the frame does at rest, so the
    // frames are counted after the first minute: in the city the walkers' help bubbles first show after 58 seconds,
    // and only then are their frame's picture and their words' glyphs made; the sleeping bubbles' last "z" first
    // fades in, and first crosses a detail level, in that minute too. After it the city at rest allocates nothing.
    for (int warm = 0; warm < kWarmFrames; ++warm)
        frame();
    // The skip button's look at the screens comes in one frame of 30: the mean hides it, the slowest frames show it.
    // A frame's time falls into a bucket of 10 us, so that counting them takes no memory.
    using Clock = std::chrono::steady_clock;
    std::array<int64_t, 1000> buckets{};
    const size_t before = allocationCount();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        frame();
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        ++buckets[std::min(static_cast<size_t>(micros / 10), buckets.size() - 1)];
    }
    state.counters["allocations a frame"] =
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
    // The time that 99 frames in 100 stay under: past what a busy machine's odd pause does to one frame, within the
    // frames in which the skip button looks.
    int64_t counted = 0;
    for (size_t bucket = 0; bucket < buckets.size(); ++bucket) {
        counted += buckets[bucket];
        if (counted * 100 >= static_cast<int64_t>(state.iterations()) * 99) {
            state.counters["99th percentile ms"] = static_cast<double>(bucket + 1) / 100;
            break;
        }
    }
    director.drawScene();
    state.counters["draw calls"] = renderer.stats().drawCalls;
    int piecesShown = 0;
    if (s_tutorialUI)
        for (const engine::Node* piece : s_tutorialUI->getMaskPieces())
            piecesShown += piece && piece->isVisible() ? 1 : 0;
    state.counters["mask pieces shown"] = piecesShown;
    state.counters["screens"] = (CMainUI::_getDialog() ? 1 : 0) + (CMainCityUI::_getDialog() ? 1 : 0) +
                                (RurerevMap::getInstance()->isVisible() ? 1 : 0);
    state.counters["hand shown"] = s_tutorialUI && s_tutorialUI->getEffectLayout() ? 1 : 0;
    const engine::Widget* skip = s_tutorialUI ? s_tutorialUI->getNextButton() : nullptr;
    state.counters["skip shown"] = skip && skip->isVisible() ? 1 : 0;
    state.SetLabel(guide != Guide::None ? "target: under 0.3 ms above the frame without the mask, 0 allocations a frame"
                                        : "the same frame without the mask");
    if (RurerevMap::getInstance()->isVisible())
        RurerevMap::getInstance()->close();
    director.shutDown();
}

void CityFrameWithoutMask(benchmark::State& state)
{
    measure(state, &openCity, Guide::None);
}
BENCHMARK(CityFrameWithoutMask)->Unit(benchmark::kMillisecond);

/// The city's frame with the mask, its hole and the hand: what a guided step adds.
void CityFrameWithMask(benchmark::State& state)
{
    measure(state, &openCity, Guide::Mask);
}
BENCHMARK(CityFrameWithMask)->Unit(benchmark::kMillisecond);

/// What a guided step adds once the skip delay has passed.
void CityFrameWithMaskAndSkip(benchmark::State& state)
{
    measure(state, &openCity, Guide::MaskAndSkip);
}
BENCHMARK(CityFrameWithMaskAndSkip)->Unit(benchmark::kMillisecond);

void MapFrameWithoutMask(benchmark::State& state)
{
    measure(state, &openMap, Guide::None);
}
BENCHMARK(MapFrameWithoutMask)->Unit(benchmark::kMillisecond);

void MapFrameWithMask(benchmark::State& state)
{
    measure(state, &openMap, Guide::Mask);
}
BENCHMARK(MapFrameWithMask)->Unit(benchmark::kMillisecond);

void MapFrameWithMaskAndSkip(benchmark::State& state)
{
    measure(state, &openMap, Guide::MaskAndSkip);
}
BENCHMARK(MapFrameWithMaskAndSkip)->Unit(benchmark::kMillisecond);

} // namespace
