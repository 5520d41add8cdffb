#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "Engine/core/Clock.h"
#include "Sandbox/server/Server.h"
#include "app/frame/Stage.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"
#include "base/DelayCaller.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace {

/// With BENCH_PLANT naming one of these, each idle frame allocates once that way, in the main screen's call that the
/// frame makes: what shows that the bound below still fails, whichever way a block is taken.
using Plant = void (*)(uint32_t);
const std::map<std::string, Plant, std::less<>> kPlants = {
    {"idle-allocation", [](uint32_t idleMs) { benchmark::DoNotOptimize(std::make_unique<uint32_t>(idleMs).get()); }},
    {"idle-array-new",
     [](uint32_t idleMs) { benchmark::DoNotOptimize(std::make_unique<uint32_t[]>(idleMs % 4 + 1).get()); }},
    {"idle-nothrow-new",
     [](uint32_t idleMs) {
         std::unique_ptr<uint32_t> block(new (std::nothrow) uint32_t(idleMs));
         benchmark::DoNotOptimize(block.get());
     }},
    {"idle-aligned-new",
     [](uint32_t idleMs) {
         struct alignas(64) Line {
             uint32_t value;
         };
         benchmark::DoNotOptimize(std::make_unique<Line>(Line{idleMs}).get());
     }},
    {"idle-malloc",
     [](uint32_t idleMs) {
         void* const block = std::malloc(idleMs % 4 + 16);
         benchmark::DoNotOptimize(block);
         std::free(block);
     }},
    {"idle-calloc",
     [](uint32_t idleMs) {
         void* const block = std::calloc(idleMs % 4 + 1, 16);
         benchmark::DoNotOptimize(block);
         std::free(block);
     }},
    {"idle-realloc",
     [](uint32_t idleMs) {
         void* const block = std::realloc(nullptr, idleMs % 4 + 16);
         benchmark::DoNotOptimize(block);
         std::free(block);
     }},
    {"idle-strdup",
     [](uint32_t idleMs) {
         const char* const text = idleMs == 0 ? "idle" : "idle frame";
         benchmark::DoNotOptimize(text);
         char* const copy = strdup(text);
         benchmark::DoNotOptimize(copy);
         std::free(copy);
     }},
};

Plant plantedAllocation()
{
    const char* plant = std::getenv("BENCH_PLANT");
    const auto found = plant ? kPlants.find(std::string_view(plant)) : kPlants.end();
    return found != kPlants.end() ? found->second : nullptr;
}

/// In game and connected, with timers pending, and nothing due or arriving. The sandbox server runs in this process
/// and is polled before each frame, as a journey polls it, under a StandInHeap: its work is the stand-ins', not the
/// game's. The bound is on what the main thread allocates from the second frame on, the game's frames; the first
/// connects the main screen's call. The other threads' allocations are shown beside it, and come to none: the game's
/// other threads (the download client's, the mail store's writer, the background work) only work on what they are
/// given, and an idle frame gives them nothing, and the server's HTTP service has started its workers before the
/// server's start returns.
void IdleFrame(benchmark::State& state)
{
    bench::bound("allocations", bench::AtMost, 0, bench::Count);
    engine::Clock::useVirtual();
    sandbox::Server server;
    CGameLogic* const logic = CGameLogic::singleton();
    if (!server.start() || !logic->connetSrv("localhost", server.port(), nullptr, 1000))
        return state.SkipWithError("cannot connect");
    logic->SetGameState(E_Game_State::InGame);
    CKeepLive::singleton();
    std::vector<DelayCallerPtr> pending;
    pending.reserve(50);
    for (int i = 0; i < 50; ++i)
        pending.emplace_back(DelayCaller::callOnce([](int) {}, 1000));
    Stage* const stage = Stage::singleton();
    if (const Plant plant = plantedAllocation())
        stage->registerMainUIEvent(plant);
    else
        stage->registerMainUIEvent([](uint32_t idleMs) { benchmark::DoNotOptimize(idleMs); });
    const auto frame = [&] {
        {
            const StandInHeap standIns;
            server.poll();
        }
        stage->update(0);
    };
    frame();

    const size_t before = threadAllocationCount();
    const size_t othersBefore = allocationCount() - before;
    const size_t standInsBefore = standInAllocationCount();
    for (auto _ : state)
        frame();
    const size_t mine = threadAllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(mine);
    state.counters["allocations on other threads"] =
        static_cast<double>(allocationCount() - threadAllocationCount() - othersBefore);
    state.counters["stand-ins' allocations"] = static_cast<double>(standInAllocationCount() - standInsBefore);
    stage->unregisterMainUIEvent();
    MessageSubject::singleton()->disconnect();
}
BENCHMARK(IdleFrame);

} // namespace
