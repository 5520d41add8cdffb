#include "Sandbox/server/features/Items.h"
#include "Tests/support/game/Journey.h"
#include "UI/bag/ItemSelectedUI.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/framework/UIManager.h"
#include "UI/hero/HeroAddExpUI.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/messages/hero.h"
#include "net/messages/item.h"

namespace {

constexpr int kWoodBox = 1004;
constexpr int kLeagueChest = 1012;
constexpr int kDrawOne = 3007;
constexpr int kRecall = 3009;
constexpr int kHeroExperience = 4001;
constexpr int kSkillBook = 4101;
constexpr int kHeroOfOwnedHero = 8101;
constexpr int kScroll = 16005;
constexpr int kScrollPiece = 17005;

/// The item view and what its use button does, for the sample player's items.
struct Bag : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        server.forgetReceived();
    }

    static int owned(int itemId) { return ItemManager::singleton()->getItemCount(itemId); }

    /// The item view on screen, as a grid shows it under a tapped item.
    ItemSelectedUI* showView(int itemId)
    {
        closeView();
        m_view = ItemSelectedUI::createSelectedUI();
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
        if (m_view)
            m_view->removeFromParent();
        m_view = nullptr;
    }

    void use(int itemId)
    {
        showView(itemId);
        tap("m_pBtnItemuse");
        closeView();
        awaitReplies();
    }

    ItemSelectedUI* m_view = nullptr;
};

} // namespace

TEST_F(Bag, ABoxOfResourcesIsUsedByTheCountChosenAndTheBagHearsTheNewCount)
{
    const int boxes = owned(kWoodBox);
    ASSERT_GE(boxes, 3);
    showView(kWoodBox);
    EXPECT_TRUE(shows(text("item_name_1004")));
    EXPECT_TRUE(isShown("m_pBtnItemuse"));
    shot("item-view");
    tap("m_pBtnItemuse");
    closeView();
    ASSERT_TRUE(isOpen<UsedItemInBatches>());
    settle();
    tap("m_pBtnAdd");
    tap("m_pBtnAdd");
    tap("m_pBtnItemcheck");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().itemId, kWoodBox);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().count, 3);
    EXPECT_EQ(owned(kWoodBox), boxes - 3);
    // A box of wood sounds like wood.
    EXPECT_EQ(batchUseSound(kWoodBox), 76);
    EXPECT_EQ(batchUseSound(kRecall), 74);
}

TEST_F(Bag, FunctionItemsDrawHeroesOrSayWhyTheyWaitAndAnUnusableItemHasNoButton)
{
    use(kDrawOne);
    ASSERT_EQ(server.count<CMSG_HERO_DRAW_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_HERO_DRAW_REQUEST>().kind, HERO_DRAW_ITEM_ONE);
    EXPECT_EQ(server.count<CMSG_ITEM_USE>(), 0U);

    // Every hero is at home after login, so there is no march to recall.
    advance(3s);
    use(kRecall);
    EXPECT_TRUE(shows(text("msg_item_recall")));
    EXPECT_EQ(server.count<CMSG_ITEM_USE>(), 0U);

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
    EXPECT_TRUE(shows(SSStringForUI(text("msg_item_heroitem_no")).format(text("hero_name_1003")).AsStdString()));
    EXPECT_EQ(server.count<CMSG_ITEM_USE>(), 0U);

    // A use needs one in the bag: the view of an item that is used up sends nothing.
    ASSERT_EQ(owned(kLeagueChest), 0);
    use(kLeagueChest);
    EXPECT_EQ(server.count<CMSG_ITEM_USE>(), 0U);

    // The sample player is in a league, so its chest opens.
    ASSERT_TRUE(LeagueDataManager::singleton()->isSelfInLeague());
    sandbox::giveItem(player(), kLeagueChest, 1);
    awaitReplies();
    use(kLeagueChest);
    ASSERT_EQ(server.count<CMSG_ITEM_USE>(), 1U);
    EXPECT_EQ(server.last<CMSG_ITEM_USE>().count, 1);
    EXPECT_EQ(owned(kLeagueChest), 0);

    use(kHeroExperience);
    EXPECT_TRUE(isOpen<HeroAddExpUI>());
}

TEST_F(Bag, TheNamesOfScrollsAndTheirPiecesTakeWhatTheyTurnInto)
{
    const SSString scroll = SSStringForUI(text("item_name_scroll")).format(text("equip_name_5"));
    showView(kScroll);
    EXPECT_TRUE(shows(scroll.AsStdString()));
    showView(kScrollPiece);
    EXPECT_TRUE(shows(SSStringForUI(text("item_name_scroll_piece")).format(scroll).AsStdString()));
    shot("item-view-piece");
}
