/*
 * Plays one lord's searches, revenges and boosts over the wire and checks what comes back as well
 * as what is left in his purse. The fixture logs the raider in; its held() and hold() work on the
 * server's own record of him, so a test can set a purse to the exact price or to one below it. The
 * helpers matched() and boosted() send a request and report whether its success message arrived. A
 * boost is bought for a revenge, so the revenge has to be matched first.
 */
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/expedition.h"

namespace sandbox {
namespace {

constexpr int64_t kRaider = 1'002;
/// A revenge entry of every account's list, and what the expedition's tables price: the first searches 50 silver,
/// a revenge 10 stamina, its three boosts 20, 40 and 60 gold.
constexpr uint64_t kRevengeMail = 8'101;
constexpr int64_t kSearchPrice = 50;
constexpr int64_t kRevengePrice = 10;
constexpr int64_t kBoostPrices[] = {20, 40, 60};

struct WireExpeditions : SandboxWire {
    void SetUp() override
    {
        SandboxWire::SetUp();
        raider = logIn(kRaider);
    }

    int64_t held(AttributeNumber resource) { return attribute(server.player(kRaider), resource); }
    void hold(AttributeNumber resource, int64_t amount) { setAttribute(server.player(kRaider), resource, amount); }

    /// Whether the server answered the request with a match.
    template <class Request>
    bool matched(const Request& request)
    {
        // Forgetting first keeps the answer to an earlier request from counting for this one. The
        // messages stay with the client afterwards, so a caller can still read the match or the
        // error until the next matched() or boosted().
        raider->forget();
        raider->send(request);
        raider->drain();
        return !raider->takenOf<CMSG_EXPEDITION_INFO_RETURN>().empty();
    }
    bool boosted()
    {
        raider->forget();
        CMSG_BUY_REVENGE_BUFF_REQUEST request;
        request.revenge_id = kRevengeMail;
        raider->send(request);
        raider->drain();
        return !raider->takenOf<CMSG_BUY_REVENGE_BUFF_RETURN>().empty();
    }

    std::unique_ptr<WireClient> raider;
};

TEST_F(WireExpeditions, ASearchAndARevengeCostWhatTheScreensShowAndOneWhoCannotPayIsToldNoneWasFound)
{
    const int64_t silver = held(AttributeNumber::Silver);
    ASSERT_TRUE(matched(CMSG_RAID_PLAYER_REQUEST{}));
    EXPECT_EQ(held(AttributeNumber::Silver), silver - kSearchPrice);
    // One silver short of the price, 49 against 50: the search must be refused and the 49 left as
    // they are.
    hold(AttributeNumber::Silver, kSearchPrice - 1);
    EXPECT_FALSE(matched(CMSG_RAID_PLAYER_REQUEST{}));
    EXPECT_EQ(raider->takenOf<CMSG_RAID_PLAYER_ERROR_RETURN>().size(), 1U) << "the game's search ends its waiting";
    EXPECT_EQ(held(AttributeNumber::Silver), kSearchPrice - 1);

    CMSG_REVENGE_SCOUT_REQUEST revenge;
    revenge.mail_id = kRevengeMail;
    hold(AttributeNumber::Energy, kRevengePrice - 1);
    EXPECT_FALSE(matched(revenge));
    EXPECT_EQ(held(AttributeNumber::Energy), kRevengePrice - 1);
    // Exactly the price is enough: 10 stamina pays for the revenge and leaves 0.
    hold(AttributeNumber::Energy, kRevengePrice);
    ASSERT_TRUE(matched(revenge));
    EXPECT_TRUE(raider->takenOf<CMSG_EXPEDITION_INFO_RETURN>().back().revenge_flag);
    EXPECT_EQ(held(AttributeNumber::Energy), 0);
}

TEST_F(WireExpeditions, ARevengesBoostsCostTheirGoldAndStopAtTheTablesMost)
{
    CMSG_REVENGE_SCOUT_REQUEST revenge;
    revenge.mail_id = kRevengeMail;
    ASSERT_TRUE(matched(revenge));
    hold(AttributeNumber::Gold, kBoostPrices[0] - 1);
    EXPECT_FALSE(boosted());
    EXPECT_EQ(held(AttributeNumber::Gold), kBoostPrices[0] - 1);

    // From 1,000 gold the three boosts leave 980, 940 and 880, and the refused fourth leaves it at
    // 880.
    hold(AttributeNumber::Gold, 1'000);
    int64_t gold = 1'000;
    for (const int64_t price : kBoostPrices) {
        ASSERT_TRUE(boosted());
        gold -= price;
        EXPECT_EQ(held(AttributeNumber::Gold), gold);
    }
    // This has to be read before the fourth attempt, because boosted() forgets the third boost's
    // answer as it starts.
    EXPECT_EQ(raider->takenOf<CMSG_BUY_REVENGE_BUFF_RETURN>().back().revenge.buff_times, 3U);
    EXPECT_FALSE(boosted()) << "a fourth boost";
    EXPECT_EQ(held(AttributeNumber::Gold), gold);
}

TEST_F(WireExpeditions, AnEntryIsAvengedOnceAndItsPointsCountOnce)
{
    constexpr uint64_t kAvengedMail = 8'102;
    CMSG_REVENGE_SCOUT_REQUEST revenge;
    revenge.mail_id = kAvengedMail;
    const int64_t energy = held(AttributeNumber::Energy);
    EXPECT_FALSE(matched(revenge)) << "an entry avenged already";
    EXPECT_EQ(held(AttributeNumber::Energy), energy);

    revenge.mail_id = kRevengeMail;
    ASSERT_TRUE(matched(revenge));
    CMSG_EXPEDITION_BATTLE_REQUEST battle;
    battle.heroes = {1001};
    raider->forget();
    raider->send(battle);
    const auto points = raider->await<CMSG_UPDATE_REVENGE_POINT>();
    ASSERT_TRUE(points);
    EXPECT_FALSE(matched(revenge)) << "the same entry avenged twice";
    // The points of the first battle are forgotten here, so any found after the second battle
    // would be new ones.
    raider->forget();
    raider->send(battle);
    raider->drain();
    EXPECT_TRUE(raider->takenOf<CMSG_UPDATE_REVENGE_POINT>().empty()) << "its points counted twice";
}

} // namespace
} // namespace sandbox
