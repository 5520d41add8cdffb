/*
 * Takes the sample player through buying, using and forging with items, speeding up a building and
 * the hero rows and portraits that other screens share. Most tests change the sandbox server's
 * state or tap a control, wait for the replies, and then compare the client's data and texts with
 * amounts worked out beforehand. Requests are checked too, to show that an action was sent once
 * confirmed or that a cancelled one sent nothing. Resource needs are recorded outside the fixture,
 * so the tests that record one clear it at their end.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Equipment.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/city.h"
#include "net/messages/item.h"
#include "net/messages/itemShop.h"

using namespace sample;

namespace {

/// The bag, the shops and the speed-ups of the sample player, reached the way the screens reach them.
struct Items : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        server.forgetReceived();
    }

    // Both helpers read the client's copy, so after a change on the server they are up to date
    // only once awaitReplies() has run.
    static int64_t mine(AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); }
    static int owned(int itemId) { return ItemManager::singleton()->getItemCount(itemId); }

    /// Lets the purchase list fill, one entry a frame.
    void openFood()
    {
        tap("m_pimgMain_resource2");
        ASSERT_TRUE(isOpen<CBuyResourceUI>());
        // Time has to pass here because rowOf() finds only the rows that are already in the list.
        advance(1s);
        settle();
    }

    /// The row of an item in the purchase list.
    static engine::Node* rowOf(int itemId)
    {
        for (const auto& item : control<engine::ListView>("m_pListViewAll").getItems()) {
            // Entries that are not resource cells are passed over by the failed cast.
            if (auto* cell = dynamic_cast<CBuyResourceTypeCell*>(item.get()); cell && cell->getItemId() == itemId)
                return cell;
        }
        // Null means that the item has no row, or that the list has not filled far enough yet.
        return nullptr;
    }

    void tapRowButton(int itemId)
    {
        // A missing row and a missing button both end as a null button, so one assertion covers
        // the two and names the item.
        engine::Node* row = rowOf(itemId);
        engine::Node* button = row ? row->findDescendant("m_pButtonSure") : nullptr;
        ASSERT_NE(button, nullptr) << itemId;
        tap(button);
    }
};

} // namespace

TEST_F(Items, TheResourceBarLeadsToBuyingAndUsingBoxesChangesFoodBagAndBar)
{
    // A need is the whole amount required, not the part that is missing, hence what is owned plus
    // 5,000. It is recorded before the dialog opens.
    recordResourceNeed(AttributeNumber::Food, mine(AttributeNumber::Food) + 5000);
    const std::string barBefore = textOf("m_pTextMain_resource2");
    openFood();
    EXPECT_EQ(CBuyResourceUI::_getDialog()->getResourceKind(), AttributeNumber::Food);
    EXPECT_TRUE(isShown("Panel_7"));
    shot("buy-resources");

    const int64_t food = mine(AttributeNumber::Food);
    const int boxes = owned(kSmallFood);
    // Three boxes are used below, so at least one has to be left over.
    ASSERT_GT(boxes, 3);
    ASSERT_NE(rowOf(kSmallFood), nullptr);
    // Taps the first row's button without looking up its item; the item id in the request below
    // confirms that it was the small food box.
    tap(findAll("m_pButtonSure").front());
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    settle();
    // A box brings 1,000 food, so a count of 3 must preview the present food plus 3,000.
    typeInto("TextField_1", "3");
    // The purchase previews what the typed count would bring, not the count before it.
    EXPECT_EQ(textOf("m_pTextNow"), SSStringForUI::fromVariant(food + 3000).text().AsStdString());
    shot("buy-resources-count");
    tap("m_pBtnItemcheck");
    awaitReplies();

    EXPECT_EQ(server.last<CMSG_ITEM_USE>().itemId, kSmallFood);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().count, 3);
    EXPECT_EQ(mine(AttributeNumber::Food), food + 3000);
    EXPECT_EQ(owned(kSmallFood), boxes - 3);
    EXPECT_EQ(textOf("m_pTextFood"), SSStringForUI::fromVariant(food + 3000).text().AsStdString());
    // Half a second in, the reward is still on its way and its text can be found.
    advance(0.5s);
    EXPECT_TRUE(shows("+3,000")) << "the reward flies in";
    shot("reward-after-use");
    tap("m_pBtnClose");
    advance(1s);
    EXPECT_NE(textOf("m_pTextMain_resource2"), barBefore) << "the main screen's bar";
    clearResourceNeeds();
}

TEST_F(Items, BuyingBoxesWithGoldSpendsItAndFillsTheStore)
{
    // A fixed amount of gold makes the largest purchase and the remainder below predictable.
    sandbox::setAttribute(player(), AttributeNumber::Gold, 1000);
    awaitReplies();
    const int64_t food = mine(AttributeNumber::Food);
    // An upgrade that lacks food sent the player here.
    recordResourceNeed(AttributeNumber::Food, food + 60'000);
    openFood();
    // The colour comes from the text configuration, so the test follows a change of that entry.
    const engine::Color red = TextConfigManager::singleton()->getConfig("shop_resources_now_red").color;
    EXPECT_EQ(control<engine::Text>("m_pTextNow").getTextColor(), red);
    // With none in the bag, the row's button has to buy the item instead of using an owned one.
    ASSERT_EQ(owned(kLargeFood), 0);
    tapRowButton(kLargeFood);
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    // Integer division: six boxes cost 960, and a seventh would bring the price to 1,120, more
    // than the 1,000 held.
    EXPECT_EQ(UsedItemInBatches::_getDialog()->getMaxCount(), 1000 / 160);
    settle();
    // Raises the count from one to two. One box of 50,000 would not meet the need of 60,000 more;
    // two bring 100,000 and do.
    tap("m_pBtnAdd");
    tap("m_pBtnItemcheck");
    // Spending gold asks once more, and the purchase goes out only after this second button.
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    shot("buy-resources-confirm");
    tap("m_pButtonConfirm");
    awaitReplies();

    // Two boxes at 160 cost 320, which leaves the 680 that the dialog shows further down.
    EXPECT_EQ(mine(AttributeNumber::Gold), 1000 - 2 * 160);
    EXPECT_EQ(mine(AttributeNumber::Food), food + 2 * 50'000);
    EXPECT_EQ(textOf("m_pTextGoldnum"), "680");
    // Bought to be used at once: the food is there, nothing flies in, and the need is met.
    EXPECT_TRUE(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().useAtOnce);
    EXPECT_TRUE(findAll("m_pTextBag").empty());
    EXPECT_NE(control<engine::Text>("m_pTextNow").getTextColor(), red);
    clearResourceNeeds();
}

TEST_F(Items, AClickOnTheChosenTabAfterTheBagChangedListsEachEntryOnce)
{
    openFood();
    const int rows = control<engine::ListView>("m_pListViewAll").getItemCount();
    ASSERT_GT(rows, 0);
    // Small food boxes have a row already, so one more changes a number in that row and not the
    // number of rows.
    sandbox::giveItem(player(), kSmallFood, 1);
    awaitReplies();
    // The tab is the chosen one already. A refill that kept the old entries would show every row
    // twice.
    tap("m_pButton_2");
    advance(1s);
    EXPECT_EQ(control<engine::ListView>("m_pListViewAll").getItemCount(), rows);

    tap("m_pButton_1");
    advance(1s);
    EXPECT_GT(control<engine::ListView>("m_pListViewAll").getItemCount(), 0);
    EXPECT_NE(rowOf(1004), nullptr) << "wood boxes";
}

TEST_F(Items, ARunningUpgradeIsSpedUpWithItemsToItsEnd)
{
    // The upgrade must not fail for lack of resources, as the test needs a building under work.
    fillStores(10'000'000);
    awaitReplies();
    const int level = CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->getLevel();
    tapBuilding(kFarmSlot);
    tapMenu(OPERATE_UPGRADE);
    tap("m_pBtnBuildonce");
    awaitReplies();
    // Without a running job there would be nothing to speed up, so the test stops here if the
    // upgrade did not start.
    ASSERT_GT(CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->getBuildingRemainTime(), 0);

    // Opened directly with the slot and the kind of job, not through the building's menu.
    CItemSpeedUpUI::showUI(false, {.target = kFarmSlot, .job = itemSpeedUpType::Building});
    ASSERT_TRUE(isOpen<CItemSpeedUpUI>());
    settle();
    CItemSpeedUpUI& dialog = *CItemSpeedUpUI::_getDialog();
    EXPECT_GT(dialog.getSelectedItem(), 0);
    shot("speed-up");

    // The largest item, which more than covers what is left, asks first.
    dialog.onClickItem(5003);
    // One item is enough to finish the work, so one is the most that can be used; the count still
    // starts at zero, and the player has to add it himself.
    EXPECT_EQ(dialog.getMaxCount(), 1);
    EXPECT_EQ(dialog.getCount(), 0) << "one would overshoot";
    tap("m_pBtnAdd");
    EXPECT_EQ(dialog.getCount(), 1);
    tap("m_pBtnTrue");
    // The waste is confirmed before anything is sent.
    ASSERT_TRUE(isShown("m_pButtonConfirm"));
    tap("m_pButtonConfirm");
    awaitReplies();
    // The speed-up goes out as a building request that names the slot, not as a plain item use.
    EXPECT_EQ(server.last<CMSG_BUILDING_OPERAT_REQUEST>().slot, kFarmSlot);
    advance(1s);
    EXPECT_FALSE(isOpen<CItemSpeedUpUI>());
    EXPECT_EQ(CBuildingDataManager::singleton()->getBuilding(kFarmSlot)->getLevel(), level + 1);
}

TEST_F(Items, HeroRowsAndPortraitsShowTheirHeroes)
{
    const std::vector<int> heroes = HeroDataManager::singleton()->getHeroIDSortByLevel();
    ASSERT_GE(heroes.size(), 2U);
    engine::Node* layer = UIManager::singleton()->getEffectLayer();
    const int64_t me = GetMainPlayer()->getJovID();

    HeroCellTemplate* own = HeroCellTemplate::create();
    // Gives the row the player's own id as owner and the whole list beside the hero; the row must
    // hand the same list back.
    own->setHeroID(me, heroes[0], heroes);
    own->setAnchorPoint({0, 0});
    own->setPosition(54, 1180);
    layer->addChild(own);
    EXPECT_EQ(own->getHeroList(), heroes);

    HeroCellTemplate* described = HeroCellTemplate::create();
    // This row gets its values directly and no owner, so what it shows is the given data: a power
    // of 4321 appears as 4,321.
    described->setHeroInfo(
        {.heroId = heroes[1], .level = 12, .soldierLevel = 0, .soldierCount = 40, .soldierMax = 0, .power = 4321}, 0,
        {});
    described->setAnchorPoint({0, 0});
    described->setPosition(54, 1030);
    layer->addChild(described);
    int clicked = 0;
    described->setCellClickedCallback([&] { ++clicked; });
    EXPECT_TRUE(shows("4,321"));
    // Rows are found in the order they were added, so the last one is the described hero and not
    // the player's own above it.
    tap(findAll("m_pLayerOne").back());
    EXPECT_EQ(clicked, 1) << "a hero without an owner opens nothing, and still tells";

    HeroCellWithExplanation* explained = HeroCellWithExplanation::create();
    ASSERT_NE(explained->getRow(), nullptr);
    explained->setHeroID(me, heroes[1], {});
    // The argument looks like a text id on purpose, to show that it is displayed as it stands.
    explained->setExplation("hero_row_level");
    explained->setAnchorPoint({0, 0});
    explained->setPosition(54, 820);
    layer->addChild(explained);
    EXPECT_TRUE(shows("hero_row_level")) << "the explanation is a text, not a text id";
    explained->setExplation("Held the west gate for three days");

    HeroSelectCell* portrait = HeroSelectCell::create();
    portrait->setHero(heroes[0], 0, 3);
    portrait->setAnchorPoint({0, 0});
    portrait->setPosition(100, 640);
    layer->addChild(portrait);
    // This local hides the fixture's mine() for the rest of the test.
    HeroSelectCell* mine = HeroSelectCell::create();
    mine->setHeroID(heroes[1], true);
    mine->setAnchorPoint({0, 0});
    mine->setPosition(260, 640);
    layer->addChild(mine);
    int picked = 0;
    mine->setCallback([&](int heroId) { picked = heroId; });
    // Tapped before the empty portrait is added, because the last match would then be the empty
    // one and no longer this hero.
    tap(findAll("m_pLayerHero").back());
    EXPECT_EQ(picked, heroes[1]);
    HeroSelectCell* empty = HeroSelectCell::create();
    // Hero id 0 makes an empty place, which is added for the picture only.
    empty->setHeroID(0, false);
    empty->setAnchorPoint({0, 0});
    empty->setPosition(420, 640);
    layer->addChild(empty);
    shot("hero-rows");
}

TEST_F(Items, ClosingTheCountWithoutUsingPutsThePlainAmountBack)
{
    recordResourceNeed(AttributeNumber::Food, mine(AttributeNumber::Food) + 50'000);
    openFood();
    // Taken before the count dialog opens, as that dialog changes this text to a preview.
    const std::string plain = textOf("m_pTextNow");
    tap(findAll("m_pButtonSure").front());
    settle();
    tap("m_pBtnAdd");
    EXPECT_NE(textOf("m_pTextNow"), plain);
    tap("m_pBtnClose");
    advance(1s);
    EXPECT_FALSE(isOpen<UsedItemInBatches>());
    EXPECT_EQ(textOf("m_pTextNow"), plain);
    // The preview is the client's own reckoning: changing the count and closing must not reach the
    // server.
    EXPECT_EQ(server.count<CMSG_ITEM_USE>(), 0U);
    clearResourceNeeds();
}

TEST_F(Items, ASlotShowsThePlusSignForAStrongerPieceInTheWarehouse)
{
    // The sample hero wears a weapon of 50 power (key 1), another hero shoes of 50 (key 3); the warehouse holds a
    // weapon of 100 and armour.
    EXPECT_TRUE(HeroEquipIcon::isShowAddSign(EquipType::Weapon, 1));
    EXPECT_FALSE(HeroEquipIcon::isShowAddSign(EquipType::Weapon, 999)) << "no such worn piece";
    EXPECT_FALSE(HeroEquipIcon::isShowAddSign(EquipType::Accessory, 0));
    EXPECT_FALSE(HeroEquipIcon::isShowAddSign(EquipType::Shoes, 3));

    sandbox::giveEquipment(player(), 100016);
    // These shoes start at the same 50 power as the worn pair. Level 5 does not make them count as
    // stronger, because the starting powers are compared.
    sandbox::giveEquipment(player(), 100011, 5);
    awaitReplies();
    EXPECT_TRUE(HeroEquipIcon::isShowAddSign(EquipType::Accessory, 0)) << "an empty slot with a piece to wear";
    EXPECT_FALSE(HeroEquipIcon::isShowAddSign(EquipType::Shoes, 3)) << "as strong at the start, whatever its level";
    // Shoes with a higher starting power than the worn pair turn the sign on.
    sandbox::giveEquipment(player(), 100012);
    awaitReplies();
    EXPECT_TRUE(HeroEquipIcon::isShowAddSign(EquipType::Shoes, 3));
}

TEST_F(Items, ForgingIsMarkedReadyWhenTheScrollAndSomeOfEachMaterialAreThere)
{
    EXPECT_TRUE(hasForgingMaterials(kPlainSword));
    // Short of both owned materials of a family, but three others of it are not owned: those do not count as short.
    sandbox::takeItem(player(), 15011, owned(15011) - 1);
    sandbox::takeItem(player(), 15012, owned(15012) - 1);
    awaitReplies();
    EXPECT_TRUE(hasForgingMaterials(kPlainSword));
    // No scroll held: five of its pieces stand for it, four do not.
    sandbox::takeItem(player(), 16001, owned(16001));
    // Pieces are emptied first, so that the 4 given next are the whole stock; one more then makes
    // the 5 that replace a scroll.
    sandbox::takeItem(player(), 17001, owned(17001));
    sandbox::giveItem(player(), 17001, 4);
    awaitReplies();
    ASSERT_EQ(owned(16001), 0);
    EXPECT_FALSE(hasForgingMaterials(kPlainSword));
    sandbox::giveItem(player(), 17001, 1);
    awaitReplies();
    EXPECT_TRUE(hasForgingMaterials(kPlainSword));
    EXPECT_FALSE(hasForgingMaterials(4242));
}
