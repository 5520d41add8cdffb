#include "Tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    const TestFiles files;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
