/*
 * Tests how battle replays are fetched, checked, unpacked and stored, with the network replaced by
 * a table of prepared bodies. A test fills the table with answer(), asks CBattleReport for a name
 * and calls deliver(), which lets the transport, the background reads and a few frames run. What
 * the listener hears is collected in outcomes, and the requested addresses are kept beside the
 * table under the same mutex. The last test does without the fixture and checks how the storage
 * folders are trimmed.
 */
#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Engine/platform/BackgroundWork.h"
#include "Engine/platform/HttpClient.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/game/UiTest.h"
#include "base/OperatorSettings.h"
#include "config/settings/CUrlConfig.h"
#include "data/mail/CBattleReport.h"

#include <gmock/gmock.h>

#include <dirent.h>

#include <mutex>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One call of the listener. A success carries code 1 too, so the code means something only
// together with ok: among the failures tested here, 2 is a body that does not unpack within the
// limits, and 1 is the rest.
struct Outcome {
    BattleReportFileType kind;
    bool ok;
    int code;
    std::string text;

    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints readable outcomes in failed
// matches instead of raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << int(outcome.kind) << (outcome.ok ? " ok " : " failed ") << outcome.code << " '" << outcome.text << "'";
}

struct ReplayFiles : UiTest, IBattleReportListener {
    void SetUp() override
    {
        UiTest::SetUp();
        CUrlConfig::singleton()->init();
        // Replies are looked up by the request's tag, which is the replay's name as the caller
        // gave it. A name without a prepared body gets a response whose status and body stay at
        // their defaults, which the tests use as a failed download.
        engine::HttpClient::instance().setTransport([this](const engine::HttpRequest& request) {
            const std::lock_guard lock(m_mutex);
            m_urls.push_back(request.url);
            const auto reply = m_replies.find(request.tag);
            engine::HttpResponse response;
            response.tag = request.tag;
            if (reply != m_replies.end()) {
                response.status = 200;
                response.body = reply->second;
            }
            return response;
        });
        files.RegListener(this);
    }
    void TearDown() override
    {
        files.UnRegListener(this);
        // The transport captured this fixture, so it has to be replaced before the fixture is
        // destroyed.
        engine::HttpClient::instance().setTransport({});
    }

    void onFinish(BattleReportFileType kind, bool ok, int code) override
    {
        // The text is copied here because getSource() gives it only during the callback; after
        // delivery it returns null again.
        outcomes.push_back({kind, ok, code, files.getSource() ? files.getSource() : ""});
    }

    void answer(const std::string& name, const std::string& body)
    {
        const std::lock_guard lock(m_mutex);
        m_replies[name] = body;
    }
    /// Lets the answers and the reads that follow them reach the main thread.
    void deliver()
    {
        // One round is not enough when a step starts new work: a response handled in step() can
        // hand a read to the background, which the next round waits for and a later step reports.
        for (int i = 0; i < 3; ++i) {
            engine::HttpClient::instance().waitUntilIdle();
            engine::BackgroundWork::instance().waitUntilIdle();
            step();
        }
    }
    /// The log lines from now on.
    std::vector<std::string>& logged()
    {
        // The sink captures this fixture, so the test that calls logged() must clear the sink
        // before it ends. The returned reference is to the live list, which goes on growing.
        engine::setLogSink([this](std::string_view line) { m_logged.emplace_back(line); });
        return m_logged;
    }
    std::vector<std::string> urls()
    {
        const std::lock_guard lock(m_mutex);
        return m_urls;
    }
    static bool isStored(const std::string& name)
    {
        return engine::FileSystem::readFile(CBattleReport::downloadDir() + name).has_value();
    }

    CBattleReport& files = *CBattleReport::singleton();
    std::vector<Outcome> outcomes;

private:
    std::mutex m_mutex;
    std::map<std::string, std::string> m_replies;
    std::vector<std::string> m_urls;
    std::vector<std::string> m_logged;
};

constexpr auto kVideo = BattleReportFileType::Video;

