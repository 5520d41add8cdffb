#include "Engine/core/Log.h"
#include "Tests/support/NeverRepeatingFrames.h"
#include "Tests/support/game/Journey.h"
#include "net/messages/chat.h"
#include "net/messages/dominion.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/player.h"
#include "net/messages/traps.h"
#include "net/messages/troops.h"
#include "net/messages/tutorial.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// In an executable of its own: it logs in once and leaves the game's singletons set.

namespace {

/// Above every id that the tables and the sample player use.
constexpr uint64_t kFirstId = 3'000'000'000;

class HostileFrames : public Journey {
public:
    void toCity()
    {
        SetUp();
        engine::setLogSink([](std::string_view) {});
        enterCity();
        advance(std::chrono::seconds(2));
        host.recordsCalls = false;
    }
    /// Hands the game the frame and runs one of its frames. A large frame may take more than a frame to arrive: the
    /// frame that takes it is among those that awaitReplies runs.
    void push(const std::string& frame)
    {
        server.pushFrame(frame);
        step();
    }

private:
    void TestBody() override {}
};

HostileFrames& game()
{
    static HostileFrames* const journey = [] {
        auto* const made = new HostileFrames;
        made->toCity();
        return made;
    }();
    return *journey;
}

/// Frames of one message as a server that means harm sends them, a frame a game frame, with no screen open over the
/// city, until the game has taken them all: its longest frame in processor time, and the time for all of it by the
/// frames sent.
template <class Frames>
void WorstFrame(benchmark::State& state, Frames makeFrame)
{
    HostileFrames* journey = nullptr;
    try {
        journey = &game();
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    uint64_t next = kFirstId;
    size_t bytes = 0;
    size_t frames = 0;
    journey->takeLongestFrame();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto _ : state) {
        const std::string frame = makeFrame(next);
        bytes = frame.size();
        ++frames;
        journey->push(frame);
    }
    journey->awaitReplies();
    const double all = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.counters["worst ms"] = journey->takeLongestFrame().count() * 1000;
    state.counters["mean ms"] = frames == 0 ? 0 : all / static_cast<double>(frames);
    state.counters["frame B"] = static_cast<double>(bytes);
    state.SetLabel("target: no frame over 100 ms");
}

constexpr int kFrames = 100;

BENCHMARK_CAPTURE(WorstFrame, Realms_133, FullFrames<CMSG_SYNC_SERVER_INFO_LIST>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, TrapWorks_330, FullFrames<CMSG_TRAP_CONSTRUCTOR_INFO>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, Territories_580, FullFrames<CMSG_SYNC_DOMINION_INFO>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, TerritoryWarehouses_589, FullFrames<CMSG_SYNC_DOMINION_SPECIALTY>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, TutorialsDone_721, FullFrames<CMSG_SYN_ALL_COMPLETE_GUIDE>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, Equipment_917, FullFrames<CMSG_SYN_ALL_EQUIP>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, KnownEquipment_917, FullFrames<CMSG_SYN_ALL_EQUIP, KnownPieces>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, ChatHistory_621, FullFrames<CMSG_CHAT_HISTORY>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, SoldierTraining_240, FullFrames<CMSG_PRODUCE_FAIRY_INFO>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, Garrisons_525, FullFrames<CMSG_SYNC_DEFEND_INFO>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, OwnRallies_526, FullFrames<CMSG_SYNC_OWNER_BUILDUP>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, MapCastles_118, FullFrames<CMSG_CASTLE_SYNC>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
// Last: the city is left with the one building that the frames name.
BENCHMARK_CAPTURE(WorstFrame, OneSlotBuildings_151, FullFrames<CMSG_BUILDING_INFO, OneSlotBuildings>{})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

} // namespace
