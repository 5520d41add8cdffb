/*
 * Times how long the layout loader takes to build a tree of nodes from a layout that it has
 * already built once. That first build, made before the loop, shows that the layout loads and
 * gives the node count to report.
 */
#include "Benchmarks/Bounds.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/scene/Node.h"
#include "Tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

namespace {

/// The root and eleven rows of nine nodes each.
constexpr const char* kHundredNodes = R"(
    <Column style="window">
      <Repeat count="11">
        <Row style="card">
          <Icon picture="icon/resource/wood.png" size="72"/>
          <Column>
            <Text name="name{i}" style="heading" text="Supply wagon {i}"/>
            <Text name="about{i}" style="note" text="Holds 1,000 wood"/>
            <Bar value="40"/>
          </Column>
          <Node name="badge{i}" size="36"/>
          <Button name="use{i}" style="primary compact" text="Use"/>
        </Row>
      </Repeat>
    </Column>)";

void buildLayoutFromCache(benchmark::State& state)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 0.5, bench::Time);
    // Stored as bench.layout but asked for as bench.csb below, so a new name has to be given in
    // both places.
    TestFiles::putAsset("resource/ui/bench.layout", kHundredNodes);
    engine::LayoutLoader& loader = engine::LayoutLoader::instance();
    const engine::Ref<engine::Node> first = loader.createNode("ui/bench.csb");
    if (!first)
        return state.SkipWithError("the layout did not load");
    // Starts at one for the root, which is not among its own descendants.
    int nodes = 1;
    first->forEachDescendant([&](engine::Node&) { ++nodes; });

    for (auto _ : state) {
        benchmark::DoNotOptimize(loader.createNode("ui/bench.csb"));
        // The release pool is emptied with the timer paused, so that its work does not count as
        // building.
        state.PauseTiming();
        engine::ReleasePool::drain();
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
}
BENCHMARK(buildLayoutFromCache)->Unit(benchmark::kMillisecond);

} // namespace
