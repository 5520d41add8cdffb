/*
 * Times a director's step and one more visit of the scene while endless actions move the nodes,
 * and counts the heap allocations made meanwhile. It runs without graphics, so the figure is
 * processor work alone.
 */
#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "Engine/actions/Actions.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Director.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// Every node is moved by an action in every frame, so no transform can be reused.
void updateAndVisitTwoThousandNodes(benchmark::State& state)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 0.5, bench::Time);
    bench::bound("allocations", bench::AtMost, 0, bench::Count);
    Director& director = Director::instance();
    director.start({DisplayMode::NoGraphics, {768, 1366}, "", true});
    director.runScene(create<Node>());
    Node& scene = *director.getRunningScene();
    for (int group = 0; group < 100; ++group) {
        auto* parent = scene.add<Node>();
        parent->scheduleUpdate();
        parent->runAction(act::repeatForever(act::rotateBy(1, 90)));
        // Counting from 1 gives 19 children, so a group is 20 nodes with its parent, and 100
        // groups make 2,000.
        for (int child = 1; child < 20; ++child)
            parent->add<Node>()->runAction(act::repeatForever(act::moveBy(1, {child, group})));
    }
    // One frame goes ahead of the count, so that what only a first frame allocates does not break
    // the bound of zero.
    director.stepFrame();

    const size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        director.stepFrame();
        scene.visit(Renderer::instance(), Mat4());
    }
    // A sum over all the iterations, not a mean, so one allocation in any frame shows.
    const size_t allocations = allocationCount() - allocationsBefore;

    state.counters["allocations"] = static_cast<double>(allocations);
    director.shutDown();
}
BENCHMARK(updateAndVisitTwoThousandNodes)->Unit(benchmark::kMillisecond);

} // namespace
