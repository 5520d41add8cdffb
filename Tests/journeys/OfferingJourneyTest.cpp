/*
 * Plays the offering from the tavern's menu to the claimed gift, checking both what the game shows
 * and which requests reach the sandbox server. The fixture prepares the server's player before
 * entering the city, then forgets the traffic so far, so a test counts its own requests. An
 * offering is paid for at once, and its gifts wait in the manager until one is claimed. The reward
 * dialog counts its slots from 1 with 0 for none chosen, while the claim request counts from 0.
 * Tests step the clock by hand, because a gift can be chosen only once the gifts have appeared.
 */
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/hero/soul/SetHeroSoulCheckUI.h"
#include "UI/hero/soul/UpgreadSoulCheckUI.h"
#include "UI/troops/CSacrificeRewardUI.h"
#include "UI/troops/CSacrificeUI.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CSacrificeManager.h"
#include "net/messages/hero.h"
#include "net/messages/sacrifice.h"

using namespace sample;

namespace {

/// Offerings at the pub, with a town hall high enough for them.
struct Offering : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // Level and silver are set on the server's player before enterCity, so the game comes in
        // with them; 50,000 silver covers the 8,000 that an offering costs here.
        player().state<sandbox::City>().buildings[kTownHallSlot].level = townHallLevel();
        player().state<sandbox::Lord>().attributes[AttributeNumber::Silver] = 50'000;
        enterCity();
        server.forgetReceived();
    }

    // SetUp asks for this through the virtual call, so a derived fixture changes the level before
    // the city is entered.
    virtual int townHallLevel() const { return 10; }

    static CSacrificeManager& offerings() { return *CSacrificeManager::singleton(); }
    static int64_t silver() { return GetMainPlayer()->getValue(AttributeNumber::Silver); }

    // Takes the player's own way in, by building and menu. When gifts are still waiting, the
    // reward dialog opens along with the offering.
    void openOffering()
    {
        tapBuilding(kTavernSlot);
        tapMenu(BuildingOpearteType::OPERATE_SACRIFICE);
    }
};

struct OfferingTooSoon : Offering {
    int townHallLevel() const override { return 3; }
};

} // namespace

TEST_F(Offering, AnOfferingDrawsFiveGiftsOfWhichTheChosenOneIsClaimed)
{
    openOffering();
    ASSERT_TRUE(isOpen<CSacrificeUI>());
    const int count = offerings().getSacrificeCount();
    const int price = CSacrificeUI::nextPrice(count);
    // A price of zero would let the silver check below pass without any payment.
    ASSERT_GT(price, 0);
    EXPECT_EQ(textOf("m_pTextGoldnum4"), "Next offering: 8,000 silver") << "the fourth offering at level 10";
    shot("offering");
    const int64_t before = silver();

    tap("m_pButtonMaterial1");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_OFFER_REQUEST>(), 1U);
    EXPECT_EQ(silver(), before - price);
    ASSERT_TRUE(isOpen<CSacrificeRewardUI>());
    CSacrificeRewardUI& rewards = *CSacrificeRewardUI::_getDialog();
    EXPECT_EQ(rewards.getDrops().size(), 5U);
    EXPECT_FALSE(isShown("m_pButtonSure")) << "nothing is chosen while the gifts appear";
    advance(2s);
    EXPECT_EQ(rewards.getSelectedSlot(), 1U) << "the first gift is chosen when they have appeared";
    EXPECT_TRUE(isShown("m_pButtonSure"));
    EXPECT_FALSE(isShown("m_pBitmapFontLabel_1")) << "no bonus on the first";
    EXPECT_TRUE(isShown("m_pBitmapFontLabel_2"));
    shot("offering-rewards");

    // Read before the claim, since the fourth gift adds 60 to whatever reserve soldiers are
    // already idle.
    const int idle = CFairyManager::singleton()->getNormalFairyNum(static_cast<int>(AttributeNumber::ReserveSoldiers));
    tap("m_pImage_4");
    EXPECT_EQ(rewards.getSelectedSlot(), 4U);
    advance(1s);
    shot("offering-rewards-fourth");
    tap("m_pButtonSure");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_OFFER_REWARD_REQUEST>(), 1U);
    // Slot 4 on screen goes out as index 3.
    EXPECT_EQ(server.last<CMSG_OFFER_REWARD_REQUEST>().index, 3);
    EXPECT_FALSE(isOpen<CSacrificeRewardUI>());
    ASSERT_TRUE(isOpen<CSacrificeUI>()) << "the offering stays open under the fly-in";
    // With the manager's list emptied, the claimed gifts are not offered again at the next visit.
    EXPECT_TRUE(offerings().getSacrificeRewardItemVec().empty());
    EXPECT_EQ(offerings().getSacrificeCount(), count + 1);
    EXPECT_EQ(CFairyManager::singleton()->getNormalFairyNum(static_cast<int>(AttributeNumber::ReserveSoldiers)),
              idle + 60);
    EXPECT_EQ(CSacrificeUI::_getDialog()->getShownCount(), count + 1) << "the next price is shown";
}

