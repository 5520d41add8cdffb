#include "Engine/io/FileSystem.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/league/LeagueConfigManager.h"
#include "net/messages/league.h"
#include "net/messages/player.h"

namespace sandbox {
namespace {

constexpr int64_t kAldric = 1'001;
constexpr int64_t kLoner = 1'002;

/// Prices unlike the sample table's, so that a server that charges figures of its own is caught.
constexpr int64_t kFoundingPrice = 230;
constexpr int64_t kAnnouncementPrice = 65;
constexpr int64_t kColourPrice = 140;
constexpr uint32_t kFreeColour = 4;

/// The sample table at that path with texts replaced; the test fails when one of them is not there.
std::string sampleWith(const std::string& path, const std::vector<std::pair<std::string, std::string>>& changes)
{
    std::string xml = engine::FileSystem::instance().read(path).value_or("");
    for (const auto& [from, to] : changes) {
        const size_t at = xml.find(from);
        EXPECT_NE(at, std::string::npos) << path << " holds " << from;
        if (at != std::string::npos)
            xml.replace(at, from.size(), to);
    }
    return xml;
}

/// The sample league led by Aldric, and a player of no league, on tables whose league prices (and, for a fixture
/// that says so, founding level) differ from the sample's.
struct WireLeaguePrices : SandboxWire {
    void SetUp() override
    {
        TestFiles::putAsset("resource/xml/league.xml",
                            sampleWith("resource/xml/league.xml",
                                       {{R"(resource="1,200")", "resource=\"1," + std::to_string(kFoundingPrice) + '"'},
                                        {R"(color_settings_cost="1,100")",
                                         "color_settings_cost=\"1," + std::to_string(kColourPrice) + '"'},
                                        {R"(level="2")", "level=\"" + std::to_string(level()) + '"'}}));
        TestFiles::putAsset("resource/xml/global.xml",
                            sampleWith("resource/xml/global.xml", {{R"(<LeagueInviteBroadcastCost Cost="50"/>)",
                                                                    "<LeagueInviteBroadcastCost Cost=\"" +
                                                                        std::to_string(kAnnouncementPrice) + "\"/>"}}));
        // Both sides read the tables once; nothing has read them yet in this process.
        const LeagueConfigManager& rules = *LeagueConfigManager::singleton();
        ASSERT_EQ(rules.createCost, (NumberValue{1, static_cast<int>(kFoundingPrice)}));
        ASSERT_EQ(rules.invite_announce_cost, (NumberValue{1, static_cast<int>(kAnnouncementPrice)}));
        ASSERT_EQ(*rules.changeCost(ELeagueQualityType::ChangeColor), (NumberValue{1, static_cast<int>(kColourPrice)}));
        ASSERT_EQ(rules.createLevel, level());

        SandboxWire::SetUp();
        aldric = logIn(kAldric);
        loner = logIn(kLoner);
        server.state<SampleLeague>().members.at(kAldric).rank = kLeagueRankLeader;
        for (WireClient* client : {aldric.get(), loner.get()}) {
            client->drain();
            client->forget();
        }
    }

    virtual int level() const { return 2; }

    int64_t gold(int64_t account) { return attribute(server.player(account), AttributeNumber::Gold); }
    void setGold(int64_t account, int64_t gold) { setAttribute(server.player(account), AttributeNumber::Gold, gold); }
    LeagueDirectory& directory() { return server.state<LeagueDirectory>(); }
    void leaveTheLeague(int64_t account) { server.state<SampleLeague>().members.erase(static_cast<uint64_t>(account)); }

    static void found(WireClient& client, const std::string& name = "Dawn Guard")
    {
        CMSG_CREATE_LEAGUE request;
        request.name = name;
        request.declaration = "We rise early.";
        client.send(request);
    }
    static void colour(WireClient& client, uint32_t colorId)
    {
        CMSG_LEAGUE_SET_COLOR_REQUEST request;
        request.colorId = colorId;
        client.send(request);
    }
    /// The league error that answers the request last sent; none when no error came.
    static std::optional<LeagueError> errorOf(WireClient& client)
    {
        const auto answer = client.await<CMSG_LEAGUE_ERROR>();
        return answer ? std::optional(answer->error) : std::nullopt;
    }
    static std::optional<CMSG_LEAGUE_SET_COLOR_RETURN::Result> colourResultOf(WireClient& client)
    {
        const auto answer = client.await<CMSG_LEAGUE_SET_COLOR_RETURN>();
        return answer ? std::optional(answer->result) : std::nullopt;
    }
    /// The gold that the game was last told of; none when it was told nothing.
    static std::optional<int64_t> goldToldTo(WireClient& client)
    {
        std::optional<int64_t> told;
        for (const auto& change : client.takenOf<CMSG_SYN_ATTRIBUTE_CHANGE>())
            if (change.attribute == AttributeNumber::Gold)
                told = change.value;
        return told;
    }

