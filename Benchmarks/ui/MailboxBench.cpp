/*
 * Times the frames of a mailbox with a thousand mails: opening it, switching to the battle
 * reports, scrolling through them and closing it. The mails go in as dispatched messages before
 * the first opening, and five openings run unmeasured. Each measured opening then gives its
 * longest frame per phase; the figure reported for a phase is the median of these, next to the
 * single worst frame of the run. Heap growth is read across the measured openings alone.
 */
#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/TableView.h"
#include "UI/framework/UIManager.h"
#include "UI/mail/CMailAllUI.h"
#include "base/SSTimer.h"
#include "config/text/TextConfigManager.h"
#include "data/mail/CMailManager.h"
#include "data/mail/CMailStoreWriter.h"
#include "net/MessageSubject.h"
#include "net/messages/mail.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr size_t kMails = 1'000;
/// A fast fling: about four rows a frame.
constexpr int kScrollFrames = 240;

/// A thousand mails, most of them battle reports, as the server hands them over.
void fillMailbox()
{
    const std::string battle = R"({"type":1,"detail":"detail_1","victory":true,)"
                               R"("attack_side":{"server_id":1,"name":"Aldric","leguage":"OAK","kill":212,"loss":40},)"
                               R"("defend_side":{"server_id":1,"name":"Mira","leguage":"FEN","kill":40,"loss":212}})";
    const std::string scout = R"({"type":1,"detect_type":0,"target":{"name":"Mira","league":"FEN"}})";
    CMSG_MAILBOX_MAIL bodies;
    for (size_t i = 0; i < kMails; ++i) {
        MailInfo mail;
        mail.id = i + 1;
        // Every tenth mail is a scout report, which makes 100 of them and 900 battle reports.
        mail.type = i % 10 == 0 ? MailType::ScoutReport : MailType::BattleReport;
        mail.content = mail.type == MailType::ScoutReport ? scout : battle;
        // One apart, so that no two mails share a time.
        mail.time = 1'700'000'000 + i;
        bodies.mails.push_back(mail);
        // Goes out in ten messages of a hundred. Nothing is sent after the loop, so `kMails` must
        // stay a multiple of 100: with 1,050 the last fifty would never be dispatched.
        if (bodies.mails.size() == 100) {
            MessageSubject::singleton()->dispatch(bodies.toFrame().data());
            bodies.mails.clear();
        }
    }
}

/// The longest frames of one opening, in milliseconds.
struct Frames {
    // Doubles as the mark of failure: -1 when the mailbox or its table was missing, which no
    // measured time can be.
    double open = 0;
    double list = 0;
    double scroll = 0;
    double close = 0;

    double longest() const { return std::max({open, list, scroll, close}); }
};

