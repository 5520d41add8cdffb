/*
 * Sends the profile requests through the client's own managers and compares what the client then
 * holds with what the server received. Requests are answered later, so awaitReplies has to run
 * between a request and the checks on its result. The fixture enters the city first, because the
 * main player's attributes are read from there on.
 */
#include "Sandbox/server/features/Items.h"
#include "Tests/support/game/Journey.h"
#include "config/settings/CGlobalConfig.h"
#include "data/item/ItemManager.h"
#include "data/notify/NotifyMessage.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/player.h"

namespace {

constexpr int kPortraitChange = 3002;

/// The lord's own details, another lord's card, the portrait and the push switches, through the player manager as
/// the profile screens reach it.
struct Lord : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // One item is put in the bag before the city is entered: enough for a single portrait
        // change, so a second one that names the item has to fail.
        player().state<sandbox::Bag>().counts[kPortraitChange] = 1;
        enterCity();
    }

    static CUserManager& users() { return *CUserManager::singleton(); }
    static int64_t mine(AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); }
};

} // namespace

TEST_F(Lord, OwnDetailsAndAnotherLordsCardArriveWhenAskedFor)
{
    users().requestSelfInfo();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_GET_MYSELF_EXTRA_ATTRIBUTE>(), 1U);
    // Slot 2 of the extra attributes has to agree with the battle power that the main player
    // already carries.
    EXPECT_EQ(users().getMyAttrData()[2], mine(AttributeNumber::BattlePower));

    users().requestPlayerInfo(5'003, 1);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_GET_OTHER_EXTRA_ATTRIBUTE>().playerId, 5'003);
    EXPECT_EQ(users().getOtherAttr().playerId, 5'003);
    EXPECT_EQ(users().getOtherAttr().serverId, 1);
    EXPECT_EQ(users().getOtherAttr().name, "Cedric");
}

TEST_F(Lord, APortraitIsChangedWithItsItemOrForItsPriceAndAnUnknownOneNot)
{
    users().requestChgHead(3, kPortraitChange);
    awaitReplies();
    EXPECT_EQ(mine(AttributeNumber::HeadId), 3);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(kPortraitChange), 0);

    // The gold is copied before the request, since the price is checked as the difference between
    // before and after. Item 0 in the request means paying with gold.
    const int64_t gold = mine(AttributeNumber::Gold);
    users().requestChgHead(4, 0);
    awaitReplies();
    EXPECT_EQ(mine(AttributeNumber::HeadId), 4);
    EXPECT_EQ(gold - mine(AttributeNumber::Gold), CGlobalConfig::singleton()->getHeadChangeCost());

    users().requestChgHead(4'000, 0);
    users().requestChgHead(5, kPortraitChange);
    awaitReplies();
    // All four requests reach the server, including the two that change nothing, so the refusal is
    // the server's and portrait 4 stays.
    EXPECT_EQ(server.count<CMSG_CHANGE_AVATAR_REQUEST>(), 4U);
    EXPECT_EQ(mine(AttributeNumber::HeadId), 4) << "no such portrait, and no item left to pay with";
}

TEST_F(Lord, APushSwitchTurnedOffIsToldToTheServerOnce)
{
    constexpr int kBuildings = 1;
    ASSERT_TRUE(NotifyMessage::singleton()->isPushTypeOn(kBuildings));
    NotifyMessage::singleton()->onFlagChanged(kBuildings, false);
    // The switch is already off, so this repeated call must send nothing. The message carries the
    // reverse of the flag: false here arrives as closed being true.
    NotifyMessage::singleton()->onFlagChanged(kBuildings, false);
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CHANGE_PUSH_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_CHANGE_PUSH_REQUEST>().pushType, kBuildings);
    EXPECT_TRUE(server.last<CMSG_CHANGE_PUSH_REQUEST>().closed);
    EXPECT_FALSE(NotifyMessage::singleton()->isPushTypeOn(kBuildings));
}
