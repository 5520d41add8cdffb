/*
 * Checks the equipment messages byte by byte and then the manager that sorts their pieces. The
 * manager finds a piece by key id and also files it as worn or as lying in the warehouse,
 * according to the wearer's id. A full list replaces everything held, while a single update or
 * removal concerns one piece. Worn pieces also appear in the slots of the hero data, which both
 * equipment and hero messages fill, so the order of arrival matters.
 */
#include "Tests/support/Bytes.h"
#include "Tests/support/game/UiTest.h"
#include "data/equip/CEquipDataManager.h"
#include "data/equip/EquipPower.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/equip.h"
#include "net/messages/hero.h"

namespace {

/// Key id, level, equipment id, wearer, then two lists of extra attributes.
std::string piece(int keyId, int configId, int heroId)
{
    EquipData data;
    data.keyID = keyId;
    data.level = 2;
    data.configID = configId;
    data.heroID = heroId;
    CMSG_UPDATE_ONE_EQUIP message;
    message.piece = data;
    // Drops the 4-byte header, two bytes of length and two of message id, so that records can be
    // joined behind another header.
    return message.toFrame().substr(4);
}

TEST(EquipMessages, RecordsCarryTheirListsInline)
{
    // Numbers are little-endian: a1860100 is 100001 and e9030000 is 1001. A 16-bit count leads
    // each list of attributes; the first record has two extras and one re-rolled, the second has
    // two empty lists.
    const auto all = CMSG_SYN_ALL_EQUIP::fromFrame(
        frameOf(917, "0300 07000000 03 a1860100 e9030000 0200 89130000 8a130000 0100 8b130000"
                     "08000000 01 a6860100 00000000 0000 0000")
            .data());
    ASSERT_EQ(all.pieces.size(), 2U) << "the third is announced and missing: no record is made for it";
    EXPECT_EQ(all.pieces[0].keyID, 7);
    EXPECT_EQ(all.pieces[0].level, 3);
    EXPECT_EQ(all.pieces[0].configID, 100001);
    EXPECT_EQ(all.pieces[0].heroID, 1001);
    EXPECT_EQ(all.pieces[0].extraAttributes, (std::vector<uint32_t>{5001, 5002}));
    EXPECT_EQ(all.pieces[0].rerolledAttributes, (std::vector<uint32_t>{5003}));
    EXPECT_EQ(all.pieces[1].configID, 100006);

    const auto one = CMSG_UPDATE_ONE_EQUIP::fromFrame(frameOf(918, "09000000").data());
    EXPECT_EQ(one.piece.keyID, 9);
    // Nothing follows the key id, and a missing level falls back to 1, whereas a missing equipment
    // id is 0.
    EXPECT_EQ(one.piece.level, 1);
    EXPECT_EQ(one.piece.configID, 0);

    // Two of the four id bytes are there; the key reads as 0 and not as 5, so a cut removal does
    // not name piece 5.
    EXPECT_EQ(CMSG_DEL_ONE_EQUIP::fromFrame(frameOf(919, "0500").data()).keyId, 0);
    const auto shortResult = CMSG_EQUIP_OPERATE_RESULT::fromFrame(frameOf(920, "07000000 0300").data());
    // The operation is cut after two of its four bytes and becomes None rather than 3. In the next
    // frame it is whole and the success flag is missing, which counts as failure.
    EXPECT_EQ(shortResult.operation, CMSG_EQUIP_OPERATE_RESULT::Operation::None);
    const auto failed = CMSG_EQUIP_OPERATE_RESULT::fromFrame(frameOf(920, "07000000 03000000").data());
    EXPECT_EQ(failed.operation, CMSG_EQUIP_OPERATE_RESULT::Operation::RaiseQuality);
    EXPECT_FALSE(failed.succeeded);
}

TEST(EquipMessages, RequestsPutTheirFieldsInTheServersOrder)
{
    CMSG_WEAR_EQUIP_REQUEST wear;
    wear.keyId = 7;
    wear.heroId = 1001;
    EXPECT_EQ(wear.toFrame(), bytesOf("0c00 9203 07000000 e9030000"));

    // The payment byte stands between the key id and the level.
    CMSG_EQUIP_UPGRADE_REQUEST upgrade;
    upgrade.keyId = 7;
    upgrade.useGold = true;
    upgrade.targetLevel = 4;
    EXPECT_EQ(upgrade.toFrame(), bytesOf("0d00 8e03 07000000 01 04000000"));

    CMSG_EQUIP_UP_QUALITY_REQUEST quality;
    quality.keyId = 7;
    EXPECT_EQ(quality.toFrame(), bytesOf("0a00 8f03 07000000 0000"));
    CMSG_CREATE_EQUIP_REQUEST forge;
    forge.configId = 100001;
    forge.materials = {4201, 4202};
    // The materials follow a 16-bit count: 4 + 4 + 2 + 2 x 4 = 18 bytes, the 1200 in front.
    EXPECT_EQ(forge.toFrame(), bytesOf("1200 9003 a1860100 0200 69100000 6a100000"));
}

struct Equipment : UiTest {
    static void receive(const std::string& frame) { MessageSubject::singleton()->dispatch(frame.data()); }
    // The count is given apart from the records, so a test can announce more than it sends. It is
    // written as one byte and a zero, so it has to fit one byte.
    static void receiveAll(const std::string& records, int count)
    {
        const std::string countHex = hexOf(std::string{static_cast<char>(count), 0});
        receive(frameOf(917, countHex + hexOf(records)));
    }

