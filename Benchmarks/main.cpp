#include "Benchmarks/Bounds.h"
#include "Tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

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
