/*
 * Times the recording of a frame of two thousand sprites, which is discarded instead of drawn. A
 * frame drawn before the loop keeps the driver's work off the clock.
 */
#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// Times the traversal and command building; the driver's share is drawn once, to count the calls.
void recordTwoThousandSprites(benchmark::State& state)
{
    bench::bound("draw calls", bench::AtMost, 2, bench::Count);
    constexpr Size kScreen{768, 1366};
    Director& director = Director::instance();
    if (!director.start({DisplayMode::Offscreen, kScreen, "", true})) {
        state.SkipWithError("no GL context");
        return;
    }

    // One texture for all the sprites, so that they can share draw calls and stay within the bound
    // of two.
    const Ref<Texture> texture = Texture::fromImage(Image(32, 32));
    const Ref<Node> scene = makeRef<Node>();
    // A grid of 40 columns and 50 rows: the last sprite, 1,999, stands at 39 * 19 = 741 and 49 *
    // 27 = 1,323, still inside the 768 by 1,366 screen.
    for (int i = 0; i < 2000; ++i)
        scene->add<Sprite>(texture.get())->setPosition(Vec2(i % 40 * 19, i / 40 * 27));
    director.runScene(scene);
    director.drawScene();

    Renderer& renderer = Renderer::instance();
    const size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        renderer.beginFrame(kScreen, Rect({}, kScreen));
        scene->visit(renderer, Mat4());
        renderer.discardFrame();
    }
    const size_t allocations = allocationCount() - allocationsBefore;

    // Summed over all the iterations and reported without a bound.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draw calls"] = renderer.stats().drawCalls;
    director.shutDown();
}

BENCHMARK(recordTwoThousandSprites)->Unit(benchmark::kMicrosecond);

} // namespace
