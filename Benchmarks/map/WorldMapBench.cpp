/*
 * Measures the world map file and the map drawn from it, without the rest of the game. Reading is
 * timed against a plain TinyXML-2 reader that does the same decoding, and then the map cache is
 * asked twice for the file. The frame benchmarks share a scene made by startMap, a scaled
 * container holding the map, which centreOn moves under the screen. They render frames that are
 * discarded and check what these cost in allocations, draw calls and block builds. Each one that
 * gets a map shuts the director down when it has read its counters.
 */
#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "Engine/io/FileSystem.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Director.h"
#include "map/tmx/TMXBlock.h"
#include "map/tmx/TMXLayer.h"
#include "map/world/CachedTMXTileMap.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr engine::Size kScreen{768, 1366};
constexpr const char* kMapFile = CachedTMXTileMap::kWorldMapFile;
/// The world map's own block depth when it shows the map without a preload.
constexpr unsigned kShowDepth = 6;

/// What any reader of the file must do at least: parse the XML with TinyXML-2 and unpack each layer's tiles.
size_t readWithTinyXml2(const std::string& text)
{
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    size_t tiles = 0;
    std::vector<uint8_t> packed;
    std::vector<uint8_t> bytes;
    for (const tinyxml2::XMLElement* layer = document.FirstChildElement("map")->FirstChildElement("layer"); layer;
         layer = layer->NextSiblingElement("layer")) {
        const size_t count = static_cast<size_t>(layer->IntAttribute("width")) * layer->IntAttribute("height");
        const char* body = layer->FirstChildElement("data")->GetText();
        packed.clear();
        uint32_t buffer = 0;
        int bits = 0;
        // The padding sign ends the data, and characters outside the base64 alphabet, such as line
        // breaks, are skipped below.
        for (const char* c = body; *c && *c != '='; ++c) {
            int digit = -1;
            if (*c >= 'A' && *c <= 'Z')
                digit = *c - 'A';
            else if (*c >= 'a' && *c <= 'z')
                digit = *c - 'a' + 26;
            else if (*c >= '0' && *c <= '9')
                digit = *c - '0' + 52;
            else if (*c == '+')
                digit = 62;
            else if (*c == '/')
                digit = 63;
            if (digit < 0)
                continue;
            // Each digit brings six bits, and a byte is taken off as soon as eight are there. For
            // "TW" the digits are 19 and 22: the buffer becomes 19 * 64 + 22 = 1238 with 12 bits,
            // so 1238 >> 4 = 77 is pushed and 4 bits wait for the next digit. Bits already used
            // stay above those, and the cast to uint8_t cuts them off.
            buffer = buffer << 6 | static_cast<uint32_t>(digit);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                packed.push_back(static_cast<uint8_t>(buffer >> bits));
            }
        }
        // A tile takes four bytes. uncompress reads size as the room available and sets it to the
        // bytes written, so the tiles counted are those unpacked.
        bytes.resize(count * 4);
        uLongf size = bytes.size();
        uncompress(bytes.data(), &size, packed.data(), packed.size());
        tiles += size / 4;
    }
    return tiles;
}

