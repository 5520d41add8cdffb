/*
 * Plays the bag, its shops and the dialogs they open by tapping named controls, then compares
 * three things: what the screen shows, which requests the sandbox server received and what the
 * player's data holds. The Bag fixture logs in, enters the city and clears the server's record, so
 * a test counts its own requests. Taps and sandbox calls take effect through server messages,
 * which is why awaitReplies comes before a look at the new counts. Waiting with advance and settle
 * lets lists fill and dialogs come to rest before the next tap. The BagShopRules tests need no
 * game and check the arithmetic alone, while two derived fixtures swap an asset before the login.
 */
#include "Engine/io/FileSystem.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/Journey.h"
#include "UI/bag/AllBagShopUI.h"
#include "UI/bag/CBagItemShopTypeCellUI.h"
#include "UI/bag/CBagItemShopUI.h"
#include "UI/bag/CDragonShopExchangeUI.h"
#include "UI/bag/CDragonShopUI.h"
#include "UI/bag/ItemSelectedUI.h"
#include "UI/bag/PropItem.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/UIManager.h"
#include "UI/hero/DrawOneEffect.h"
#include "UI/hero/HeroAddExpUI.h"
#include "UI/hero/HeroShowUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "base/Formatting.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/item/ItemConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/COpeatorBuilding.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"
#include "net/messages/itemShop.h"

using namespace sample;

namespace {

constexpr int kWoodBox = 1004;
// The tests count on the sample player holding none of these at the start and hand them out as
// needed.
constexpr int kLeagueChest = 1012;
constexpr int kDrawOne = 3007;
constexpr int kSkillBook = 4101;
// An item for hero 1003, whom the sample player already has, so its use is refused.
constexpr int kHeroOfOwnedHero = 8101;
constexpr int kScroll = 16005;
constexpr int kScrollPiece = 17005;

/// The item view and what its use button does, for the sample player's items.
struct Bag : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        // Comes last, so that requests sent during login and on the way into the city do not count
        // in the tests.
        server.forgetReceived();
    }

    static int owned(int itemId) { return ItemManager::singleton()->getItemCount(itemId); }

    /// The item view on screen, as a grid shows it under a tapped item.
    ItemSelectedUI* showView(int itemId)
    {
        // One view at a time: with two on screen, a tap by control name could meet the older one.
        closeView();
        m_view = ItemSelectedUI::createSelectedUI();
        // An expectation, not an assertion, because gtest's ASSERT macros need a function that
        // returns void. Hence the separate check and the null return.
        EXPECT_NE(m_view, nullptr);
        if (!m_view)
            return nullptr;
        m_view->setPosition(54, 700);
        UIManager::singleton()->getEffectLayer()->addChild(m_view);
        m_view->setItemID(itemId);
        return m_view;
    }

    /// Takes the view away, so that it covers no dialog that its use opened.
    void closeView()
    {
        // Does nothing when no view is open, so showView may call it every time and a test may
        // close twice.
        if (m_view)
            m_view->removeFromParent();
        m_view = nullptr;
    }

    // Goes through a whole use by the view's button. An item that asks for a count is left at that
    // dialog, with nothing confirmed.
    void use(int itemId)
    {
        showView(itemId);
        tap("m_pBtnItemuse");
        // Closed before the wait, so that a dialog which the reply opens is not covered.
        closeView();
        awaitReplies();
    }

    /// Opens the bag from the main screen's button.
    void openBag()
    {
        tap("m_pLayerBag");
        // A failed assertion in a helper leaves just the helper; the test that called it goes on.
        ASSERT_TRUE(isOpen<AllBagShopUI>());
        advance(0.5s);
        settle();
    }

    // Needs the open bag, since the dialog is used without a check. Fetch it again after the bag
    // has been closed.
    static PropBag& grid() { return AllBagShopUI::_getDialog()->getBag(); }

    /// Taps an item's icon in the bag's grid; fails when no row on screen shows it.
    void tapItem(int itemId)
    {
        ItemCellUI* icon = grid().getItemCellByItemID(itemId);
        ASSERT_NE(icon, nullptr) << itemId;
        tap(icon);
    }

    /// The rows of the open shop list, once every row has been added.
    static std::vector<CBagItemShopTypeCellUI*> shopRows(std::string_view list = "m_pListView_mall")
    {
        // Other kinds of list items are skipped. The pointers last as long as the list keeps its
        // rows, so the tests call this again after a tab change or a purchase instead of holding
        // on to an old result.
        std::vector<CBagItemShopTypeCellUI*> rows;
        for (const auto& item : control<engine::ListView>(list).getItems()) {
            if (auto* row = dynamic_cast<CBagItemShopTypeCellUI*>(item.get()))
                rows.push_back(row);
        }
        return rows;
    }

    static int64_t mine(AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); }

    /// Whether a row's first price shows in the colour of a price the player cannot pay.
    static bool firstPriceIsRed(const CBagItemShopTypeCellUI& row)
    {
        // Compares with the colour configured for the red price text, so a new shade in the
        // configuration does not break the tests. A row without this text counts as not red.
        const auto* price = dynamic_cast<const engine::Text*>(row.findDescendant("m_pTextItemcost_0"));
        return price &&
               price->getTextColor() == TextConfigManager::singleton()->getConfig("shop_resources_gold_red").color;
    }

    /// Where a node lies on screen, bottom and top.
    static std::pair<float, float> heightSpan(const engine::Node& node)
    {
        // Both ends are converted to world coordinates, so nodes with different parents can be
        // compared.
        return {node.convertToWorldSpace({0, 0}).y, node.convertToWorldSpace({0, node.getContentSize().height}).y};
    }

    ItemSelectedUI* m_view = nullptr;
};

/// A shop tab of the bag, what it is paid in, and what the player is told when that runs short.
struct ShopTab {
    const char* button;
    ITEM_SHOP_TYPE type;
    // Has to match the currency of the shop's first entry; the test that walks the tabs asserts
    // this before it sets a balance.
    AttributeNumber currency;
    /// Whether a question follows the count before the request goes out.
    bool asks;
    /// The tip of a shortage; none for gold, whose box offers gold instead.
    const char* shortTip;
};

