#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/framework/UIManager.h"
#include "net/MessageSubject.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The hostile server at length: libFuzzer makes the frames, the running game handles them. Each input is a run of
// frames, each a two-byte choice of message id, taken over the ids that have a handler so that a new message is
// covered by itself, a two-byte length, and that many bytes of body; the last frame takes what is left.
// Its corpus starts from what the server sent at login, written into the first corpus folder on the command line.
// FUZZ_SHOW_FRAMES=1 prints each frame as it goes in, to turn a finding into a test; FUZZ_SHOW_HEAP=1 prints the
// bytes in use after each return to the city, to tell what the game keeps from what the fuzzer keeps. FUZZ_ON_MAP=1
// keeps the world map open, so that its handlers meet the frames with their view built. FUZZ_ON_BAG=1 keeps the bag and
// the shops open instead and sends only what they hear: item counts and uses, attributes, shop entries and purchases.
// FUZZ_ON_CHAT=1 does the same for the public chat, on each of its tabs in turn, and the share pop-up;
// FUZZ_ON_EXPEDITION=1 for the expedition screens, FUZZ_ON_CAMPAIGN=1 for the campaign's and FUZZ_ON_PROFILE=1 for
// the lord's profile, the rename, the portrait choice, the rankings and another lord's card. FUZZ_ON_SETTINGS=1 keeps
// the settings and every dialog that they lead to open, and sends every message, since all of them may change what
// those show. FUZZ_ON_BOARD=1 keeps the league board open with the message to all members, the conversation list and
// the block list, and sends what they hear. FUZZ_ON_TUTORIAL=1 plays a new player with the tutorial switched on, its
// first step running, and starts it again whenever the frames have ended it. FUZZ_ON_MAIL=1 keeps the mailbox open on
// the battle reports with one in the single-mail window; 2 on a scout report, 3 on a notice, both also in that window,
// 4 on the gathering reports and 5 on the monster reports. FUZZ_ON_VIDEO=1 keeps a battle video of the sample records
// playing, another started whenever one has ended, and sends every message.

namespace {

/// Between these, the game runs a frame and its timers; now and then it is brought back into the city.
constexpr int kFramesPerStep = 8;
constexpr int kStepsPerRecovery = 256;

/// Ends the run at the first failed check of the journey, so libFuzzer keeps the input that led to it.
class AbortOnFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed())
            return;
        std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?", result.line_number(),
                     result.message());
        std::abort();
    }
};

class HostileServerRun : public StressJourney {
public:
    void start()
    {
        SetUp();
        if (m_onTutorial)
            enterWithTheTutorial();
        else
            enterCity();
        openMapIfAsked();
        if (m_onScreens)
            openListeningScreens();
        openBagIfAsked();
        openChatIfAsked();
        openOthersIfAsked();
        ids = m_onBag          ? bagAndShopIds()
              : m_onChat       ? chatIds()
              : m_onBoard      ? chatBoardIds()
              : m_onExpedition ? expeditionIds()
              : m_onCampaign   ? campaignIds()
              : m_onProfile    ? profileIds()
              : m_onMail       ? mailIds()
                               : MessageSubject::singleton()->handledIds();
        if (ids.empty()) {
            std::fprintf(stderr, "the game handles no messages\n");
            std::abort();
        }
    }

    void run(std::span<const uint8_t> input)
    {
        while (!input.empty()) {
            const uint16_t choice = take16(input);
            const size_t length = input.size() >= 2 ? std::min<size_t>(take16(input), input.size()) : input.size();
            const uint16_t id = ids[choice % ids.size()];
            const std::string_view body(reinterpret_cast<const char*>(input.data()), length);
            if (m_showFrames)
                show(id, body);
            deliver(sandbox::makeFrame(id, body));
            input = input.subspan(length);
            if (++frames % kFramesPerStep == 0)
                afterFrames();
        }
        afterFrames();
    }

    /// Each sample as an input of one frame.
    void writeSeeds(const std::string& folder)
    {
        for (size_t choice = 0; choice < ids.size(); ++choice) {
            const std::string body = sampleBody(ids[choice]);
            std::string input;
            for (const size_t value : {choice, body.size()}) {
                input.push_back(static_cast<char>(value & 0xff));
                input.push_back(static_cast<char>(value >> 8 & 0xff));
            }
            std::ofstream(folder + "/sample-" + std::to_string(ids[choice]), std::ios::binary) << input << body;
        }
    }