    CEquipDataManager& equipment = *CEquipDataManager::singleton();
    HeroDataManager& heroes = *HeroDataManager::singleton();
};

TEST_F(Equipment, TheFullListBeforeTheHeroesFillsTheirSlots)
{
    receiveAll(piece(1, 100001, 1001) + piece(2, 100006, 1001) + piece(3, 100002, 0), 3);
    // The hero has slots although no hero message came: the full list filled them. The reference
    // is kept across the hero message below, which has to update this same entry.
    const ClientHeroInfo& hero = *heroes.getHeroInfoByID(1001);
    ASSERT_EQ(hero.equips.size(), 4U);
    EXPECT_EQ(hero.equips[0].keyID, 1);
    EXPECT_EQ(hero.equips[1].keyID, 2);
    EXPECT_EQ(hero.equips[2].keyID, 0);

    // Then the hero itself, naming the same pieces.
    HeroInfo info;
    info.heroID = 1001;
    info.star = 1;
    info.level = 1;
    info.equips = {{EquipType{1}, 1}, {EquipType{2}, 2}};
    CMSG_HERO_INFO heroMessage;
    heroMessage.heroes = {info};
    receive(heroMessage.toFrame());
    // The hero message gives types and key ids; the equipment id in the slot comes from the piece
    // already held.
    EXPECT_EQ(hero.equips[0].configID, 100001);
    EXPECT_EQ(hero.equips[1].configID, 100006);
    EXPECT_EQ(equipment.getEquipBagByType(EquipType{1}).size(), 1U);
}

TEST_F(Equipment, APieceLiesInExactlyOneOfTheTwoMapsAndAnEmptyRecordInNone)
{
    // Four pieces are announced and two sent. Key 0 stands for an empty slot, so nothing may be
    // stored under it.
    receiveAll(piece(1, 100001, 1001) + piece(2, 100002, 0), 4);
    EXPECT_EQ(equipment.getAllEquipInfo().size(), 2U);
    EXPECT_EQ(equipment.getPlayerEquipInfoByKeyID(0), nullptr);
    EXPECT_EQ(equipment.getEquipBagInfoByKeyID(0), nullptr);

    // Taken off by the full list, and put on by a single update.
    receiveAll(piece(1, 100001, 0) + piece(2, 100002, 1002), 2);
    EXPECT_NE(equipment.getEquipBagInfoByKeyID(1), nullptr);
    EXPECT_EQ(equipment.getHeroEquipInfoByKeyID(1), nullptr);
    EXPECT_EQ(equipment.getEquipBagInfoByKeyID(2), nullptr);
    EXPECT_NE(equipment.getHeroEquipInfoByKeyID(2), nullptr);

    std::vector<int> changed;
    CallbackOwner owner;
    equipment.bindUpdateEquipInfo(&owner, [&](int keyId) { changed.push_back(keyId); });
    // The update has to take the piece out of the warehouse as well as file it as worn, or it
    // would be listed twice.
    receive(frameOf(918, hexOf(piece(1, 100001, 1001))));
    EXPECT_EQ(changed, (std::vector<int>{1}));
    EXPECT_EQ(equipment.getEquipBagInfoByKeyID(1), nullptr);
    EXPECT_NE(equipment.getHeroEquipInfoByKeyID(1), nullptr);

    // A worn piece removed is gone from every map.
    receive(frameOf(919, "01000000"));
    EXPECT_EQ(equipment.getPlayerEquipInfoByKeyID(1), nullptr);
    EXPECT_EQ(equipment.getHeroEquipInfoByKeyID(1), nullptr);
    ASSERT_EQ(equipment.getHeroEquipByType(EquipType{1}).size(), 1U);
    EXPECT_EQ(equipment.getHeroEquipByType(EquipType{1})[0].keyID, 2);
}

// The full list names every piece the player holds: what an earlier one named and it does not is gone, and a piece
// of an equipment id that the tables do not hold is not kept, from either message.
TEST_F(Equipment, TheFullListReplacesWhatWasHeldAndKeepsOnlyPiecesThatTheTablesHold)
{
    receiveAll(piece(1, 100001, 1001) + piece(2, 100002, 0), 2);
    // Piece 3 has the equipment id of the former piece 1, and still counts as another piece: the
    // key id tells them apart.
    receiveAll(piece(3, 100001, 0) + piece(4, 424242, 0), 2);
    EXPECT_EQ(equipment.getPlayerEquipInfoByKeyID(1), nullptr);
    EXPECT_EQ(equipment.getHeroEquipInfoByKeyID(1), nullptr);
    EXPECT_EQ(equipment.getEquipBagInfoByKeyID(2), nullptr);
    EXPECT_NE(equipment.getEquipBagInfoByKeyID(3), nullptr);
    EXPECT_EQ(equipment.getPlayerEquipInfoByKeyID(4), nullptr);
    EXPECT_EQ(equipment.getAllEquipInfo().size(), 1U);

    receive(frameOf(918, hexOf(piece(5, 424242, 0))));
    EXPECT_EQ(equipment.getPlayerEquipInfoByKeyID(5), nullptr);
    EXPECT_EQ(equipment.getAllEquipInfo().size(), 1U);
}

// A piece keeps as many extra attributes as a piece may have, whatever the frame held.
TEST_F(Equipment, APieceKeepsNoMoreExtraAttributesThanAPieceMayHave)
{
    CMSG_UPDATE_ONE_EQUIP one;
    one.piece = {
        .keyID = 9, .level = 1, .configID = 100001, .heroID = 0, .extraAttributes = {}, .rerolledAttributes = {}};
    // Two lists of 7,000 ids take 56,000 bytes and the rest of the frame 21, which fits the 16-bit
    // length with its limit of 65,535. Raising the number has to respect that limit.
    for (int i = 0; i < 7'000; ++i) {
        one.piece.extraAttributes.push_back(i % 2 == 0 ? 5001 : 5003);
        one.piece.rerolledAttributes.push_back(5002);
    }
    receive(one.toFrame());
    const clientEquipData* const kept = equipment.getPlayerEquipInfoByKeyID(9);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->data.extraAttributes.size(), CEquipDataManager::kMostExtraAttributes);
    EXPECT_EQ(kept->data.rerolledAttributes.size(), CEquipDataManager::kMostExtraAttributes);
    // The first id is kept, and the warehouse's entry is shortened like the one found among all
    // pieces.
    EXPECT_EQ(kept->data.extraAttributes.front(), 5001U);
    EXPECT_EQ(equipment.getEquipBagInfoByKeyID(9)->data.extraAttributes.size(),
              CEquipDataManager::kMostExtraAttributes);
}