constexpr ShopTab kShopTabs[] = {
    {"m_pButton_2", ITEM_SHOP_TYPE::Resource, AttributeNumber::Gold, true, nullptr},
    {"m_pButton_3", ITEM_SHOP_TYPE::DragonTab1, AttributeNumber::DragonTokens, false, "dragonshop_less_info"},
    {"m_pButton_4", ITEM_SHOP_TYPE::LeagueTab1, AttributeNumber::LeagueHonour, true, "honor_value_insufficient_tips"},
};

} // namespace

TEST_F(Bag, TheChosenShopsTabShowsLitAndTheOthersDoNot)
{
    openBag();
    const char* const tabs[] = {"m_pButton_1", "m_pButton_2", "m_pButton_3", "m_pButton_4"};
    // Reads the faces anew at each call, one flag per tab, so a single comparison shows both that
    // the chosen tab is lit and that the one before it went dark.
    const auto lit = [&] {
        std::vector<bool> faces;
        for (const char* tab : tabs)
            faces.push_back(control<engine::Button>(tab).getRenderer()->getPictureName() == "ui/theme/tab_on.png");
        return faces;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false})) << "the bag is chosen as it opens";
    // Starts at 1, as tab 0 is the bag itself and was checked just above.
    for (size_t chosen = 1; chosen < std::size(tabs); ++chosen) {
        tap(tabs[chosen]);
        awaitReplies();
        std::vector<bool> expected(std::size(tabs), false);
        expected[chosen] = true;
        EXPECT_EQ(lit(), expected) << "after a tap on " << tabs[chosen];
    }
    shot("bag-league-shop-tab");
}

TEST_F(Bag, ABoxOfResourcesIsUsedByTheCountChosenAndTheBagHearsTheNewCount)
{
    const int boxes = owned(kWoodBox);
    // Three are used below, so fewer would make the count dialog stop early.
    ASSERT_GE(boxes, 3);
    showView(kWoodBox);
    EXPECT_TRUE(shows(text("item_name_1004")));
    EXPECT_TRUE(isShown("m_pBtnItemuse"));
    shot("item-view");
    tap("m_pBtnItemuse");
    closeView();
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    settle();
    shot("bag-use-count");
    // The dialog starts at one, so two taps on the plus make three.
    tap("m_pBtnAdd");
    tap("m_pBtnAdd");
    tap("m_pBtnItemcheck");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().itemId, kWoodBox);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().count, 3);
    EXPECT_EQ(owned(kWoodBox), boxes - 3);
    // A box of wood sounds like wood.
    EXPECT_EQ(batchUseSound(kWoodBox), 76);
    EXPECT_EQ(batchUseSound(kRecallHorn), 74);
}

TEST_F(Bag, FunctionItemsDrawHeroesOrSayWhyTheyWaitAndAnUnusableItemHasNoButton)
{
    use(kDrawOne);
    ASSERT_EQ(server.count<CMSG_HERO_DRAW_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_HERO_DRAW_REQUEST>().kind, HERO_DRAW_ITEM_ONE);
    // A draw has a request of its own. Had the item gone out as an ordinary use as well, this
    // count would show it.
    EXPECT_EQ(server.count<CMSG_ITEM_USE>(), 0U);

    // Every hero is at home after login, so there is no march to recall.
    advance(3s);
    use(kRecallHorn);
    EXPECT_TRUE(shows(text("msg_item_recall")));
    EXPECT_EQ(server.count<CMSG_ITEM_USE>(), 0U);

    // The name is checked along with the missing button: it proves that the view did open, so the
    // button is absent by choice and not for want of a view.
    showView(kSkillBook);
    EXPECT_FALSE(isShown("m_pBtnItemuse"));
    EXPECT_TRUE(shows(text("item_name_4101")));
}

TEST_F(Bag, ItemsForHeroesAndLeaguesCheckFirstAndSendNothingWhenTheyMayNotBeUsed)
{
    // Hero 1003 is one of the sample's own.
    sandbox::giveItem(player(), kHeroOfOwnedHero, 1);
    awaitReplies();
    use(kHeroOfOwnedHero);
    // The expected tip is built as the game words it, with the hero's name put into the text's
    // placeholder.
    EXPECT_TRUE(shows(SSStringForUI(text("msg_item_heroitem_no")).format(text("hero_name_1003")).AsStdString()));
    EXPECT_EQ(server.count<CMSG_ITEM_USE>(), 0U);

    // A use needs one in the bag: the view of an item that is used up sends nothing.
    ASSERT_EQ(owned(kLeagueChest), 0);
    use(kLeagueChest);
    EXPECT_EQ(server.count<CMSG_ITEM_USE>(), 0U);

    // The sample player is in a league, so its chest opens.
    ASSERT_TRUE(LeagueDataManager::singleton()->isSelfInLeague());
    // With one in the bag the same tap as before now sends a request, so it was the count of zero
    // that held it back. No count dialog comes between, and the request says one.
    sandbox::giveItem(player(), kLeagueChest, 1);
    awaitReplies();
    use(kLeagueChest);
    ASSERT_EQ(server.count<CMSG_ITEM_USE>(), 1U);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().count, 1);
    EXPECT_EQ(owned(kLeagueChest), 0);

    // This item opens the dialog for hero experience, where the player goes on to choose.
    use(kSmallExperience);
    EXPECT_TRUE(isOpen<HeroAddExpUI>());
}

TEST_F(Bag, TheNamesOfScrollsAndTheirPiecesTakeWhatTheyTurnInto)
{
    // Names nest: the scroll's pattern takes the equipment's name, and the piece's pattern takes
    // the finished name of the scroll. The piece is therefore compared with a text that was
    // formatted twice.
    const SSString scroll = SSStringForUI(text("item_name_scroll")).format(text("equip_name_5"));
    showView(kScroll);
    EXPECT_TRUE(shows(scroll.AsStdString()));
    showView(kScrollPiece);
    EXPECT_TRUE(shows(SSStringForUI(text("item_name_scroll_piece")).format(scroll).AsStdString()));
    shot("item-view-piece");
}

