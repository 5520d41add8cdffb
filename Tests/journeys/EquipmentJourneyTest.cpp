/*
 * Exercises the equipment manager's requests without going through the equipment screens. The
 * tests set up silver, crystals, materials or pieces in the sandbox, send a request, await the
 * replies, and compare the client's pieces and item counts with those noted beforehand. Refused
 * requests matter as much as granted ones: they must leave both the piece and its materials as
 * they were. Replies have to be awaited before the counts are read, since the client's state
 * follows the server's answers.
 */
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Equipment.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "data/city/CBuildingDataManager.h"
#include "data/equip/CEquipDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/equip.h"

using namespace sample;

namespace {

/// Equipment re-rolled, kept and thrown away through the equipment manager, as the equipment screens ask it to.
struct Equipment : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // The three attributes are distinct, so a change in their order is visible when the
        // re-roll is compared with them.
        keyId = sandbox::giveEquipment(player(), kFineSword, 1, {5001, 5002, 5003});
        // The forge's level decides how far a piece's level may rise.
        sandbox::Building& forge = player().state<sandbox::City>().buildings[kForgeSlot];
        forge.type = BuildingType::Forge;
        forge.level = 3;
        enterCity();
    }

    static CEquipDataManager& equipment() { return *CEquipDataManager::singleton(); }
    // Looks the piece up on each call instead of holding a pointer across replies, and gives
    // nullptr once the piece has been thrown away.
    const clientEquipData* piece() const { return equipment().getPlayerEquipInfoByKeyID(keyId); }
    // Waits for the replies so that the client knows the new amount before the test sends its
    // request.
    void setSilver(int64_t amount)
    {
        sandbox::setAttribute(player(), AttributeNumber::Silver, amount);
        awaitReplies();
    }
    static int stones() { return ItemManager::singleton()->getItemCount(kRerollStone); }

    int keyId = 0;
};

} // namespace

TEST_F(Equipment, AReRollTooDearForTheSilverTakesNoStone)
{
    setSilver(0);
    const int before = stones();
    // With no stones to begin with, an unchanged count would say nothing about the silver.
    ASSERT_GT(before, 0);

    equipment().sendMsgRefineEquip(keyId, false);
    awaitReplies();

    // The request does reach the server, so the refusal is not a matter of the client holding it
    // back.
    EXPECT_EQ(server.last<CMSG_REFINE_EQUIP_REQUEST>().keyId, keyId);
    EXPECT_EQ(stones(), before);
    ASSERT_NE(piece(), nullptr);
    EXPECT_TRUE(piece()->data.rerolledAttributes.empty());
}

TEST_F(Equipment, AReRollIsOfferedKeptAndThePieceThrownAway)
{
    setSilver(10'000);
    const int before = stones();

    equipment().sendMsgRefineEquip(keyId, false);
    awaitReplies();
    EXPECT_EQ(stones(), before - 1);
    ASSERT_NE(piece(), nullptr);
    // The sandbox's re-roll is predictable: it moves the first attribute to the end, so 5001,
    // 5002, 5003 become 5002, 5003, 5001. The offer sits beside the current attributes until it is
    // saved.
    EXPECT_EQ(piece()->data.rerolledAttributes, (std::vector<uint32_t>{5002, 5003, 5001}));
    EXPECT_EQ(piece()->data.extraAttributes, (std::vector<uint32_t>{5001, 5002, 5003})) << "until the player keeps it";

    equipment().sendMsgSaveRefine(keyId);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SAVE_REFINE_EQUIP>().keyId, keyId);
    EXPECT_EQ(piece()->data.extraAttributes, (std::vector<uint32_t>{5002, 5003, 5001}));
    EXPECT_TRUE(piece()->data.rerolledAttributes.empty());

    // The offer is empty by now. Saving again must not copy that emptiness over the attributes
    // just kept.
    equipment().sendMsgSaveRefine(keyId);
    awaitReplies();
    EXPECT_EQ(piece()->data.extraAttributes, (std::vector<uint32_t>{5002, 5003, 5001})) << "nothing more to keep";

    equipment().sendMsgDelEquip(keyId);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_DEL_EQUIP_REQUEST>().keyId, keyId);
    EXPECT_EQ(piece(), nullptr);
}