TEST_F(Offering, GivingUpClosesBothAndTheGiftsWaitForTheNextVisit)
{
    openOffering();
    tap("m_pButtonMaterial1");
    awaitReplies();
    advance(2s);
    ASSERT_TRUE(isOpen<CSacrificeRewardUI>());
    tap("m_pButtonClose");
    advance(1s);
    EXPECT_FALSE(isOpen<CSacrificeRewardUI>());
    EXPECT_FALSE(isOpen<CSacrificeUI>());
    // Closing sends no claim, which is why the gifts are still there for the second visit.
    EXPECT_EQ(server.count<CMSG_OFFER_REWARD_REQUEST>(), 0U);

    openOffering();
    ASSERT_TRUE(isOpen<CSacrificeRewardUI>()) << "the waiting gifts are offered again at once";
    EXPECT_EQ(CSacrificeRewardUI::_getDialog()->getDrops().size(), 5U);
}

TEST_F(OfferingTooSoon, IsRefusedBelowTheTownHallsTenthLevel)
{
    openOffering();
    ASSERT_TRUE(isOpen<CSacrificeUI>());
    tap("m_pButtonMaterial1");
    awaitReplies();
    EXPECT_TRUE(shows(text("guild_anabasis_openlv")));
    // The refusal comes from the game itself: the tip is shown and no request leaves for the
    // server.
    EXPECT_EQ(server.count<CMSG_OFFER_REQUEST>(), 0U);
}