TEST_F(ReplayFiles, AFileIsDownloadedOnceAndThenReadFromTheFolder)
{
    answer("replay_1", sandbox::packReplay("the record"));
    files.requestDownload("replay_1", kVideo);
    EXPECT_THAT(outcomes, IsEmpty());
    deliver();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{kVideo, true, 1, "the record"}));
    EXPECT_EQ(files.getSource(), nullptr);
    ASSERT_EQ(urls().size(), 1U);
    EXPECT_THAT(urls()[0], testing::EndsWith("/battle/replay_1?g_id=1001"));

    // The kind belongs to the request and not to the stored file: the same file comes back as
    // Detail after it was fetched as Video.
    files.requestDownload("replay_1", BattleReportFileType::Detail);
    EXPECT_EQ(outcomes.size(), 1U) << "the stored file is read off the main thread";
    deliver();
    EXPECT_EQ(outcomes.back(), (Outcome{BattleReportFileType::Detail, true, 1, "the record"}));
    EXPECT_EQ(urls().size(), 1U) << "no second request";
}

TEST_F(ReplayFiles, ANameThatIsNoPlainFileNameTouchesNoFile)
{
    EXPECT_TRUE(isPlainReplayName("replay_1.bdr"));
    // Besides separators and dot names, control characters are refused, and so are two dots in a
    // row inside a longer name.
    for (const std::string name :
         {"", "../mail.db", "..", ".", "a/b", "/etc/passwd", "a\\b", "x..y", "a\nb", "a\rb", "tab\tname", "a\x7f"})
        EXPECT_FALSE(isPlainReplayName(name)) << name;
    EXPECT_FALSE(isPlainReplayName(std::string(300, 'a')));

    // Both ways in, by download and by content, check the name first and report the refusal with
    // code 1.
    files.requestDownload("../mail.db", kVideo);
    files.readFileFromContent("../escaped", sandbox::packReplay("the record"), kVideo);
    deliver();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{kVideo, false, 1, ""}, Outcome{kVideo, false, 1, ""}));
    EXPECT_THAT(urls(), IsEmpty());
    EXPECT_FALSE(engine::FileSystem::readFile(engine::FileSystem::instance().writableDir() + "escaped"));
}

TEST_F(ReplayFiles, ANameIsOnePieceOfTheAddressPath)
{
    // The answer is keyed by the plain name while the address holds the escaped one. Without the
    // escaping, the name's own g_id would stand before the real one and its # would cut the
    // address short.
    const std::string name = "rep?g_id=666&x=1#frag";
    answer(name, sandbox::packReplay("the record"));
    files.requestDownload(name.c_str(), kVideo);
    deliver();
    ASSERT_EQ(urls().size(), 1U);
    EXPECT_THAT(urls()[0], testing::EndsWith("/battle/rep%3Fg_id%3D666%26x%3D1%23frag?g_id=1001"));
    EXPECT_THAT(outcomes, ElementsAre(Outcome{kVideo, true, 1, "the record"}));
}

TEST_F(ReplayFiles, AFileThatCannotHoldItsTextFails)
{
    // A packed replay starts with the length of its text in four bytes, lowest first. Here they
    // announce 4,294,967,295 bytes, so the length must be judged before memory is taken for it.
    std::string huge = sandbox::packReplay("tiny");
    huge.replace(0, 4, "\xff\xff\xff\xff");
    constexpr size_t most = CBattleReport::kUsualMostTextBytes;
    EXPECT_EQ(uncompressReplay(huge, SIZE_MAX), std::nullopt) << "four gigabytes from a few bytes";
    std::string wrapped = sandbox::packReplay("tiny");
    // The length 4 is passed because the literal holds zero bytes and would otherwise end after
    // the first byte. It announces 2 bytes for a text of 4.
    wrapped.replace(0, 4, std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(uncompressReplay(wrapped, most), std::nullopt) << "more text than announced";
    EXPECT_EQ(uncompressReplay(std::string("\x04\x00\x00\x00", 4), most), std::nullopt);
    EXPECT_EQ(uncompressReplay("\x10\x00\x00\x00{\"errmsg\":1}", most), std::nullopt);
    // The limit is inclusive: 4 bytes pass with a limit of 4, and the 5 bytes on the next line do
    // not.
    EXPECT_EQ(uncompressReplay(sandbox::packReplay("tiny"), 4), "tiny");
    EXPECT_EQ(uncompressReplay(sandbox::packReplay("tiny!"), 4), std::nullopt) << "longer than allowed";

    answer("bad", huge);
    answer("short", "123456789");
    // Each request is delivered before the next one, since a newer request silences the one still
    // under way and its outcome would be lost.
    files.requestDownload("bad", kVideo);
    deliver();
    files.requestDownload("short", kVideo);
    deliver();
    files.requestDownload("missing", kVideo);
    deliver();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{kVideo, false, 2, ""}, Outcome{kVideo, false, 2, ""},
                                      Outcome{kVideo, false, 1, ""}));
    EXPECT_FALSE(isStored("short"));
}

