#include "Benchmarks/Heap.h"
#include "base/SSString.h"

#include <benchmark/benchmark.h>

namespace {

void CopyString(benchmark::State& state)
{
    const SSString original = SSString("long text ") * 100;
    const size_t before = allocationCount();
    for (auto _ : state) {
        SSString copy = original;
        benchmark::DoNotOptimize(copy);
    }
    if (allocationCount() != before || SSString(original).c_str() != original.c_str())
        state.SkipWithError("a copy allocated");
    state.SetLabel("target: no allocation");
}
BENCHMARK(CopyString);

void FillPlaceholders(benchmark::State& state)
{
    const SSString format = "{1} has gathered {2} wood";
    for (auto _ : state)
        benchmark::DoNotOptimize(format.format("Aldric", 12'500));
}
BENCHMARK(FillPlaceholders);

} // namespace
