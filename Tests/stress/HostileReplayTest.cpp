#include "Engine/core/Log.h"
#include "Sandbox/server/features/Mail.h"
#include "Tests/support/game/StressJourney.h"
#include "app/screens/BattleLoadingUI.h"
#include "data/mail/CBattleReport.h"
#include "playback/stage/VideoBattleManager.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

/// A replay file whose length field announces `announced` bytes of text and whose body is `body`.
std::string fileOf(uint32_t announced, const std::string& body)
{
    std::string file(4, '\0');
    for (int i = 0; i < 4; ++i)
        file[static_cast<size_t>(i)] = static_cast<char>(announced >> (8 * i) & 0xFF);
    return file + body;
}

/// A zlib stream of `bytes` zeros, made a megabyte at a time.
std::string zeros(size_t bytes)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::string chunk(size_t{1} << 20, '\0');
    std::string out;
    char buffer[1 << 16];
    for (size_t left = bytes; left > 0 || stream.avail_in > 0;) {
        if (stream.avail_in == 0 && left > 0) {
            const size_t take = std::min(left, chunk.size());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
            stream.avail_in = static_cast<uInt>(take);
            left -= take;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
        if (left == 0 && stream.avail_out != 0)
            break;
    }
    deflateEnd(&stream);
    return out;
}

/// A record of a battle whose every side has `players` players with `heroes` heroes each.
std::string recordOf(int players, int heroes)
{
    std::string text = R"({"id":"crowd","version":1,"battle_type":1,"battle_seed":24680,"battle_round":12,)"
                       R"("battle_id":-1,"monster_id":-1)";
    for (const auto& [side, camp] : {std::pair{"attackers", 1}, std::pair{"defenders", 2}}) {
        text += std::string(",\"") + side + "\":{\"roles\":[],\"towers\":[],\"traps\":[],\"hero_armies\":[";
        for (int player = 0; player < players; ++player) {
            for (int hero = 0; hero < heroes; ++hero) {
                const std::string owner = std::to_string(camp * 1000 + player);
                const std::string common =
                    "\"camp_type\":" + std::to_string(camp) + ",\"oid\":" + owner + ",\"qid\":" + std::to_string(hero);
                text += (player + hero > 0 ? "," : "");
                text += "{\"hero\":{" + common + ",\"id\":" + std::to_string(1001 + hero % 5) +
                        ",\"star\":3,\"level\":6,\"skill_level\":2,\"max_army_amount\":700,\"slots\":[],\"equips\":[]},"
                        "\"army\":{" +
                        common + ",\"id\":" + std::to_string(1 + hero % 5) +
                        ",\"level\":2,\"amount\":700,\"skill_levels\":[2,2,1]},\"vecHeroEffect\":[]}";
            }
        }
        text += "]}";
    }
    return text + "}";
}

/// Replay files that a hostile file service sends, played as a mail's replay button plays them.
class HostileReplays : public StressJourney {
public:
    void SetUp() override
    {
        StressJourney::SetUp();
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        enterCity();
        awaitReplies();
    }
    void TearDown() override
    {
        VideoBattleManager::singleton()->exitPlay();
        engine::setLogSink({});
        StressJourney::TearDown();
    }

    void serve(const std::string& name, std::string file)
    {
        server.http().route("/battle/" + name,
                            [file = std::move(file)](const sandbox::HttpRequest&) { return sandbox::HttpReply{file}; });
    }
    void replay(const std::string& name)
    {
        BattleLoadingUI::showUI({}, {}, true);
        CBattleReport::singleton()->requestDownload(name.c_str(), BattleReportFileType::Video);
    }

    std::vector<std::string> logged;
};

} // namespace

