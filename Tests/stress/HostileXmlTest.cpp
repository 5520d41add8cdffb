#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Engine/io/XmlReader.h"
#include "Engine/layout/Element.h"
#include "Engine/render/SpriteFrameCache.h"
#include "Engine/tilemap/TMXMapInfo.h"
#include "Tests/support/TestFiles.h"
#include "base/Tinyxml_loader.h"
#include "battle/tables/TableElement.h"
#include "config/TableReader.h"
#include "config/map/MapNeighbourConfig.h"

#include <gmock/gmock.h>
#include <tinyxml.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::FileSystem;
using engine::XmlReader;

constexpr int kHostileLevels = 300'000;

/// The first step of a tutorial as a hostile content folder wrote it: a lead byte of UTF-8 just before the quote
/// that closes a value, and then `levels` elements that are never closed. A reader that took the lead byte and the
/// bytes it announces as one character read the quote as part of the value, and the rest as one element in another.
std::string leadBeforeQuote(char lead, char quote, int levels)
{
    std::string text =
        std::string("<Step func=\"Delay\" time=\"0\" v=") + quote + lead + quote + "  x=" + quote + "><a>";
    text.reserve(text.size() + 3 * static_cast<size_t>(levels));
    for (int level = 0; level < levels; ++level)
        text += "<a>";
    return text;
}

/// A well-formed text with the same lead byte and quotes, whose elements nest `levels` deep under the root.
std::string wellFormed(char lead, char quote, int levels)
{
    std::string text = std::string("<Step v=") + quote + lead + quote + " x=" + quote + ">" + quote + ">";
    for (int level = 0; level < levels; ++level)
        text += "<a>";
    for (int level = 0; level < levels; ++level)
        text += "</a>";
    return text + "</Step>";
}

/// How deep the elements of a tree lie, walked without recursion.
template <class Node>
int depthOf(const Node* root, auto firstChild, auto nextSibling)
{
    int deepest = 0;
    std::vector<std::pair<const Node*, int>> open;
    if (root != nullptr)
        open.emplace_back(root, 1);
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (const Node* child = firstChild(node); child != nullptr; child = nextSibling(child))
            open.emplace_back(child, depth + 1);
    }
    return deepest;
}

int depthOf(const TiXmlElement* root)
{
    return depthOf<TiXmlElement>(
        root, [](const TiXmlElement* node) { return node->FirstChildElement(); },
        [](const TiXmlElement* node) { return node->NextSiblingElement(); });
}

int depthOf(const tinyxml2::XMLElement* root)
{
    return depthOf<tinyxml2::XMLElement>(
        root, [](const tinyxml2::XMLElement* node) { return node->FirstChildElement(); },
        [](const tinyxml2::XMLElement* node) { return node->NextSiblingElement(); });
}

/// A tree read by TinyXML: true when there is one, which then lies within the limit.
bool readWithinLimit(const TiXmlDocument* document)
{
    if (document == nullptr || document->Error() || document->RootElement() == nullptr)
        return false;
    EXPECT_LE(depthOf(document->RootElement()), XmlReader::kMaxDepth);
    return true;
}

struct Reader {
    const char* name;
    /// Whether it read the text as a tree: only a reader that takes any root is asked to read a well-formed text.
    std::function<bool(const std::string&)> reads;
    bool takesAnyRoot = true;
};

/// Every way in which the game, the engine and the sandbox read XML, each given the text as it would meet it.
std::vector<Reader> everyReader()
{
    const std::string writable = FileSystem::instance().writableDir();
    return {
        {"the engine's reader",
         [](const std::string& text) {
             tinyxml2::XMLDocument document;
             if (!XmlReader::parse(document, text) || document.RootElement() == nullptr)
                 return false;
             EXPECT_LE(depthOf(document.RootElement()), XmlReader::kMaxDepth);
             return true;
         }},
        {"Tinyxml_loader::parse",
         [](const std::string& text) {
             TiXmlDocument document;
             return Tinyxml_loader::parse(document, text.c_str(), "hostile.xml") && readWithinLimit(&document);
         }},
        {"a text from the server",
         [](const std::string& text) {
             return readWithinLimit(Tinyxml_loader::LoadTiXmlCodumentOnData(text.c_str()).get());
         }},
        {"a content file",
         [](const std::string& text) {
             TestFiles::putAsset("resource/xml/hostile.xml", text);
             return readWithinLimit(Tinyxml_loader::LoadTiXmlCodument("resource/xml/hostile.xml").get());
         }},
        {"a file of the tmp folder",
         [writable](const std::string& text) {
             FileSystem::write(writable + "tmp/hostile.xml", text);
             return readWithinLimit(Tinyxml_loader::LoadTiXmlCodumentOnTmp("hostile.xml").get());
         }},
        {"a file of the game's own",
         [writable](const std::string& text) {
             const std::string path = writable + "own.xml";
             FileSystem::write(path, text);
             const bool read = readWithinLimit(Tinyxml_loader::loadOwnFile(path).get());
             // One that cannot be read is kept aside, so that the next start does not meet it.
             EXPECT_EQ(std::filesystem::exists(path), read);
             EXPECT_EQ(FileSystem::readFile(path + ".damaged") == text, !read);
             FileSystem::remove(path + ".damaged");
             return read;
         }},
        {"a table",
         [](const std::string& text) {
             TestFiles::putAsset("resource/xml/hostile.xml", text);
             const TableFile table("resource/xml/hostile.xml");
             return table && static_cast<bool>(table.root());
         }},
        {"a battle table",
         [](const std::string& text) {
             TestFiles::putAsset("resource/xml/hostile.xml", text);
             return battle::loadTable("hostile.xml", "Step", [](const battle::TableElement&) { return true; });
         }},
        {"the worlds' neighbours",
         [](const std::string& text) {
             TestFiles::putAsset("resource/xml/map_neighbour.xml", text);
             return MapNeighbourConfig().initialize();
         }},
        {"a layout",
         [](const std::string& text) {
             TestFiles::putAsset("resource/ui/hostile.layout", text);
             try {
                 engine::layout::Element::read("ui/hostile.layout");
                 return true;
             } catch (const engine::layout::Error&) {
                 return false;
             }
         }},
        {"a tile map",
         [](const std::string& text) {
             TestFiles::putAsset("resource/map/hostile.tmx", text);
             return engine::TMXMapInfo::create("map/hostile.tmx") != nullptr;
         },
         false},
        {"a sprite sheet",
         [](const std::string& text) {
             TestFiles::putAsset("resource/ui/hostile.plist", text);
             const bool added = engine::SpriteFrameCache::instance().addSheet("ui/hostile.plist");
             engine::MissingResources::take();
             return added;
         },
         false},
    };
}

} // namespace

