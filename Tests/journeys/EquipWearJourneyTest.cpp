/*
 * Drives the equipment comparison and the new-piece pop-up against the sandbox server, from taps
 * and clicks to the state they leave behind. The fixture gives two swords, enters the city and
 * picks a hero with no weapon, so the journeys start from an empty slot. A step acts on the
 * interface, lets it settle or awaits the replies, then checks the request the server received and
 * what the client's managers and dialogs now hold. The comparison works in two directions: pieces
 * as candidates for a hero's slot, or heroes as candidates for a piece. A separate test checks the
 * grid arithmetic without the fixture.
 */
#include "Engine/widgets/Button.h"
#include "Sandbox/server/features/Equipment.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/equip/forge/NewEquipGet.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/equip/wear/HeroEquipCompareCell.h"
#include "UI/hero/HeroInfoUI.h"
#include "data/equip/CEquipDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "net/messages/equip.h"

#include <algorithm>
#include <chrono>

using namespace sample;

using namespace std::chrono_literals;

namespace {

/// Pieces worn and taken off from a hero's slots through the comparison.
struct EquipWear : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        plain = sandbox::giveEquipment(player(), kPlainSword);
        fine = sandbox::giveEquipment(player(), kFineSword, 2);
        enterCity();
        // A hero whose weapon slot is empty.
        for (const int id : HeroDataManager::singleton()->getHeroIDSortByLevel()) {
            // The weapon slot is the first entry of equips, and a keyID of 0 there means nothing
            // is worn. A hero with no slots at all is passed over, and the first match in the
            // level-sorted list wins.
            const ClientHeroInfo* const owned = HeroDataManager::singleton()->getHeroInfoByID(id);
            if (owned && !owned->equips.empty() && owned->equips.front().keyID == 0) {
                heroId = id;
                break;
            }
        }
        // A fatal failure in SetUp keeps the test body from running, so hero() is not reached with
        // the id still 0.
        ASSERT_NE(heroId, 0) << "the sample has a hero without a weapon";
    }

    // Looks the hero up again on each call, so a check made after awaitReplies() reads the
    // manager's current data. It needs a heroId the manager knows.
    const ClientHeroInfo& hero() const { return *HeroDataManager::singleton()->getHeroInfoByID(heroId); }
    int wornWeapon() const { return hero().equips.empty() ? 0 : hero().equips.front().keyID; }

    int plain = 0;
    int fine = 0;
    int heroId = 0;
};

} // namespace

TEST(EquipCompareGrid, CountsRowsOfFiveAndPlacesAPosition)
{
    EXPECT_EQ(compareRowCount(0), 0u);
    EXPECT_EQ(compareRowCount(1), 1u);
    EXPECT_EQ(compareRowCount(5), 1u);
    // The sixth entry starts a second row, while exactly five still fit in one and none need no
    // row.
    EXPECT_EQ(compareRowCount(6), 2u);
    EXPECT_EQ(compareRowCount(10), 2u);
    struct Case {
        unsigned position, row, column;
    };
    // Positions, rows and columns all count from 1 here: position 6 is row 2, column 1, and
    // position 10 closes that row at column 5.
    for (const Case& c : {Case{1, 1, 1}, Case{5, 1, 5}, Case{6, 2, 1}, Case{10, 2, 5}, Case{11, 3, 1}}) {
        // No case expects 0, so an output the call left untouched would fail the checks.
        unsigned row = 0, column = 0;
        getEquipCompareIndex(c.position, row, column);
        EXPECT_EQ(row, c.row) << c.position;
        EXPECT_EQ(column, c.column) << c.position;
    }
}

TEST_F(EquipWear, AnEmptySlotWearsTheChosenCandidateAndTakesItOffAgain)
{
    HeroInfoUI::ShowData detail;
    detail.heroId = heroId;
    HeroInfoUI::showUI(false, detail);
    settle();
    ASSERT_EQ(wornWeapon(), 0);
    tap("m_pPanelEquipment_1");
    settle();
    ASSERT_TRUE(isOpen<EquipCompare>());
    EquipCompare& compare = *EquipCompare::_getDialog();
    // Counted before anything is worn, and reused at the end to show that taking the piece off
    // restores the list. The two swords from SetUp guarantee the second candidate that is clicked
    // below.
    const size_t weapons = CEquipDataManager::singleton()->getEquipBagByType(EquipType::Weapon).size();
    EXPECT_GE(weapons, 2u);
    EXPECT_EQ(compare.getRecord().candidates.size(), weapons);
    EXPECT_EQ(compare.getSelected(), 1);
    EXPECT_FALSE(isShown("m_pBtnBuild_1")) << "no forging while wearing";
    EXPECT_FALSE(control<engine::Button>("m_pBtnBuild_4").isBright()) << "the empty left side has nothing to wear";
    shot("equip-compare-wear");

    // The second candidate moves into the right-hand panel.
    const int chosen = compare.getRecord().candidates[1].keyID;
    // The click takes a row and a column counted from 0, while getSelected() counts from 1: row 0,
    // column 1 is candidates[1] and reads back as 2.
    compare.onEquipCellClicked(0, 1);
    settle();
    EXPECT_EQ(compare.getSelected(), 2);
    EXPECT_EQ(compare.getRecord().selected.keyID, chosen);

    // Clears the record first, so the request checked below is the one this tap causes.
    server.forgetReceived();
    tap("m_pBtnBuild_3");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().heroId, heroId);
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().keyId, chosen);
    EXPECT_EQ(wornWeapon(), chosen);
    // The reply has already put the weapon on the hero; the dialog closes later, so time has to
    // pass before the check.
    advance(1s);
    EXPECT_FALSE(isOpen<EquipCompare>()) << "a wear settles and closes the comparison";

    // The plus sign of a worn slot opens the comparison again, with the worn piece on the left.
    HeroInfoUI::_getDialog()->onClickHeroEquip(EquipType::Weapon);
    settle();
    ASSERT_TRUE(isOpen<EquipCompare>());
    EXPECT_EQ(EquipCompare::_getDialog()->getRecord().worn.keyID, chosen);
    shot("equip-compare-worn");
    tap("m_pBtnBuild_5");
    awaitReplies();
    // A take-off travels as the same request as a wear, with 0 in place of the hero.
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().heroId, 0);
    EXPECT_EQ(wornWeapon(), 0);
    ASSERT_TRUE(isOpen<EquipCompare>()) << "a take-off keeps the comparison open";
    // Fetched again because the earlier reference belongs to the comparison that closed after the
    // wear.
    const EquipCompare& after = *EquipCompare::_getDialog();
    EXPECT_EQ(after.getRecord().worn.configID, 0) << "the left side shows the empty slot";
    EXPECT_EQ(after.getRecord().candidates.size(), weapons) << "the piece is back among the candidates";
    EXPECT_EQ(after.getSelected(), 1);
    shot("equip-compare-taken-off");
}

