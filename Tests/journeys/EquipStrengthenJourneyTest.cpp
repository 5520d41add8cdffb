/*
 * Walks through the dialogs around a piece of equipment: levelling, re-rolling, the store, the
 * catalogue, forging and wearing. The fixture places a forge in the city before the login, and the
 * forge's level caps how far a piece can rise. Derived fixtures change that level or add pieces,
 * so that the same dialogs can be seen below the cap, at it and above it. Balances are set on the
 * server and count for the client once the replies are in. Each journey then compares three
 * things: the request sent, the client's record of the piece and what the dialog shows.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Equipment.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/equip/forge/MakeHeroEquip.h"
#include "UI/equip/forge/NewEquipGet.h"
#include "UI/equip/materials/HeroEquipMaterialPath.h"
#include "UI/equip/materials/HeroWearNoneEquip.h"
#include "UI/equip/strengthen/EquipExtraLastRefine.h"
#include "UI/equip/strengthen/EquipExtraRefine.h"
#include "UI/equip/strengthen/HeroEquipLvUp.h"
#include "UI/equip/strengthen/HeroEquipStrong.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/equip/wear/HeroEquipStore.h"
#include "UI/equip/wear/HeroEquipWearCell.h"
#include "UI/equip/wear/HeroIconWearEquip.h"
#include "UI/equip/wear/HeroWearEquip.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/equip/HeroEquipConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/equip.h"

#include <algorithm>
#include <chrono>

using namespace sample;

using namespace std::chrono_literals;

namespace {

/// Aldric's sample weapon at level 3 with two extra attributes, and his armour at level 2.
constexpr int kWeapon = 1;
constexpr int kArmour = 2;
// What a level costs; a re-roll is paid with silver instead.
constexpr auto kCrystal = AttributeNumber::EquipUpgradePoints;

/// A forge of level 3 lets the sample pieces rise to level 4.
struct EquipStrengthen : Journey {
    // The order matters: the forge and the pieces of beforeLogin() must be in the sandbox before
    // enterCity(), so that the client starts with them and its caps are right from the first
    // dialog.
    void SetUp() override
    {
        Journey::SetUp();
        sandbox::Building& forge = player().state<sandbox::City>().buildings[kForgeSlot];
        forge.type = BuildingType::Forge;
        forge.level = forgeLevel;
        beforeLogin();
        enterCity();
    }
    // Runs after the forge is placed and before the client enters the city. An override can give
    // pieces here without waiting for replies.
    virtual void beforeLogin() {}

    // The key must belong to a piece the client holds, as the result of the lookup is used at
    // once. The tests look the piece up again after each reply instead of keeping the reference.
    static const EquipData& piece(int keyId)
    {
        return CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(keyId)->data;
    }
    // Sets the balance outright, whatever was held before, and waits so that the client's buttons
    // can follow it.
    void setCrystal(int64_t amount)
    {
        sandbox::setAttribute(player(), kCrystal, amount);
        awaitReplies();
    }
    // Brightness is about looks alone: a grey button in these dialogs still takes taps and may
    // answer with a reason.
    static bool bright(std::string_view name) { return control<engine::Button>(name).isBright(); }

    // SetUp() copies this into the forge before it calls beforeLogin(), so a derived fixture has
    // to set it in its constructor.
    int forgeLevel = 3;

    /// The hub of a worn piece, reached from the hero detail's slot.
    void openHub(int slotNumber)
    {
        // Slots count from 1: the weapon is in slot 1 and the armour in slot 2.
        openHeroDetail(kHeroAldric);
        tap("m_pPanelEquipment_" + std::to_string(slotNumber));
        settle();
        ASSERT_TRUE(isOpen<HeroEquipStrong>());
    }
};

/// A forge at its highest level lets every piece reach its row's highest level.
struct EquipAtTheTopForge : EquipStrengthen {
    EquipAtTheTopForge() { forgeLevel = 5; }
    void beforeLogin() override
    {
        // The last argument is the level. The best piece at 5 has no level left, the fine one at 5
        // is stopped by its quality, and the third at 4 can still rise.
        best = sandbox::giveEquipment(player(), 100005, 5);
        fine = sandbox::giveEquipment(player(), 100004, 5);
        low = sandbox::giveEquipment(player(), 100003, 4);
    }

    int best = 0;
    int fine = 0;
    int low = 0;
};

/// A forge of level 1 holds pieces at level 2, below the sample weapon's 3.
struct EquipAboveTheForge : EquipStrengthen {
    EquipAboveTheForge() { forgeLevel = 1; }
};

} // namespace

// Buys a single level, which takes the weapon from 3 to the cap of 4, then checks that each
// further way up is refused and that the hub behind the dialog shows the new level.
TEST_F(EquipStrengthen, ALevelIsBoughtWithCrystalUntilTheForgeSaysNoMore)
{
    ASSERT_EQ(CEquipDataManager::singleton()->getEquipLvLimit(piece(kWeapon).configID), 4);
    setCrystal(1'000);
    openHub(1);
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getKeyId(), kWeapon);
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getHeroId(), kHeroAldric);
    EXPECT_TRUE(bright("m_pBtnupgrade"));
    EXPECT_TRUE(bright("m_pBtnRefining")) << "the weapon has extra attributes";
    EXPECT_EQ(textOf("m_pBtnRiseRefresh"), "Replace") << "Aldric wears the piece already";
    shot("equip-strengthen");

    tap("m_pBtnupgrade");
    settle();
    ASSERT_TRUE(isOpen<HeroEquipLvUp>());
    // The crystal covers the step, so there is nothing missing for gold to pay and the label reads
    // as free.
    EXPECT_EQ(HeroEquipLvUp::_getDialog()->getGoldPrice(), 0);
    EXPECT_EQ(textOf("m_pTextGold_upgrade_num"), text("ui_gold_free"));
    shot("equip-level-up");

    server.forgetReceived();
    tap("m_pBtnUpgrade");
    awaitReplies();
    // A copy, so the fields checked below stay those of this request.
    const auto sent = server.last<CMSG_EQUIP_UPGRADE_REQUEST>();
    EXPECT_EQ(sent.keyId, kWeapon);
    // The request names the level to reach, not the number of levels to add.
    EXPECT_EQ(sent.targetLevel, 4);
    EXPECT_FALSE(sent.useGold);
    EXPECT_EQ(piece(kWeapon).level, 4);
    EXPECT_EQ(GetMainPlayer()->getValue(kCrystal), 1'000 - 150) << "the row of level 3 prices the step";
    EXPECT_EQ(textOf("m_pTextEquipment_lv"), "Level 4");
    EXPECT_EQ(control<engine::Node>("m_pNodeEquipment").getChildrenCount(), 2) << "the piece and its level-up effect";

    // At the forge's limit every way up is grey, and a press says why instead of asking the server.
    for (const char* button : {"m_pBtnUpgrade", "m_pBtnGold_upgrade", "m_pBtnShare"})
        EXPECT_FALSE(bright(button)) << button;
    EXPECT_FALSE(isShown("m_pTextEquipment_lv_add"));
    tap("m_pBtnUpgrade");
    awaitReplies();
    // Still the one request from before: the tap at the limit ended in the tip.
    EXPECT_EQ(server.count<CMSG_EQUIP_UPGRADE_REQUEST>(), 1U);
    EXPECT_TRUE(shows(text("herouinew_equiplvup_hint_buildlvless")));
    shot("equip-level-up-at-limit");

    // The hub behind it has redrawn the piece, and a show for another piece keeps the first.
    tap("m_pBtnClose");
    advance(1s);
    ASSERT_TRUE(isOpen<HeroEquipStrong>());
    // The hub was open all the while. Its button has to turn grey from the reply that reached the
    // dialog above it.
    EXPECT_FALSE(bright("m_pBtnupgrade"));
    HeroEquipStrong::showUI(false, {.keyId = kArmour, .heroId = kHeroAldric});
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getKeyId(), kWeapon);
    EXPECT_EQ(textOf("m_pTextEquipment_lv"), "Level 4");
}

// With 100 crystal the armour can pay one level but not two. Switching to all levels therefore
// closes the crystal button and puts a gold price on what is missing.
TEST_F(EquipStrengthen, AllLevelsAtOnceArePaidWithGoldForTheMissingCrystal)
{
    setCrystal(100);
    openHub(2);
    tap("m_pBtnupgrade");
    settle();
    HeroEquipLvUp& dialog = *HeroEquipLvUp::_getDialog();
    EXPECT_EQ(dialog.getTargetLevel(), 3);
    EXPECT_TRUE(bright("m_pBtnUpgrade")) << "100 crystal pays the step from level 2";

    // Switches to all levels at once: the target moves from the next level, 3, to the forge's cap,
    // 4.
    tap("m_pBtnShare");
    EXPECT_TRUE(dialog.isOneKey());
    EXPECT_EQ(dialog.getTargetLevel(), 4);
    // 100 for the row of level 2 and 150 for the row of level 3.
    EXPECT_EQ(textOf("m_pTextDemand_num"), "250") << "the rows of levels 2 and 3";
    EXPECT_FALSE(bright("m_pBtnUpgrade"));
    EXPECT_GT(dialog.getGoldPrice(), 0);
    EXPECT_TRUE(isShown("m_pBtnShareMax"));
    shot("equip-level-up-all");

    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);
    // Read before the purchase, because the dialog goes on to show the raised piece with a price
    // of its own.
    const int64_t price = dialog.getGoldPrice();
    // Spending gold takes a second step: this button asks, and m_pButtonConfirm in the question
    // sends.
    tap("m_pBtnGold_upgrade");
    step();
    shot("equip-level-up-gold");
    tap("m_pButtonConfirm");
    awaitReplies();
    const auto sent = server.last<CMSG_EQUIP_UPGRADE_REQUEST>();
    EXPECT_TRUE(sent.useGold);
    EXPECT_EQ(sent.targetLevel, 4);
    EXPECT_EQ(piece(kArmour).level, 4);
    // The 100 crystal held are used up first and the gold stands for the other 150, so nothing is
    // left.
    EXPECT_EQ(GetMainPlayer()->getValue(kCrystal), 0);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold - price) << "the price shown is the price paid";
    ASSERT_TRUE(isOpen<HeroEquipLvUp>());
    EXPECT_FALSE(dialog.isOneKey()) << "the new piece is shown one level at a time";
    EXPECT_EQ(dialog.getSentCount(), 1);
    for (const char* button : {"m_pBtnUpgrade", "m_pBtnGold_upgrade", "m_pBtnShare"})
        EXPECT_FALSE(bright(button)) << button;
    // The armour is now at the cap, so the button that switched the mode before gives the reason
    // instead.
    tap("m_pBtnShare");
    EXPECT_TRUE(shows(text("herouinew_equiplvup_hint_buildlvless")));
}

// A re-roll has two stages. The first request puts new attributes beside the old ones, the second
// makes them the piece's own.
TEST_F(EquipStrengthen, AReRollIsShownBesideThePieceAndKept)
{
    // Crystal is at zero and the re-roll still goes through, which shows that silver alone pays
    // for it.
    setCrystal(0);
    sandbox::setAttribute(player(), AttributeNumber::Silver, 10'000);
    openHub(1);
    tap("m_pBtnRefining");
    settle();
    ASSERT_TRUE(isOpen<EquipExtraRefine>());
    EXPECT_FALSE(isShown("m_pPanel_2")) << "no roll yet";
    EXPECT_EQ(EquipExtraRefine::_getDialog()->getWatchedAttribute(), AttributeNumber::Silver);
    shot("equip-reroll");

    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);
    tap("m_pBtnConcise");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_REFINE_EQUIP_REQUEST>().keyId, kWeapon);
    EXPECT_TRUE(server.last<CMSG_REFINE_EQUIP_REQUEST>().useGold) << "both buttons of the dialog ask in the gold mode";
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold) << "which costs nothing while all is held";
    // The new roll waits in its own list. It replaces extraAttributes with the save below, which
    // also empties this list and hides the right panel.
    EXPECT_EQ(piece(kWeapon).rerolledAttributes, (std::vector<uint32_t>{5002, 5001}));
    EXPECT_TRUE(isShown("m_pPanel_2")) << "the new roll appears on the right";
    EXPECT_TRUE(bright("m_pBtnConcise_Last_time"));
    shot("equip-reroll-new");

    tap("m_pBtnBuild_3");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SAVE_REFINE_EQUIP>().keyId, kWeapon);
    EXPECT_EQ(piece(kWeapon).extraAttributes, (std::vector<uint32_t>{5002, 5001}));
    EXPECT_TRUE(piece(kWeapon).rerolledAttributes.empty());
    EXPECT_FALSE(isShown("m_pPanel_2"));
    EXPECT_EQ(EquipExtraRefine::_getDialog()->getKeepCount(), 1);
}

// One detail row unfolds under the row of the tapped piece and folds with a second tap. The
// material view follows the same rule with a grid of its own.
TEST_F(EquipStrengthen, TheStoreUnfoldsAPieceUnderItsRowAndLeadsToItsHub)
{
    tapBuilding(kForgeSlot);
    tapMenu(OPERATE_EQUIP_STORE);
    settle();
    ASSERT_TRUE(isOpen<HeroEquipStore>());
    HeroEquipStore& store = *HeroEquipStore::_getDialog();
    EXPECT_TRUE(store.isEquipView());
    // Taken from the client's data, so the store's list is compared with the bag and not with a
    // fixed number.
    const size_t weapons = CEquipDataManager::singleton()->getEquipBagByType(EquipType::Weapon).size();
    ASSERT_EQ(store.getPieces().size(), weapons);
    ASSERT_GE(weapons, 1U);
    shot("equip-store");

    store.onEquipCellClicked(0, 0);
    settle();
    EXPECT_TRUE(store.getEquipGrid().isOpen());
    // The piece is in row 0, so its detail is inserted as row 1 and the table grows by one row.
    EXPECT_EQ(store.getEquipGrid().detailRow(), 1);
    EXPECT_EQ(store.getEquipTable()->getRowCount(), static_cast<int>(equipGridRows(weapons)) + 1);
    EXPECT_EQ(store.getSelectedPiece().keyID, store.getPieces().front().keyID);
    shot("equip-store-detail");

    tap("m_pBtnStrengthen");
    settle();
    ASSERT_TRUE(isOpen<HeroEquipStrong>());
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getKeyId(), store.getPieces().front().keyID);
    // Hero 0 means that nobody wears the piece, which turns the hub's button from Replace to Wear.
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getHeroId(), 0);
    EXPECT_EQ(textOf("m_pBtnRiseRefresh"), "Wear") << "a piece of the warehouse";
    shot("equip-strengthen-warehouse-piece");
    tap("m_pBtnClose");
    advance(1s);

    // The same piece again folds its detail; the material view lists what is held of the three kinds.
    store.onEquipCellClicked(0, 0);
    EXPECT_FALSE(store.getEquipGrid().isOpen());
    // -1 stands for no selection; 0 would be the first piece.
    EXPECT_EQ(store.getEquipGrid().selected(), -1);
    tap("m_pBtnMaterial");
    EXPECT_FALSE(store.isEquipView());
    EXPECT_FALSE(store.getMaterials().empty());
    shot("equip-store-materials");

    // A material unfolds its row; after a change of kind the first tap at the same place unfolds again.
    store.onMaterialCellClicked(0, 0);
    EXPECT_EQ(store.getSelectedItem(), store.getMaterials().front());
    EXPECT_EQ(store.getMaterialTable()->getRowCount(),
              static_cast<int>(equipGridRows(store.getMaterials().size())) + 1);
    tap("m_pPanel_Btn2");
    EXPECT_EQ(store.getMaterialType(), HeroEquipStore::Equip_Material_Type::Material);
    // The change of kind must also forget the place that was open. If it were kept, the next tap
    // at 0, 0 would count as a second one and fold the row.
    EXPECT_FALSE(store.getMaterialGrid().isOpen());
    store.onMaterialCellClicked(0, 0);
    EXPECT_TRUE(store.getMaterialGrid().isOpen());
    EXPECT_EQ(store.getSelectedItem(), store.getMaterials().front());
}

// Goes through the catalogue's ways to a piece: the list, the open detail, the lookup by name and
// the comparison. At the end a row made outside the catalogue shows that taps go to the row's own
// owner.
TEST_F(EquipStrengthen, TheCatalogueListsTheFinestPiecesAndComparesOne)
{
    tapBuilding(kForgeSlot);
    tapMenu(OPERATE_EQUIP_PICTURE);
    settle();
    ASSERT_TRUE(isOpen<HeroEquipPicture>());
    HeroEquipPicture& catalogue = *HeroEquipPicture::_getDialog();
    EXPECT_EQ(catalogue.getType(), 1);
    ASSERT_FALSE(catalogue.getList().empty());
    for (const EquipData& listed : catalogue.getList())
        EXPECT_EQ(HeroEquipConfig::singleton()->getEquipConfig(listed.configID)->Quality, 4);
    shot("equip-catalogue");

    catalogue.onEquipCellClicked(0, 0);
    settle();
    EXPECT_EQ(catalogue.getSelectedRecord().configID, catalogue.getList().front().configID);
    EXPECT_TRUE(isShown("m_pBtnBuild"));
    shot("equip-catalogue-detail");

    // The tutorial reaches a listed piece's icon and the open detail's buttons by name.
    engine::Widget* found = nullptr;
    const std::string icon = "id/" + std::to_string(catalogue.getList().front().configID) + "/m_pImgEquipment";
    // The widget is already on screen, so the callback has run by the time the call returns and
    // found can be read at once.
    EXPECT_TRUE(catalogue.getWidgetAsync(icon, [&](engine::Widget* widget) { found = widget; }));
    EXPECT_NE(found, nullptr);
    found = nullptr;
    EXPECT_TRUE(catalogue.getWidgetAsync("detail/m_pBtnBuild", [&](engine::Widget* widget) { found = widget; }));
    // Compares addresses: the path has to lead to the very button that the dialog shows.
    EXPECT_EQ(found, &control<engine::Button>("m_pBtnBuild"));
    // An id that is not listed returns false, and the callback must not run at all.
    EXPECT_FALSE(catalogue.getWidgetAsync("id/99/m_pImgEquipment", [](engine::Widget*) { FAIL(); }));

    tap("m_pBtnStrengthen");
    settle();
    ASSERT_TRUE(isOpen<EquipCompare>());
    EXPECT_EQ(EquipCompare::_getDialog()->getRecord().worn.configID, catalogue.getList().front().configID);
    EXPECT_EQ(EquipCompare::_getDialog()->getRecord().mode, 0);
    tap("m_pBtnClose");
    advance(1s);

    tap("m_pBtnTable_2");
    EXPECT_EQ(catalogue.getType(), 2);
    EXPECT_FALSE(catalogue.getGrid().isOpen()) << "a tab folds the detail";

    // A row tells only the owner that gave it its tap: one made without tells nobody, not the open catalogue.
    HeroEquipWearCell* const row = HeroEquipWearCell::createCell();
    row->initData(catalogue.getList(), 0, -1, true, false);
    row->setPosition(40, 400);
    // Puts the row on the effect layer, outside the catalogue, so that it can be tapped without
    // belonging to that dialog.
    UIManager::singleton()->getEffectLayer()->addChild(row);
    tap(row->getNodeEquip(0)->getChildren().front().get());
    // The tab above folded the grid, so an open one here would mean that the tap had reached the
    // catalogue.
    EXPECT_FALSE(catalogue.getGrid().isOpen());
}

// Two pieces of one level under the same forge give different reasons, because one has reached the
// last level and the other the cap of its quality. A piece below its cap gives none.
TEST_F(EquipAtTheTopForge, AGreyLevelUpSaysWhetherTheLevelOrTheQualityHoldsItBack)
{
    struct Case {
        int keyId;
        const char* tip;
    };
    for (const Case& c :
         {Case{best, "herouinew_equiplvup_hint_lvmax"}, Case{fine, "herouinew_equiplvup_hint_qualityless"}}) {
        buttonUnbrightReason(c.keyId);
        EXPECT_TRUE(shows(text(c.tip))) << c.tip;
    }
    // Clears the tip of the last case; otherwise the check below would find that one still open.
    CSystemTip::closeUI();
    advance(1s);
    buttonUnbrightReason(low);
    EXPECT_FALSE(isOpen<CSystemTip>()) << "below its cap a piece is held back by nothing but crystal";
}

// The piece disappears while its level-up dialog is open and able to buy. From then on the buttons
// must be grey and their taps must send nothing.
TEST_F(EquipStrengthen, ALevelUpWhosePieceHasGoneSendsNothing)
{
    setCrystal(1'000);
    HeroEquipLvUp::showUI(false, {.keyId = kArmour, .heroId = kHeroAldric});
    settle();
    ASSERT_TRUE(bright("m_pBtnUpgrade"));
    CEquipDataManager::singleton()->sendMsgDelEquip(kArmour);
    awaitReplies();
    // One more change of balance after the piece has gone. 900 crystal would pay for the step, so
    // it is the missing piece that keeps the buttons grey.
    setCrystal(900);
    server.forgetReceived();
    for (const char* button : {"m_pBtnUpgrade", "m_pBtnGold_upgrade", "m_pBtnShare"}) {
        EXPECT_FALSE(bright(button)) << button;
        tap(button);
    }
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_EQUIP_UPGRADE_REQUEST>(), 0U);
}

// Without silver the resource button must lead to silver, not to another resource. The dialog for
// a further roll must then free its button once silver has come in.
TEST_F(EquipStrengthen, TheReRollBuysItsOwnResourceAndTheNewRollDialogBrightensAgain)
{
    sandbox::setAttribute(player(), AttributeNumber::Silver, 0);
    awaitReplies();
    EquipExtraRefine::showUI(false, {.keyId = kWeapon, .heroId = kHeroAldric});
    settle();
    EXPECT_FALSE(bright("m_pBtnConcise"));
    tap("m_pBtnResources");
    settle();
    ASSERT_TRUE(isOpen<CBuyResourceUI>());
    EXPECT_EQ(CBuyResourceUI::_getDialog()->getResourceKind(), AttributeNumber::Silver);
    // No silver is held, so the need recorded for the purchase is 200 in full.
    EXPECT_EQ(recordedResourceNeed(AttributeNumber::Silver), 200);
    CBuyResourceUI::closeUI();
    EquipExtraRefine::closeUI();
    advance(1s);

    EquipExtraLastRefine::showUI(false, {.keyId = kWeapon, .heroId = kHeroAldric});
    settle();
    EXPECT_FALSE(bright("m_pBtnReplace")) << "nothing to keep yet";
    EXPECT_FALSE(bright("m_pBtnReplace_1")) << "no silver for a roll";
    // The missing silver gives the roll a price in gold, in contrast to the free re-roll with all
    // held.
    EXPECT_GT(EquipExtraLastRefine::_getDialog()->getGoldFigure(), 0);
    shot("equip-reroll-last");

    sandbox::setAttribute(player(), AttributeNumber::Silver, 10'000);
    awaitReplies();
    // The dialog is still open from before; this second show must leave it with the roll's button
    // bright.
    EquipExtraLastRefine::showUI(false, {.keyId = kWeapon, .heroId = kHeroAldric});
    EXPECT_TRUE(bright("m_pBtnReplace_1")) << "the roll is paid for again";
    tap("m_pBtnReplace_1");
    awaitReplies();
    // This dialog's button pays with silver itself, where the buttons of EquipExtraRefine ask in
    // the gold mode.
    EXPECT_FALSE(server.last<CMSG_REFINE_EQUIP_REQUEST>().useGold);
    EXPECT_TRUE(bright("m_pBtnReplace"));
    tap("m_pBtnReplace");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SAVE_REFINE_EQUIP>().keyId, kWeapon);
    // Keeping the roll ends this dialog, while EquipExtraRefine stays open after its save.
    EXPECT_FALSE(isOpen<EquipExtraLastRefine>());
}

// Wears the same spare weapon from both sides: first from a hero's slot, choosing among pieces,
// then from the piece, choosing among heroes.
TEST_F(EquipStrengthen, AHerosSlotDialogWearsAPieceAndAPiecesDialogGivesItToAHero)
{
    const int spare = sandbox::giveEquipment(player(), 100002, 2);
    awaitReplies();
    HeroWearEquip::showUI(false, {.heroId = kHeroAldric, .type = EquipType::Weapon});
    settle();
    ASSERT_TRUE(isOpen<HeroWearEquip>());
    HeroWearEquip& slot = *HeroWearEquip::_getDialog();
    ASSERT_FALSE(slot.getPieces().empty());
    EXPECT_TRUE(isShown("m_pBtnRemove")) << "Aldric wears a weapon";
    const auto place = std::find_if(slot.getPieces().begin(), slot.getPieces().end(),
                                    [&](const EquipData& piece) { return piece.keyID == spare; });
    ASSERT_NE(place, slot.getPieces().end());
    const int position = static_cast<int>(place - slot.getPieces().begin());
    // Four pieces to a row in this dialog: position 5 is row 1, column 1. The store shows five, so
    // the two divisors must not be mixed up.
    slot.onEquipCellClicked(position / 4, position % 4);
    settle();
    EXPECT_EQ(textOf("m_pTextWear"), text("equiphandbook_equipcue_button_change"));
    shot("equip-hero-slot");
    tap("m_pBtnWear");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().keyId, spare);
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().heroId, kHeroAldric);
    tap("m_pBtnRemove");
    awaitReplies();
    // Taking off uses the same request as wearing, with hero 0.
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().heroId, 0);
    HeroWearEquip::closeUI();
    advance(1s);

    // The piece, now back in the warehouse, is offered to the heroes; one without a weapon wears it.
    HeroIconWearEquip::showUI(false, {.keyId = spare, .type = EquipType::Weapon});
    settle();
    HeroIconWearEquip& offer = *HeroIconWearEquip::_getDialog();
    const std::vector<int>& heroes = offer.getHeroes();
    // Stays -1 if no hero fits, which the assertion after the loop catches before the index is
    // turned into a cell.
    int bare = -1;
    for (size_t i = 0; i < heroes.size(); ++i) {
        const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroes[i]);
        // The first entry of equips is the weapon slot, and key 0 means that it is empty. The
        // check for an empty list must come before front(), which needs an element.
        if (hero && !hero->equips.empty() && hero->equips.front().keyID == 0) {
            bare = static_cast<int>(i);
            break;
        }
    }
    ASSERT_GE(bare, 0);
    offer.onHeroCellClicked(bare / 4, bare % 4);
    settle();
    // 0 again: the chosen hero has no weapon that the new one would replace.
    EXPECT_EQ(offer.getSelectedWornKey(), 0);
    shot("equip-piece-to-hero");
    tap("m_pBtnWear");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().heroId, heroes[static_cast<size_t>(bare)]);
    // The reply alone does not close the dialog; it needs this time to pass before the check.
    advance(1s);
    EXPECT_FALSE(isOpen<HeroIconWearEquip>()) << "it closes once the wear has settled";
}

// The whole way of a new piece: chosen in the catalogue, forged, presented in the pop-up, compared
// and worn by Aldric. The forged key, read from the pop-up, ties the later steps to this piece.
TEST_F(EquipStrengthen, APieceOfTheCatalogueIsForgedPresentedAndWorn)
{
    // giveItem() adds to what the player already holds, which is enough here: the forge needs
    // sufficient materials, not an exact stock.
    sandbox::giveItem(player(), 15011, 2);
    sandbox::giveItem(player(), 15021, 2);
    sandbox::giveItem(player(), 16001, 1);
    awaitReplies();
    tapBuilding(kForgeSlot);
    tapMenu(OPERATE_EQUIP_PICTURE);
    settle();
    HeroEquipPicture& catalogue = *HeroEquipPicture::_getDialog();
    // Keeps the id itself, since the catalogue builds its list again after the forge.
    const int chosen = catalogue.getList().front().configID;
    catalogue.onEquipCellClicked(0, 0);
    settle();
    tap("m_pBtnBuild");
    settle();
    ASSERT_TRUE(isOpen<MakeHeroEquip>());
    advance(3s);
    tap("m_pBtnConfirm");
    // Lets the forge's effect play out; the request goes to the server after it.
    advance(3s);
    awaitReplies();
    ASSERT_EQ(server.last<CMSG_CREATE_EQUIP_REQUEST>().configId, chosen);
    ASSERT_TRUE(isOpen<NewEquipGet>());
    EXPECT_TRUE(isOpen<HeroEquipPicture>()) << "the catalogue stays beneath the pop-up";
    EXPECT_FALSE(catalogue.getGrid().isOpen()) << "and lists its type again";
    const int forged = NewEquipGet::_getDialog()->getKeyId();
    shot("equip-catalogue-forged");

    tap("m_pBtnRise");
    settle();
    ASSERT_TRUE(isOpen<EquipCompare>());
    EquipCompare& compare = *EquipCompare::_getDialog();
    EXPECT_EQ(compare.getRecord().worn.keyID, forged);
    const auto& heroes = compare.getRecord().candidateIds;
    // Finds Aldric among the candidates by id. The comparison shows five to a row, and the
    // assertion below stops a hero who is not listed.
    const auto place = static_cast<int>(std::find(heroes.begin(), heroes.end(), kHeroAldric) - heroes.begin());
    ASSERT_LT(place, static_cast<int>(heroes.size()));
    compare.onEquipCellClicked(place / 5, place % 5);
    tap("m_pBtnBuild_4");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_WEAR_EQUIP_REQUEST>().keyId, forged);
    EXPECT_EQ(piece(forged).heroID, kHeroAldric);
}

// Opens the dialog of an empty slot for a material and checks its list of sources: one row for
// each campaign stage, then the other places.
TEST_F(EquipStrengthen, AMissingMaterialListsEachCampaignStageAndItsOtherSources)
{
    HeroWearNoneEquip::showUI(false, {.itemId = 15011});
    settle();
    ASSERT_TRUE(isOpen<HeroWearNoneEquip>());
    const auto& rows = control<engine::ListView>("m_pListView").getItems();
    ASSERT_EQ(rows.size(), 3U) << "two stages in the table's order, then the dragon shop";
    // The list holds general widgets, so the row's type is recovered before its kind can be asked.
    EXPECT_EQ(dynamic_cast<HeroEquipMaterialPath*>(rows[0].get())->getKind(), HeroEquipMaterialPath::Campaign);
    EXPECT_EQ(dynamic_cast<HeroEquipMaterialPath*>(rows[2].get())->getKind(), HeroEquipMaterialPath::DragonShop);
    EXPECT_EQ(control<engine::Node>("m_pNodePrompt").getChildrenCount(), 1);
    shot("equip-slot-material");
}

TEST_F(EquipAboveTheForge, AGreyLevelUpOfAPieceAboveTheForgesCapSaysTheForgeHoldsItBack)
{
    // The weapon is at level 3 while this forge allows 2. A piece can thus stand above the cap,
    // and a check for a level equal to the cap would miss it.
    openHub(1);
    ASSERT_FALSE(bright("m_pBtnupgrade"));
    tap("m_pBtnupgrade");
    EXPECT_TRUE(shows(text("herouinew_equiplvup_hint_buildlvless")));
    // The refusal comes in the hub itself, before the level-up dialog opens.
    EXPECT_FALSE(isOpen<HeroEquipLvUp>());
}