    std::vector<uint16_t> ids;
    uint64_t frames = 0;

private:
    void TestBody() override {}

    static uint16_t take16(std::span<const uint8_t>& input)
    {
        uint16_t value = input[0];
        if (input.size() >= 2)
            value = static_cast<uint16_t>(value | input[1] << 8);
        input = input.subspan(std::min<size_t>(2, input.size()));
        return value;
    }

    /// For a finding: which message it sends, and what.
    static void show(uint16_t id, std::string_view body)
    {
        std::fprintf(stderr, "message %u, %zu bytes:", id, body.size());
        for (const char byte : body)
            std::fprintf(stderr, " %02x", static_cast<uint8_t>(byte));
        std::fprintf(stderr, "\n");
    }

    void afterFrames()
    {
        step();
        if (++m_steps % kStepsPerRecovery != 0)
            return;
        advance(2s);
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        recover();
        if (m_onTutorial)
            keepTheTutorialRunning();
        openMapIfAsked();
        if (m_onScreens)
            openListeningScreens();
        openBagIfAsked();
        openChatIfAsked();
        openOthersIfAsked();
        // Made-up ids name pictures and texts that do not exist.
        engine::MissingResources::take();
        if (m_showHeap)
            std::fprintf(stderr, "after %llu frames: %zu bytes in use\n", static_cast<unsigned long long>(frames),
                         __sanitizer_get_current_allocated_bytes());
    }

    /// What does not close with the back key (a battle's loading screen) is waited out until the next return to the
    /// city.
    void openMapIfAsked()
    {
        if (m_onMap)
            openTheMap();
    }

    void openBagIfAsked()
    {
        if (!m_onBag)
            return;
        openBagAndShops();
        advance(0.5s);
    }

    void openChatIfAsked()
    {
        if (!m_onChat)
            return;
        openChatAndShare();
        advance(0.5s);
    }

    void openOthersIfAsked()
    {
        if (m_onBoard) {
            openChatBoards();
            advance(0.5s);
        }
        if (m_onExpedition)
            openExpeditionScreens();
        if (m_onSettings)
            openSettingsScreens();
        if (m_onCampaign) {
            openCampaignScreens();
            advance(0.5s);
        }
        if (m_onProfile) {
            openProfileAndRankings();
            advance(0.5s);
        }
        if (m_onMail)
            openMailScreens(static_cast<MailPage>(std::min<uint64_t>(m_mailPage, kMailPages) - 1));
        if (m_onVideo)
            playAVideo();
    }

    int m_steps = 0;
    const bool m_onMap = setting("FUZZ_ON_MAP", 0) != 0;
    const bool m_onScreens = setting("FUZZ_ON_SCREENS", 0) != 0;
    const bool m_onBag = setting("FUZZ_ON_BAG", 0) != 0;
    const bool m_onChat = setting("FUZZ_ON_CHAT", 0) != 0;
    const bool m_onExpedition = setting("FUZZ_ON_EXPEDITION", 0) != 0;
    const bool m_onCampaign = setting("FUZZ_ON_CAMPAIGN", 0) != 0;
    const bool m_onSettings = setting("FUZZ_ON_SETTINGS", 0) != 0;
    const bool m_onProfile = setting("FUZZ_ON_PROFILE", 0) != 0;
    const bool m_onBoard = setting("FUZZ_ON_BOARD", 0) != 0;
    const bool m_onTutorial = setting("FUZZ_ON_TUTORIAL", 0) != 0;
    const bool m_onVideo = setting("FUZZ_ON_VIDEO", 0) != 0;
    static constexpr uint64_t kMailPages = 5;
    const uint64_t m_mailPage = setting("FUZZ_ON_MAIL", 0);
    const bool m_onMail = m_mailPage != 0;
    const bool m_showFrames = setting("FUZZ_SHOW_FRAMES", 0) != 0;
    const bool m_showHeap = setting("FUZZ_SHOW_HEAP", 0) != 0;
};

HostileServerRun* g_run = nullptr;

void printFrames()
{
    if (g_run)
        std::fprintf(stderr, "%llu frames delivered\n", static_cast<unsigned long long>(g_run->frames));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const TestFiles files;
    engine::setLogSink([](std::string_view) {});
    testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
    // Lives until the process ends, as the game's singletons do.
    g_run = new HostileServerRun;
    g_run->start();
    std::atexit(printFrames);
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] != '-') {
            g_run->writeSeeds((*argv)[i]);
            break;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_run->run({data, size});
    return 0;
}
