/*
 * Builds single cells and dialogs of the war screens and reads their widgets back by name. League
 * and shop data reach the managers as dispatched server messages, while the cells are filled by
 * direct calls. After a fill, settle() runs before texts and visibility are read. The cases cover
 * what a reused row must clear, what is hidden when data is lacking, and amounts and times that do
 * not fit into 32 bits.
 */
#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "UI/league/war/DominionBuildingSpeedUpUI.h"
#include "UI/league/war/DominionBuildingUpgradeUI.h"
#include "UI/league/war/LeagueDominionInfoCell.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "UI/league/war/LeagueDominionWareHouseIconWithLabelCell.h"
#include "UI/league/war/LeagueWarRallyPlayerCell.h"
#include "UI/league/war/LeagueWarSpeedUpCell.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/item/RewardThing64.h"
#include "data/league/LeagueDataManager.h"
#include "data/shop/CItemShopManager.h"
#include "net/MessageSubject.h"
#include "net/messages/itemShop.h"
#include "net/messages/league.h"

namespace {

/// The rows and cells of the war screens, fed as the server would feed their managers.
struct RallyCells : UiTest {
    // Puts one member into the league, with a power and a level for a row to show. The message is
    // turned into a frame and dispatched, so it takes the same way in as real server data.
    static void feedLeagueWithMember(uint64_t memberId)
    {
        // Called for its effect alone: the manager has to exist before the message is dispatched.
        LeagueDataManager::singleton();
        CMSG_NOTIFY_OWNER_LEAGUE_INFO league;
        league.league.id = 7;
        SLeagueMemberSynInfo member;
        member.playerId = memberId;
        member.name = "Brenna";
        member.power = 96'400;
        member.level = 21;
        member.rank = kLeagueRank1;
        league.members = {member};
        MessageSubject::singleton()->dispatch(league.toFrame().data());
    }
};

LeagueWarRallyPlayerCell::PlayerInfo row(uint64_t id, const char* name)
{
    LeagueWarRallyPlayerCell::PlayerInfo info;
    info.playerId = id;
    info.name = name;
    // A single hero with 1,500 soldiers, which the row shows as 1.5K.
    info.heroes = {{.heroId = 1001, .soldierCount = 1'500}};
    return info;
}

} // namespace

TEST_F(RallyCells, APooledRowFilledForANonMemberShowsNothingOfTheMemberBefore)
{
    feedLeagueWithMember(5'002);
    // Without this the strength could be hidden simply because the member never arrived, and the
    // test would prove nothing about reuse.
    ASSERT_TRUE(LeagueDataManager::singleton()->isMember(5'002));
    auto* cell = LeagueWarRallyPlayerCell::create();
    scene()->addChild(cell);
    cell->initData(row(5'002, "Brenna"), 0, false, false, true);
    settle();
    EXPECT_TRUE(cell->findDescendant("m_pTextStrength")->isVisible());
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextPlayerNum")), "1.5K");

    // The same cell is filled again, as a pooled row would be, with a player who is not in the
    // league. There is no member record to take power and level from, so those widgets must be
    // hidden and not merely left alone.
    cell->initData(row(3'100, "Morwen"), 0, false, false, true);
    settle();
    EXPECT_EQ(textOf(cell->findDescendant("m_pTextPlayerName")), "Morwen");
    EXPECT_FALSE(cell->findDescendant("m_pTextStrength")->isVisible()) << "no power of the member before";
    EXPECT_FALSE(cell->findDescendant("m_pTextLv")->isVisible());
    EXPECT_FALSE(cell->findDescendant("m_pImageLv")->isVisible());
}

TEST_F(RallyCells, ASpeedUpSlotWithoutAShopEntryIsHidden)
{
    // Creates the shop manager before the message that fills it, as with the league above.
    CItemShopManager::singleton();
    CMSG_SYN_ITEM_SHOP_INFO shop;
    // The cell has two buttons but the shop offers only this one entry, so the first button has
    // something to sell and the second does not.
    shop.entries = {{.shopId = 55,
                     .type = 11,
                     .hallLevel = 1,
                     .hot = false,
                     .priceKind = 1,
                     .price = 50,
                     .itemId = 5101,
                     .itemCount = 1}};
    MessageSubject::singleton()->dispatch(shop.toFrame().data());
    auto* cell = LeagueWarSpeedUpCell::create();
    scene()->addChild(cell);
    cell->initData(77);
    settle();
    EXPECT_TRUE(cell->findDescendant("m_pButton_Use1")->isVisible());
    EXPECT_FALSE(cell->findDescendant("m_pButton_Use2")->isVisible());
    shot("rally-speed-up-cell");
}

TEST_F(RallyCells, AWarehouseAmountAbove32BitsIsShownWhole)
{
    auto* icon = LeagueDominionWareHouseIconWithLabelCell::create();
    scene()->addChild(icon);
    // 3,000,000,000 is above the signed 32-bit limit of 2,147,483,647 and would turn into
    // -1,294,967,296 there. The label stays in millions with two decimals and does not move on to
    // a larger unit.
    icon->initData(RewardThing64::kAttribute, 3, 3'000'000'000);
    settle();
    EXPECT_EQ(textOf(icon->findDescendant("m_pTextIcon_Num")), "3000.00M");
}

TEST_F(RallyCells, ATerritoryWithoutBuildingsOpensNoBuildingDialog)
{
    SDominionInfoBase dominion;
    // Territory 99 has no buildings, so neither dialog may open. The second half repeats the call
    // for territory 2, which shows that the call does open a dialog when there is a building.
    dominion.dominionId = 99;
    LeagueDominionInfoUI::ShowDominionUpgradeOrSpeedUpUI(dominion);
    settle();
    EXPECT_FALSE(isOpen<DominionBuildingUpgradeUI>());
    EXPECT_FALSE(isOpen<DominionBuildingSpeedUpUI>());
    dominion.dominionId = 2;
    dominion.level = 1;
    LeagueDominionInfoUI::ShowDominionUpgradeOrSpeedUpUI(dominion);
    settle();
    EXPECT_TRUE(isOpen<DominionBuildingUpgradeUI>());
}

TEST_F(RallyCells, AtTheLastLevelTheUpgradeHidesItsButtonAndTime)
{
    SDominionInfoBase dominion;
    dominion.dominionId = 2;
    // Level 3 is the top level of this territory's building. The dialog still opens, but without
    // the parts that describe a next level.
    dominion.level = 3;
    ASSERT_TRUE(DominionBuildingUpgradeUI::showUI(false, dominion));
    settle();
    EXPECT_FALSE(isShown("m_pButtonUnknown"));
    EXPECT_FALSE(isShown("m_pTextLvnext"));
    EXPECT_FALSE(isShown("Image_10"));
    EXPECT_FALSE(isShown("m_pTextUptime")) << "no change column without a next level";
    shot("territory-upgrade-top-level");
}

TEST_F(RallyCells, ABuildEndFarPastThirtyTwoBitsCountsDownFromTheirLimit)
{
    auto* row = LeagueDominionInfoCell::create();
    scene()->addChild(row);
    SDominionInfoBase dominion;
    dominion.dominionId = 2;
    dominion.level = 1;
    // Both operands are widened first, because shifting a plain int by 40 is undefined. The low 32
    // bits of 2^40 are all 0, so cutting the remaining time to 32 bits would make the build look
    // finished.
    dominion.buildEndTime = int64_t{SSTimer::getServerTime()} + (int64_t{1} << 40);
    row->initWareHouseInfo(dominion);
    settle();
    EXPECT_TRUE(row->findDescendant("Image_7")->isVisible());
    // The remaining time is limited to 4,294,967,295 seconds. It lies so far above that limit that
    // a few seconds passing during the test cannot change the text.
    EXPECT_EQ(textOf(row->findDescendant("m_pLv")), FormateDateTime(std::numeric_limits<uint32_t>::max()));
}
