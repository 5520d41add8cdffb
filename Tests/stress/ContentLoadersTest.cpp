#include "Engine/io/ContentLoaders.h"
#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/core/SaidOnce.h"
#include "Engine/io/FileSystem.h"
#include "Engine/io/XmlReader.h"
#include "Tests/support/TestFiles.h"
#include "base/Tinyxml_loader.h"
#include "data/player/PlayerUser.h"

#include <gmock/gmock.h>
#include <tinyxml.h>
#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::ContentLoaders;
using engine::FileSystem;

/// A file that does not parse, and one under a script's largest size whose one element has 85,000 attributes, which a
/// reader that took the square of them read for more than a minute.
const std::vector<std::string>& unreadableFiles()
{
    static const std::vector<std::string> files = [] {
        std::string wide = "<Root><Row";
        for (int attribute = 0; attribute < 85'000; ++attribute)
            wide += " a" + std::to_string(attribute) + "=\"\"";
        return std::vector<std::string>{"<Root><Row Id=\"1\"></Column></Root>", wide + "/></Root>"};
    }();
    return files;
}

/// A loader written after the sweep, as any new one is: the sweep drives it without being told of it.
int plantedLoads = 0;
const ContentLoaders::Registration planted({
    .name = "a planted loader",
    .file = [] { return std::string("resource/xml/planted.xml"); },
    .load =
        [] {
            ++plantedLoads;
            Tinyxml_loader::LoadTiXmlCodument("resource/xml/planted.xml");
        },
});

/// The parser's own words for why `text` does not parse, as the reader that every loader goes through gives them.
std::string parsersReason(const std::string& text)
{
    tinyxml2::XMLDocument document;
    engine::XmlReader::parse(document, text);
    return engine::XmlReader::whyNot(document);
}

/// Why a loader failed the sweep: given a file that it cannot read, it must say so in one line that names the file
/// and gives the parser's reason. Empty when it did.
std::string faultOf(const ContentLoaders::Loader& loader, const std::string& unreadable)
{
    // As a new run meets the file, with a player in whose own files have not been read yet.
    static int64_t account = 4242;
    GetMainPlayer()->setJOVID(++account);
    engine::SaidOnce::forgetAll();
    const std::string file = loader.file();
    const bool own = file.starts_with('/');
    if (own)
        FileSystem::write(file, unreadable);
    else
        TestFiles::putAsset(file, unreadable);
    const std::string named =
        own || !file.starts_with("resource/") ? file : file.substr(std::string("resource/").size());

    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    loader.load();
    engine::setLogSink({});
    engine::MissingResources::take();

    std::vector<std::string> naming;
    for (const std::string& line : lines) {
        if (line.find(named) != std::string::npos)
            naming.push_back(line);
    }
    const std::string reason = parsersReason(unreadable);
    if (naming.size() == 1 && naming.front().find(reason) != std::string::npos)
        return {};
    std::string fault = naming.size() == 1
                            ? loader.name + " did not say why it could not read " + named + " (\"" + reason +
                                  "\") of a " + std::to_string(unreadable.size()) + "-byte file:"
                            : loader.name + " said " + std::to_string(naming.size()) + " lines naming " + named +
                                  " of a " + std::to_string(unreadable.size()) + "-byte file:";
    for (const std::string& line : lines)
        fault += "\n  " + line;
    return fault;
}

std::vector<std::string> faultsOfEveryLoader()
{
    std::vector<std::string> faults;
    for (const ContentLoaders::Loader& loader : ContentLoaders::all()) {
        for (const std::string& unreadable : unreadableFiles()) {
            if (std::string fault = faultOf(loader, unreadable); !fault.empty())
                faults.push_back(std::move(fault));
        }
    }
    return faults;
}

TEST(ContentLoaders, EveryLoaderSaysInOneLineWhatItCouldNotRead)
{
    const int plantedBefore = plantedLoads;
    EXPECT_THAT(faultsOfEveryLoader(), testing::IsEmpty());
    EXPECT_EQ(plantedLoads, plantedBefore + 2) << "the planted loader is driven as every registered one is";
}

TEST(ContentLoaders, ALoaderThatSaysNothingFailsTheSweepByName)
{
    const ContentLoaders::Registration silent({
        .name = "a silent loader",
        .file = [] { return FileSystem::instance().writableDir() + "silent.xml"; },
        .load =
            [] {
                TiXmlDocument document;
                std::string why;
                Tinyxml_loader::parse(
                    document,
                    FileSystem::readFile(FileSystem::instance().writableDir() + "silent.xml").value_or("").c_str(),
                    why);
            },
    });
    EXPECT_THAT(faultsOfEveryLoader(), testing::ElementsAre(testing::StartsWith("a silent loader said 0 lines"),
                                                            testing::StartsWith("a silent loader said 0 lines")));
}

TEST(ContentLoaders, ALoaderThatNamesItsFileButNotWhyFailsTheSweepByName)
{
    const ContentLoaders::Registration reasonless({
        .name = "a loader that gives no reason",
        .file = [] { return std::string("resource/xml/reasonless.xml"); },
        .load =
            [] {
                tinyxml2::XMLDocument document;
                const std::string text = FileSystem::instance().read("resource/xml/reasonless.xml").value_or("");
                if (!engine::XmlReader::parse(document, text))
                    engine::log("xml/reasonless.xml cannot be read");
            },
    });
    EXPECT_THAT(faultsOfEveryLoader(),
                testing::ElementsAre(testing::StartsWith("a loader that gives no reason did not say why"),
                                     testing::StartsWith("a loader that gives no reason did not say why")));
}

// A source that reads XML itself registers the loader that it is, so that the sweep above reaches it: a new one that
// does not fails here by name. The readers that every loader goes through, and the layouts' reader, which the layout
// loader and the theme drive, are the ones that need not.
TEST(ContentLoaders, EverySourceThatReadsAFileRegistersItsLoader)
{
    namespace fs = std::filesystem;
    const std::regex reads(R"(XmlReader::parse|Tinyxml_loader::(parse|Load\w+|loadOwnFile)\s*\()");
    const fs::path root = fs::path(TestFiles::stored("")).parent_path().parent_path();
    const std::vector<std::string> readers = {"Engine/io/XmlReader.cpp", "Game/Classes/base/Tinyxml_loader.cpp",
                                              "Engine/layout/Element.cpp"};
    std::vector<std::string> unregistered;
    for (const char* folder : {"Game", "Engine", "Sandbox"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string path = fs::relative(entry.path(), root).string();
            if (!entry.is_regular_file() || !path.ends_with(".cpp") || std::ranges::count(readers, path) != 0)
                continue;
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            const std::string source = text.str();
            if (std::regex_search(source, reads) && source.find("ContentLoaders::Registration") == std::string::npos)
                unregistered.push_back(path);
        }
    }
    EXPECT_THAT(unregistered, testing::IsEmpty());
}

} // namespace