TEST(HostileXml, NoTextNestsDeeperThanTheLimitInAnyReaderWhateverItsBytesAndQuotes)
{
    engine::setLogSink([](std::string_view) {});
    struct Text {
        std::string bytes;
        bool wellFormed;
        int levels;
        std::string what;
    };
    std::vector<Text> texts;
    // Lead bytes of two, three and four bytes, bytes that lead nothing, and the quotes that may follow them.
    const int limit = XmlReader::kMaxDepth;
    for (const char lead : {'\xc2', '\xe2', '\xf0', '\xf4', '\xff', '\x80', 'a'}) {
        for (const char quote : {'"', '\''}) {
            // The root is one level: the texts nest as deep as the limit allows, one deeper, and far deeper.
            for (const int levels : {limit - 2, limit - 1, limit, kHostileLevels}) {
                const std::string what = (testing::Message() << "lead " << +static_cast<unsigned char>(lead)
                                                             << ", quote " << quote << ", " << levels << " levels")
                                             .GetString();
                texts.push_back({leadBeforeQuote(lead, quote, levels), false, levels, what});
                texts.push_back({wellFormed(lead, quote, levels), true, levels, what + ", well-formed"});
            }
        }
    }
    for (const Reader& reader : everyReader()) {
        SCOPED_TRACE(reader.name);
        for (const Text& text : texts) {
            SCOPED_TRACE(text.what);
            const bool read = reader.reads(text.bytes);
            EXPECT_EQ(read, text.wellFormed && reader.takesAnyRoot && text.levels + 1 <= limit);
        }
    }
    engine::setLogSink({});
}

/// An element with `attributes` attributes, some quoted with apostrophes and holding markup, one a line.
std::string elementWith(int attributes, const std::string& tag = "Step")
{
    std::string text = "<" + tag;
    for (int attribute = 0; attribute < attributes; ++attribute) {
        const std::string number = std::to_string(attribute);
        text += attribute % 3 == 0 ? "\n a" + number + "='<b c=\"" + number + "\">'"
                                   : " a" + number + "=\"" + number + "\"";
    }
    return text + "/>";
}

// An element costs the parser the square of its attributes: every reader refuses one with more than the limit, in
// line with its length, and reads as many as the limit allows, in one element or spread over many.
TEST(HostileXml, NoReaderTakesAnElementWithMoreAttributesThanTheLimit)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const int limit = XmlReader::kMaxAttributes;
    std::string many = "<Step>";
    for (int element = 0; element < 40; ++element)
        many += elementWith(limit, "Row") + "\n";
    many += "</Step>";
    for (const Reader& reader : everyReader()) {
        SCOPED_TRACE(reader.name);
        EXPECT_EQ(reader.reads(elementWith(limit)), reader.takesAnyRoot);
        EXPECT_EQ(reader.reads(many), reader.takesAnyRoot);
        EXPECT_FALSE(reader.reads(elementWith(limit + 1)));
        EXPECT_FALSE(reader.reads("<Step>" + elementWith(2, "Row") + elementWith(limit + 1, "Row") + "</Step>"));
    }

    TiXmlDocument document;
    std::string why;
    EXPECT_FALSE(Tinyxml_loader::parse(document, ("<Steps>\n" + elementWith(100'000) + "</Steps>").c_str(), why));
    EXPECT_EQ(why, "an element with more than 256 attributes on line 88");
    engine::setLogSink({});
}

// Every XML that the game, the engine and the sandbox read is parsed by the one reader that the test above holds to
// its word: a parse of a document anywhere else would bring back a reader whose depth nothing bounds.
TEST(HostileXml, EveryParseGoesThroughTheOneReader)
{
    namespace fs = std::filesystem;
    const std::regex parse(R"(\b(Parse|LoadFile)\s*\()");
    const fs::path root = fs::path(TestFiles::stored("")).parent_path().parent_path();
    std::vector<std::string> offenders;
    for (const char* folder : {"Game", "Engine", "Sandbox"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string path = entry.path().string();
            if (!entry.is_regular_file() || !(path.ends_with(".cpp") || path.ends_with(".h")) ||
                path.ends_with("Engine/io/XmlReader.cpp"))
                continue;
            std::ifstream file(entry.path());
            int number = 0;
            for (std::string line; std::getline(file, line);) {
                ++number;
                // Cheap to look for, so that the expression runs on few lines.
                if (line.find("Parse") == std::string::npos && line.find("LoadFile") == std::string::npos)
                    continue;
                if (std::regex_search(line, parse))
                    offenders.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number));
            }
        }
    }
    EXPECT_THAT(offenders, testing::IsEmpty());
}