TEST_F(Equipment, APieceLevelsUpForItsCrystalsAndRisesAQualityForItsMaterials)
{
    constexpr auto kCrystals = static_cast<AttributeNumber>(22);
    sandbox::setAttribute(player(), kCrystals, 1'000);
    awaitReplies();

    equipment().sendMsgUpgradEquip(keyId, 3, false);
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_EQUIP_UPGRADE_REQUEST>().targetLevel, 3);
    EXPECT_EQ(piece()->data.level, 3);
    // Reaching level 3 costs 50 and 100 crystals, 150 together, which leaves 850 of the 1'000.
    EXPECT_EQ(GetMainPlayer()->getValue(kCrystals), 1'000 - 50 - 100);

    // Rare ore and hide for a fine piece: the odds give the rare quality only, so the raise cannot fail.
    sandbox::giveItem(player(), 15013, 4);
    sandbox::giveItem(player(), 15023, 4);
    awaitReplies();
    const int firstFamily = ItemManager::singleton()->getItemCount(15013);
    const int secondFamily = ItemManager::singleton()->getItemCount(15023);
    equipment().sendMsgUpdateQuality(keyId, {15013, 15023});
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_EQUIP_UP_QUALITY_REQUEST>(), 1U);
    // A quality step shows as the next configID, so the piece keeps its keyId while its configID
    // goes up by one.
    EXPECT_EQ(piece()->data.configID, kFineSword + 1);
    EXPECT_TRUE(shows(text("herouinew_equipstrengthencue_success")));
    // Each slot's material goes in the count its pair asks for.
    EXPECT_EQ(ItemManager::singleton()->getItemCount(15013), firstFamily - 2);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(15023), secondFamily - 2);

    // Materials in the wrong slots, or too few of them, raise nothing and cost nothing.
    for (const std::vector<int>& wrong : {std::vector<int>{15023, 15013}, std::vector<int>{15013}}) {
        equipment().sendMsgUpdateQuality(keyId, wrong);
        awaitReplies();
        EXPECT_EQ(piece()->data.configID, kFineSword + 1);
        EXPECT_EQ(ItemManager::singleton()->getItemCount(15013), firstFamily - 2);
    }
}

TEST_F(Equipment, AQualityThatCannotRiseKeepsTheMaterialsAndSaysSo)
{
    // Three steps above the fine sword there is no further quality to rise to, so the request must
    // leave the configID as it is.
    const int best = sandbox::giveEquipment(player(), kFineSword + 3);
    awaitReplies();
    const int held = ItemManager::singleton()->getItemCount(15011);

    equipment().sendMsgUpdateQuality(best, {15011});
    awaitReplies();
    EXPECT_EQ(equipment().getPlayerEquipInfoByKeyID(best)->data.configID, kFineSword + 3);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(15011), held);
    EXPECT_TRUE(shows(text("herouinew_equipstrengthencue_lose")));
}

TEST_F(Equipment, APieceIsForgedFromItsMaterialsAndScroll)
{
    const size_t pieces = equipment().getAllEquipInfo().size();
    const int materials = ItemManager::singleton()->getItemCount(15011);
    equipment().sendMsgMakeEquip(kFineSword, {15011});
    awaitReplies();
    EXPECT_EQ(equipment().getAllEquipInfo().size(), pieces) << "a slot of the recipe left empty";
    // The refused forge leaves the scroll alone. This also pins the stock at exactly one, which
    // the last attempt relies on to run out.
    EXPECT_EQ(ItemManager::singleton()->getItemCount(16001), 1);

    equipment().sendMsgMakeEquip(kFineSword, {15011, 15021});
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_CREATE_EQUIP_REQUEST>().configId, kFineSword);
    EXPECT_EQ(equipment().getAllEquipInfo().size(), pieces + 1);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(16001), 0) << "the scroll is used";
    // The list names the material once, yet two are taken: an entry chooses what fills a slot, and
    // the recipe sets how many.
    EXPECT_EQ(ItemManager::singleton()->getItemCount(15011), materials - 2);

    // Repeats the request that has just succeeded, with the scroll now used up, and the number of
    // pieces must stay at one more than at the start.
    equipment().sendMsgMakeEquip(kFineSword, {15011, 15021});
    awaitReplies();
    EXPECT_EQ(equipment().getAllEquipInfo().size(), pieces + 1) << "no scroll left";
}

// Uses the plain Journey fixture, because Equipment sets the forge to level 3 itself and would
// hide what the sample city provides.
TEST_F(Journey, TheSampleCityHasAForgeThatLetsItsPiecesRisePastTheFirstLevel)
{
    enterCity();
    EXPECT_GE(CBuildingDataManager::singleton()->getHighestLvl(BuildingType::Forge), 1);
    EXPECT_GT(CEquipDataManager::singleton()->getEquipLvLimit(100006), 2) << "the sample helmet at level 2 may rise";
}
