#include "Engine/core/Log.h"
#include "Engine/core/MissingResources.h"
#include "Engine/io/FileSystem.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/StressJourney.h"
#include "UI/framework/UIManager.h"
#include "data/mail/CBattleReport.h"
#include "playback/stage/VideoBattleManager.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <thread>

// What a battle video reads from outside, at length: libFuzzer makes the input, the running game plays it. The first
// byte chooses the way in: even, the bytes are a replay file as the server sends it inside a message or the replay
// service serves it (a 4-byte length, then a zlib stream), stored and read as a download is; odd, they are the
// record's text itself, which the record player parses and the translator turns into events. The video then plays
// for a while on the virtual clock, and is stopped. The corpus starts from the sample battles in both forms.

namespace {

/// Long enough for a short fight to end; a longer one is stopped there, which must be as harmless.
constexpr int kMostFrames = 3'000;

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

class PlaybackInputRun : public StressJourney {
public:
    void start()
    {
        SetUp();
        enterCity();
    }

    void run(std::span<const uint8_t> input)
    {
        if (input.empty())
            return;
        const bool recordText = (input[0] & 1) != 0;
        const std::string body(reinterpret_cast<const char*>(input.data() + 1), input.size() - 1);
        VideoBattleManager& video = *VideoBattleManager::singleton();
        if (recordText) {
            video.setRecordText(body);
            video.beginPlayVedio();
        } else {
            CBattleReport::singleton()->readFileFromContent("fuzz_replay", body, BattleReportFileType::Video);
            // The file is read off the main thread, and its video starts in the frame after.
            step();
        }
        for (int frame = 0; frame < kMostFrames && video.isWorkerRunning(); ++frame) {
            step();
            std::this_thread::yield();
        }
        video.exitPlay();
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        step();
        recover();
        engine::MissingResources::take();
    }

    /// Each record that the content holds as a record text and as a replay file.
    static void writeSeeds(const std::string& folder)
    {
        for (const std::string& name : TestFiles::sampleRecords()) {
            const std::string text = engine::FileSystem::instance().read("battles/" + name + ".json").value_or("");
            if (text.empty())
                continue;
            std::ofstream(folder + "/text-" + name, std::ios::binary) << '\x01' << text;
            uLongf packed = compressBound(static_cast<uLong>(text.size()));
            std::string file(4 + packed, '\0');
            if (compress(reinterpret_cast<Bytef*>(file.data() + 4), &packed,
                         reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size())) != Z_OK)
                continue;
            file.resize(4 + packed);
            for (int i = 0; i < 4; ++i)
                file[static_cast<size_t>(i)] = static_cast<char>(text.size() >> (8 * i) & 0xff);
            std::ofstream(folder + "/file-" + name, std::ios::binary) << '\x00' << file;
        }
    }

private:
    void TestBody() override {}
};

PlaybackInputRun* g_run = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const TestFiles files;
    engine::setLogSink([](std::string_view) {});
    testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
    // Lives until the process ends, as the game's singletons do.
    g_run = new PlaybackInputRun;
    g_run->start();
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] != '-') {
            PlaybackInputRun::writeSeeds((*argv)[i]);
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