TEST_F(Offering, TheRewardDialogTakesNewGiftsShowsRealBonusesAndClaimsNothingUnchosen)
{
    constexpr int kEnergy = static_cast<int>(AttributeNumber::Energy);
    // Pushing the gifts straight from the server fixes their kinds and bonuses, with no offering
    // paid for.
    CMSG_SYN_OFFER_REWARD gifts;
    gifts.choices = {{1, 3, 100}, {1, kEnergy, 5}, {2, 5001, 1}, {1, 13, 3600}, {1, 4, 50}, {1, 5, 60}};
    gifts.offeringCount = 2;
    // Bonuses count in ten-thousandths: 15,000 reads ×1.5, while 10,000 (×1) and 0 show no label.
    // The sixth gift has no entry here.
    gifts.multipliers = {10'000, 20'000, 0, 15'000, 30'000};
    push(gifts);
    openOffering();
    ASSERT_TRUE(isOpen<CSacrificeRewardUI>());
    CSacrificeRewardUI& rewards = *CSacrificeRewardUI::_getDialog();
    EXPECT_EQ(rewards.getDrops().size(), 6U);
    EXPECT_FALSE(isShown("wupin_02")) << "energy is no gift the table can picture";
    EXPECT_TRUE(isShown("wupin_05"));

    // Called directly because the confirm button is hidden until a gift is chosen; the method
    // itself has to hold back the claim at slot 0.
    rewards.sendMsgToGetSacrificeHeroItem();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_OFFER_REWARD_REQUEST>(), 0U) << "nothing is chosen yet";
    ASSERT_TRUE(isOpen<CSacrificeRewardUI>());

    advance(2s);
    for (const auto& [label, shown] : std::map<std::string, bool>{{"m_pBitmapFontLabel_1", false},
                                                                  {"m_pBitmapFontLabel_2", true},
                                                                  {"m_pBitmapFontLabel_3", false},
                                                                  {"m_pBitmapFontLabel_4", true},
                                                                  {"m_pBitmapFontLabel_5", true}})
        EXPECT_EQ(isShown(label), shown) << label;
    EXPECT_EQ(textOf("m_pBitmapFontLabel_4"), "×1.5");
    tap("m_pImage_4");
    // The fourth gift's 3600 is a time in seconds, shown as one hour.
    EXPECT_EQ(textOf("Text_2"), "VIP for 01:00:00");

    const engine::Vec2 placed = rewards.getRootNode()->getPosition();
    CMSG_SYN_OFFER_REWARD fewer = gifts;
    fewer.choices = {{1, 4, 10}, {1, 3, 20}};
    push(fewer);
    // The open dialog is refilled, not replaced; the reference taken earlier is used on the
    // strength of this.
    ASSERT_EQ(CSacrificeRewardUI::_getDialog(), &rewards);
    EXPECT_EQ(rewards.getDrops().size(), 2U) << "the new gifts replace the old";
    EXPECT_EQ(rewards.getSelectedSlot(), 0U);
    EXPECT_EQ(rewards.getRootNode()->getPosition(), placed) << "moved once only";
    EXPECT_FALSE(isShown("wupin_03"));

    // New gifts appear afresh, so the wait is needed again before one can be tapped.
    advance(2s);
    tap("m_pImage_2");
    rewards.sendMsgToGetSacrificeHeroItem();
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_OFFER_REWARD_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_OFFER_REWARD_REQUEST>().index, 1);
    EXPECT_FALSE(isOpen<CSacrificeRewardUI>());
}

TEST_F(Offering, SettingASoulWhileTheRewardsShowClaimsTheChosenOneFirst)
{
    openOffering();
    tap("m_pButtonMaterial1");
    awaitReplies();
    advance(2s);
    ASSERT_TRUE(isOpen<CSacrificeRewardUI>());
    ASSERT_EQ(CSacrificeRewardUI::_getDialog()->getSelectedSlot(), 1U);
    // Drops the offering request, so that the list compared below holds just what the soul dialog
    // causes.
    server.forgetReceived();

    SetHeroSoulCheckUI::showUI(
        false,
        {.soulId = 0, .slotLevel = 0, .slotIndex = 0, .itemId = kLionSoulItem, .heroId = kHeroAldric, .onSent = {}});
    SetHeroSoulCheckUI::_getDialog()->onButtonClicked();
    awaitReplies();
    std::vector<uint16_t> sent;
    for (const sandbox::Frame& frame : server.received())
        sent.push_back(sandbox::frameId(frame));
    // Comparing the whole list checks the order, claim before soul, and also that nothing else was
    // sent.
    EXPECT_EQ(sent, (std::vector<uint16_t>{CMSG_OFFER_REWARD_REQUEST::kId, CMSG_HERO_SOUL_EMBED::kId}));
    // Nobody tapped a gift: index 0 is the first slot, chosen by itself after the gifts appeared.
    EXPECT_EQ(server.last<CMSG_OFFER_REWARD_REQUEST>().index, 0);
    EXPECT_FALSE(isOpen<CSacrificeRewardUI>());

    // With no rewards shown, the soul request goes alone.
    server.forgetReceived();
    UpgreadSoulCheckUI::showUI(false, {.heroId = kHeroAldric, .itemId = kLowSoulStone, .listMode = 0, .onSent = {}});
    UpgreadSoulCheckUI::_getDialog()->onButtonClicked();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_HERO_SOUL_STRENGTHEN>(), 1U);
    EXPECT_EQ(server.count<CMSG_OFFER_REWARD_REQUEST>(), 0U);
}
