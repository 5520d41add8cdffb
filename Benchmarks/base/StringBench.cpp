/*
 * Times copying a long SSString and filling placeholders in a format string. The copy case also
 * checks that the copy points at its source's buffer.
 */
#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "base/SSString.h"

#include <benchmark/benchmark.h>

namespace {

void CopyString(benchmark::State& state)
{
    bench::bound("allocations", bench::AtMost, 0, bench::Count);
    const SSString original = SSString("long text ") * 100;
    // Read once the original exists, so its own allocations stay out; the counter is a total over
    // all iterations, not an average.
    const size_t before = allocationCount();
    for (auto _ : state) {
        SSString copy = original;
        benchmark::DoNotOptimize(copy);
    }
    state.counters["allocations"] = static_cast<double>(allocationCount() - before);
    if (SSString(original).c_str() != original.c_str())
        state.SkipWithError("a copy has a buffer of its own");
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