/// Opens the mailbox on the battle reports, scrolls the list from top to bottom a frame at a time, and closes it.
/// The longest frame is negative when the mailbox did not open on its list.
Frames openAndScroll(engine::Director& director)
{
    using Clock = std::chrono::steady_clock;
    Frames frames;
    // Takes the work and the frame after it as one time and keeps the longest so far: scroll
    // frames of 1.2, 3.0 and 1.5 ms leave 3.0.
    auto timed = [&](double& longest, const auto& work) {
        const auto start = Clock::now();
        work();
        director.stepFrame();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    timed(frames.open, [] { CMailAllUI::showUI(false); });
    CMailAllUI* const mailbox = CMailAllUI::_getDialog();
    if (!mailbox)
        return {.open = -1};
    timed(frames.list, [&] { mailbox->onCallBack(E_MAIL_LIST_TYPE::Battle, nullptr); });
    engine::TableView* const table = mailbox->getTableView(1);
    if (!table)
        return {.open = -1};
    const float rows = static_cast<float>(table->getRowCount());
    for (int frame = 1; frame <= kScrollFrames; ++frame) {
        timed(frames.scroll, [&] {
            // The row due by this frame. With 900 rows, frame 1 gives 3.75, cut to 3, so row 2;
            // frame 240 gives row 899, the last. A short list starts at -1 (100 rows give 0.4 at
            // frame 1), hence the clamp below.
            const int row = static_cast<int>(rows * static_cast<float>(frame) / kScrollFrames) - 1;
            table->scrollToRow(std::max(row, 0));
        });
    }
    timed(frames.close, [] { CMailAllUI::closeUI(); });
    // Left out of the timing, so that work which the closing leaves to a later frame does not
    // count towards the next opening.
    director.stepFrame();
    return frames;
}

void OpenAndScrollThousandMails(benchmark::State& state)
{
    // These names return below as counters that hold the medians; the worst frame is reported
    // without a bound here.
    for (const char* frame : {"open ms", "list ms", "scroll ms", "close ms"})
        bench::bound(frame, bench::AtMost, 2, bench::Time);
    bench::bound("heap growth", bench::AtMost, 0, bench::Count);
    engine::Director& director = engine::Director::instance();
    engine::DisplayOptions options;
    options.virtualClock = true;
    director.start(options);
    director.runScene(engine::create<engine::Node>());
    engine::Node& scene = *director.getRunningScene();
    UIManager::singleton()->initialize(&scene);
    for (const auto kind : {TextConfigManager::eConfigFileType::Login, TextConfigManager::eConfigFileType::Main})
        TextConfigManager::singleton()->initFromFile(kind, E_LANGUAGE_TYPE::English);
    // Puts the timers on the scene's schedule, so that their work falls within the stepped frames
    // and is timed with them.
    scene.schedule("timers", 0, [](float) { SSTimer::sharedInstance()->update(); });
    // The result is not used: the call makes sure that the manager exists before the mails are
    // dispatched.
    CMailManager::singleton();
    fillMailbox();
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        openAndScroll(director);

    // Each opening's longest frame; their median leaves out a frame that the machine's other work stretched.
    std::vector<Frames> openings;
    // Reserved before the heap is first read, so that storing the results does not show up as
    // growth.
    openings.reserve(static_cast<size_t>(state.max_iterations));
    // The mail store's writer thread holds the thousand mails until they are written.
    CMailStoreWriter::singleton().waitUntilWritten();
    const size_t heapBefore = ownHeapBytes();
    for (auto _ : state) {
        const Frames frames = openAndScroll(director);
        if (frames.open < 0)
            return state.SkipWithError("the mailbox did not open on its battle reports");
        openings.push_back(frames);
    }
    // Taken before the counters below, whose entries are the benchmark's own allocations.
    const double heapGrowth = static_cast<double>(ownHeapBytes()) - static_cast<double>(heapBefore);
    auto median = [&](double Frames::*phase) {
        std::vector<double> values;
        for (const Frames& frames : openings)
            values.push_back(frames.*phase);
        // Only the middle value needs its sorted place. For 100 openings that is index 50, the
        // upper of the two middle ones. There must be at least one opening, which the fixed
        // iteration count provides.
        std::nth_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    double worst = 0;
    for (const Frames& frames : openings)
        worst = std::max(worst, frames.longest());
    state.counters["open ms"] = median(&Frames::open);
    state.counters["list ms"] = median(&Frames::list);
    state.counters["scroll ms"] = median(&Frames::scroll);
    state.counters["close ms"] = median(&Frames::close);
    state.counters["worst frame ms"] = worst;
    state.counters["heap growth"] = heapGrowth;
    // The two types that `fillMailbox` hands out, so the sum is 1,000 when every mail has arrived.
    state.counters["mails"] = static_cast<double>(
        CMailManager::singleton()->getMailGroup(MailType::BattleReport, E_MAIL_SHOW_TYPE::Mailbox)->getSize() +
        CMailManager::singleton()->getMailGroup(MailType::ScoutReport, E_MAIL_SHOW_TYPE::Mailbox)->getSize());
    director.shutDown();
}
BENCHMARK(OpenAndScrollThousandMails)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
