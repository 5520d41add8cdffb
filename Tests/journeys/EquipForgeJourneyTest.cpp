/*
 * Drives the quality raise and the forge through their dialogs, then compares the request the
 * sandbox server received with the state its reply left in the client. The fixture writes two
 * swords and a forge into the server's player before the login, so the client learns of them on
 * entering the city. Later changes of stock also go through the server and reach ItemManager with
 * its replies. A test that needs a certain outcome of a raise first moves the server's roll
 * sequence, then taps. The forge needs one more step than the raise: its request goes out after an
 * effect has played, so time has to be advanced before anything is counted.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/LoadingBar.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Equipment.h"
#include "Sandbox/server/features/Items.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/equip/forge/MakeHeroEquip.h"
#include "UI/equip/forge/NewEquipGet.h"
#include "UI/equip/materials/EquipMaterialCompos.h"
#include "UI/equip/strengthen/HeroEquipQuality.h"
#include "UI/equip/strengthen/HeroEquipStrong.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/framework/effects/IEffect.h"
#include "config/enums/BuildingOpearteType.h"
#include "data/equip/CEquipDataManager.h"
#include "data/item/ItemManager.h"
#include "net/messages/equip.h"
#include "net/messages/item.h"

#include <algorithm>
#include <chrono>
#include <limits>

using namespace sample;

using namespace std::chrono_literals;

namespace {

// What a fine sword becomes when its raise succeeds, and what a plain sword's recipe yields when
// the odds put everything on quality 2.
constexpr int kRareSword = 100003;
// A raise of this sword is refused as MaxQuality. Its id can still be opened in the forge, where
// the materials decide which sword comes out.
constexpr int kBestSword = 100005;
/// Grades 0 to 4 of the two families that the swords take.
constexpr int kOre[] = {15011, 15012, 15013, 15014, 15015};
// The index is the grade in both tables, so kOre[2] and kHide[2] are of one grade. The lists of
// chosen materials in the tests name the ore first, then the hide.
constexpr int kHide[] = {15021, 15022, 15023, 15024, 15025};

/// Raising a quality and forging, through the dialogs that the strengthen hub and the catalogue open.
struct EquipForge : Journey {
    // The pieces and the forge must be in the sandbox before enterCity(), so that the login brings
    // them. The key ids that giveEquipment() returns are kept, because a raise addresses one piece
    // by its key, while several pieces may share a config id.
    void SetUp() override
    {
        Journey::SetUp();
        fine = sandbox::giveEquipment(player(), kFineSword);
        best = sandbox::giveEquipment(player(), kBestSword);
        sandbox::Building& forge = player().state<sandbox::City>().buildings[kForgeSlot];
        forge.type = BuildingType::Forge;
        forge.level = 3;
        enterCity();
    }

    // Sets the stock to count instead of adding to it: with 3 held, a count of 5 sends +2 and a
    // count of 0 sends -3. The difference is taken from the client's own count, so the wait for
    // the replies is needed; a second call for the same item would otherwise start from an old
    // figure.
    void give(int itemId, int count)
    {
        sandbox::giveItem(player(), itemId, count - ItemManager::singleton()->getItemCount(itemId));
        awaitReplies();
    }

    static int held(int itemId) { return ItemManager::singleton()->getItemCount(itemId); }

    /// Moves the player's roll sequence on to a roll within [from, to), as a player who tries often meets it.
    void nextRollWithin(int from, int to)
    {
        // A reference into the server's counter, so the loop below moves the player's real
        // sequence and not a copy of it.
        uint32_t& made = player().state<sandbox::QualityRolls>().made;
        // Stops on the first number whose roll fits, without passing it, so it is the next one the
        // raise meets. The range needs from below to: with equal bounds no roll fits and the loop
        // would not end.
        while (sandbox::qualityRoll(player().accountId(), made) < from ||
               sandbox::qualityRoll(player().accountId(), made) >= to)
            ++made;
    }
    /// The piece that came last into the warehouse.
    static int newestConfigId()
    {
        // Takes the entry with the highest key, which is the newest piece as long as the server's
        // key ids rise. No piece at all reads as 0, which matches none of the swords.
        const auto& pieces = CEquipDataManager::singleton()->getAllEquipInfo();
        return pieces.empty() ? 0 : pieces.rbegin()->second.data.configID;
    }

    // Opens the dialog directly, without a hero, as for a piece of the warehouse. A failed ASSERT
    // in a helper leaves the helper and not the calling test, so the first failure reported is the
    // one to read.
    void openQuality(int keyId)
    {
        HeroEquipQuality::showUI(false, {.keyId = keyId, .heroId = 0});
        settle();
        ASSERT_TRUE(isOpen<HeroEquipQuality>());
    }

    // An id without a recipe opens the dialog as well; its refusal comes later, at the confirm
    // button.
    void openForge(int equipId)
    {
        MakeHeroEquip::showUI(false, {.configId = equipId});
        settle();
        ASSERT_TRUE(isOpen<MakeHeroEquip>());
    }

    // Key ids set in SetUp(), not config ids. They stay the same when a raise changes the piece's
    // config id.
    int fine = 0;
    int best = 0;
};

} // namespace

// Follows one raise from the store to the server's answer: the default choice, the swap of one
// material, the odds this gives, the request, and the choice the dialog makes for the piece's new
// quality.
TEST_F(EquipForge, ARaiseWithAReplacedMaterialChangesTheOddsAndRisesAQuality)
{
    give(kOre[1], 5);
    give(kOre[2], 3);
    give(kHide[2], 3);
    // From the forge's store, through the piece's detail row and its strengthen hub.
    tapBuilding(kForgeSlot);
    tapMenu(OPERATE_EQUIP_STORE);
    settle();
    ASSERT_TRUE(isOpen<HeroEquipStore>());
    HeroEquipStore& store = *HeroEquipStore::_getDialog();
    const auto& pieces = store.getPieces();
    // The store lays out five pieces to a row, so index 7 is row 1, column 2. A piece that is not
    // listed gives an index equal to the size, which the assertion below stops before it becomes a
    // cell.
    const auto place = static_cast<int>(std::ranges::find(pieces, fine, &EquipData::keyID) - pieces.begin());
    ASSERT_LT(place, static_cast<int>(pieces.size()));
    store.onEquipCellClicked(place / 5, place % 5);
    settle();
    tap("m_pBtnStrengthen");
    settle();
    ASSERT_TRUE(isOpen<HeroEquipStrong>());
    tap("m_pBtnRise");
    settle();
    ASSERT_TRUE(isOpen<HeroEquipQuality>());
    HeroEquipQuality& dialog = *HeroEquipQuality::_getDialog();
    // A fine piece takes the grade after its own quality from each family.
    EXPECT_EQ(dialog.getChosen(), (std::vector<int>{kOre[2], kHide[2]}));
    // The figures stand for qualities 0 to 4. Both materials are of grade 2, so all 100 fall on
    // quality 2, one above the fine piece.
    EXPECT_EQ(dialog.getOdds(), (QualityOdds{0, 0, 100, 0, 0}));
    EXPECT_EQ(dialog.getRaiseState(), RaiseState::Usable);
    EXPECT_EQ(textOf("m_pTextProps_have_1"), "3");
    EXPECT_EQ(textOf("m_pTextProps_1"), "/ 2");
    EXPECT_FALSE(isShown("m_pTextProps_have_3")) << "the row asks for two materials";
    advance(3s);
    EXPECT_EQ(textOf("m_pTextProbability_3"), "100%");
    shot("equip-quality");

    tap("m_pNodeProps_1/m_pLayerBaglistback");
    EXPECT_TRUE(isShown("m_pLayerReplace"));
    EXPECT_EQ(textOf("m_pTextReplace"), "In this slot: Fine Ore");
    EXPECT_EQ(dialog.getComposeMaterialId(), kOre[1]);
    shot("equip-quality-replace");
    // A composition opened over it from anywhere closes the panel; the slot's candidates come back with a tap.
    EquipMaterialCompos::showUI(false, {.itemId = kOre[1]});
    settle();
    EXPECT_FALSE(isShown("m_pLayerReplace"));
    EquipMaterialCompos::closeUI();
    advance(1s);
    ASSERT_FALSE(isOpen<EquipMaterialCompos>());
    tap("m_pNodeProps_1/m_pLayerBaglistback");
    ASSERT_TRUE(isShown("m_pLayerReplace"));
    // The panel's names count from 1 and the grades from 0, so the second entry picks grade 1.
    tap("m_pPanelReplace_2/m_pLayerBaglistback");
    EXPECT_FALSE(isShown("m_pLayerReplace"));
    EXPECT_EQ(dialog.getChosen(), (std::vector<int>{kOre[1], kHide[2]}));
    // 4 x 2 of quality 1 against 16 x 2 of quality 2.
    EXPECT_EQ(dialog.getOdds(), (QualityOdds{0, 20, 80, 0, 0}));

    server.forgetReceived();
    // The weights 8 and 32 make 20 and 80 in a hundred: rolls 0 to 19 leave the piece at its
    // quality, rolls 20 to 99 raise it. Without this step the outcome would depend on where the
    // player's sequence happens to stand.
    nextRollWithin(20, 100);
    // This button opens a question; the request goes out with the question's own button,
    // m_pButtonConfirm.
    tap("m_pBtnConfirm");
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_EQUIP_UP_QUALITY_REQUEST>(), 1u);
    EXPECT_EQ(server.last<CMSG_EQUIP_UP_QUALITY_REQUEST>().materials, (std::vector<int32_t>{kOre[1], kHide[2]}));
    EXPECT_EQ(CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(fine)->data.configID, kRareSword);
    // Five were held and the slot asks for two.
    EXPECT_EQ(held(kOre[1]), 3);
    EXPECT_TRUE(shows("The quality has risen!"));
    // The choice moves up with the quality, to a grade that is not held.
    EXPECT_EQ(dialog.getChosen(), (std::vector<int>{kOre[3], kHide[3]}));
    EXPECT_EQ(dialog.getRaiseState(), RaiseState::Short);
    EXPECT_FALSE(control<engine::Button>("m_pBtnConfirm").isBright());
    // The button is grey but still takes the tap: it answers with a tip, and the count stays at
    // the one request of the raise before.
    tap("m_pBtnConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_EQUIP_UP_QUALITY_REQUEST>(), 1u) << "too few materials send nothing";
    EXPECT_TRUE(shows("Not enough materials."));
    shot("equip-quality-short");
}

// The same odds as in the raise that succeeds, with the roll placed on the other side of 20. The
// server accepts the request, so the materials go, yet the piece keeps its config id.
TEST_F(EquipForge, ARaiseWhoseRollLandsOnItsOwnQualityTakesTheMaterialsAndShowsTheFailure)
{
    give(kOre[1], 2);
    give(kOre[2], 0);
    give(kHide[2], 2);
    openQuality(fine);
    HeroEquipQuality& dialog = *HeroEquipQuality::_getDialog();
    // The default goes by the piece's quality and not by the stock: ore of grade 2 is chosen
    // although none is held. The swap to grade 1 below is what makes this raise possible.
    ASSERT_EQ(dialog.getChosen(), (std::vector<int>{kOre[2], kHide[2]}));
    tap("m_pNodeProps_1/m_pLayerBaglistback");
    tap("m_pPanelReplace_2/m_pLayerBaglistback");
    ASSERT_EQ(dialog.getOdds(), (QualityOdds{0, 20, 80, 0, 0}));

    nextRollWithin(0, 20);
    tap("m_pBtnConfirm");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(fine)->data.configID, kFineSword);
    EXPECT_EQ(held(kOre[1]), 0) << "a raise that fails still spends its materials";
    EXPECT_EQ(held(kHide[2]), 0);
    EXPECT_TRUE(shows(text("herouinew_equipstrengthencue_lose")));
    const auto& holder = control("m_pNodeEquipment").getChildren();
    // Looks for the effect by its type, since the piece's own picture hangs under the same node.
    EXPECT_TRUE(std::ranges::any_of(holder, [](const auto& child) { return dynamic_cast<IEffect*>(child.get()); }))
        << "the failure's effect plays over the piece";
    shot("equip-quality-failed");
}

TEST_F(EquipForge, ARaiseThatCannotRiseOrIsAtTheTopSendsNothing)
{
    give(kOre[0], 4);
    give(kHide[0], 4);
    openQuality(fine);
    HeroEquipQuality& dialog = *HeroEquipQuality::_getDialog();
    // Only the lowest grades: their odds fall onto the piece's own quality, so nothing higher can come of it.
    dialog.onClickUpgradeItem(1);
    // onClickUpgradeItem() counts slots from 1, this call from 0. The second argument takes the
    // lowest grade.
    dialog.updateNeedMaterialNum(0, 0);
    dialog.onClickUpgradeItem(2);
    dialog.updateNeedMaterialNum(1, 0);
    EXPECT_EQ(dialog.getOdds(), (QualityOdds{0, 100, 0, 0, 0}));
    // Blocked, not Short: four of each are held and two are asked for, but with no chance of a
    // higher quality the raise is refused before the question opens.
    EXPECT_EQ(dialog.getRaiseState(), RaiseState::Blocked);
    server.forgetReceived();
    tap("m_pBtnConfirm");
    EXPECT_FALSE(isShown("m_pButtonConfirm"));

    // A slot that the row does not have offers no composition, whatever an earlier slot offered.
    dialog.onClickUpgradeItem(2);
    EXPECT_EQ(dialog.getComposeMaterialId(), kHide[1]);
    dialog.onClickUpgradeItem(3);
    EXPECT_EQ(dialog.getComposeMaterialId(), 0);
    tap("m_pBtnReplace");
    EXPECT_FALSE(isOpen<EquipMaterialCompos>());
    dialog.setHideReplaceVisibal();
    HeroEquipQuality::closeUI();
    settle();

    openQuality(best);
    EXPECT_EQ(HeroEquipQuality::_getDialog()->getRaiseState(), RaiseState::MaxQuality);
    tap("m_pBtnConfirm");
    EXPECT_FALSE(isShown("m_pButtonConfirm"));
    EXPECT_TRUE(shows("This piece is at its highest quality."));
    awaitReplies();
    // The record was cleared before the first refused tap, so this covers the blocked raise and
    // the one at the top together.
    EXPECT_EQ(server.count<CMSG_EQUIP_UP_QUALITY_REQUEST>(), 0u);
}

// Confirming a forge starts an effect, and the request follows when the effect has ended. Until
// then neither a second tap nor a change of stock may send early, send twice or stop it.
TEST_F(EquipForge, AForgeSendsOnceAfterItsEffectAndPresentsTheNewPiece)
{
    give(kOre[2], 2);
    give(kHide[2], 3);
    give(kSwordScroll, 1);
    openForge(kPlainSword);
    MakeHeroEquip& dialog = *MakeHeroEquip::_getDialog();
    // The highest grade in stock of each family.
    EXPECT_EQ(dialog.getChosen(), (std::vector<int>{kOre[2], kHide[2]}));
    EXPECT_EQ(dialog.getOdds(), (QualityOdds{0, 0, 100, 0, 0}));
    EXPECT_EQ(textOf("m_pTextProps_have_5"), "1") << "the scroll has the fifth slot";
    EXPECT_TRUE(control<engine::Button>("m_pBtnConfirm").isBright());
    advance(3s);
    shot("equip-forge");

    const size_t pieces = CEquipDataManager::singleton()->getAllEquipInfo().size();
    server.forgetReceived();
    tap("m_pBtnConfirm");
    EXPECT_FALSE(dialog.isSent());
    // A second tap while the effect plays; the single request counted below shows that it queued
    // nothing.
    tap("m_pBtnConfirm");
    // Items that change while the effect plays leave it playing.
    give(kOre[0], 7);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CREATE_EQUIP_REQUEST>(), 0u) << "the request waits for the effect";
    advance(2s);
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CREATE_EQUIP_REQUEST>(), 1u);
    // The config id names the recipe and the materials decide the quality. That is why a request
    // for the plain sword brings the rare one.
    EXPECT_EQ(server.last<CMSG_CREATE_EQUIP_REQUEST>().configId, kPlainSword);
    EXPECT_EQ(server.last<CMSG_CREATE_EQUIP_REQUEST>().materials, (std::vector<int32_t>{kOre[2], kHide[2]}));
    EXPECT_FALSE(isOpen<MakeHeroEquip>());
    EXPECT_EQ(CEquipDataManager::singleton()->getAllEquipInfo().size(), pieces + 1);
    EXPECT_EQ(held(kSwordScroll), 0);
    EXPECT_EQ(newestConfigId(), kRareSword) << "a rare piece, as the odds said";
    EXPECT_TRUE(isOpen<NewEquipGet>());
}

TEST_F(EquipForge, AForgeOpenedOnTheTopGradeMakesTheGradeItsOddsShow)
{
    // Empties the other grades, because the dialog picks the highest grade in stock. Any ore or
    // hide left above grade 1 would change the odds asserted below.
    for (const int grade : {0, 2, 3, 4}) {
        give(kOre[grade], 0);
        give(kHide[grade], 0);
    }
    give(kOre[1], 2);
    give(kHide[1], 2);
    give(kSwordScroll, 1);
    openForge(kBestSword);
    ASSERT_EQ(MakeHeroEquip::_getDialog()->getOdds(), (QualityOdds{0, 100, 0, 0, 0}));
    tap("m_pBtnConfirm");
    advance(3s);
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_CREATE_EQUIP_REQUEST>(), 1u);
    EXPECT_EQ(newestConfigId(), kFineSword);
}

// Two ways to cut the effect short, with opposite results: closing the dialog keeps the confirmed
// forge, a reload of the game drops it.
TEST_F(EquipForge, AForgeClosedDuringItsEffectSendsOnceAndNothingOnASoftRestart)
{
    // Enough for two forges, so the second one is held back by the reload and not by a lack of
    // materials.
    give(kOre[2], 4);
    give(kHide[2], 4);
    give(kSwordScroll, 2);
    openForge(kPlainSword);
    server.forgetReceived();
    tap("m_pBtnConfirm");
    MakeHeroEquip::closeUI();
    advance(2s);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CREATE_EQUIP_REQUEST>(), 1u);

    NewEquipGet::closeUI();
    openForge(kPlainSword);
    server.forgetReceived();
    tap("m_pBtnConfirm");
    MakeHeroEquip::_getDialog()->OnGameReloaded();
    advance(2s);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CREATE_EQUIP_REQUEST>(), 0u) << "a forge is not sent into a new session";
}

// Ore and hide suffice here, so the scroll in the fifth slot is the one thing missing, and it
// alone must grey the button and hold the request back.
TEST_F(EquipForge, AForgeShortOfItsScrollSendsNothing)
{
    give(kOre[2], 2);
    give(kHide[2], 2);
    give(kSwordScroll, 0);
    openForge(kPlainSword);
    EXPECT_EQ(textOf("m_pTextProps_have_5"), "0");
    EXPECT_FALSE(control<engine::Button>("m_pBtnConfirm").isBright());
    server.forgetReceived();
    tap("m_pBtnConfirm");
    EXPECT_TRUE(shows("Not enough materials."));
    advance(2s);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CREATE_EQUIP_REQUEST>(), 0u);
    // A forge that is sent closes the dialog; one that is refused leaves it open.
    EXPECT_TRUE(isOpen<MakeHeroEquip>());
}

TEST_F(EquipForge, AForgeOfAnEquipmentIdWithoutARecipeSendsNothing)
{
    openForge(0);
    EXPECT_FALSE(control<engine::Button>("m_pBtnConfirm").isBright());
    server.forgetReceived();
    tap("m_pBtnConfirm");
    advance(2s);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_CREATE_EQUIP_REQUEST>(), 0u) << "an empty material list is not sent";
}

TEST_F(EquipForge, CountsBelowZeroOrAtTheLimitAndAVanishedPieceLeaveEveryDialogSafe)
{
    // Puts counts at both ends of the 32-bit range into the client: -3 for each ore, the largest
    // for each hide, the smallest for the scroll. Adding to the largest or negating the smallest
    // would overflow, so the dialogs have to compare without such steps.
    CMSG_ITEM_INFO hostile;
    for (const int id : kOre)
        hostile.items.push_back({id, -3});
    for (const int id : kHide)
        hostile.items.push_back({id, std::numeric_limits<int32_t>::max()});
    hostile.items.push_back({kSwordScroll, std::numeric_limits<int32_t>::min()});
    push(hostile);

    openQuality(fine);
    EXPECT_NE(HeroEquipQuality::_getDialog()->getRaiseState(), RaiseState::Usable) << "no ore is held";
    // Removes the piece while its dialog is open. The state then has to become Short, since there
    // is no record left to raise.
    CMSG_DEL_ONE_EQUIP gone;
    gone.keyId = fine;
    push(gone);
    EXPECT_EQ(HeroEquipQuality::_getDialog()->getRaiseState(), RaiseState::Short);
    server.forgetReceived();
    tap("m_pBtnConfirm");
    EXPECT_FALSE(isShown("m_pButtonConfirm")) << "a piece that is gone is not raised";
    HeroEquipQuality::closeUI();
    advance(1s);

    openForge(kPlainSword);
    EXPECT_FALSE(control<engine::Button>("m_pBtnConfirm").isBright());
    MakeHeroEquip::closeUI();
    advance(1s);

    EquipMaterialCompos::showUI(false, {.itemId = kOre[2]});
    settle();
    // Calls the handlers directly, so it is their own check that must refuse, whatever the buttons
    // look like.
    EquipMaterialCompos::_getDialog()->onClickCompos();
    EquipMaterialCompos::_getDialog()->onClickComposAll();
    EquipMaterialCompos::closeUI();
    advance(1s);
    EquipMaterialCompos::showUI(false, {.itemId = kHide[2]});
    settle();
    ASSERT_TRUE(EquipMaterialCompos::_getDialog()->getOffer());
    // Four of one grade make one of the next: 2147483647 / 4 is 536870911, with 3 left over.
    EXPECT_EQ(EquipMaterialCompos::_getDialog()->getOffer()->most, std::numeric_limits<int32_t>::max() / 4);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_ITEM_MERGE_SCROLL>(), 0u) << "below zero composes nothing";
}
