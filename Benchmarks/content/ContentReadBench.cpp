#include "Benchmarks/Bounds.h"
#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "Engine/io/XmlReader.h"
#include "Tests/support/TestFiles.h"
#include "data/player/PlayerUser.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <string>

namespace {

using engine::ContentLoaders;

/// What a file of a loader that sets no bound of its own is taken to be at most: some four times the largest file of
/// the sample content.
constexpr size_t kUnboundedFileBytes = 1'000'000;

/// The element that costs a reader most for its length: as many attributes as one may have.
std::string widestElement(int row)
{
    std::string element = "<Row";
    for (int attribute = 0; attribute < engine::XmlReader::kMaxAttributes; ++attribute)
        element += " a" + std::to_string(attribute) + "=\"" + std::to_string(row) + "\"";
    return element + "/>\n";
}

/// A file of `bytes` at most, of elements as wide as allowed.
std::string widestFile(size_t bytes)
{
    std::string text = "<Root>\n";
    const std::string end = "</Root>\n";
    for (int row = 0;; ++row) {
        std::string element = widestElement(row);
        if (text.size() + element.size() + end.size() > bytes)
            break;
        text += element;
    }
    return text + end;
}

void put(const std::string& file, const std::string& text)
{
    if (file.starts_with('/'))
        engine::FileSystem::write(file, text);
    else
        TestFiles::putAsset(file, text);
}

/// Each registered loader reads the largest file that it allows, of the widest elements: a read that grew faster
/// than the file's length would show here first.
void readTheLargestAllowedFile(benchmark::State& state, const ContentLoaders::Loader& loader)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 400, bench::Time);
    const std::string text = widestFile(loader.largestBytes != 0 ? loader.largestBytes : kUnboundedFileBytes);
    engine::setLogSink([](std::string_view) {});
    static int64_t account = 4242;
    for (auto _ : state) {
        state.PauseTiming();
        // Another player each time, whose own files have not been read yet; the file is written anew, as a loader of
        // the player's own files moves one that it could not read aside.
        GetMainPlayer()->setJOVID(++account);
        put(loader.file(), text);
        state.ResumeTiming();
        loader.load();
    }
    engine::setLogSink({});
    engine::MissingResources::take();
    state.counters["bytes"] = static_cast<double>(text.size());
}

/// One element with 100,000 attributes, 1.1 MB, which took the parser more than a minute: refused in line with its
/// length.
void refuseAnElementOfAHundredThousandAttributes(benchmark::State& state)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 50, bench::Time);
    std::string text = "<Root";
    for (int attribute = 0; attribute < 100'000; ++attribute)
        text += " a" + std::to_string(attribute) + "=\"1\"";
    text += "/>";
    for (auto _ : state) {
        tinyxml2::XMLDocument document;
        if (engine::XmlReader::parse(document, text))
            return state.SkipWithError("the element was read");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(refuseAnElementOfAHundredThousandAttributes)->Unit(benchmark::kMillisecond);

/// One benchmark for each loader that registered, so that a new one is weighed without an entry here.
const bool registered = [] {
    for (const ContentLoaders::Loader& loader : ContentLoaders::all())
        benchmark::RegisterBenchmark(("readTheLargestAllowedFile/" + loader.name).c_str(), readTheLargestAllowedFile,
                                     loader)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