TEST_F(Bag, TheBagUsesAnItemByOneFromItsPopupRowAndFoldsItWhenTheItemIsUsedUp)
{
    // Two, so that the first use leaves one and the popup stays, while the second takes the last
    // one and folds it.
    sandbox::giveItem(player(), kLeagueChest, 2);
    awaitReplies();
    openBag();
    EXPECT_EQ(AllBagShopUI::_getDialog()->getMainTab(), BagShopType::Bag);
    shot("bag");
    tap("m_pPanel_Btn2");
    EXPECT_EQ(grid().getFilter(), ItemUseType::Resource);
    tapItem(kLeagueChest);
    EXPECT_EQ(grid().getSelectedItem(), kLeagueChest);
    ASSERT_TRUE(isShown("m_pBtnItemuse"));
    EXPECT_TRUE(shows(text("item_name_1012")));
    shot("bag-popup");

    tap("m_pBtnItemuse");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().itemId, kLeagueChest);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().count, 1);
    EXPECT_EQ(owned(kLeagueChest), 1);
    // What the chest held flies in.
    EXPECT_FALSE(findAll("m_pTextBag").empty());
    // Gives the flying reward time to vanish, then makes sure that the item is still the selected
    // one.
    advance(3s);
    EXPECT_EQ(grid().getSelectedItem(), kLeagueChest);

    tap("m_pBtnItemuse");
    awaitReplies();
    EXPECT_EQ(owned(kLeagueChest), 0);
    // Zero stands for no selection. The popup row has to close with it, and the used up item has
    // to lose its cell.
    EXPECT_EQ(grid().getSelectedItem(), 0);
    EXPECT_FALSE(grid().getRows().open);
    EXPECT_EQ(grid().getItemCellByItemID(kLeagueChest), nullptr);
}

TEST_F(Bag, TheBagUsesABoxByTheCountChosenAndKeepsThePopupUnderItsItem)
{
    openBag();
    tap("m_pPanel_Btn2");
    const int boxes = owned(kWoodBox);
    // Taken before the use, so the check below measures the gain and does not depend on the
    // sample's balance.
    const int64_t wood = mine(AttributeNumber::Wood);
    tapItem(kWoodBox);
    tap("m_pBtnItemuse");
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    settle();
    tap("m_pBtnAdd");
    tap("m_pBtnAdd");
    tap("m_pBtnItemcheck");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().count, 3);
    EXPECT_EQ(owned(kWoodBox), boxes - 3);
    // Three boxes of 1,000 add 3,000. The balance is compared as well as the count, because a box
    // could leave the bag without its contents arriving.
    EXPECT_EQ(mine(AttributeNumber::Wood), wood + 3 * 1'000) << "each box holds 1,000 wood";
    EXPECT_FALSE(findAll("m_pTextBag").empty());
    ASSERT_EQ(grid().getSelectedItem(), kWoodBox);
    // The popup stays open, on the row under the box's row.
    const BagGridRows& rows = grid().getRows();
    const std::vector<int>& ids = *ItemManager::singleton()->getItemIDListItemUseType(ItemUseType::Resource);
    // The place in the filtered list decides the row. With four icons to a row, index 6 lies in
    // row 1, so the popup would be row 2.
    const int index = static_cast<int>(std::find(ids.begin(), ids.end(), kWoodBox) - ids.begin());
    EXPECT_EQ(rows.openRow, index / rows.perRow + 1);
}

TEST_F(Bag, AnItemAddedOffScreenReloadsTheGridAndThePopupFollowsItsItem)
{
    openBag();
    tap("m_pPanel_Btn2");
    // Counted while the popup is closed. An open popup adds a table row of its own, so even if the
    // new items fit into the last row the later number is at least one higher.
    const int before = grid().getRows().tableRows();
    tapItem(kWoodBox);
    const int openRow = grid().getRows().openRow;
    // An item that sorts before the box and whose row is nowhere on screen yet.
    std::vector<int> missing;
    // Takes ids that the player does not own yet: one more of an owned item would raise its count
    // but add nothing to the list.
    for (int id : {1003, 1006, 1008, 1009})
        if (owned(id) == 0)
            missing.push_back(id);
    ASSERT_FALSE(missing.empty());
    for (int id : missing)
        sandbox::giveItem(player(), id, 1);
    awaitReplies();
    const BagGridRows& rows = grid().getRows();
    EXPECT_EQ(rows.count,
              static_cast<int>(ItemManager::singleton()->getItemIDListItemUseType(ItemUseType::Resource)->size()));
    EXPECT_GE(rows.tableRows(), before + 1);
    // The list is read again, as the new ids have pushed the box back. The popup must stand under
    // the box's new row, worked out by the same formula as before.
    const std::vector<int>& ids = *ItemManager::singleton()->getItemIDListItemUseType(ItemUseType::Resource);
    const int index = static_cast<int>(std::find(ids.begin(), ids.end(), kWoodBox) - ids.begin());
    EXPECT_EQ(rows.openRow, index / rows.perRow + 1);
    (void)openRow;
    // Every row that the table asks for is a real cell, even past the ids.
    EXPECT_NE(grid().tableCellAtIndex(grid().getTable(), rows.tableRows() + 3), nullptr);
}

