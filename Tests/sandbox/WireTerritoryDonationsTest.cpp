/*
 * Sends donations to a league building's upgrade over a client connection and checks what the
 * donor pays, how far the building's end time moves and which messages come back. The fixture
 * starts the upgrade by writing the server's SampleDominion state directly. The tests then read
 * held() and buildEnd() on either side of donate(), so a refusal shows as values that did not
 * move. Prices are fixed numbers here, while the time saved is worked out from the config tables.
 */
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Dominions.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueTech.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/enums/BuildingType.h"
#include "config/league/CLeagueTechConfig.h"
#include "net/messages/dominion.h"
#include "net/messages/player.h"

namespace sandbox {
namespace {

constexpr int64_t kDonor = 1'002;
/// A normal donation to the keep's upgrade from its second level costs the level row's 1,000 wood, a critical one
/// the settings' 10 gold.
constexpr int64_t kNormalPrice = 1'000;
constexpr int64_t kCriticalPrice = 10;

/// A member of the sample league while its keep is being upgraded.
struct WireTerritoryDonations : SandboxWire {
    void SetUp() override
    {
        SandboxWire::SetUp();
        donor = logInToTheSampleLeague(kDonor);
        // The end is a point in time in the seconds of Server::now(), so a donation that saves
        // time makes this number smaller.
        server.state<SampleDominion>().buildEnd = static_cast<uint32_t>(Server::now()) + 3'000;
        donor->drain();
    }

    int64_t held(AttributeNumber resource) { return attribute(server.player(kDonor), resource); }
    uint32_t buildEnd() { return server.state<SampleDominion>().buildEnd; }

    /// The seconds that the speed-up dialog says a donation saves: the settings' factor times the donor's embassy's
    /// donation time.
    uint32_t shownSaving(bool critical)
    {
        const CLeagueTechConfig* settings = CLeagueTechConfig::singleton();
        // A level of 0 is looked up as 1, so that the first row is used when the donor has no
        // embassy level.
        const int level = std::max(buildingLevel(server.player(kDonor), BuildingType::Embassy), 1);
        const EmbassyFunction* row =
            CBuildingFunctionConfig::singleton()->getEmbassyFunction(BuildingType::Embassy, level);
        EXPECT_TRUE(row) << "the embassy's level has its row";
        const double factor = critical ? settings->getCritilBuildReduceCDMul() : settings->getNormalBuildReduceCDMul();
        // EXPECT_TRUE does not leave the function, so a missing row still has to be guarded here
        // and counts as 0 seconds. The cast drops the fraction: a factor of 0.5 and a time of 75
        // would give 37.
        return static_cast<uint32_t>(factor * (row ? row->donate_cd : 0));
    }

    /// Whether the server took the donation: it answers one with the building's state.
    bool donate(uint8_t kind)
    {
        // Without this, a building state received earlier would pass for the answer to this
        // request. It also means that the messages a test reads after donate() belong to that
        // donation alone.
        donor->forget();
        CMSG_DOMINION_BUILD_ACCELERATE request;
        request.kind = kind;
        request.dominionId = kSampleDominionId;
        donor->send(request);
        donor->drain();
        return !donor->takenOf<CMSG_DOMINION_BUILD_INFO>().empty();
    }

    std::unique_ptr<WireClient> donor;
};

TEST_F(WireTerritoryDonations, ADonationIsPaidAsTheDialogShowsAndTheCriticalOneIsMadeOnceAnUpgrade)
{
    const int64_t wood = held(AttributeNumber::Wood);
    const int64_t gold = held(AttributeNumber::Gold);
    uint32_t end = buildEnd();

    ASSERT_TRUE(donate(CMSG_DOMINION_BUILD_ACCELERATE::Normal));
    EXPECT_EQ(held(AttributeNumber::Wood), wood - kNormalPrice);
    EXPECT_EQ(buildEnd(), end - shownSaving(false)) << "the donation saves the time that the dialog shows";
    const auto coolDowns = donor->takenOf<CMSG_SYN_EXTRA_ATTRIBUTE_CHANGE>();
    ASSERT_FALSE(coolDowns.empty()) << "the donor is told his cool-down";
    EXPECT_EQ(coolDowns.back().attribute, ExtraAttributeNumber::LeagueCoolDown);
    EXPECT_EQ(coolDowns.back().value, CLeagueTechConfig::singleton()->getBuildNormalDonate().AddCD);

    // The first donation has already moved the end, so it is read again to measure the critical
    // one by itself.
    end = buildEnd();
    ASSERT_TRUE(donate(CMSG_DOMINION_BUILD_ACCELERATE::Critical));
    EXPECT_EQ(held(AttributeNumber::Gold), gold - kCriticalPrice);
    EXPECT_EQ(buildEnd(), end - shownSaving(true));
    const auto offers = donor->takenOf<CMSG_DOMINION_BUILD_PLAYER_INFO>();
    ASSERT_FALSE(offers.empty());
    EXPECT_FALSE(offers.back().critical) << "no second critical donation is offered";

    expectProgressSurvivesARestart();
    // Read after the restart, so that the comparison below covers the refused donation and nothing
    // else.
    end = buildEnd();
    EXPECT_FALSE(donate(CMSG_DOMINION_BUILD_ACCELERATE::Critical));
    EXPECT_EQ(held(AttributeNumber::Gold), gold - kCriticalPrice);
    EXPECT_EQ(buildEnd(), end);
}

TEST_F(WireTerritoryDonations, ADonorWhoCannotPayOrWhoseCoolDownIsFullGivesNothing)
{
    const uint32_t end = buildEnd();
    // One wood short of the price: 999 held against 1,000.
    setAttribute(server.player(kDonor), AttributeNumber::Wood, kNormalPrice - 1);
    EXPECT_FALSE(donate(CMSG_DOMINION_BUILD_ACCELERATE::Normal));
    EXPECT_EQ(held(AttributeNumber::Wood), kNormalPrice - 1);

    // Wood for a hundred donations rules out the price as the reason for the next refusal, which
    // leaves the cool-down set below.
    setAttribute(server.player(kDonor), AttributeNumber::Wood, 100 * kNormalPrice);
    server.player(kDonor).state<DonationStanding>().coolDownEnd =
        Server::now() + CLeagueTechConfig::singleton()->getTotalDonateTime();
    const int64_t gold = held(AttributeNumber::Gold);
    EXPECT_FALSE(donate(CMSG_DOMINION_BUILD_ACCELERATE::Normal));
    EXPECT_FALSE(donate(CMSG_DOMINION_BUILD_ACCELERATE::Critical));
    EXPECT_EQ(held(AttributeNumber::Wood), 100 * kNormalPrice);
    EXPECT_EQ(held(AttributeNumber::Gold), gold);
    EXPECT_EQ(buildEnd(), end);
}

} // namespace
} // namespace sandbox
