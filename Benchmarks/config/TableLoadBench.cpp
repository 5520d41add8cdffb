/*
 * Compares loading an item table and a text table through their config classes with parsing the
 * same files by TinyXML alone. Both files are generated and put in place as assets before the
 * timing. Each iteration times the bare parse, then the load, and checks that the load took
 * effect. The bounded figure is the ratio of the two sums, which depends less on the machine's
 * speed than a time would.
 */
#include "Benchmarks/Bounds.h"
#include "Engine/io/FileSystem.h"
#include "Tests/support/TestFiles.h"
#include "config/item/ItemConfig.h"
#include "config/text/TextConfigManager.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <chrono>

namespace {

constexpr int kItemCount = 10'000;
constexpr int kTextCount = 20'000;
constexpr const char* kTextPath = "resource/local/text/text_generated.xml";

std::string generateItems()
{
    std::string xml =
        R"(<Item ImagePath="icon/"><ItemQua Quality="2" Image="frame/2.png" BeforeImage="frame/rim.png"/>)";
    for (int id = 1; id <= kItemCount; ++id) {
        const std::string number = std::to_string(id);
        // NOLINTBEGIN(performance-inefficient-string-concatenation): made once, before the timing
        xml += R"(<List Id=")" + number + R"(" NameID="item_name_)" + number + R"(" DepictID="item_info_)" + number +
               R"(" OriginID="item_origin_shop" IconFile="item/picture_)" + number + R"(.png" Type=")" +
               std::to_string(id % 17) + R"(" SubType="1" Value="500" Quality="2" Use="1" Bag="3" TidyOrder=")" +
               number + R"(" SellPrice="8,2"/>)" + "\n";
        // NOLINTEND(performance-inefficient-string-concatenation)
    }
    return xml + "</Item>";
}

std::string generateTexts()
{
    std::string xml = R"(<Texts><Group Type="game">)";
    for (int id = 1; id <= kTextCount; ++id) {
        xml += R"(<Text Id="generated_text_)" + std::to_string(id) +
               R"(" t="Open it to receive {1} of the goods that your city needs." c="f5cf6b"/>)" + "\n";
    }
    return xml + "</Group></Texts>";
}

void parseAlone(const char* path)
{
    // Reading the file and freeing the document both fall within the parsing time; a file that
    // cannot be read is parsed as empty text.
    const std::string text = engine::FileSystem::instance().read(path).value_or("");
    TiXmlDocument document;
    benchmark::DoNotOptimize(document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8));
}

template <class Work>
double secondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Loading and bare parsing take turns, so that a busy machine slows both alike.
void LoadItemAndTextTables(benchmark::State& state)
{
    bench::bound("ratio", bench::AtMost, 1.5, bench::Time);
    TestFiles::putAsset(ItemConfig::CONFIG_FILE_PATH, generateItems());
    TestFiles::putAsset(kTextPath, generateTexts());
    double parsing = 0;
    double loading = 0;
    for (auto _ : state) {
        parsing += secondsFor([] {
            parseAlone(ItemConfig::CONFIG_FILE_PATH);
            parseAlone(kTextPath);
        });
        // Tables are never freed in the game, so freeing them is not timed.
        std::unique_ptr<ItemConfig> items;
        // Both tables are new in each iteration, so no load finds entries left by the one before.
        TextConfigManager texts;
        const double seconds = secondsFor([&] {
            items = std::make_unique<ItemConfig>();
            texts.loadConfigFile(kTextPath);
        });
        // The generated ids run from 1 to kItemCount without repeats, so a smaller map means lost
        // rows. For the texts, the first id stands for the whole file.
        if (items->getAllItemMap().size() != kItemCount || !texts.tryGetConfig("generated_text_1")) {
            state.SkipWithError("the generated tables did not load");
            return;
        }
        // With manual time the benchmark reports the load alone; the parse shows only in the
        // ratio.
        state.SetIterationTime(seconds);
        loading += seconds;
    }
    // Taken over the sums of all iterations: 420 ms of loading against 300 ms of parsing gives
    // 1.4, within the bound of 1.5.
    state.counters["ratio"] = loading / parsing;
    state.SetLabel("the ratio: the load's time to what TinyXML alone needs");
}
BENCHMARK(LoadItemAndTextTables)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