TEST_F(EquipWear, AForgedPieceIsPresentedAndWornOnAHeroThroughTheComparison)
{
    // Taken before the forge so that the new piece shows as exactly one more.
    const size_t pieces = CEquipDataManager::singleton()->getAllEquipInfo().size();
    // Fine materials: the odds give a fine piece.
    CEquipDataManager::singleton()->sendMsgMakeEquip(kFineSword, {15012, 15022});
    awaitReplies();
    settle();
    ASSERT_EQ(CEquipDataManager::singleton()->getAllEquipInfo().size(), pieces + 1);
    ASSERT_TRUE(isOpen<NewEquipGet>()) << "a forge presents its piece";
    const int forged = NewEquipGet::_getDialog()->getKeyId();
    EXPECT_EQ(CEquipDataManager::singleton()->getEquipBagInfoByKeyID(forged)->data.configID, kFineSword);
    EXPECT_EQ(textOf("m_pTextEquipment_lv"), "Level 1");
    shot("equip-new");

    tap("m_pBtnRise");
    settle();
    ASSERT_TRUE(isOpen<EquipCompare>());
    const EquipCompare& compare = *EquipCompare::_getDialog();
    EXPECT_EQ(compare.getRecord().listKind, 1) << "heroes are the candidates";
    EXPECT_EQ(compare.getRecord().worn.keyID, forged);
    EXPECT_EQ(compare.getRecord().candidateIds, HeroDataManager::singleton()->getActiveHeroID());
    EXPECT_TRUE(isOpen<NewEquipGet>()) << "the pop-up waits for the wear";
    // The right-hand panel holds the selected hero's piece in this direction, so its button stays
    // dim and the left-hand one, m_pBtnBuild_4, does the wearing.
    EXPECT_FALSE(control<engine::Button>("m_pBtnBuild_3").isBright()) << "a hero's own piece is not worn from here";
    shot("equip-compare-heroes");

    // The hero without a weapon is chosen, and the forged piece goes on it.
    const auto& ids = compare.getRecord().candidateIds;
    const auto place = static_cast<int>(std::find(ids.begin(), ids.end(), heroId) - ids.begin());
    // If the hero were not listed, find() would return end() and place would equal the size, so
    // this stops the test before a cell outside the list is clicked.
    ASSERT_LT(place, static_cast<int>(ids.size()));
    // Turns the list index into a cell of the five-column grid, both parts from 0: index 7 gives
    // row 1, column 2.
    EquipCompare::_getDialog()->onEquipCellClicked(place / 5, place % 5);
    EXPECT_EQ(compare.getRecord().heroId, heroId);
    EXPECT_EQ(compare.getRecord().selected.configID, 0) << "the hero wears no weapon";
    tap("m_pBtnBuild_4");
    awaitReplies();
    // The pop-up is gone as soon as the replies are in, whereas the comparison is checked after a
    // further second.
    EXPECT_FALSE(isOpen<NewEquipGet>());
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().keyId, forged);
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().heroId, heroId);
    EXPECT_EQ(wornWeapon(), forged);
    advance(1s);
    EXPECT_FALSE(isOpen<EquipCompare>());
}

TEST_F(EquipWear, ThePopUpOfAPieceThatLeftTheWarehouseWearsNothing)
{
    NewEquipGet::showUI(false, {.keyId = fine});
    settle();
    // The piece is worn behind the open pop-up, by a direct request, so the pop-up still refers to
    // a key that has left the warehouse when its button is tapped.
    CEquipDataManager::singleton()->sendMsgWearEquip(heroId, fine);
    awaitReplies();
    ASSERT_EQ(wornWeapon(), fine);
    tap("m_pBtnRise");
    settle();
    EXPECT_FALSE(isOpen<EquipCompare>());
    EXPECT_TRUE(isOpen<NewEquipGet>());
}