TEST_F(Bag, ShopTabsFillOneRowAFrameAndOnlyTheOpenShopFillsTheList)
{
    openBag();
    tap("m_pButton_2");
    // Leave the item shop while its rows are still being added.
    step();
    tap("m_pButton_3");
    advance(1s);
    const std::vector<CBagItemShopTypeCellUI*> dragon = shopRows();
    // Rows left over from the item shop would make the list longer, and the loop below would find
    // them by their type and currency.
    ASSERT_EQ(dragon.size(), bagShopRows(ITEM_SHOP_TYPE::DragonTab1));
    for (const CBagItemShopTypeCellUI* row : dragon) {
        EXPECT_EQ(row->getShopType(), ITEM_SHOP_TYPE::DragonTab1);
        EXPECT_EQ(row->getCurrency(), AttributeNumber::DragonTokens);
    }
    EXPECT_TRUE(isShown("m_pDragonGold"));
    EXPECT_FALSE(isShown("m_pLeagueGold"));
    EXPECT_EQ(textOf("m_pTextGold"), FormatThousandsSeparator(mine(AttributeNumber::DragonTokens)));
    shot("shop-dragon");

    tap("m_pButton_4");
    advance(1s);
    for (const CBagItemShopTypeCellUI* row : shopRows())
        EXPECT_EQ(row->getShopType(), ITEM_SHOP_TYPE::LeagueTab1);
    shot("shop-league");
    // Inside a shop these buttons choose among its own tabs, so the list now holds the league's
    // fourth.
    tap("m_pPanel_Btn4");
    advance(1s);
    EXPECT_EQ(shopRows().size(), bagShopRows(ITEM_SHOP_TYPE::LeagueTab4));
}

TEST_F(Bag, TheItemShopBuysWithGoldAfterTheCountAndTheQuestion)
{
    openBag();
    tap("m_pButton_2");
    advance(1s);
    settle();
    const std::vector<CBagItemShopTypeCellUI*> rows = shopRows();
    ASSERT_FALSE(rows.empty());
    shot("shop-items");
    // The icon's corner says how much the goods hold, once.
    const std::vector<std::string> first = visibleTexts(rows.front()->findDescendant("Panel_1"));
    // Exactly once: the amount missing from the corner and the amount written twice both fail.
    EXPECT_EQ(std::ranges::count(first, std::string("1K")), 1) << testing::PrintToString(first);
    const int64_t gold = mine(AttributeNumber::Gold);
    // The shop's first entry is the one behind button 1 of the first row. It is copied, so it
    // stays valid while the purchase changes the shop.
    const ItemShopInfo entry = CItemShopManager::singleton()->getItemShopInfoShowItem(ITEM_SHOP_TYPE::Resource).front();
    const int bought = owned(entry.Value.first);
    tap(rows.front()->findDescendant("m_pButtonItemcost_1"));
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    settle();
    shot("shop-count");
    // The count names what is bought and what one costs, whether or not the player holds any.
    const std::string name = text(ItemConfig::singleton()->getItemInofByID(entry.Value.first)->NameID);
    EXPECT_EQ(textOf("m_pTextItemname"),
              "Buy " + name + " for " + FormatThousandsSeparator(entry.Price.second) + " Gold each");
    // One tap on the plus raises the count from one to two, which the doubled price and amounts
    // below rely on.
    tap("m_pBtnAdd");
    tap("m_pBtnItemcheck");
    advance(0.5s);
    settle();
    // The question asks for the whole, the price the purchase takes.
    EXPECT_EQ(textOf("m_pTextshuoming"), text("bag_shop_check_are_you_sure"));
    EXPECT_EQ(textOf("m_pText_icon"), FormatThousandsSeparator(2 * entry.Price.second));
    shot("shop-count-question");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().shopId, entry.ID);
    EXPECT_EQ(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().count, 2);
    EXPECT_FALSE(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().useAtOnce);
    // Price.second is the cost of one purchase and Value.second the number of items it brings. At
    // a price of 100 for 5 items, a count of two takes 200 gold and adds 10 items.
    EXPECT_EQ(mine(AttributeNumber::Gold), gold - 2 * entry.Price.second);
    EXPECT_EQ(owned(entry.Value.first), bought + 2 * entry.Value.second);
}

TEST_F(Bag, TheLeagueShopBuysAnItemThatThePlayerHoldsNoneOf)
{
    openBag();
    tap("m_pButton_4");
    advance(1s);
    settle();
    const std::vector<ItemShopInfo> entries =
        CItemShopManager::singleton()->getItemShopInfoShowItem(ITEM_SHOP_TYPE::LeagueTab1);
    ASSERT_FALSE(entries.empty());
    const ItemShopInfo entry = entries.front();
    // Two entries share a row, so index / 2 gives the row and index % 2 the button: index 3 would
    // be row 1, button 2, and index 0 is row 0, button 1.
    const size_t index = 0;
    // The player holds none of what the entry sells.
    ASSERT_TRUE(sandbox::takeItem(player(), entry.Value.first, owned(entry.Value.first)) ||
                owned(entry.Value.first) == 0);
    awaitReplies();
    // Checks the client's own count, which follows the server's after the wait. The dialogs opened
    // below work from it.
    ASSERT_EQ(owned(entry.Value.first), 0);
    ASSERT_GE(mine(AttributeNumber::LeagueHonour), entry.Price.second);
    // Its information names it all the same.
    tap(shopRows()[index / 2]->findDescendant("m_pLayerBaglistback_1"));
    settle();
    ASSERT_TRUE(isOpen<CItemViewUI>());
    EXPECT_TRUE(shows(text(ItemConfig::singleton()->getItemInofByID(entry.Value.first)->NameID),
                      CItemViewUI::_getDialog()->getRootNode()));
    // The information view would cover the price button, so it is closed and given two steps to
    // go.
    CItemViewUI::closeUI();
    step(2);
    tap(shopRows()[index / 2]->findDescendant(index % 2 == 0 ? "m_pButtonItemcost_1" : "m_pButtonItemcost_2"));
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    settle();
    // The count is paid in honour: its dialog names what is bought, not gold.
    EXPECT_EQ(textOf("m_pTextItemname"), text(ItemConfig::singleton()->getItemInofByID(entry.Value.first)->NameID));
    // The question about gold must not appear in a shop that is paid in honour.
    EXPECT_FALSE(shows(text("bag_shop_check_are_you_sure")));
    tap("m_pBtnItemcheck");
    advance(0.5s);
    settle();
    shot("shop-league-confirm");
    // Takes the configured text up to its first placeholder and adds the price and the currency. A
    // text that begins "Pay {" and a price of 50 would have to show as "Pay 50 honour".
    EXPECT_TRUE(shows(text("guild_msg_shop_buy").substr(0, text("guild_msg_shop_buy").find('{')) +
                      std::to_string(entry.Price.second) + " honour"))
        << "the confirm box says the price in honour";
    tap("m_pButtonConfirm");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_ITEM_SHOP_BUY_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().shopId, entry.ID);
}

