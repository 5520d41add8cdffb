#pragma once

#include "Benchmarks/Heap.h"
#include "Tests/support/ThreadClock.h"
#include "Tests/support/game/StressJourney.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <functional>
#include <utility>

/// A player in the city, logged in once for the whole executable, to whom a server that means harm sends its frames: a
/// folder of benchmarks that use one holds no other kind, as the game's singletons stay set. The game's log lines are
/// silenced, as such frames would fill them, and the scripted host keeps no record of calls. The server's work runs
/// under a StandInHeap, and its processor time is counted apart.
class HostileGame : public StressJourney {
public:
    /// `settle` passes in the city before the benchmarks begin.
    explicit HostileGame(Seconds settle) : m_settle(settle) {}

    /// The executable's one game of that kind, logged in at its first use; null, with the benchmark skipped, when the
    /// login fails. The game is kept to the end of the process, with the singletons it sets.
    template <class Game>
    static Game* once(benchmark::State& state)
    {
        try {
            static Game* const game = [] {
                auto* const made = new Game;
                made->toCity();
                return made;
            }();
            return game;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return nullptr;
        }
    }

    /// The processor time of the server's work since the last call.
    Seconds takeServerTime() { return std::exchange(m_serverTime, Seconds{}); }

protected:
    /// Runs once the city has settled, before the first benchmark.
    virtual void inTheCity() {}
    void asServer(const std::function<void()>& work) override
    {
        const StandInHeap standIns;
        const auto start = threadCpuTime();
        work();
        m_serverTime += threadCpuTime() - start;
    }

private:
    void toCity()
    {
        SetUp();
        enterCityQuietly();
        advance(m_settle);
        host.recordsCalls = false;
        inTheCity();
    }
    void TestBody() override {}

    Seconds m_settle;
    Seconds m_serverTime{};
};
