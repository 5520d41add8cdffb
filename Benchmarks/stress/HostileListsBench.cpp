#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "Benchmarks/HostileGame.h"
#include "Tests/support/NeverRepeatingFrames.h"
#include "Tests/support/game/LevelSweepShapes.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/framework/UIManager.h"
#include "net/MessageSubject.h"
#include "net/messages/chat.h"
#include "net/messages/city.h"
#include "net/messages/dominion.h"
#include "net/messages/garrison.h"
#include "net/messages/map.h"
#include "net/messages/player.h"
#include "net/messages/traps.h"
#include "net/messages/troops.h"
#include "net/messages/tutorial.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

/// Above every id that the tables and the sample player use.
constexpr uint64_t kFirstId = 3'000'000'000;
/// Whole frames of each of the costliest messages.
constexpr int kFrames = 300;
/// As many frames of each shape of each message as the level sweep sends here, ten times as many as its test, and
/// the frame after which the game's heap may grow by no more than kMostGrowthMegabytes.
constexpr int kLevelFrames = 3'000;
constexpr size_t kSettledFrame = 300;
constexpr double kMostGrowthMegabytes = 16;

/// What is open over the city while the frames come: nothing, the world map with the league's screen and the event
/// list and an event's page over it, or those with every screen that shows what the server fills, as in the level
/// sweep (the chat, the league's, territories' and realms' screens that hear messages of their own).
enum class Screens { None, EventMapAndLeague, Showing };

class HostileFrames : public HostileGame {
public:
    HostileFrames() : HostileGame(0s) {}

    /// The screens asked for, once open, stay open for every later benchmark: those with none run first.
    bool show(Screens screens)
    {
        if (screens == Screens::None)
            return !m_screensOpened;
        m_screensOpened = true;
        if (screens == Screens::Showing && eventMapAndLeagueOpen() && !isOpen<ChatMainUI>()) {
            openListeningScreens();
            openChatBoards();
            settle();
        }
        if (eventMapAndLeagueOpen() && (screens != Screens::Showing || isOpen<ChatMainUI>()))
            return true;
        // The frames before may have left dialogs of their own over the city, such as a mail that a frame showed.
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        step();
        if (openEventMapAndLeague())
            return true;
        // Or a box that only a new start takes away, as a refused reconnection's, whose one button starts the game
        // again: the benchmark takes that way, as the player would.
        restart();
        return openEventMapAndLeague() && (screens != Screens::Showing || show(screens));
    }
    /// Hands the game the frame and runs one of its frames; the processor time of that frame, the server's work left
    /// out. A large frame may take more than a frame to arrive: the frame that takes it is among those that
    /// awaitReplies runs.
    Seconds push(const std::string& frame)
    {
        server.pushFrame(frame);
        takeServerTime();
        const auto start = threadCpuTime();
        step();
        return threadCpuTime() - start - takeServerTime();
    }
    /// Gives the city back the buildings that the login brought.
    void restoreTheCity() { push(m_loginCity); }

protected:
    void inTheCity() override { m_loginCity = player().lastSent().at(CMSG_BUILDING_INFO::kId); }

private:
    sandbox::Frame m_loginCity;
    bool m_screensOpened = false;
};

struct Sent {
    const char* name;
    std::function<std::string(uint64_t&)> frame;
    /// Whether the frames leave the city with one building, so that the login's list is sent again after them.
    bool leavesOneBuilding = false;
};

/// Frames of one message as a server that means harm sends them, a frame a game frame, until the game has taken them
/// all: its longest frame and its mean frame, both in the main thread's processor time and without the server's work.
/// The mean is over the frames that a frame was sent in; building the frames to send is not counted.
/// The one game, with the screens asked for open and its longest frame forgotten; null, with the benchmark skipped,
/// when it cannot be had. Every frame is held to 100 ms.
HostileFrames* readyGame(benchmark::State& state, Screens screens)
{
    bench::bound("worst ms", bench::AtMost, 100, bench::Time);
    HostileFrames* const journey = HostileGame::once<HostileFrames>(state);
    if (!journey)
        return nullptr;
    if (!journey->show(screens)) {
        state.SkipWithError(screens == Screens::None ? "the screens are open already"
                                                     : "the map, the league or the events did not open");
        return nullptr;
    }
    journey->takeLongestFrame();
    return journey;
}