/// Reading the world map file, against TinyXML-2 alone on the same file.
void MapFileRead(benchmark::State& state)
{
    bench::bound("x TinyXML-2", bench::AtMost, 1.5, bench::Time);
    // A second read costs nothing: the cache hands the first one's parse back.
    bench::bound("second read ms", bench::AtMost, 0.1, bench::Time);
    // Read once before the loop, so that neither side's time includes the disk.
    const std::optional<std::string> text = engine::FileSystem::instance().read(kMapFile);
    if (!text)
        return state.SkipWithError("no world map file");
    using Clock = std::chrono::steady_clock;
    double ours = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Both readers get the same text in the same iteration, with one clock reading ending the
        // first and starting the second. The ratio comes from the sums: 60 ms against 40 ms over
        // the run gives 1.5, which just meets the bound.
        benchmark::DoNotOptimize(engine::TMXMapInfo::createWithXML(*text, "map"));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(readWithTinyXml2(*text));
        baseline += std::chrono::duration<double>(Clock::now() - middle).count();
        ours += std::chrono::duration<double>(middle - start).count();
    }
    state.counters["x TinyXML-2"] = ours / baseline;
    // The cache parses once per run, however often the map is built.
    const auto first = Clock::now();
    // Only the second call has a bound. The first is reported for comparison.
    CachedTMXTileMap::cache(kMapFile);
    const auto second = Clock::now();
    CachedTMXTileMap::cache(kMapFile);
    const double again = std::chrono::duration<double>(Clock::now() - second).count();
    state.counters["second read ms"] = again * 1000;
    state.counters["first read ms"] = std::chrono::duration<double>(second - first).count() * 1000;
    state.SetLabel("x TinyXML-2: against TinyXML-2 with the layers' decoding");
}
BENCHMARK(MapFileRead)->Unit(benchmark::kMillisecond)->Iterations(5);

// A null map means that startMap failed and has already marked the benchmark as skipped. The
// pointers are used only until the director shuts down.
struct MapScene {
    engine::Node* container = nullptr;
    CachedTMXTileMap* map = nullptr;
};

// The director must be running before a scene can be run, and the container is in that scene
// before the map is added. Callers check the map before they use the result.
MapScene startMap(benchmark::State& state)
{
    engine::Director& director = engine::Director::instance();
    engine::DisplayOptions options;
    options.mode = engine::DisplayMode::Offscreen;
    options.frameSize = kScreen;
    options.virtualClock = true;
    if (!director.start(options)) {
        state.SkipWithError("no offscreen display");
        return {};
    }
    director.runScene(engine::create<engine::Node>());
    MapScene scene;
    scene.container = engine::create<engine::Node>();
    director.getRunningScene()->addChild(scene.container);
    scene.map = CachedTMXTileMap::create(kMapFile, kShowDepth);
    if (!scene.map) {
        state.SkipWithError("no world map");
        return {};
    }
    scene.container->addChild(scene.map);
    // At this scale the screen shows 768 / 0.6 = 1280 by 1366 / 0.6, about 2277, points of the
    // map.
    scene.container->setScale(0.6f);
    return scene;
}

/// Puts the middle of a layer tile in the middle of the screen.
void centreOn(const MapScene& scene, engine::Vec2 tile)
{
    const sseasy::TMXLayer* ground = scene.map->getLayer("normal");
    // The tile's place is scaled because the container's position is in screen points. A tile at
    // (1000, 500) becomes (600, 300), and the container goes to (384 - 600, 683 - 300) = (-216,
    // 383), which brings the tile to (384, 683).
    const engine::Vec2 point = ground->getPositionAt(tile) * scene.container->getScale();
    scene.container->setPosition(engine::Vec2(kScreen.width / 2, kScreen.height / 2) - point);
}

// Adds one for each filled primitive of a visible block, the figure that the ground's draw calls
// are compared with.
int visibleGroundBlocks(const MapScene& scene)
{
    int blocks = 0;
    for (const sseasy::TMXBlock* block : scene.map->getLayer("normal")->getBlocks()) {
        for (const auto& [z, primitive] : block->getPrimitives())
            blocks += block->isVisible() && primitive.indexCount > 0 ? 1 : 0;
    }
    return blocks;
}

// Leaves every child of the map visible, whatever it was before, and the renderer's statistics on
// the ground alone.
int drawCallsOfGround(const MapScene& scene)
{
    // Only the ground shown, to count its calls apart from the decorations'.
    for (const auto& child : scene.map->getChildren())
        child->setVisible(child == scene.map->getLayer("normal"));
    engine::Director::instance().drawScene();
    const int calls = engine::Renderer::instance().stats().drawCalls;
    for (const auto& child : scene.map->getChildren())
        child->setVisible(true);
    return calls;
}

