#include "Benchmarks/Bounds.h"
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
#include <ctime>
#include <numeric>
#include <vector>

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

/// The calling thread's processor time in milliseconds: what a frame costs, without the time that the machine's other
/// work took the processor away from it.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Each frame's cost and the allocations made, over a run of frames.
struct Frames {
    std::vector<double> milliseconds;
    size_t allocations = 0;

    double mean() const
    {
        return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
               static_cast<double>(milliseconds.size());
    }
    /// The time that 99 frames in 100 stay under: past what the machine's odd pause does to one frame, within the
    /// frames in which the skip button looks.
    double percentile99() const
    {
        std::vector<double> sorted = milliseconds;
        const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() * 99 / 100);
        std::nth_element(sorted.begin(), at, sorted.end());
        return *at;
    }
    double slowest() const { return *std::ranges::max_element(milliseconds); }
    double allocationsAFrame() const
    {
        return static_cast<double>(allocations) / static_cast<double>(milliseconds.size());
    }
};

/// Hides the guide and holds its work (the look of the skip button at the screens, the hand's animation), or brings
/// both back.
void setGuideShown(bool shown)
{
    const auto hold = [shown](engine::Node& node) { shown ? node.resume() : node.pause(); };
    s_tutorialUI->setVisible(shown);
    hold(*s_tutorialUI);
    if (engine::Node* effect = s_tutorialUI->getEffectLayout()) {
        hold(*effect);
        effect->forEachDescendant(hold);
    }
}

/// 50 seconds at 60 frames a second of each, with the guide and without it: the skip button looks at the screens a
/// hundred times.
constexpr int kFrames = 50 * 60;
/// The frames with the guide and those without it take turns by the second, so that what the machine's other work
/// does to the frames falls on both alike.
constexpr int kTurnFrames = 60;
/// What the guide draws first, and the skip button's first looks, make their pictures and lists once: a few
/// seconds after the guide has come, it draws at rest.
constexpr int kGuideWarmFrames = 10 * 60;

/// The frame of the screen that `open` shows with what `guide` lays over it and without it, each timed on the main
/// thread's processor clock: the figures are those of both and what the guide adds to the mean frame and to the
/// 99th percentile frame.
void measure(benchmark::State& state, bool (*open)(benchmark::State&), Guide guide)
{
    bench::bound("added: mean ms", bench::AtMost, 0.3, bench::Time);
    bench::bound("added: 99th percentile ms", bench::AtMost, 0.3, bench::Time);
    bench::bound("without: allocations a frame", bench::AtMost, 0, bench::Count);
    bench::bound("with: allocations a frame", bench::AtMost, 0, bench::Count);
    if (!open(state))
        return;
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
    showMask(guide);
    for (int warm = 0; warm < kGuideWarmFrames; ++warm)
        frame();

    Frames bare;
    Frames guided;
    bare.milliseconds.reserve(kFrames);
    guided.milliseconds.reserve(kFrames);
    int count = 0;
    for (auto _ : state) {
        const bool shown = (count++ / kTurnFrames) % 2 == 0;
        if (count % kTurnFrames == 1)
            setGuideShown(shown);
        Frames& into = shown ? guided : bare;
        const size_t before = allocationCount();
        const double start = threadMilliseconds();
        frame();
        into.milliseconds.push_back(threadMilliseconds() - start);
        into.allocations += allocationCount() - before;
    }
    setGuideShown(true);

    state.counters["without: mean ms"] = bare.mean();
    state.counters["without: 99th percentile ms"] = bare.percentile99();
    state.counters["without: slowest ms"] = bare.slowest();
    state.counters["without: allocations a frame"] = bare.allocationsAFrame();
    state.counters["with: mean ms"] = guided.mean();
    state.counters["with: 99th percentile ms"] = guided.percentile99();
    state.counters["with: slowest ms"] = guided.slowest();
    state.counters["with: allocations a frame"] = guided.allocationsAFrame();
    state.counters["added: mean ms"] = guided.mean() - bare.mean();
    state.counters["added: 99th percentile ms"] = guided.percentile99() - bare.percentile99();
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
    state.SetLabel("processor time of a frame without the guide and with it");
    if (RurerevMap::getInstance()->isVisible())
        RurerevMap::getInstance()->close();
    director.shutDown();
}

/// The city's frame with the mask, its hole and the hand: what a guided step adds.
void CityFrameWithMask(benchmark::State& state)
{
    measure(state, &openCity, Guide::Mask);
}
BENCHMARK(CityFrameWithMask)->Iterations(2 * kFrames)->Unit(benchmark::kMillisecond);

/// What a guided step adds once the skip delay has passed.
void CityFrameWithMaskAndSkip(benchmark::State& state)
{
    measure(state, &openCity, Guide::MaskAndSkip);
}
BENCHMARK(CityFrameWithMaskAndSkip)->Iterations(2 * kFrames)->Unit(benchmark::kMillisecond);

void MapFrameWithMask(benchmark::State& state)
{
    measure(state, &openMap, Guide::Mask);
}
BENCHMARK(MapFrameWithMask)->Iterations(2 * kFrames)->Unit(benchmark::kMillisecond);

void MapFrameWithMaskAndSkip(benchmark::State& state)
{
    measure(state, &openMap, Guide::MaskAndSkip);
}
BENCHMARK(MapFrameWithMaskAndSkip)->Iterations(2 * kFrames)->Unit(benchmark::kMillisecond);

} // namespace