TEST_F(ReplayFiles, AnOvertakenDownloadIsKeptQuietly)
{
    answer("older", sandbox::packReplay("old"));
    answer("newer", sandbox::packReplay("new"));
    files.requestDownload("older", kVideo);
    files.requestDownload("newer", BattleReportFileType::Detail);
    // Asking again for a name still on its way fails at once with code 1 and sends nothing, which
    // is why only two addresses are counted at the end. The first request for it still succeeds.
    files.requestDownload("newer", BattleReportFileType::Detail);
    deliver();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{BattleReportFileType::Detail, false, 1, ""},
                                      Outcome{BattleReportFileType::Detail, true, 1, "new"}));
    EXPECT_TRUE(isStored("older"));

    outcomes.clear();
    files.requestDownload("older", kVideo);
    deliver();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{kVideo, true, 1, "old"}));
    EXPECT_EQ(urls().size(), 2U) << "the stored file needs no request, and no name stays marked";
}

TEST_F(ReplayFiles, FilesAndTextsLargerThanTheSettingsAllowAreRefusedWithALogLine)
{
    OperatorSettings::singleton().set("replay_file_most_bytes", "1000");
    OperatorSettings::singleton().set("replay_text_most_bytes", "2000");
    // Numbers compress to about half their text.
    std::string text;
    for (int i = 0; text.size() < 1000; ++i)
        text += std::to_string(i * 7919 % 10007) + ",";
    std::string longText = text;
    // Repeated zeros add almost nothing to the packed size, so the text ends at 2001 bytes, one
    // over its limit, while the file stays under 1000.
    while (longText.size() <= 2000)
        longText += "0";
    std::string bulky;
    // Varied digits hold about 3.3 bits each, so 3000 of them hardly pack below 1250 bytes and the
    // file itself is too large.
    for (int i = 0; bulky.size() < 3000; ++i)
        bulky += std::to_string(i * 104729 % 1000003);
    const std::string large = sandbox::packReplay(bulky);
    ASSERT_GT(large.size(), 1000U);
    ASSERT_LE(sandbox::packReplay(longText).size(), 1000U);

    std::vector<std::string>& lines = logged();
    answer("large", large);
    answer("long", sandbox::packReplay(longText));
    answer("fits", sandbox::packReplay(text));
    for (const char* name : {"large", "long", "fits"}) {
        files.requestDownload(name, kVideo);
        deliver();
    }
    // Content handed over directly meets the same file limit as a download.
    files.readFileFromContent("sent", large, kVideo);
    deliver();
    engine::setLogSink({});
    EXPECT_THAT(outcomes, ElementsAre(Outcome{kVideo, false, 1, ""}, Outcome{kVideo, false, 2, ""},
                                      Outcome{kVideo, true, 1, text}, Outcome{kVideo, false, 1, ""}));
    EXPECT_FALSE(isStored("large"));
    EXPECT_FALSE(isStored("sent"));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("larger than 1000 bytes")));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("the most is 2000")));
}

TEST(ReplayFolders, TheDownloadFolderKeepsFiveFiles)
{
    const std::string writable = engine::FileSystem::instance().writableDir();
    for (int i = 0; i < 8; ++i)
        engine::FileSystem::write(writable + "DOWN/f" + std::to_string(i), "x");
    for (int i = 0; i < 25; ++i)
        engine::FileSystem::write(writable + "UP/u" + std::to_string(i), "x");
    // Trimming happens as the singleton is made, so the files have to be in place before this
    // call.
    CBattleReport::singleton();

    const auto countIn = [&](const std::string& folder) {
        int count = 0;
        DIR* const directory = opendir((writable + folder).c_str());
        // Counting only regular files leaves out the entries "." and "..".
        while (const dirent* entry = readdir(directory))
            count += entry->d_type == DT_REG ? 1 : 0;
        closedir(directory);
        return count;
    };
    EXPECT_EQ(countIn("DOWN"), 5);
    EXPECT_EQ(countIn("UP"), 5) << "twenty go at each start";
}

} // namespace
