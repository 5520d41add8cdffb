/*
 * Times how a message with two hundred heroes is applied, from the dispatch of its frame to the
 * updated hero data. A generated hero table goes in first, so that each id in the message has a
 * row. One hero message and the equipment message are dispatched before the timing, and the loop
 * then alternates between two prepared hero frames. The ids and the equipment keys must agree
 * between the table and both kinds of message.
 */
#include "Benchmarks/Bounds.h"
#include "Engine/io/FileSystem.h"
#include "Tests/support/TestFiles.h"
#include "data/equip/CEquipDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/equip.h"
#include "net/messages/hero.h"

#include <benchmark/benchmark.h>

#include <regex>

namespace {

constexpr int kHeroes = 200;
constexpr int kFirstHeroId = 5001;

/// The sample's first hero, two hundred times over, so that every hero of the message has a row.
void writeHeroTable()
{
    // A missing sample file throws here, as value() is called on an empty optional.
    const std::string sample = engine::FileSystem::instance().read("resource/xml/hero.xml").value();
    const size_t begin = sample.find("<Hero ID=\"1001\"");
    const size_t end = sample.find("</Hero>", begin) + std::string("</Hero>").size();
    const std::string row = sample.substr(begin, end - begin);
    // The table keeps the sample's text before its first hero and from the closing HeroBase tag
    // on; the sample's other heroes between them are dropped.
    std::string table = sample.substr(0, begin);
    // Ids run from 5001 to 5200. Only the first match in the row is replaced, which is the hero's
    // own id, so the same text further on in the row would stay.
    for (int id = kFirstHeroId; id < kFirstHeroId + kHeroes; ++id)
        table += std::regex_replace(row, std::regex("ID=\"1001\""), "ID=\"" + std::to_string(id) + "\"",
                                    std::regex_constants::format_first_only) +
                 "\n";
    table += sample.substr(sample.find("</HeroBase>"));
    TestFiles::putAsset("resource/xml/hero.xml", table);
}

/// Every hero with its skill, souls, soldiers and two pieces worn.
std::string heroFrame(int level)
{
    CMSG_HERO_INFO message;
    for (int index = 0; index < kHeroes; ++index) {
        HeroInfo hero;
        hero.heroID = kFirstHeroId + index;
        hero.star = 2;
        hero.level = level;
        hero.skillLevel = 2;
        hero.army = {.soldierID = 1, .level = 2, .amount = 300, .skillLevels = {1, 0, 0, 0}};
        hero.souls = {{{1, 2}, {2, 4}, {1, 0}, {0, 0}, {0, 0}}};
        // These keys must match those of equipmentFrame: index 0 wears pieces 1 and 2, index 199
        // wears 399 and 400.
        hero.equips = {{EquipType{1}, static_cast<uint32_t>(2 * index + 1)},
                       {EquipType{2}, static_cast<uint32_t>(2 * index + 2)}};
        message.heroes.push_back(hero);
    }
    return message.toFrame();
}

std::string equipmentFrame()
{
    CMSG_SYN_ALL_EQUIP message;
    for (int index = 0; index < kHeroes; ++index) {
        const int heroId = kFirstHeroId + index;
        message.pieces.push_back({.keyID = 2 * index + 1,
                                  .level = 3,
                                  .configID = 100001,
                                  .heroID = heroId,
                                  .extraAttributes = {5001, 5002},
                                  .rerolledAttributes = {}});
        message.pieces.push_back({.keyID = 2 * index + 2,
                                  .level = 2,
                                  .configID = 100006,
                                  .heroID = heroId,
                                  .extraAttributes = {5003},
                                  .rerolledAttributes = {}});
    }
    return message.toFrame();
}

/// From the frame to the sorted lists, as a login's hero message is handled.
void ApplyHeroInfo(benchmark::State& state)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 2, bench::Time);
    // The benchmark may be run more than once, and the table is read only once.
    static const bool written = (writeHeroTable(), true);
    benchmark::DoNotOptimize(written);
    MessageSubject* const hub = MessageSubject::singleton();
    HeroDataManager* const heroes = HeroDataManager::singleton();
    CEquipDataManager::singleton();
    // The frames differ only in the heroes' level, so each dispatch in the loop brings a change
    // for every hero instead of repeating what is already held. Both are built here, outside the
    // timing.
    const std::string frames[] = {heroFrame(8), heroFrame(9)};
    if (frames[0].empty())
        return state.SkipWithError("the message does not fit a frame");
    // Level 8 goes in first and the equipment after it, so the timed dispatches meet heroes that
    // are already known.
    hub->dispatch(frames[0].data());
    hub->dispatch(equipmentFrame().data());
    if (heroes->getActiveHeroID().size() != kHeroes)
        return state.SkipWithError("the heroes were not taken");

    // Starts with the level 9 frame, since level 8 was just applied; the XOR below then gives 0,
    // 1, 0 and so on.
    size_t next = 1;
    for (auto _ : state) {
        hub->dispatch(frames[next].data());
        next ^= 1;
    }
    benchmark::DoNotOptimize(heroes->getHeroInfoByID(kFirstHeroId)->power);
}
BENCHMARK(ApplyHeroInfo)->Unit(benchmark::kMillisecond);

} // namespace