TEST_F(Bag, TheStandAloneItemShopListsEachTabAndTheHotEntries)
{
    CBagItemShopUI::showUI();
    ASSERT_TRUE(isOpen<CBagItemShopUI>());
    advance(0.5s);
    settle();
    EXPECT_EQ(shopRows("m_pListViewItemshopcell").size(), bagShopRows(ITEM_SHOP_TYPE::Resource));
    shot("item-shop");
    tap("m_pButtonHot");
    const size_t hot = CItemShopManager::singleton()->getItemShopInfoByHotItem().size();
    // Two entries to a row, rounded up: five hot entries fill three rows, the last one by half.
    EXPECT_EQ(shopRows("m_pListViewItemshopcell").size(), (hot + 1) / 2);
    tap("m_pButtonOther");
    EXPECT_EQ(shopRows("m_pListViewItemshopcell").size(), bagShopRows(ITEM_SHOP_TYPE::Other));
}

TEST(BagShopRules, PricesAndCostsAreComparedAndMultipliedInSixtyFourBits)
{
    // 4,995,000,000 is more than even an unsigned 32-bit number holds (4,294,967,295), so a
    // product formed in 32 bits would come out wrong.
    EXPECT_EQ(shopCost(999, 5'000'000), 4'995'000'000);
    EXPECT_EQ(shopCost(3, 1'250), 3'750);
}

TEST(BagShopRules, GridRowsCountTheOpenPopupRow)
{
    // Ten items at four to a row need three rows, of which the last holds two.
    BagGridRows rows{.perRow = 4, .count = 10};
    EXPECT_EQ(rows.tableRows(), 3);
    // Without a popup, row 2 starts at 2 * 4 = 8.
    EXPECT_EQ(rows.firstIndex(2), 8);
    // The popup takes table row 1, so the rows from there on move down by one and the table grows
    // to four.
    rows.open = true;
    rows.openRow = 1;
    EXPECT_EQ(rows.tableRows(), 4);
    EXPECT_TRUE(rows.isPopup(1));
    // The old row 1 is now row 2 and shows the same ids.
    EXPECT_EQ(rows.firstIndex(2), 4);
    // 9 / 4 is row 2, moved to 3 by the popup. Index 2 lies in row 0, above the popup, and stays
    // there.
    EXPECT_EQ(rows.rowOfIndex(9), 3);
    EXPECT_EQ(rows.rowOfIndex(2), 0);
}

TEST_F(Bag, HandingInItemsSellsTheChoiceAndTheTokensFloatUpWhenTheyChange)
{
    // The sample city has no token shop, whose ring offers the exchange: run its operation on the town hall.
    COpeatorBuilding::singleton()->command(OPERATE_DRAGON_EXCHANGE, 1);
    ASSERT_TRUE(isOpen<CDragonShopExchangeUI>());
    advance(0.5s);
    settle();
    CDragonShopExchangeUI& exchange = *CDragonShopExchangeUI::_getDialog();
    // A copy, because the sale makes the dialog rebuild its list while the checks below still need
    // the old order.
    const std::vector<ClientItem> listed = exchange.getExchangeList();
    ASSERT_GE(listed.size(), 2U);
    EXPECT_FALSE(isShown("m_pTextNonetxt"));
    // Compares neighbours, and equal orders may stand side by side.
    for (size_t i = 1; i < listed.size(); ++i)
        EXPECT_LE(listed[i - 1].info->TidyOrder, listed[i].info->TidyOrder);
    const int64_t tokens = mine(AttributeNumber::DragonTokens);
    shot("dragon-exchange");

    // Two of the first item, one of the second.
    std::vector<engine::Node*> touches = findAll("m_pPanelShadow_1");
    ASSERT_FALSE(touches.empty());
    tap(touches.front());
    tap(touches.front());
    tap(findAll("m_pPanelShadow_2").front());
    const DragonExchangeChoice& chosen = CDragonShopExchangeUI::choice();
    ASSERT_EQ(chosen.size(), 2U);
    // Worked out from the item table, apart from the function under test. With sell values of 10
    // and 25 the total would be 2 * 10 + 25 = 45.
    const int64_t total = 2 * listed[0].info->sellValue + listed[1].info->sellValue;
    EXPECT_EQ(dragonExchangeTotal(chosen), total);
    EXPECT_EQ(textOf("m_pTextGotnum"), FormatThousandsSeparator(total));
    shot("dragon-exchange-chosen");

    tap("Button_18");
    awaitReplies();
    const CMSG_ITEM_SELL& sale = server.last<CMSG_ITEM_SELL>();
    // One entry per kind of item, with its count, so two taps on the same item do not make two
    // entries.
    ASSERT_EQ(sale.items.size(), 2U);
    EXPECT_EQ(sale.items[0], (ItemCount{listed[0].id, 2}));
    EXPECT_EQ(sale.items[1], (ItemCount{listed[1].id, 1}));
    EXPECT_EQ(mine(AttributeNumber::DragonTokens), tokens + total);
    // The server told the items before the tokens: the list is built from the new counts, and the choice is gone.
    EXPECT_TRUE(CDragonShopExchangeUI::choice().empty());
    EXPECT_EQ(textOf("m_pTextTokennum"), FormatThousandsSeparator(tokens + total));
    EXPECT_TRUE(shows("+" + FormatThousandsSeparator(total)));
}

TEST_F(Bag, TheFirstTokenChangeFloatsOnlyTheChangeNotTheWholeBalance)
{
    CDragonShopExchangeUI::showUI();
    advance(0.5s);
    const int64_t tokens = mine(AttributeNumber::DragonTokens);
    // With a balance above zero, the change and the new balance read differently: from 100 tokens,
    // "+5" is right and "+105" is wrong.
    ASSERT_GT(tokens, 5);
    // The tokens come straight from the server while the dialog is open, with no sale before them.
    // The dialog must already know the balance it opened with to find the difference.
    sandbox::addAttribute(player(), AttributeNumber::DragonTokens, 5);
    awaitReplies();
    EXPECT_TRUE(shows("+5"));
    EXPECT_FALSE(shows("+" + FormatThousandsSeparator(tokens + 5)));
}

TEST(BagShopRules, ExchangeRowsStepsAndTotals)
{
    struct Case {
        unsigned count, rows, last;
    };
    // Four items to a row. A full last row reports 4 and not 0, as for 4 and 8 items, and no items
    // give no rows but still a 4. Nine items make three rows with one in the last.
    for (const Case& c : {Case{0, 0, 4}, Case{1, 1, 1}, Case{4, 1, 4}, Case{8, 2, 4}, Case{9, 3, 1}}) {
        // No case expects 99, so a result that the function leaves unwritten fails the check.
        unsigned rows = 99;
        unsigned last = 99;
        getItemIndexInfo(c.count, rows, last);
        EXPECT_EQ(rows, c.rows) << c.count;
        EXPECT_EQ(last, c.last) << c.count;
    }
    // The step doubles with the number given: 5 leads to 2^5 = 32 and 10 to 2^10 = 1024. At 100 it
    // is back at one instead of overflowing.
    EXPECT_EQ(dragonExchangeStep(0), 1);
    EXPECT_EQ(dragonExchangeStep(5), 32);
    EXPECT_EQ(dragonExchangeStep(10), 1024);
    EXPECT_EQ(dragonExchangeStep(100), 1);
    ItemCfgInfo rich;
    rich.sellValue = 2'000'000;
    DragonExchangeChoice choice;
    // The entry points to the local item above, which therefore has to outlive the choice. 5,000
    // pieces at 2,000,000 each make 10,000,000,000.
    choice[1] = ClientItem{.id = 1, .count = 5000, .info = &rich};
    // Above what 32 bits hold.
    EXPECT_EQ(dragonExchangeTotal(choice), 10'000'000'000);
}

TEST_F(Bag, TheEnergyListUsesAnOwnedItemAtOnceAndRebuildsItsRows)
{
    CIndependentShopListUI::showUI(false, {.shopKind = static_cast<int>(ITEM_SHOP_TYPE::Energy)});
    ASSERT_TRUE(isOpen<CIndependentShopListUI>());
    advance(0.5s);
    settle();
    EXPECT_TRUE(shows(text("shop_spirit_title")));
    EXPECT_EQ(textOf("m_pTextGoldnum"), FormatThousandsSeparator(mine(AttributeNumber::Gold)));
    shot("energy-list");
    const int potions = owned(1101);
    // The button uses an item that is owned; without a potion the tap would have nothing to use.
    ASSERT_GT(potions, 0);
    tap("m_pButtonSure");
    awaitReplies();
    EXPECT_FALSE(isOpen<UsedItemInBatches>());
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().itemId, 1101);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().count, 1);
    EXPECT_EQ(owned(1101), potions - 1);
    // Found by the item's id in the path. The pointer is checked right after the call, so the
    // callback has to have run by then.
    engine::Widget* found = nullptr;
    EXPECT_TRUE(CIndependentShopListUI::_getDialog()->getWidgetAsync("id/1101/m_pButtonSure",
                                                                     [&](engine::Widget* w) { found = w; }));
    EXPECT_NE(found, nullptr);
    // A path by row index that leads to no row answers false.
    EXPECT_FALSE(CIndependentShopListUI::_getDialog()->getWidgetAsync("idx/5/m_pButtonSure", [](engine::Widget*) {}));
}

TEST_F(Bag, TheDragonShopListsItsTabsAndBuysWithTokensWithoutAQuestion)
{
    CDragonShopUI::showUI();
    ASSERT_TRUE(isOpen<CDragonShopUI>());
    advance(0.5s);
    settle();
    // This screen writes the balance in plain digits, while the bag's shop tabs put in thousands
    // separators.
    EXPECT_EQ(textOf("m_pTextTokennum"), std::to_string(mine(AttributeNumber::DragonTokens)));
    EXPECT_EQ(control<engine::ListView>("m_pListViewAll").getItems().size(),
              calculateDragonCellAmount(ITEM_SHOP_TYPE::DragonTab1));
    shot("dragon-shop");
    tap("m_pButton_4");
    EXPECT_EQ(control<engine::ListView>("m_pListViewAll").getItems().size(),
              calculateDragonCellAmount(ITEM_SHOP_TYPE::DragonTab4));
    // Back to the first tab, as the entry to be bought is looked up in that one.
    tap("m_pButton_1");
    const ItemShopInfo entry =
        CItemShopManager::singleton()->getItemShopInfoShowItem(ITEM_SHOP_TYPE::DragonTab1).front();
    const int64_t tokens = mine(AttributeNumber::DragonTokens);
    tap(findAll("m_pButtonItemcost_1").front());
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    // The highest count is what the balance pays for, but no more than 999: 1,050 tokens at 100
    // each give 10. The template argument is needed because std::min wants both values of one
    // type.
    EXPECT_EQ(UsedItemInBatches::_getDialog()->getMaxCount(), std::min<int64_t>(tokens / entry.Price.second, 999));
    settle();
    EXPECT_EQ(textOf("m_pTextItemname"),
              "Buy " + text(ItemConfig::singleton()->getItemInofByID(entry.Value.first)->NameID) + " for " +
                  FormatThousandsSeparator(entry.Price.second) + " Dragon tokens each");
    shot("dragon-shop-count");
    // The request goes out from the count dialog itself, and no confirm button is tapped in
    // between.
    tap("m_pBtnItemcheck");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().shopId, entry.ID);
    EXPECT_EQ(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().count, 1);
    EXPECT_EQ(mine(AttributeNumber::DragonTokens), tokens - entry.Price.second);
    // The balance is rewritten on the buy reply, which the server sends after the new tokens.
    EXPECT_EQ(textOf("m_pTextTokennum"), std::to_string(tokens - entry.Price.second));
}

