#include "Benchmarks/Heap.h"
#include "Engine/core/Clock.h"
#include "Sandbox/server/Server.h"
#include "app/frame/Stage.h"
#include "app/logic/CGameLogic.h"
#include "app/logic/CKeepLive.h"
#include "base/DelayCaller.h"

#include <benchmark/benchmark.h>

namespace {

/// In game and connected, with timers pending, and nothing due or arriving.
void IdleFrame(benchmark::State& state)
{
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
    stage->registerMainUIEvent([](uint32_t idleMs) { benchmark::DoNotOptimize(idleMs); });
    stage->update(0);

    const size_t before = allocationCount();
    for (auto _ : state)
        stage->update(0);
    if (allocationCount() != before)
        state.SkipWithError("an idle frame allocated");
    state.SetLabel("target: no allocation");
    MessageSubject::singleton()->disconnect();
}
BENCHMARK(IdleFrame);

} // namespace
