#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace bench {

/// Which side of its bound a figure must stay on.
enum Way { AtMost, AtLeast };

/// What a bound holds. A count (allocations, draw calls, heap growth, objects drawn, memory above the engine's own)
/// comes out alike on any machine, and CI holds it. A time, or a ratio of two times, stretches on a machine that other
/// work keeps busy: only `scripts/bench` holds it.
enum Kind { Count, Time };

/// Figures of every benchmark besides its counters: its time an iteration in milliseconds, on the wall clock (its
/// Time column, or the time that it sets by hand) and on the benchmark thread's processor clock (its CPU column).
inline constexpr const char* kMsAnIteration = "ms an iteration";
inline constexpr const char* kCpuMsAnIteration = "cpu ms an iteration";

/// The one place a benchmark's target is stated: the figure of that name (a counter, or one of the times above) must
/// stay at most or at least at `bound`. Called from the benchmark's function, best before its loop, so that a run
/// that stops with an error still names what it was to be held to. The run is judged when it is reported: a miss
/// marks it with its figure and its bound, and makes the executable exit with 1. The label is built from the
/// bounds; what the benchmark sets with SetLabel follows them. `BENCH_SCALE` multiplies every bound (a value above
/// 1 loosens it), and with `BENCH_HOLD=counts` a time's miss is shown but not held.
void bound(const std::string& figure, Way way, double bound, Kind kind);

/// Says that the benchmark is a yardstick, with no target of its own: `forWhat` names what is weighed against it.
void baseline(const std::string& forWhat);

/// The reporter that judges each run against its bounds before it is printed. With `BENCH_VERDICTS` naming a file,
/// it adds a line to it for each bound judged, each run in error and each benchmark without a target: the
/// benchmark, its figure, the bound and the verdict, apart by tabs.
class Judge : public benchmark::ConsoleReporter {
public:
    Judge();
    ~Judge() override;
    Judge(const Judge&) = delete;
    Judge& operator=(const Judge&) = delete;

    /// False, with the reason printed, when BENCH_SCALE or BENCH_HOLD is not one that the judge knows.
    bool configured() const;
    void ReportRuns(const std::vector<Run>& reports) override;
    /// Whether a bound that is held was missed or a run ended in error.
    bool failed() const { return m_failed; }

private:
    struct Verdicts;
    std::unique_ptr<Verdicts> m_verdicts;
    bool m_failed = false;
};

} // namespace bench