/// What the frames of one benchmark came to.
struct Sending {
    size_t frames = 0;
    /// The last frame's.
    size_t bytes = 0;
    HostileFrames::Seconds spent{};
};

/// Hands the game a frame of `frame` in each iteration, a frame a game frame. Building the frame and `afterFrame`,
/// which is told how many frames have gone, are not timed.
template <class AfterFrame>
Sending sendFrames(benchmark::State& state, HostileFrames& journey, const std::function<std::string(uint64_t&)>& frame,
                   AfterFrame afterFrame)
{
    Sending sending;
    uint64_t next = kFirstId;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string sent = frame(next);
        sending.bytes = sent.size();
        state.ResumeTiming();
        sending.spent += journey.push(sent);
        state.PauseTiming();
        afterFrame(++sending.frames);
        state.ResumeTiming();
    }
    return sending;
}

/// Once the game has taken every frame: its longest frame and the mean frame.
void reportFrames(benchmark::State& state, HostileFrames& journey, const Sending& sending, Screens screens)
{
    journey.awaitReplies();
    state.counters["worst ms"] = journey.takeLongestFrame().count() * 1000;
    state.counters["mean ms"] =
        sending.frames == 0 ? 0 : sending.spent.count() * 1000 / static_cast<double>(sending.frames);
    if (screens == Screens::EventMapAndLeague && !HostileFrames::eventMapAndLeagueOpen())
        state.SetLabel("the screens closed under the frames");
}

void WorstFrame(benchmark::State& state, const Sent& sent, Screens screens)
{
    HostileFrames* const journey = readyGame(state, screens);
    if (!journey)
        return;
    const Sending sending = sendFrames(state, *journey, sent.frame, [](size_t) {});
    reportFrames(state, *journey, sending, screens);
    state.counters["frame B"] = static_cast<double>(sending.bytes);
    if (sent.leavesOneBuilding)
        journey->restoreTheCity();
}

/// The level sweep of one header: every message of it that the game handles, in every shape of the sweep, kLevelFrames
/// frames each, a frame a game frame. The longest and the mean frame, as WorstFrame gives them, and the most that the
/// game's heap grew from the frame kSettledFrame to the last of a shape, once the game has taken them all; the label
/// names that shape, and the shape whose frames held the longest.
void Level(benchmark::State& state, const std::string& group, Screens screens)
{
    bench::bound("grown MB", bench::AtMost, kMostGrowthMegabytes, bench::Count);
    HostileFrames* const journey = readyGame(state, screens);
    if (!journey)
        return;
    constexpr double kMegabyte = 1024 * 1024;
    double mostGrown = 0;
    std::string grewMost;
    // The longest frame of each shape, and of the frames between shapes that open the screens again.
    double slowestMs = 0;
    std::string slowest;
    const auto weighLongestFrame = [&](const std::string& of) {
        const double ms = journey->takeLongestFrame().count() * 1000;
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = of;
        }
    };
    Sending sending;
    // Numbers never sent before across every shape.
    uint64_t next = kFirstId;
    for (auto _ : state) {
        for (const SweptMessage* message : handledMessagesOf(group, MessageSubject::singleton()->handledIds())) {
            for (const LevelSweepShape& shape : message->shapes()) {
                weighLongestFrame("the screens opened again");
                double settled = 0;
                for (int frame = 1; frame <= kLevelFrames; ++frame) {
                    const std::string sent = shape.frame(next);
                    sending.bytes = sent.size();
                    sending.spent += journey->push(sent);
                    ++sending.frames;
                    if (frame == static_cast<int>(kSettledFrame)) {
                        journey->awaitReplies();
                        settled = static_cast<double>(ownHeapBytes());
                    }
                }
                journey->awaitReplies();
                weighLongestFrame(shape.name);
                const double grown = (static_cast<double>(ownHeapBytes()) - settled) / kMegabyte;
                if (grewMost.empty() || grown > mostGrown) {
                    mostGrown = grown;
                    grewMost = shape.name;
                }
                // A frame may end the session, or close the screens: the next shape meets the game as it was.
                journey->recover();
                if (!journey->show(screens))
                    break;
                journey->restoreTheCity();
            }
        }
    }
    reportFrames(state, *journey, sending, screens);
    state.counters["worst ms"] = std::max<double>(state.counters["worst ms"], slowestMs);
    state.counters["grown MB"] = mostGrown;
    state.SetLabel(grewMost.empty() ? "no handled message" : "grew most: " + grewMost + "; slowest frame: " + slowest);
    // Some leave the city with one building.
    journey->restoreTheCity();
}

