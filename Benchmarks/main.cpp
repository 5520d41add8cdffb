#include "Benchmarks/Bounds.h"
#include "Tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

/// With BENCH_PLANT=abort-at-load:NAME the executable of that name dies as it loads, before it can list its
/// benchmarks: what shows that scripts/bench makes a row of an executable that does.
[[maybe_unused]] const bool g_abortsAtLoad = [] {
    const char* plant = std::getenv("BENCH_PLANT");
    if (plant && std::string(plant) == std::string("abort-at-load:") + program_invocation_short_name)
        std::abort();
    return false;
}();

} // namespace

/// Exits with 1 when a benchmark missed a bound that is held or ended in error, and with 2 on a setting that the
/// judge does not know.
int main(int argc, char** argv)
{
    const TestFiles files;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::Judge judge;
    if (!judge.configured())
        return 2;
    benchmark::RunSpecifiedBenchmarks(&judge);
    benchmark::Shutdown();
    return judge.failed() ? 1 : 0;
}