TEST_F(Equipment, ATakenOffPieceStaysInItsWearersSlotUntilTheHeroIsSent)
{
    receiveAll(piece(1, 100001, 1001), 1);
    receive(frameOf(918, hexOf(piece(1, 100001, 0))));
    // For a while the piece is both in the warehouse and in the hero's slot, since the update
    // clears no slot. A filled slot is therefore no proof that the piece is worn.
    EXPECT_EQ(heroes.getHeroInfoByID(1001)->equips[0].keyID, 1);
    EXPECT_NE(equipment.getEquipBagInfoByKeyID(1), nullptr);
}

TEST_F(Equipment, TheWarehouseListsTheBestFirst)
{
    EquipData low{
        .keyID = 1, .level = 5, .configID = 100001, .heroID = 0, .extraAttributes = {}, .rerolledAttributes = {}};
    EquipData high = low;
    high.keyID = 2;
    high.level = 7;
    // Qualities 2 and 1 come before those of 0, whatever their level.
    EquipData best = low;
    best.keyID = 3;
    best.level = 1;
    best.configID = 100003;
    EquipData better = best;
    better.keyID = 4;
    better.configID = 100002;
    CMSG_SYN_ALL_EQUIP all;
    // Sent as 1, 2, 3, 4 and listed as 3, 4, 2, 1: quality decides first, and between pieces 1 and
    // 2, equal in quality, level 7 precedes level 5.
    all.pieces = {low, high, best, better};
    receive(all.toFrame());
    std::vector<int> order;
    for (const clientEquipData& entry : equipment.getEquipBagByType(EquipType{1}))
        order.push_back(entry.keyID);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 1}));

    equipment.OnGameReloaded();
    EXPECT_EQ(equipment.getPlayerEquipInfoByKeyID(2), nullptr);
    EXPECT_TRUE(equipment.getEquipBagByType(EquipType{1}).empty());
}

TEST_F(Equipment, PowerCountsTheBaseTheLevelAndEveryExtraButTheRerolledOnes)
{
    // Extras 5001 and 5003 are in the table and add 20 each; 424242 is unknown and 5002 is
    // re-rolled, so neither counts: 50 + 40 = 90.
    EquipData data{.keyID = 1,
                   .level = 3,
                   .configID = 100001,
                   .heroID = 0,
                   .extraAttributes = {5001, 5003, 424242},
                   .rerolledAttributes = {5002}};
    // 50 + 5 / 10000 x (1.0 x 3), cut to 50, and 20 for each extra that the table knows.
    EXPECT_EQ(calculateEquipPower(data), 90);
    data.configID = 0;
    // Without an equipment id the power is 0, although the extras are still in the record.
    EXPECT_EQ(calculateEquipPower(data), 0);
}

} // namespace
