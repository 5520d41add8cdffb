#include "Benchmarks/Bounds.h"
#include "Benchmarks/CityAtRest.h"
#include "Benchmarks/Heap.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/League.h"
#include "Tests/support/game/Journey.h"
#include "UI/league/member/LeagueBaseMemberTitle.h"
#include "UI/league/member/LeagueMemberUI.h"
#include "UI/league/war/LeagueDominionWarActivityUI.h"
#include "data/mail/CMailStoreWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// In an executable of its own: it logs in once and leaves the game's singletons set.

namespace {

/// A full league of a hundred members, as the largest league level holds.
constexpr size_t kMembers = 100;

class LeagueScreens : public Journey {
public:
    /// Logs in to the sample league, which the server fills to a hundred members first.
    void toCity()
    {
        SetUp();
        auto& league = player().server().state<sandbox::SampleLeague>();
        league.info.memberLimit = kMembers;
        for (uint64_t id = 9'000; league.members.size() < kMembers; ++id) {
            SLeagueMemberSynInfo member;
            member.playerId = id;
            member.name = "Member " + std::to_string(id - 9'000 + 1);
            member.power = static_cast<int64_t>(1'000 + id % 97 * 1'300);
            member.head = static_cast<uint8_t>(1 + id % 8);
            member.level = static_cast<uint8_t>(1 + id % 20);
            member.rank = id % 5 == 0 ? kLeagueRank2 : kLeagueRank1;
            member.x = static_cast<int16_t>(100 + id % 50);
            member.y = static_cast<int16_t>(100 + id % 40);
            member.offlineSince = id % 3 == 0 ? 1'700'000'000U : 0U;
            league.members[id] = member;
        }
        enterCity();
        leaveTheCityAtRest(*this);
        // The scripted host is a stand-in: its record of the game's calls is not the league screens' heap.
        host.recordsCalls = false;
    }
    /// One frame, in milliseconds, of the work given and the drawing after it.
    template <class Work>
    double timed(const Work& work)
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        work();
        step();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    double median(std::vector<double> values)
    {
        std::ranges::sort(values);
        return values.empty() ? 0 : values[values.size() / 2];
    }

protected:
    /// The sandbox server runs in this process: what it takes as it answers is its own heap, not the game's.
    void asServer(const std::function<void()>& work) override
    {
        const StandInHeap standIns;
        work();
    }

private:
    void TestBody() override {}
};

LeagueScreens& screens(benchmark::State& state)
{
    static LeagueScreens* const journey = [] {
        auto* const made = new LeagueScreens;
        made->toCity();
        return made;
    }();
    (void)state;
    return *journey;
}

/// One round over the member list, in milliseconds: its opening from the league home to the first frame of rows,
/// and the longest frame of a scroll from its top to its bottom a few rows a frame. Negative when it did not open.
struct MemberRound {
    double open = -1;
    double scroll = 0;
    size_t rows = 0;
};

MemberRound openAndScrollMembers(LeagueScreens& game)
{
    constexpr int kScrollFrames = 60;
    MemberRound round;
    const double open = game.timed([&] {
        game.tap("m_pLayerUnion");
        game.settle();
        game.awaitReplies();
        game.tap("m_pBtnLeagueMember");
    });
    game.settle();
    LeagueMemberUI* const members = LeagueMemberUI::_getDialog();
    engine::TableView* const table = members ? members->getTableView() : nullptr;
    if (!table)
        return round;
    // Every rank's group open, so that the scroll passes every member's row.
    for (const auto& [rank, group] : members->groups())
        if (group.title && !group.title->isOpened())
            members->onTitleClicked(group.title.get());
    game.settle();
    round.open = open;
    round.rows = static_cast<size_t>(table->getRowCount());
    for (int frame = 1; frame <= kScrollFrames; ++frame)
        round.scroll = std::max(round.scroll, game.timed([&] {
            const int row = static_cast<int>(static_cast<double>(round.rows) * frame / kScrollFrames) - 1;
            table->scrollToRow(std::max(row, 0));
        }));
    game.pressBack();
    game.settle();
    game.pressBack();
    game.settle();
    // The sandbox keeps every request for tests to read; its heap, which the round's frames counted apart, gives
    // them back.
    const StandInHeap standIns;
    game.server.forgetReceived();
    return round;
}

/// The member list of a full league, opened and scrolled through. The figures are medians over the rounds of each
/// round's longest frame, so that a frame stretched by the machine's other work does not count as the list's own;
/// the heap's growth is taken after a first round has filled the caches of layouts, pictures and texts.
void OpenAndScrollAHundredMembers(benchmark::State& state)
{
    bench::bound("open ms", bench::AtMost, 16, bench::Time);
    bench::bound("scroll ms", bench::AtMost, 5, bench::Time);
    bench::bound("heap growth B", bench::AtMost, 0, bench::Count);
    LeagueScreens* journey = nullptr;
    try {
        journey = &screens(state);
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    LeagueScreens& game = *journey;
    if (openAndScrollMembers(game).open < 0)
        return state.SkipWithError("the member list did not open on its table");
    // The benchmark's own figures take their room first, and the mails that the login brought are written first:
    // their store's writer thread holds them until then.
    std::vector<double> opens;
    std::vector<double> scrolls;
    opens.reserve(static_cast<size_t>(state.max_iterations));
    scrolls.reserve(static_cast<size_t>(state.max_iterations));
    size_t rows = 0;
    CMailStoreWriter::singleton().waitUntilWritten();
    const size_t heapBefore = ownHeapBytes();
    for (auto _ : state) {
        const MemberRound round = openAndScrollMembers(game);
        if (round.open < 0)
            return state.SkipWithError("the member list did not open on its table");
        opens.push_back(round.open);
        scrolls.push_back(round.scroll);
        rows = round.rows;
    }
    const double heapGrowth = static_cast<double>(ownHeapBytes()) - static_cast<double>(heapBefore);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["open ms"] = game.median(opens);
    state.counters["scroll ms"] = game.median(scrolls);
    state.counters["heap growth B"] = heapGrowth;
}
BENCHMARK(OpenAndScrollAHundredMembers)->Iterations(20)->Unit(benchmark::kMillisecond);

/// The territory war's schedule: its opening and then a second of idle frames with its countdown running.
void TerritoryWarScreen(benchmark::State& state)
{
    bench::bound("open ms", bench::AtMost, 16, bench::Time);
    bench::bound("idle frame ms", bench::AtMost, 2, bench::Time);
    LeagueScreens* journey = nullptr;
    try {
        journey = &screens(state);
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    LeagueScreens& game = *journey;
    std::vector<double> opens;
    std::vector<double> idles;
    for (auto _ : state) {
        opens.push_back(game.timed([] { LeagueDominionWarActivityUI::showUI(false); }));
        if (!LeagueDominionWarActivityUI::_getDialog())
            return state.SkipWithError("the territory war screen did not open");
        double idle = 0;
        for (int frame = 0; frame < 30; ++frame)
            idle = std::max(idle, game.timed([] {}));
        idles.push_back(idle);
        LeagueDominionWarActivityUI::closeUI();
        game.settle();
    }
    state.counters["open ms"] = game.median(opens);
    state.counters["idle frame ms"] = game.median(idles);
}
BENCHMARK(TerritoryWarScreen)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
