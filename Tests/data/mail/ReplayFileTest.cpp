#include "Engine/io/FileSystem.h"
#include "Engine/platform/HttpClient.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/game/UiTest.h"
#include "config/settings/CUrlConfig.h"
#include "data/mail/CBattleReport.h"

#include <gmock/gmock.h>

#include <dirent.h>

#include <mutex>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Outcome {
    BattleReportFileType kind;
    bool ok;
    int code;
    std::string text;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << int(outcome.kind) << (outcome.ok ? " ok " : " failed ") << outcome.code << " '" << outcome.text << "'";
}

struct ReplayFiles : UiTest, IBattleReportListener {
    void SetUp() override
    {
        UiTest::SetUp();
        CUrlConfig::singleton()->init();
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
        engine::HttpClient::instance().setTransport({});
    }

    void onFinish(BattleReportFileType kind, bool ok, int code) override
    {
        outcomes.push_back({kind, ok, code, files.getSource() ? files.getSource() : ""});
    }

    void answer(const std::string& name, const std::string& body)
    {
        const std::lock_guard lock(m_mutex);
        m_replies[name] = body;
    }
    void deliver()
    {
        engine::HttpClient::instance().waitUntilIdle();
        step(2);
    }
    std::vector<std::string> urls()
    {
        const std::lock_guard lock(m_mutex);
        return m_urls;
    }
    static bool isStored(const std::string& name)
    {
        return engine::FileSystem::instance().read(CBattleReport::downloadDir() + name).has_value();
    }

    CBattleReport& files = *CBattleReport::singleton();
    std::vector<Outcome> outcomes;

private:
    std::mutex m_mutex;
    std::map<std::string, std::string> m_replies;
    std::vector<std::string> m_urls;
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

    files.requestDownload("replay_1", BattleReportFileType::Detail);
    EXPECT_EQ(outcomes.back(), (Outcome{BattleReportFileType::Detail, true, 1, "the record"}));
    EXPECT_EQ(urls().size(), 1U) << "no second request";
}

TEST_F(ReplayFiles, ANameThatIsNoPlainFileNameTouchesNoFile)
{
    EXPECT_TRUE(isPlainReplayName("replay_1.bdr"));
    for (const std::string name :
         {"", "../mail.db", "..", ".", "a/b", "/etc/passwd", "a\\b", "x..y", "a\nb", "a\rb", "tab\tname", "a\x7f"})
        EXPECT_FALSE(isPlainReplayName(name)) << name;
    EXPECT_FALSE(isPlainReplayName(std::string(300, 'a')));

    files.requestDownload("../mail.db", kVideo);
    files.readFileFromContent("../escaped", sandbox::packReplay("the record"), kVideo);
    deliver();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{kVideo, false, 1, ""}, Outcome{kVideo, false, 1, ""}));
    EXPECT_THAT(urls(), IsEmpty());
    EXPECT_FALSE(engine::FileSystem::instance().read(engine::FileSystem::instance().writableDir() + "escaped"));
}

TEST_F(ReplayFiles, ANameIsOnePieceOfTheAddressPath)
{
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
    std::string huge = sandbox::packReplay("tiny");
    huge.replace(0, 4, "\xff\xff\xff\xff");
    EXPECT_EQ(uncompressReplay(huge), std::nullopt) << "four gigabytes from a few bytes";
    std::string wrapped = sandbox::packReplay("tiny");
    wrapped.replace(0, 4, std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(uncompressReplay(wrapped), std::nullopt) << "more text than announced";
    EXPECT_EQ(uncompressReplay(std::string("\x04\x00\x00\x00", 4)), std::nullopt);
    EXPECT_EQ(uncompressReplay("\x10\x00\x00\x00{\"errmsg\":1}"), std::nullopt);

    answer("bad", huge);
    answer("short", "123456789");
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
    files.requestDownload("newer", BattleReportFileType::Detail);
    deliver();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{BattleReportFileType::Detail, false, 1, ""},
                                      Outcome{BattleReportFileType::Detail, true, 1, "new"}));
    EXPECT_TRUE(isStored("older"));

    outcomes.clear();
    files.requestDownload("older", kVideo);
    EXPECT_THAT(outcomes, ElementsAre(Outcome{kVideo, true, 1, "old"}));
    EXPECT_EQ(urls().size(), 2U) << "the stored file needs no request, and no name stays marked";
}

TEST(ReplayFolders, TheDownloadFolderKeepsFiveFiles)
{
    const std::string writable = engine::FileSystem::instance().writableDir();
    for (int i = 0; i < 8; ++i)
        engine::FileSystem::write(writable + "DOWN/f" + std::to_string(i), "x");
    for (int i = 0; i < 25; ++i)
        engine::FileSystem::write(writable + "UP/u" + std::to_string(i), "x");
    CBattleReport::singleton();

    const auto countIn = [&](const std::string& folder) {
        int count = 0;
        DIR* const directory = opendir((writable + folder).c_str());
        while (const dirent* entry = readdir(directory))
            count += entry->d_type == DT_REG ? 1 : 0;
        closedir(directory);
        return count;
    };
    EXPECT_EQ(countIn("DOWN"), 5);
    EXPECT_EQ(countIn("UP"), 5) << "twenty go at each start";
}

} // namespace