/// The messages of the level sweep whose whole frames cost the most, and the world map's lists.
const std::vector<Sent>& messages()
{
    static const std::vector<Sent> all = {
        {"Realms_133", FullFrames<CMSG_SYNC_SERVER_INFO_LIST>{}},
        {"TrapWorks_330", FullFrames<CMSG_TRAP_CONSTRUCTOR_INFO>{}},
        {"Territories_580", FullFrames<CMSG_SYNC_DOMINION_INFO>{}},
        {"TerritoryWarehouses_589", FullFrames<CMSG_SYNC_DOMINION_SPECIALTY>{}},
        {"TutorialsDone_721", FullFrames<CMSG_SYN_ALL_COMPLETE_GUIDE>{}},
        {"Equipment_917", FullFrames<CMSG_SYN_ALL_EQUIP>{}},
        {"KnownEquipment_917", FullFrames<CMSG_SYN_ALL_EQUIP, KnownPieces>{}},
        {"ChatHistory_621", FullFrames<CMSG_CHAT_HISTORY>{}},
        {"SoldierTraining_240", FullFrames<CMSG_PRODUCE_FAIRY_INFO>{}},
        {"Garrisons_525", FullFrames<CMSG_SYNC_DEFEND_INFO>{}},
        {"OwnRallies_526", FullFrames<CMSG_SYNC_OWNER_BUILDUP>{}},
        {"MapCastles_118", FullFrames<CMSG_CASTLE_SYNC>{}},
        {"MapMonsters_119", FullFrames<CMSG_MONSTER_SYNC>{}},
        {"MapResources_120", FullFrames<CMSG_RESOURCE_SYNC>{}},
        {"MapStations_129", FullFrames<CMSG_STATION_SYNC>{}},
        {"MapStrongholds_143", FullFrames<CMSG_THIRDFORCE_SYNC>{}},
        {"OneSlotBuildings_151", FullFrames<CMSG_BUILDING_INFO, OneSlotBuildings>{}, true},
    };
    return all;
}

/// Every message with no screen open, then every message with the map, the league and the events open: the costliest
/// whole frames, then the level sweep, a benchmark a header, with no screen open and with the screens that show what
/// the server fills.
const bool registered = [] {
    for (const Screens screens : {Screens::None, Screens::EventMapAndLeague}) {
        for (const Sent& sent : messages()) {
            const std::string name =
                std::string("WorstFrame/") + sent.name + (screens == Screens::None ? "" : "_WithEventMapAndLeague");
            benchmark::RegisterBenchmark(
                name.c_str(), [&sent, screens](benchmark::State& state) { WorstFrame(state, sent, screens); })
                ->Iterations(kFrames)
                ->Unit(benchmark::kMillisecond);
        }
        const Screens level = screens == Screens::None ? Screens::None : Screens::Showing;
        for (const std::string& group : levelSweepGroups()) {
            const std::string name = "Level/" + group + (level == Screens::None ? "" : "_WithTheScreensShowingThem");
            benchmark::RegisterBenchmark(name.c_str(),
                                         [group, level](benchmark::State& state) { Level(state, group, level); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