TEST_F(Bag, EachShopTabBuysUntilItsCurrencyRunsShortThenItsPricesTurnRedAndItSaysSo)
{
    openBag();
    for (const ShopTab& tab : kShopTabs) {
        SCOPED_TRACE(tab.button);
        const ItemShopInfo entry = CItemShopManager::singleton()->getItemShopInfoShowItem(tab.type).front();
        const int64_t price = entry.Price.second;
        // Makes sure that the balance set below is the one this shop is paid in.
        ASSERT_EQ(entry.Price.first, static_cast<int>(tab.currency));
        // Enough for two and a half.
        sandbox::setAttribute(player(), tab.currency, 2 * price + price / 2);
        awaitReplies();
        tap(tab.button);
        advance(1s);
        settle();
        ASSERT_FALSE(shopRows().empty());
        EXPECT_FALSE(firstPriceIsRed(*shopRows().front()));
        const int held = owned(entry.Value.first);
        // The server's record runs on from tab to tab, so requests are counted from here.
        const size_t sent = server.count<CMSG_ITEM_SHOP_BUY_REQUEST>();

        tap(shopRows().front()->findDescendant("m_pButtonItemcost_1"));
        ASSERT_TRUE(isOpen<UsedItemInBatches>());
        EXPECT_EQ(UsedItemInBatches::_getDialog()->getMaxCount(), 2);
        settle();
        tap("m_pBtnAdd");
        tap("m_pBtnItemcheck");
        if (tab.asks) {
            advance(0.5s);
            settle();
            tap("m_pButtonConfirm");
        }
        // Here the request has been sent on either path, with the question or without it.
        awaitReplies();
        ASSERT_EQ(server.count<CMSG_ITEM_SHOP_BUY_REQUEST>(), sent + 1);
        EXPECT_EQ(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().shopId, entry.ID);
        EXPECT_EQ(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().count, 2);
        EXPECT_EQ(mine(tab.currency), price / 2);
        EXPECT_EQ(owned(entry.Value.first), held + 2 * entry.Value.second);
        EXPECT_EQ(textOf("m_pTextGold"), FormatThousandsSeparator(price / 2));
        // The bought item flies in, and the price that can no longer be paid turns red at once.
        EXPECT_FALSE(findAll("m_pTextBag").empty());
        // The rows are fetched again, since the purchase may have replaced those from before.
        EXPECT_TRUE(firstPriceIsRed(*shopRows().front()));
        shot(std::string("shop-short-") + tab.button);
        advance(3s);
        EXPECT_TRUE(findAll("m_pTextBag").empty());

        // With half a price left, the tap has to stop before the count dialog opens.
        tap(shopRows().front()->findDescendant("m_pButtonItemcost_1"));
        advance(0.5s);
        EXPECT_FALSE(isOpen<UsedItemInBatches>());
        if (tab.shortTip) {
            EXPECT_TRUE(shows(text(tab.shortTip)));
        } else {
            // The box says that gold is short, and its OK offers gold instead of buying.
            EXPECT_TRUE(shows(text("msg_nogold_txt")));
            EXPECT_TRUE(shows(text("msg_nogold_btn")));
            settle();
            tap("m_pButtonConfirm");
            step(2);
            // Gold is offered in the gift pack shop, which is closed again to go on in the bag.
            EXPECT_TRUE(isOpen<CGiftPackUI>());
            CGiftPackUI::closeUI();
            step(2);
        }
        awaitReplies();
        // Still the one purchase from above: neither the refused tap nor the offer of gold has
        // sent another.
        EXPECT_EQ(server.count<CMSG_ITEM_SHOP_BUY_REQUEST>(), sent + 1);
        advance(3s);
    }
}