    std::unique_ptr<WireClient> aldric;
    std::unique_ptr<WireClient> loner;
};

TEST_F(WireLeaguePrices, FoundingTheAnnouncementAndTheColourCostTheTablesPriceAsTheDialogsShowIt)
{
    const int64_t start = 1'000;
    setGold(kAldric, start);
    aldric->drain();
    aldric->forget();
    aldric->send(CMSG_REQUEST_BROADCAST_INVITE{});
    EXPECT_EQ(errorOf(*aldric), LeagueError::AnnounceInWorldChat);
    EXPECT_EQ(gold(kAldric), start - kAnnouncementPrice);
    EXPECT_EQ(goldToldTo(*aldric), start - kAnnouncementPrice);

    aldric->forget();
    colour(*aldric, kFreeColour);
    EXPECT_EQ(colourResultOf(*aldric), CMSG_LEAGUE_SET_COLOR_RETURN::Result::Done);
    EXPECT_EQ(gold(kAldric), start - kAnnouncementPrice - kColourPrice);
    EXPECT_EQ(goldToldTo(*aldric), start - kAnnouncementPrice - kColourPrice);
    EXPECT_EQ(directory().ownColor, kFreeColour);

    // The sandbox holds one league live, and a player founds one only while no other player is in it.
    leaveTheLeague(kAldric);
    setGold(kLoner, kFoundingPrice);
    found(*loner);
    ASSERT_TRUE(loner->await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>()) << "exactly the price is enough";
    EXPECT_EQ(gold(kLoner), 0);
    EXPECT_EQ(goldToldTo(*loner), 0);

    expectProgressSurvivesARestart();
    EXPECT_EQ(gold(kLoner), 0);
    EXPECT_EQ(gold(kAldric), start - kAnnouncementPrice - kColourPrice);
}

TEST_F(WireLeaguePrices, APlayerWithTooLittleIsRefusedAsTheGameKnowsAndNothingIsTakenOrDone)
{
    const uint32_t colourBefore = directory().ownColor;
    setGold(kAldric, kAnnouncementPrice - 1);
    aldric->drain();
    aldric->forget();
    aldric->send(CMSG_REQUEST_BROADCAST_INVITE{});
    EXPECT_EQ(errorOf(*aldric), LeagueError::CannotAfford);
    EXPECT_EQ(gold(kAldric), kAnnouncementPrice - 1);

    setGold(kAldric, kColourPrice - 1);
    aldric->drain();
    aldric->forget();
    colour(*aldric, kFreeColour);
    EXPECT_EQ(colourResultOf(*aldric), CMSG_LEAGUE_SET_COLOR_RETURN::Result::Failed);
    EXPECT_EQ(gold(kAldric), kColourPrice - 1);
    EXPECT_FALSE(goldToldTo(*aldric)) << "nothing was taken";

    // One less than the table's price, yet more than the sample table asks.
    leaveTheLeague(kAldric);
    setGold(kLoner, kFoundingPrice - 1);
    found(*loner);
    EXPECT_EQ(errorOf(*loner), LeagueError::CannotAfford);
    EXPECT_EQ(gold(kLoner), kFoundingPrice - 1);

    loner->drain();
    EXPECT_TRUE(loner->takenOf<CMSG_NOTIFY_OWNER_LEAGUE_INFO>().empty()) << "no league was founded";
    expectProgressSurvivesARestart();
    EXPECT_EQ(directory().ownColor, colourBefore);
    EXPECT_EQ(gold(kLoner), kFoundingPrice - 1);
}

TEST_F(WireLeaguePrices, ARequestRefusedForAnotherReasonCostsNothing)
{
    setGold(kLoner, 5'000);
    setGold(kAldric, 5'000);
    aldric->drain();
    aldric->forget();

    found(*loner, "Stone Crows");
    EXPECT_EQ(errorOf(*loner), LeagueError::NameTaken) << "another league's name";
    found(*loner, "Abc");
    EXPECT_EQ(errorOf(*loner), LeagueError::CreationFailed) << "a name too short";
    EXPECT_EQ(gold(kLoner), 5'000);

    // A player of no league has no announcement to pay for.
    loner->forget();
    loner->send(CMSG_REQUEST_BROADCAST_INVITE{});
    loner->drain(20);
    EXPECT_TRUE(loner->takenOf<CMSG_LEAGUE_ERROR>().empty());
    EXPECT_EQ(gold(kLoner), 5'000);

    colour(*aldric, 13);
    EXPECT_EQ(colourResultOf(*aldric), CMSG_LEAGUE_SET_COLOR_RETURN::Result::Failed) << "a colour the game lacks";
    EXPECT_EQ(gold(kAldric), 5'000);
    EXPECT_FALSE(goldToldTo(*aldric));
}

/// The same tables, with a founding level above every player's town hall.
struct WireLeagueFoundingLevel : WireLeaguePrices {
    int level() const override { return 30; }
};

TEST_F(WireLeagueFoundingLevel, AFounderBelowTheTablesLevelIsRefusedAndPaysNothing)
{
    setGold(kLoner, 5'000);
    found(*loner);
    EXPECT_EQ(errorOf(*loner), LeagueError::CityLevelTooLow);
    EXPECT_EQ(gold(kLoner), 5'000);
    loner->drain();
    EXPECT_TRUE(loner->takenOf<CMSG_NOTIFY_OWNER_LEAGUE_INFO>().empty());
}

} // namespace
} // namespace sandbox
