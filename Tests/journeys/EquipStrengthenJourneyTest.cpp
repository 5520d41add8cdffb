#include "Engine/widgets/Button.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Equipment.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/equip/EquipCompare.h"
#include "UI/equip/EquipExtraRefine.h"
#include "UI/equip/HeroEquipLvUp.h"
#include "UI/equip/HeroEquipPicture.h"
#include "UI/equip/HeroEquipStore.h"
#include "UI/equip/HeroEquipStrong.h"
#include "UI/hero/HeroInfoUI.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/equip/HeroEquipConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/equip.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr int kForgeSlot = 22;
constexpr int kAldric = 1001;
/// Aldric's sample weapon at level 3 with two extra attributes, and his armour at level 2.
constexpr int kWeapon = 1;
constexpr int kArmour = 2;
constexpr auto kCrystal = AttributeNumber::EquipUpgradePoints;

/// A forge of level 3 lets the sample pieces rise to level 4.
struct EquipStrengthen : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        sandbox::Building& forge = player().state<sandbox::City>().buildings[kForgeSlot];
        forge.type = BuildingType::Forge;
        forge.level = 3;
        enterCity();
    }

    static const EquipData& piece(int keyId)
    {
        return CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(keyId)->data;
    }
    void setCrystal(int64_t amount)
    {
        sandbox::setAttribute(player(), kCrystal, amount);
        awaitReplies();
    }
    static bool bright(std::string_view name) { return control<engine::Button>(name).isBright(); }

    /// The hub of a worn piece, reached from the hero detail's slot.
    void openHub(int slotNumber)
    {
        openHeroDetail(kAldric);
        tap("m_pPanelEquipment_" + std::to_string(slotNumber));
        settle();
        ASSERT_TRUE(isOpen<HeroEquipStrong>());
    }
};

} // namespace

TEST_F(EquipStrengthen, ALevelIsBoughtWithCrystalUntilTheForgeSaysNoMore)
{
    ASSERT_EQ(CEquipDataManager::singleton()->getEquipLvLimit(piece(kWeapon).configID), 4);
    setCrystal(1'000);
    openHub(1);
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getKeyId(), kWeapon);
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getHeroId(), kAldric);
    EXPECT_TRUE(bright("m_pBtnupgrade"));
    EXPECT_TRUE(bright("m_pBtnRefining")) << "the weapon has extra attributes";
    shot("equip-strengthen");

    tap("m_pBtnupgrade");
    settle();
    ASSERT_TRUE(isOpen<HeroEquipLvUp>());
    EXPECT_EQ(HeroEquipLvUp::_getDialog()->getGoldPrice(), 0);
    EXPECT_EQ(textOf("m_pTextGold_upgrade_num"), text("ui_gold_free"));
    shot("equip-level-up");

    server.forgetReceived();
    tap("m_pBtnUpgrade");
    awaitReplies();
    const auto sent = server.last<CMSG_EQUIP_UPGRADE_REQUEST>();
    EXPECT_EQ(sent.keyId, kWeapon);
    EXPECT_EQ(sent.targetLevel, 4);
    EXPECT_FALSE(sent.useGold);
    EXPECT_EQ(piece(kWeapon).level, 4);
    EXPECT_EQ(GetMainPlayer()->getValue(kCrystal), 1'000 - 150) << "the row of level 3 prices the step";
    EXPECT_EQ(textOf("m_pTextEquipment_lv"), "Level 4");

    // At the forge's limit every way up is grey, and a press says why instead of asking the server.
    for (const char* button : {"m_pBtnUpgrade", "m_pBtnGold_upgrade", "m_pBtnShare"})
        EXPECT_FALSE(bright(button)) << button;
    EXPECT_FALSE(isShown("m_pTextEquipment_lv_add"));
    tap("m_pBtnUpgrade");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_EQUIP_UPGRADE_REQUEST>(), 1U);
    EXPECT_TRUE(shows(text("herouinew_equiplvup_hint_buildlvless")));
    shot("equip-level-up-at-limit");

    // The hub behind it has redrawn the piece.
    tap("m_pBtnClose");
    advance(1s);
    ASSERT_TRUE(isOpen<HeroEquipStrong>());
    EXPECT_FALSE(bright("m_pBtnupgrade"));
}

