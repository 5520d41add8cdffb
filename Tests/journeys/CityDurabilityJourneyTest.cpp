/*
 * Checks the wall's durability dialog while the city burns, is damaged or is whole, along with the
 * function that picks between those states. The tests set up gold, durability or fire on the
 * sandbox side, open the dialog from the wall's menu and compare its texts and buttons with the
 * requests the server received. Time is moved forward by hand, so burning and cooling down can be
 * checked to the second.
 */
#include "Sandbox/server/features/CityDefence.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/defence/CCityDurableUI.h"
#include "data/defence/CCityDurableManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/defence.h"

#include "Engine/widgets/Button.h"

using namespace sample;

namespace {

/// The city's durability and fire, from the wall's ring.
struct CityDurability : Journey {
    // Throws instead of using ASSERT, so that a dialog that fails to open ends the whole test and
    // not just this helper.
    void openDialog()
    {
        tapBuilding(kWallSlot);
        tapMenu(BuildingOpearteType::OPERATE_CITY_DURABILITY);
        settle();
        if (!isOpen<CCityDurableUI>())
            throw std::runtime_error("the durability dialog did not open");
    }

    // Grey describes the look only: the tests still tap grey buttons and expect that no request
    // goes out.
    static bool grey(std::string_view button) { return !control<engine::Button>(button).isBright(); }
    static int64_t gold() { return GetMainPlayer()->getValue(AttributeNumber::Gold); }
};

} // namespace

TEST(CityFireState, BurningWinsOverTheDurabilityAndOnlyAWholeWallIsUnharmed)
{
    // Fire gives state 2 even at full durability. Without fire, a full wall gives 1 and a worn one
    // 3; 0 of 0 counts as full, because the two values are equal.
    EXPECT_EQ(cityFireState(true, 2000, 2000).state, 2);
    EXPECT_EQ(cityFireState(false, 2000, 2000).state, 1);
    EXPECT_EQ(cityFireState(false, 400, 2000).state, 3);
    EXPECT_EQ(cityFireState(false, 0, 0).state, 1);
}

TEST_F(CityDurability, AFireIsPutOutForGoldAndAddedDefenceCoolsDown)
{
    enterCity();
    sandbox::setCityOnFire(player());
    awaitReplies();
    ASSERT_EQ(CCityDurableManager::singleton()->getFireLeftTime(), 1800);
    openDialog();
    EXPECT_EQ(textOf("m_pTextDurability"), "Durability: 800/2,000");
    EXPECT_EQ(textOf("m_pTime"), "Burning");
    EXPECT_TRUE(isShown("m_pTextHptime"));
    EXPECT_FALSE(grey("m_pBtnGold"));
    EXPECT_EQ(textOf("m_pTextGold"), "50");
    advance(5s);
    // Five seconds off 1,800 leave 29:55. Comparing only up to the tens digit accepts 29:50 to
    // 29:59, so a few extra frames do no harm.
    EXPECT_EQ(textOf("m_pTextHptime").rfind("Burns for 00:29:5", 0), 0u) << textOf("m_pTextHptime");
    shot("durability-burning");

    // The fire wears the wall down while it burns.
    advance(55s);
    awaitReplies();
    EXPECT_EQ(textOf("m_pTextDurability"), "Durability: 780/2,000");

    const int64_t before = gold();
    // Clears the record of received messages, so the counts below cover only the taps that follow.
    server.forgetReceived();
    tap("m_pBtnGold");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    // Closing the confirmation must cancel: the request goes out only after the second tap is
    // confirmed.
    tap("m_pBtnClose");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_OUTFIRE_REQUEST>(), 0u);
    tap("m_pBtnGold");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_OUTFIRE_REQUEST>(), 1u);
    EXPECT_EQ(before - gold(), 50);
    EXPECT_EQ(textOf("m_pTime"), "Damaged");
    EXPECT_FALSE(isShown("m_pTextHptime"));
    EXPECT_TRUE(grey("m_pBtnGold"));

    EXPECT_FALSE(grey("m_pBtnPrice"));
    EXPECT_EQ(textOf("m_pPrice"), "+100 durability");
    tap("m_pBtnPrice");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ADD_CITYDEFENSE_REQUEST>(), 1u);
    // The 780 left by the fire plus the 100 just added.
    EXPECT_EQ(textOf("m_pTextDurability"), "Durability: 880/2,000");
    EXPECT_TRUE(grey("m_pBtnPrice"));
    EXPECT_FALSE(isShown("m_pPrice"));
    EXPECT_EQ(textOf("m_pTextPrice"), "Ready in 00:10:00");
    shot("durability-cool-down");
    tap("m_pBtnPrice");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ADD_CITYDEFENSE_REQUEST>(), 1u) << "nothing goes out while it cools down";

    // Passes the full ten minutes of the cool-down, after which the button and its price return.
    advance(600s);
    awaitReplies();
    EXPECT_FALSE(grey("m_pBtnPrice"));
    EXPECT_TRUE(isShown("m_pPrice"));
    EXPECT_EQ(textOf("m_pTextPrice"), "Mend");
}

TEST_F(CityDurability, AWholeWallOffersNothingAndAFireThatBurnsOutLeavesItsStateToTheDurability)
{
    // Set before the city is entered, so the dialog opens on a wall at its maximum of 2,000.
    player().state<sandbox::Lord>().extras[ExtraAttributeNumber::CityDurability] = 2000;
    enterCity();
    openDialog();
    EXPECT_EQ(textOf("m_pTime"), "Unharmed");
    EXPECT_TRUE(grey("m_pBtnGold"));
    EXPECT_TRUE(grey("m_pBtnPrice"));
    EXPECT_FALSE(isShown("m_pTextHptime"));
    shot("durability-whole");
    server.forgetReceived();
    tap("m_pBtnPrice");
    tap("m_pBtnGold");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ADD_CITYDEFENSE_REQUEST>(), 0u);
    EXPECT_EQ(server.count<CMSG_OUTFIRE_REQUEST>(), 0u);

    // A fire that the server reports and that burns out by itself, with the wall whole again meanwhile.
    CMSG_SYN_FIRE_TIME fire;
    fire.seconds = 30;
    push(fire);
    EXPECT_EQ(textOf("m_pTime"), "Burning");
    // One second more than the fire lasts. No request puts it out; the state falls back to what
    // the durability gives.
    advance(31s);
    EXPECT_EQ(textOf("m_pTime"), "Unharmed");
    EXPECT_FALSE(isShown("m_pTextHptime"));
    EXPECT_TRUE(grey("m_pBtnGold"));
}

TEST_F(CityDurability, TooLittleGoldForTheFireShowsATipAndSendsNothing)
{
    // Ten is less than the 50 that putting out the fire costs, so the tip must come in place of
    // the confirmation.
    player().state<sandbox::Lord>().attributes[AttributeNumber::Gold] = 10;
    enterCity();
    sandbox::setCityOnFire(player());
    awaitReplies();
    openDialog();
    server.forgetReceived();
    tap("m_pBtnGold");
    EXPECT_TRUE(shows(text("ui_msg_nocost")));
    EXPECT_FALSE(isShown("m_pButtonConfirm"));
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_OUTFIRE_REQUEST>(), 0u);
}