TEST_F(HostileReplays, AFileThatAnnouncesGigabytesFillsNoMemoryAndFreezesNoFrame)
{
    // Bytes that do not uncompress, announcing a gigabyte; and a real stream of a quarter of a gigabyte of zeros.
    std::mt19937 random(7);
    std::string noise(1'100'000, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    serve("announces_a_gigabyte", fileOf(1U << 30, noise));
    serve("unpacks_to_256_megabytes", fileOf(256U << 20, zeros(size_t{256} << 20)));

    startWatching();
    for (const char* name : {"announces_a_gigabyte", "unpacks_to_256_megabytes"}) {
        replay(name);
        advance(3s);
        EXPECT_FALSE(isOpen<BattleLoadingUI>()) << name;
        EXPECT_EQ(VideoBattleManager::singleton()->getBattle(), nullptr) << name;
    }
    expectWithinBounds("replay files that announce a gigabyte and a quarter of one");
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("larger than 1048576 bytes")));
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("announces 268435456 bytes of text is refused")));
}

TEST_F(HostileReplays, ARecordWithMoreArmiesThanABattleHoldsIsRefusedAndTheLargestThatFitsPlays)
{
    const battle::BattleRecord::Limits limits = VideoBattleManager::recordLimits();
    ASSERT_EQ(limits.heroArmiesPerPlayer, 25U) << "a city's five queues of five heroes";
    ASSERT_EQ(limits.playersPerSide, 20U) << "the largest war hall's rally";
    ASSERT_EQ(limits.heroArmiesPerSide, 100U) << "twenty in a rally with a queue of five each";
    const int players = static_cast<int>(limits.playersPerSide);
    const int heroes = static_cast<int>(limits.heroArmiesPerPlayer);
    const int queue = static_cast<int>(limits.heroArmiesPerSide / limits.playersPerSide);
    // A thousand armies a side from one player, one hero too many, one player too many, an army too many for the
    // side whose every player stays within his own.
    serve("one_player_s_thousand", sandbox::packReplay(recordOf(1, 1000)));
    serve("a_hero_too_many", sandbox::packReplay(recordOf(1, heroes + 1)));
    serve("a_player_too_many", sandbox::packReplay(recordOf(players + 1, 1)));
    serve("an_army_too_many", sandbox::packReplay(recordOf(players, queue + 1)));
    serve("the_largest", sandbox::packReplay(recordOf(players, queue)));

    // Each record is parsed and checked in one frame: a few tens of milliseconds for a thousand armies a side on an
    // idle machine, more on a busy one. So the frames are printed, and only the memory is bounded.
    const double idle = residentMegabytes();
    resetPeakMemory();
    takeLongestFrame();
    for (const char* name : {"one_player_s_thousand", "a_hero_too_many", "a_player_too_many", "an_army_too_many"}) {
        replay(name);
        advance(2s);
        EXPECT_EQ(VideoBattleManager::singleton()->getBattle(), nullptr) << name;
        EXPECT_FALSE(VideoBattleManager::singleton()->isWorkerRunning()) << name;
    }
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) {
                                return line.find("a side holds more than a battle can") != std::string::npos;
                            }),
              4);

    // The largest battle plays, frame after frame. The count of events runs over the process, whatever videos the
    // tests before this one played.
    const uint64_t before = VideoBattleManager::singleton()->dispatchedEvents();
    const auto dispatched = [before] { return VideoBattleManager::singleton()->dispatchedEvents() - before; };
    replay("the_largest");
    EXPECT_TRUE(stepUntil([&] { return dispatched() >= 200; }, 5min));
    ASSERT_NE(VideoBattleManager::singleton()->getBattle(), nullptr);
    EXPECT_GE(dispatched(), 200U);
    const double extra = peakResidentMegabytes() - idle;
    std::printf("records beyond what a battle holds and the largest battle, of up to 100 armies a side: peak memory "
                "%.1f MB above the idle %.1f MB, longest frame %.1f ms\n",
                extra, idle, takeLongestFrame().count() * 1000);
    EXPECT_LT(extra, 200);
}