TEST_F(EquipStrengthen, AllLevelsAtOnceArePaidWithGoldForTheMissingCrystal)
{
    setCrystal(100);
    openHub(2);
    tap("m_pBtnupgrade");
    settle();
    HeroEquipLvUp& dialog = *HeroEquipLvUp::_getDialog();
    EXPECT_EQ(dialog.getTargetLevel(), 3);
    EXPECT_TRUE(bright("m_pBtnUpgrade")) << "100 crystal pays the step from level 2";

    tap("m_pBtnShare");
    EXPECT_TRUE(dialog.isOneKey());
    EXPECT_EQ(dialog.getTargetLevel(), 4);
    EXPECT_EQ(textOf("m_pTextDemand_num"), "250") << "the rows of levels 2 and 3";
    EXPECT_FALSE(bright("m_pBtnUpgrade"));
    EXPECT_GT(dialog.getGoldPrice(), 0);
    EXPECT_TRUE(isShown("m_pBtnShareMax"));
    shot("equip-level-up-all");

    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);
    const int64_t price = dialog.getGoldPrice();
    tap("m_pBtnGold_upgrade");
    step();
    shot("equip-level-up-gold");
    tap("m_pButtonConfirm");
    awaitReplies();
    const auto sent = server.last<CMSG_EQUIP_UPGRADE_REQUEST>();
    EXPECT_TRUE(sent.useGold);
    EXPECT_EQ(sent.targetLevel, 4);
    EXPECT_EQ(piece(kArmour).level, 4);
    EXPECT_EQ(GetMainPlayer()->getValue(kCrystal), 0);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold - price) << "the price shown is the price paid";
    ASSERT_TRUE(isOpen<HeroEquipLvUp>());
    EXPECT_FALSE(dialog.isOneKey()) << "the new piece is shown one level at a time";
    EXPECT_EQ(dialog.getSentCount(), 1);
    for (const char* button : {"m_pBtnUpgrade", "m_pBtnGold_upgrade", "m_pBtnShare"})
        EXPECT_FALSE(bright(button)) << button;
    tap("m_pBtnShare");
    EXPECT_TRUE(shows(text("herouinew_equiplvup_hint_buildlvless")));
}

TEST_F(EquipStrengthen, AReRollIsShownBesideThePieceAndKept)
{
    setCrystal(0);
    sandbox::setAttribute(player(), AttributeNumber::Silver, 10'000);
    openHub(1);
    tap("m_pBtnRefining");
    settle();
    ASSERT_TRUE(isOpen<EquipExtraRefine>());
    EXPECT_FALSE(isShown("m_pPanel_2")) << "no roll yet";
    EXPECT_EQ(EquipExtraRefine::_getDialog()->getWatchedAttribute(), AttributeNumber::Silver);
    shot("equip-reroll");

    tap("m_pBtnConcise");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_REFINE_EQUIP_REQUEST>().keyId, kWeapon);
    EXPECT_EQ(piece(kWeapon).rerolledAttributes, (std::vector<uint32_t>{5002, 5001}));
    EXPECT_TRUE(isShown("m_pPanel_2")) << "the new roll appears on the right";
    EXPECT_TRUE(bright("m_pBtnConcise_Last_time"));
    shot("equip-reroll-new");

    const int64_t power = GetMainPlayer()->getValue(AttributeNumber::BattlePower);
    tap("m_pBtnBuild_3");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_SAVE_REFINE_EQUIP>().keyId, kWeapon);
    EXPECT_EQ(piece(kWeapon).extraAttributes, (std::vector<uint32_t>{5002, 5001}));
    EXPECT_TRUE(piece(kWeapon).rerolledAttributes.empty());
    EXPECT_FALSE(isShown("m_pPanel_2"));
    EXPECT_EQ(EquipExtraRefine::_getDialog()->getKeepCount(), 1);
    (void)power;
}

TEST_F(EquipStrengthen, TheStoreUnfoldsAPieceUnderItsRowAndLeadsToItsHub)
{
    tapBuilding(kForgeSlot);
    tapMenu(OPERATE_EQUIP_STORE);
    settle();
    ASSERT_TRUE(isOpen<HeroEquipStore>());
    HeroEquipStore& store = *HeroEquipStore::_getDialog();
    EXPECT_TRUE(store.isEquipView());
    const size_t weapons = CEquipDataManager::singleton()->getEquipBagByType(EquipType::Weapon).size();
    ASSERT_EQ(store.getPieces().size(), weapons);
    ASSERT_GE(weapons, 1U);
    shot("equip-store");

    store.onEquipCellClicked(0, 0);
    settle();
    EXPECT_TRUE(store.getEquipGrid().isOpen());
    EXPECT_EQ(store.getEquipGrid().detailRow(), 1);
    EXPECT_EQ(store.getEquipTable()->getRowCount(), static_cast<int>(equipGridRows(weapons)) + 1);
    EXPECT_EQ(store.getSelectedPiece().keyID, store.getPieces().front().keyID);
    shot("equip-store-detail");

    tap("m_pBtnStrengthen");
    settle();
    ASSERT_TRUE(isOpen<HeroEquipStrong>());
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getKeyId(), store.getPieces().front().keyID);
    EXPECT_EQ(HeroEquipStrong::_getDialog()->getHeroId(), 0);
    tap("m_pBtnClose");
    advance(1s);

    // The same piece again folds its detail; the material view lists what is held of the three kinds.
    store.onEquipCellClicked(0, 0);
    EXPECT_FALSE(store.getEquipGrid().isOpen());
    EXPECT_EQ(store.getEquipGrid().selected(), -1);
    tap("m_pBtnMaterial");
    EXPECT_FALSE(store.isEquipView());
    EXPECT_FALSE(store.getMaterials().empty());
    shot("equip-store-materials");
}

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
}