TEST_F(Bag, TheLeagueShopReckonsHonourInSixtyFourBits)
{
    openBag();
    tap("m_pButton_4");
    advance(1s);
    settle();
    const ItemShopInfo entry =
        CItemShopManager::singleton()->getItemShopInfoShowItem(ITEM_SHOP_TYPE::LeagueTab1).front();
    // Cut to 32 bits this would be one below the price.
    sandbox::setAttribute(player(), AttributeNumber::LeagueHonour, (int64_t{1} << 32) + entry.Price.second - 1);
    awaitReplies();
    tap(shopRows().front()->findDescendant("m_pButtonItemcost_1"));
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    // At a price of 100 the balance is 4,294,967,395, enough for 42,949,673 purchases, so the
    // limit of 999 applies. Cut to 32 bits it would be 99, and the shop would report a shortage
    // instead of opening the dialog.
    EXPECT_EQ(UsedItemInBatches::_getDialog()->getMaxCount(), 999);
    EXPECT_FALSE(shows(text("honor_value_insufficient_tips")));
}

TEST_F(Bag, ADrawItemFromTheBagDrawsAndATapOnWhatCameShowsItsInformationBesideIt)
{
    const int items = owned(kDrawOne);
    ASSERT_GT(items, 0);
    openBag();
    tap("m_pPanel_Btn4");
    tapItem(kDrawOne);
    tap("m_pBtnItemuse");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_HERO_DRAW_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_HERO_DRAW_REQUEST>().kind, HERO_DRAW_ITEM_ONE);
    EXPECT_EQ(owned(kDrawOne), items - 1);
    ASSERT_TRUE(isOpen<DrawOneEffect>());
    // The sample player owns the first hero the tavern hands out, so it comes as chips: an item.
    ASSERT_EQ(DrawOneEffect::_getDialog()->getCard().type, NodeInfo::HeroChips);
    advance(3s);
    settle();
    shot("bag-draw");
    tap("m_pPanelTouch");
    settle();
    ASSERT_TRUE(isOpen<CItemViewUI>());
    // Searches inside the information view, as the draw's own screen may carry the same name.
    EXPECT_TRUE(
        shows(text(ItemConfig::singleton()->getItemInofByID(DrawOneEffect::_getDialog()->getCard().itemId)->NameID),
              CItemViewUI::_getDialog()->getRootNode()));
    shot("bag-draw-reward");
    // The two spans must touch at one end: for a reward from 300 to 400, the panel's top is near
    // 300 or its bottom near 400, with less than 2 units between.
    const auto [touchBottom, touchTop] = heightSpan(control<engine::Node>("m_pPanelTouch"));
    const auto* panel = CItemViewUI::_getDialog()->getRootNode()->findDescendant("Image_1");
    ASSERT_NE(panel, nullptr);
    const auto [panelBottom, panelTop] = heightSpan(*panel);
    // Right below the tapped reward or right above it.
    EXPECT_TRUE(std::abs(panelTop - touchBottom) < 2 || std::abs(panelBottom - touchTop) < 2)
        << panelBottom << ".." << panelTop << " beside " << touchBottom << ".." << touchTop;
}

