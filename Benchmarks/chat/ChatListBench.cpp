#include "Benchmarks/Bounds.h"
#include "Benchmarks/CityAtRest.h"
#include "Benchmarks/Heap.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/City.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/chat/ChatTwoPersonUI.h"
#include "UI/framework/UIManager.h"
#include "data/chat/ChatManager.h"
#include "data/mail/CMailStoreWriter.h"
#include "net/messages/ChatHistory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// In an executable of its own: it logs in once and leaves the game's singletons set.

namespace {

constexpr int kStoredMessages = 10'000;
constexpr int kOpenings = 100;
constexpr uint64_t kPeer = 90'001;

class ChatInTheCity : public Journey {
public:
    void toCity()
    {
        SetUp();
        enterCity();
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        advance(std::chrono::milliseconds(100));
        leaveTheCityAtRest(*this);
        // Like the server, the scripted host is a stand-in: its record of the game's calls is not the chat's heap.
        host.recordsCalls = false;
    }

    /// What a journey does before each frame: the server is polled and the connection kept alive, so that the game
    /// does not reconnect halfway through the openings.
    void pollStandIns() { beforeFrame(); }

protected:
    /// The sandbox server runs in this process: what it takes as it answers, such as its log of requests and the
    /// last frame of each kind it sent, is its own heap, not the chat's.
    void asServer(const std::function<void()>& work) override
    {
        const StandInHeap standIns;
        work();
    }

private:
    void TestBody() override {}
};

ChatInTheCity* g_city = nullptr;

/// Ten thousand messages of a channel, as a long day of world chat or a long conversation leaves them.
void store(ChatChannel channel, uint64_t firstId)
{
    ChatManager* const chat = ChatManager::getInstance();
    for (int i = 0; i < kStoredMessages; ++i) {
        ChatHistory message;
        message.un64Id = firstId + static_cast<uint64_t>(i);
        message.un64SenderId = channel == ChatChannel::Personal || i % 3 != 0 ? kPeer : 90'002;
        message.eChannel = channel;
        message.strContent = "Message " + std::to_string(i) + (i % 4 == 0 ? " meet at 312,640 tonight" : "");
        message.strName = message.un64SenderId == kPeer ? "Mira" : "Osric";
        message.strLeagueName = "FEN";
        message.cVipLevel = static_cast<uint8_t>(i % 5);
        chat->onDealSingleWithOtherType(message, false, false);
    }
}

/// With BENCH_PLANT=chat-sleep-2ms (or 20ms) each opening sleeps that long as it shows the chat, as a screen that
/// waits on a file or a lock would: what shows that the bound on the opening frame still fails.
void sleepAsPlanted()
{
    static const std::chrono::milliseconds sleep = [] {
        const char* plant = std::getenv("BENCH_PLANT");
        const std::string_view name = plant ? plant : "";
        return std::chrono::milliseconds{name == "chat-sleep-2ms" ? 2 : name == "chat-sleep-20ms" ? 20 : 0};
    }();
    if (sleep.count() != 0)
        std::this_thread::sleep_for(sleep);
}

struct Frames {
    /// The frame of the show, with the first page.
    double opening = 0;
    /// The frames of the older pages and of the scroll down again.
    double scrolling = 0;
};

/// The longest frames of one opening: the show with its first page, five older pages and a scroll down again.
Frames slowestFramesOfOneOpening(const std::function<void()>& show, const std::function<void()>& pageIn,
                                 const std::function<void()>& close)
{
    auto& director = engine::Director::instance();
    const auto timed = [&](const std::function<void()>& work) {
        g_city->pollStandIns();
        const auto start = std::chrono::steady_clock::now();
        work();
        director.stepFrame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    Frames slowest;
    slowest.opening = timed([&] {
        sleepAsPlanted();
        show();
    });
    // The first page comes on the frame after the show.
    slowest.opening = std::max(slowest.opening, timed([] {}));
    for (int page = 0; page < 5; ++page)
        slowest.scrolling = std::max(slowest.scrolling, timed(pageIn));
    for (int step = 0; step < 10; ++step) {
        slowest.scrolling =
            std::max(slowest.scrolling, timed([step] {
                         if (auto* const list = dynamic_cast<engine::ListView*>(UiTest::findControl("m_pListViewAll")))
                             list->scrollToPercentVertical(static_cast<float>(step) * 10, 0);
                     }));
    }
    close();
    director.stepFrame();
    return slowest;
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void measure(benchmark::State& state, const std::function<void()>& show, const std::function<void()>& pageIn,
             const std::function<void()>& close)
{
    bench::bound("opening frame ms", bench::AtMost, 2, bench::Time);
    bench::bound("scrolling frame ms", bench::AtMost, 2, bench::Time);
    bench::bound("heap growth", bench::AtMost, 0, bench::Count);
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        slowestFramesOfOneOpening(show, pageIn, close);
    // The heap is what the game and the engine hold through operator new. The C heap's own figure is no measure of
    // it: glibc keeps freed blocks in a cache per thread that it counts as in use, which fills, a few blocks per
    // size, over hundreds of openings (with that cache switched off the C heap stays flat as well).
    std::vector<double> openings;
    std::vector<double> scrollings;
    openings.reserve(kOpenings);
    scrollings.reserve(kOpenings);
    size_t heapHalfway = 0;
    size_t heapAfter = 0;
    // The mail store's writer thread holds the mails that the login brought until they are written; on a busy
    // machine that may still be so after the warm-up.
    CMailStoreWriter::singleton().waitUntilWritten();
    const size_t heapBefore = ownHeapBytes();
    const size_t standInsBefore = standInHeapBytes();
    for (auto _ : state) {
        for (int opening = 0; opening < kOpenings; ++opening) {
            if (opening == kOpenings / 2)
                heapHalfway = ownHeapBytes();
            const Frames frames = slowestFramesOfOneOpening(show, pageIn, close);
            openings.push_back(frames.opening);
            scrollings.push_back(frames.scrolling);
        }
        // Before the benchmark's own bookkeeping at the end of its loop.
        heapAfter = ownHeapBytes();
    }
    const auto grown = [&](size_t from) { return static_cast<double>(heapAfter) - static_cast<double>(from); };
    // The server's share, shown beside the game's growth but not in it.
    state.counters["stand-ins' heap growth"] =
        static_cast<double>(standInHeapBytes()) - static_cast<double>(standInsBefore);
    // The median of the openings' longest frames leaves out a frame that the machine's other work stretched.
    state.counters["opening frame ms"] = median(openings);
    state.counters["scrolling frame ms"] = median(scrollings);
    state.counters["worst frame ms"] = std::max(*std::max_element(openings.begin(), openings.end()),
                                                *std::max_element(scrollings.begin(), scrollings.end()));
    state.counters["heap growth"] = grown(heapBefore);
    state.counters["heap growth 2nd half"] = grown(heapHalfway);
}

ChatInTheCity& city()
{
    if (!g_city) {
        g_city = new ChatInTheCity;
        g_city->toCity();
        store(ChatChannel::World, 10'000'000);
        store(ChatChannel::Personal, 20'000'000);
    }
    return *g_city;
}

void OpenAndScrollAWorldChannelOfTenThousand(benchmark::State& state)
{
    try {
        city();
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    measure(
        state, [] { ChatMainUI::showUI(false, {.channel = ChatChannel::World}); },
        [] {
            if (ChatMainUI* const open = ChatMainUI::_getDialog())
                open->onUIRequestChat(5);
        },
        [] { ChatMainUI::closeUI(); });
}
BENCHMARK(OpenAndScrollAWorldChannelOfTenThousand)->Iterations(1)->Unit(benchmark::kMillisecond);

void OpenAndScrollAConversationOfTenThousand(benchmark::State& state)
{
    try {
        city();
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    measure(
        state,
        [] { ChatTwoPersonUI::showUI(false, {.kind = 1, .playerId = kPeer, .serverId = 1, .closeCallback = {}}); },
        [] {
            if (ChatTwoPersonUI* const open = ChatTwoPersonUI::_getDialog())
                open->onUIRequestChat();
        },
        [] { ChatTwoPersonUI::closeUI(); });
}
BENCHMARK(OpenAndScrollAConversationOfTenThousand)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