namespace {

/// The registered loaders of the game's own files, by whether each kept a file nested far deeper than the reader
/// allows aside, under its name with ".damaged", where the next run would meet it again.
struct KeptAside {
    std::vector<std::string> kept;
    std::vector<std::string> notKept;
};

KeptAside ownFilesKeptAside()
{
    std::string deep;
    for (int level = 0; level < 200'000; ++level)
        deep += "<a>";
    KeptAside found;
    static int64_t account = 8484;
    for (const ContentLoaders::Loader& loader : ContentLoaders::all()) {
        // A player whose own files have not been read yet.
        GetMainPlayer()->setJOVID(++account);
        const std::string file = loader.file();
        if (!file.starts_with('/'))
            continue;
        FileSystem::write(file, deep);
        engine::setLogSink([](std::string_view) {});
        loader.load();
        engine::setLogSink({});
        engine::MissingResources::take();
        (FileSystem::readFile(file + ".damaged") == deep ? found.kept : found.notKept).push_back(loader.name);
    }
    return found;
}

/// A loader of an own file written after the sweep, as any new one is, that reads it as the game's own loaders do.
const ContentLoaders::Registration plantedOwn({
    .name = "a planted loader of an own file",
    .file = [] { return FileSystem::instance().writableDir() + "planted-own.xml"; },
    .load = [] { Tinyxml_loader::loadOwnFile(FileSystem::instance().writableDir() + "planted-own.xml"); },
});

} // namespace

TEST(ContentLoaders, EveryLoaderOfAnOwnFileKeepsADeeplyNestedOneAside)
{
    const KeptAside found = ownFilesKeptAside();
    EXPECT_THAT(found.notKept, testing::IsEmpty());
    EXPECT_THAT(found.kept, testing::Contains("a planted loader of an own file"));
    EXPECT_GE(found.kept.size(), 5U);
}

TEST(ContentLoaders, ALoaderThatLeavesADeeplyNestedOwnFileInPlaceFailsTheSweepByName)
{
    const ContentLoaders::Registration leaving({
        .name = "a loader that leaves its file",
        .file = [] { return FileSystem::instance().writableDir() + "left.xml"; },
        .load =
            [] {
                TiXmlDocument document;
                std::string why;
                Tinyxml_loader::parse(
                    document,
                    FileSystem::readFile(FileSystem::instance().writableDir() + "left.xml").value_or("").c_str(), why);
            },
    });
    EXPECT_THAT(ownFilesKeptAside().notKept, testing::ElementsAre("a loader that leaves its file"));
}