namespace {

constexpr int kBoxWithoutContents = 1013;
constexpr int kItemOfAMissingHero = 8199;

/// The bag with two items that the sample content does not have: a box that the box table lacks, and a hero's item
/// whose hero the hero table lacks.
struct BagWithOddItems : Bag {
    void SetUp() override
    {
        std::string items = *engine::FileSystem::instance().read("resource/xml/item.xml");
        // Inserted before the last closing tag, so that the new rows become children of the root
        // element like the others.
        items.insert(items.rfind("</Item>"),
                     R"(<List Id="1013" NameID="item_name_1012" DepictID="item_info_1012" IconFile="item/chest.png" )"
                     R"(Type="1" Quality="1" Use="1" Bag="1" TidyOrder="12"/>
<List Id="8199" NameID="item_name_8101" DepictID="item_info_8101" IconFile="hero/1003.png" Type="11" Quality="2" )"
                     R"(Use="1" Bag="3" TidyOrder="64" Value="1999"/>
)");
        // Has to come before Bag::SetUp, whose login already works with the item table. Giving the
        // items needs the logged in player and comes after.
        TestFiles::putAsset("resource/xml/item.xml", items);
        Bag::SetUp();
        sandbox::giveItem(player(), kBoxWithoutContents, 1);
        sandbox::giveItem(player(), kItemOfAMissingHero, 1);
        awaitReplies();
    }
};

} // namespace

TEST_F(BagWithOddItems, ABoxWithoutItsRowIsUsedPlainlyAndAMissingHeroGetsNoShow)
{
    use(kBoxWithoutContents);
    EXPECT_FALSE(shows(text("item_err_02")));
    // The wood box opens a count dialog, but a box without its table row goes out at once with a
    // count of one.
    ASSERT_EQ(server.count<CMSG_ITEM_USE>(), 1U);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().itemId, kBoxWithoutContents);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().count, 1);

    use(kItemOfAMissingHero);
    // The use is still sent. The missing hero affects just what is shown afterwards.
    ASSERT_EQ(server.count<CMSG_ITEM_USE>(), 2U);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().itemId, kItemOfAMissingHero);
    EXPECT_FALSE(isOpen<HeroShowUI>());
    // This is how the success message would read with an empty hero name, so it must not appear.
    EXPECT_FALSE(shows(SSStringForUI(text("msg_item_heroitem_ok")).format(SSString()).AsStdString()));
}

namespace {

/// The bag with a row layout whose property gives no number of icons.
struct BagWithUncountedRows : Bag {
    void SetUp() override
    {
        // The property is 0 here. The layout must be in place before the login and the opening of
        // the bag, which builds its rows from it.
        TestFiles::putAsset("resource/ui/baglistback.layout",
                            R"(<Row name="m_pLayerBaglistback" property="0" size="720,132" align="center">
  <Node name="m_pLayerBaglistback_1" size="118"/>
</Row>)");
        Bag::SetUp();
    }
};

} // namespace

TEST_F(BagWithUncountedRows, EachRowHoldsOneIcon)
{
    openBag();
    const BagGridRows& rows = grid().getRows();
    // Falls back to one and not to zero, as the row of an item is found by dividing by this
    // number.
    EXPECT_EQ(rows.perRow, 1);
    // Equal while no popup is open, since an open one would add a row.
    EXPECT_EQ(rows.tableRows(), rows.count);
    tapItem(kWoodBox);
    EXPECT_EQ(grid().getSelectedItem(), kWoodBox);
}

TEST_F(Bag, AShopListCanBeFilledAtOnce)
{
    openBag();
    tap("m_pButton_3");
    // Called while the tap's own rows are still being added. No time passes before the rows are
    // read, so this call has to replace the earlier rows and fill the list by itself.
    AllBagShopUI::_getDialog()->createShopCell(ITEM_SHOP_TYPE::DragonTab2, AttributeNumber::DragonTokens);
    const std::vector<CBagItemShopTypeCellUI*> rows = shopRows();
    ASSERT_EQ(rows.size(), bagShopRows(ITEM_SHOP_TYPE::DragonTab2));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->getShopType(), ITEM_SHOP_TYPE::DragonTab2);
    EXPECT_EQ(rows.back()->getCurrency(), AttributeNumber::DragonTokens);
}

TEST_F(Bag, AnItemUsedUpWhileItsRowIsOffScreenLeavesTheGrid)
{
    openBag();
    // A copy, because the manager's list gets shorter once the item is gone, and the old size is
    // needed at the end.
    const std::vector<int> ids = *ItemManager::singleton()->getItemIDListItemUseType(ItemUseType::All);
    const int last = ids.back();
    ASSERT_EQ(grid().getItemCellByItemID(last), nullptr) << "the last row is below the view";
    // Takes the whole stock, so the id leaves the list. With one piece left it would stay and just
    // show a lower count.
    ASSERT_TRUE(sandbox::takeItem(player(), last, owned(last)));
    awaitReplies();
    // The item had no cell to update, so the grid must notice the change from the list of ids.
    EXPECT_EQ(grid().getRows().count, static_cast<int>(ids.size()) - 1);
}