/// A frame of the map's ground and decorations at rest: the cull finds nothing to do, and nothing is allocated.
void MapGroundFrameAtRest(benchmark::State& state)
{
    // One draw call a visible ground block: as many calls as blocks, no more and no fewer.
    bench::bound("ground draw calls off the visible blocks", bench::AtMost, 0, bench::Count);
    bench::bound("allocations a frame", bench::AtMost, 0, bench::Count);
    bench::bound("all draw calls", bench::AtMost, 21, bench::Count);
    const MapScene scene = startMap(state);
    if (!scene.map)
        return;
    centreOn(scene, {640, 640});
    engine::Director& director = engine::Director::instance();
    // Drawn before the allocations are counted, so that what the first frames build is not charged
    // to the frames at rest.
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        director.drawScene();

    engine::Renderer& renderer = engine::Renderer::instance();
    engine::Node& root = *director.getRunningScene();
    const size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        renderer.beginFrame(kScreen, static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
        root.visit(renderer, engine::Mat4());
        renderer.discardFrame();
    }
    state.counters["allocations a frame"] =
        static_cast<double>(allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    const int blocks = visibleGroundBlocks(scene);
    const int groundCalls = drawCallsOfGround(scene);
    state.counters["visible ground blocks"] = blocks;
    state.counters["ground draw calls"] = groundCalls;
    // The absolute difference makes an upper bound of 0 catch both directions: 12 calls for 13
    // blocks give 1, as 14 calls would.
    state.counters["ground draw calls off the visible blocks"] = std::abs(groundCalls - blocks);
    // The last scene drawn showed only the ground, so one with all children is needed before the
    // statistics are read again.
    director.drawScene();
    state.counters["all draw calls"] = renderer.stats().drawCalls;
    director.shutDown();
}
BENCHMARK(MapGroundFrameAtRest)->Unit(benchmark::kMicrosecond);

/// Scrolling across block borders, one tile a frame: each block is built once, however often it is crossed.
void MapScrollAcrossBlocks(benchmark::State& state)
{
    // Each block built once while it lives.
    bench::bound("builds of a block", bench::AtMost, 1, bench::Count);
    const MapScene scene = startMap(state);
    if (!scene.map)
        return;
    engine::Director& director = engine::Director::instance();
    engine::Renderer& renderer = engine::Renderer::instance();
    engine::Node& root = *director.getRunningScene();
    int step = 0;
    int mostBuilds = 0;
    for (auto _ : state) {
        // Back and forth over four block borders.
        const int along = step % 320 < 160 ? step % 160 : 160 - step % 160;
        // The way out and back takes 320 steps: along rises from 0 to 159, is 160 at step 160 and
        // falls to 1 at step 319. At step 170 it is 160 - 10 = 150, which centres tile (710, 675).
        centreOn(scene, {560.0f + static_cast<float>(along), 600.0f + static_cast<float>(along) / 2});
        ++step;
        renderer.beginFrame(kScreen, static_cast<int>(kScreen.width), static_cast<int>(kScreen.height));
        root.visit(renderer, engine::Mat4());
        renderer.discardFrame();
        // Looked at after every frame, not once at the end, so that a block no longer in its
        // layer's list by then still counts. Children that are not tile layers are passed over.
        for (const auto& child : scene.map->getChildren()) {
            if (const auto* layer = dynamic_cast<const sseasy::TMXLayer*>(child.get())) {
                for (const sseasy::TMXBlock* block : layer->getBlocks())
                    mostBuilds = std::max(mostBuilds, block->getQuadBuilds());
            }
        }
    }
    state.counters["builds of a block"] = mostBuilds;
    state.counters["ground blocks kept"] = static_cast<double>(scene.map->getLayer("normal")->getBlocks().size());
    director.shutDown();
}
BENCHMARK(MapScrollAcrossBlocks)->Unit(benchmark::kMicrosecond);

} // namespace
