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
#include <memory>

namespace {

/// With BENCH_PLANT=idle-allocation each idle frame allocates once, in the main screen's call that the frame makes:
/// what shows that the bound below still fails.
bool plantsAnAllocation()
{
    const char* plant = std::getenv("BENCH_PLANT");
    return plant && std::strcmp(plant, "idle-allocation") == 0;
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
    if (plantsAnAllocation())
        stage->registerMainUIEvent(
            [](uint32_t idleMs) { benchmark::DoNotOptimize(std::make_unique<uint32_t>(idleMs).get()); });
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
