/*
 * Holds benchmark runs against stated targets. While a benchmark runs, bound() and baseline()
 * leave its statements in two globals, which Judge::ReportRuns empties when that benchmark is
 * reported, so a statement has to be made before the report to count. For each bound the judge
 * scales the limit, looks up the figure, writes a verdict line and builds the run's label, then
 * passes the relabelled runs to the console reporter. The environment is read once, in the judge's
 * constructor.
 */
#include "Benchmarks/Bounds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

namespace {

struct Bound {
    std::string figure;
    Way way;
    double bound;
    Kind kind;
};

/// What the benchmark running now has stated, taken by the judge when its run is reported. A benchmark's function is
/// called again for each try at its number of iterations: a figure stated again replaces what it stated before.
std::vector<Bound> g_bounds;
std::optional<std::string> g_baseline;

// From 1e4 up, "%.4g" would turn 12345 into 1.234e+04 or the like, so whole digits are printed
// instead; smaller values keep four significant digits.
std::string shown(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, std::fabs(value) >= 1e4 ? "%.0f" : "%.4g", value);
    return text;
}

/// The figure of that name in a run as printed, its time an iteration in milliseconds.
std::optional<double> figureOf(const benchmark::BenchmarkReporter::Run& run, const std::string& figure)
{
    // The adjusted times come in the run's own unit. For nanoseconds the multiplier is 1e9, so
    // 2,000,000 ns times 1e3 / 1e9 gives 2 ms.
    const double toMilliseconds = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    if (figure == kMsAnIteration)
        return run.GetAdjustedRealTime() * toMilliseconds;
    if (figure == kCpuMsAnIteration)
        return run.GetAdjustedCPUTime() * toMilliseconds;
    const auto counter = run.counters.find(figure);
    // An empty result keeps a figure that was never measured apart from one measured as 0.
    if (counter == run.counters.end())
        return std::nullopt;
    return counter->second.value;
}

} // namespace

void bound(const std::string& figure, Way way, double bound, Kind kind)
{
    // Without this search, three tries would leave three entries for one figure, and each would be
    // judged.
    for (Bound& stated : g_bounds) {
        if (stated.figure == figure) {
            stated = {figure, way, bound, kind};
            return;
        }
    }
    g_bounds.push_back({figure, way, bound, kind});
}

void baseline(const std::string& forWhat)
{
    g_baseline = forWhat;
}

struct Judge::Verdicts {
    double scale = 1;
    bool holdTimes = true;
    std::string problem;
    std::string path;

    void write(const std::string& benchmark, const std::string& figure, const std::string& bound,
               const std::string& verdict) const
    {
        if (path.empty())
            return;
        // Opened for appending and closed for each line, so earlier lines stay, those of previous
        // runs included.
        if (FILE* file = std::fopen(path.c_str(), "a")) {
            std::fprintf(file, "%s\t%s\t%s\t%s\n", benchmark.c_str(), figure.c_str(), bound.c_str(), verdict.c_str());
            std::fclose(file);
        }
    }
};

Judge::Judge() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None), m_verdicts(std::make_unique<Verdicts>())
{
    if (const char* scale = std::getenv("BENCH_SCALE"); scale && *scale) {
        char* end = nullptr;
        m_verdicts->scale = std::strtod(scale, &end);
        // Text left after the number, as in "1.5x", is refused, and so are infinity and NaN, which
        // strtod accepts.
        if (*end != '\0' || !std::isfinite(m_verdicts->scale) || m_verdicts->scale <= 0)
            m_verdicts->problem = std::string("BENCH_SCALE must be a number above 0, not \"") + scale + "\"";
    }
    if (const char* hold = std::getenv("BENCH_HOLD"); hold && *hold) {
        const std::string what = hold;
        if (what == "counts")
            m_verdicts->holdTimes = false;
        else if (what != "all")
            m_verdicts->problem = "BENCH_HOLD must be \"all\" or \"counts\", not \"" + what + "\"";
    }
    if (const char* path = std::getenv("BENCH_VERDICTS"))
        m_verdicts->path = path;
}

// Defined here because the unique_ptr needs the complete Verdicts type to delete it.
Judge::~Judge() = default;

bool Judge::configured() const
{
    if (!m_verdicts->problem.empty())
        std::fprintf(stderr, "%s\n", m_verdicts->problem.c_str());
    return m_verdicts->problem.empty();
}

void Judge::ReportRuns(const std::vector<Run>& reports)
{
    // Taking the bounds out leaves the list empty for the next benchmark; all runs in this report
    // share them.
    const std::vector<Bound> bounds = std::exchange(g_bounds, {});
    const std::optional<std::string> baselineFor = std::exchange(g_baseline, std::nullopt);
    std::vector<Run> judged = reports;
    for (Run& run : judged) {
        // Aggregates such as a mean or a deviation are printed but not judged.
        if (run.run_type != Run::RT_Iteration)
            continue;
        const std::string name = run.benchmark_name();
        if (run.error_occurred) {
            m_verdicts->write(name, run.error_message, "", "error");
            m_failed = true;
            continue;
        }
        std::string targets;
        std::string misses;
        for (const Bound& bound : bounds) {
            // A value above 1 loosens every bound: an upper one rises, a lower one falls.
            const double limit =
                bound.way == AtMost ? bound.bound * m_verdicts->scale : bound.bound / m_verdicts->scale;
            // With a scale of 2, at most 10 becomes "<= 20" and at least 60 becomes ">= 30"; a
            // bound of 0 stays 0.
            const std::string boundText = (bound.way == AtMost ? "<= " : ">= ") + shown(limit);
            targets += (targets.empty() ? "" : ", ") + bound.figure + " " + boundText;
            const std::optional<double> value = figureOf(run, bound.figure);
            // An unmeasured figure fails whatever its kind, even when times are not held.
            if (!value) {
                m_verdicts->write(name, bound.figure + " not measured", boundText, "error");
                misses += (misses.empty() ? "" : ", ") + bound.figure + " not measured";
                m_failed = true;
                continue;
            }
            // A value equal to the limit is inside; NaN fails both comparisons and counts as a
            // miss.
            const bool inside = bound.way == AtMost ? *value <= limit : *value >= limit;
            const bool held = bound.kind == Count || m_verdicts->holdTimes;
            // A time that the run does not hold is shown, and left out of the count of benchmarks inside.
            m_verdicts->write(name, bound.figure + " " + shown(*value), boundText,
                              std::string(inside ? "inside" : "over") + (held ? "" : ", not held"));
            if (!inside) {
                misses += (misses.empty() ? "" : ", ") + bound.figure + " " + shown(*value) + " against " + boundText +
                          (held ? "" : " (not held)");
                m_failed = m_failed || held;
            }
        }
        std::string label;
        if (!misses.empty())
            label = "OVER: " + misses + "; ";
        // A stated bound takes precedence over a baseline, which shows only when there is no
        // bound.
        if (!bounds.empty())
            label += "target: " + targets;
        else if (baselineFor)
            label += "baseline for " + *baselineFor;
        if (bounds.empty())
            m_verdicts->write(name, "", "", baselineFor ? "baseline for " + *baselineFor : "no target");
        if (!run.report_label.empty())
            label += (label.empty() ? "" : "; ") + run.report_label;
        run.report_label = label;
    }
    ConsoleReporter::ReportRuns(judged);
}

} // namespace bench
