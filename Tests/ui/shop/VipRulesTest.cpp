#include "UI/shop/vip/VipRules.h"
#include "Engine/widgets/ListView.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/shop/vip/CVipBuff.h"
#include "UI/shop/vip/VipLvUpUI.h"
#include "config/buff/CBuffEffect.h"
#include "config/settings/CGlobalConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "data/player/PlayerUser.h"

namespace {

ItemShopInfo entry(int id, int price)
{
    ItemShopInfo info;
    info.ID = id;
    info.Price = {1, price};
    return info;
}

struct Plan {
    std::map<int, ItemShopInfo> shop;

    QuickLevelUpPlan operator()(int64_t need, const std::map<int, int>& points) const
    {
        return quickLevelUpPlan(need, points, [this](int id) {
            const auto found = shop.find(id);
            return found == shop.end() ? nullptr : &found->second;
        });
    }
};

/// The sample buffs: 5401 yield +2% at level 1, 5421 free building time 60 s, 5443 building speed from level 3.
constexpr int kYieldAtOne = 5401;
constexpr int kFreeTimeAtTen = 5430;
constexpr int kBuildSpeedAtThree = 5443;

using VipRows = UiTest;

} // namespace

TEST(VipQuickLevelUp, NeedsTheRestOfTheLevelAndEachLevelBelowTheTargetRoundedUpToAHundred)
{
    // The sample levels: 900 points at level 3, 1600 at 4, 2500 at 5.
    EXPECT_EQ(quickLevelUpNeed(3, 250, 6), 650 + 1600 + 2500 + 50);
    EXPECT_EQ(quickLevelUpNeed(3, 500, 5), 2000);
    EXPECT_EQ(quickLevelUpNeed(1, 40, 2), 100);
    EXPECT_EQ(quickLevelUpNeed(1, 100, 2), 0);
    // Past the level's points, at or above the target, at the top, or on a level without a row: nothing to buy.
    EXPECT_EQ(quickLevelUpNeed(1, 120, 3), std::nullopt);
    EXPECT_EQ(quickLevelUpNeed(4, 0, 4), std::nullopt);
    EXPECT_EQ(quickLevelUpNeed(10, 0, 10), std::nullopt);
    EXPECT_EQ(quickLevelUpNeed(0, 0, 2), std::nullopt);
}

TEST(VipQuickLevelUp, BuysFromTheHighestEntryIdDownAndLeavesWhatNoEntryFits)
{
    const Plan plan{{{1, entry(1, 90)}, {2, entry(2, 800)}}};

    const QuickLevelUpPlan byId = plan(4'300, {{1, 100}, {2, 1'000}});
    EXPECT_EQ(byId.entries, (std::vector<int>{2, 2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(byId.gold, 4 * 800 + 3 * 90);
    EXPECT_EQ(purchaseRuns(byId.entries), (std::vector<std::pair<int, int>>{{2, 4}, {1, 3}}));

    // By id, not by points: the highest id is the 100-point entry, which takes it all.
    const QuickLevelUpPlan smallFirst = plan(4'300, {{1, 1'000}, {2, 100}});
    EXPECT_EQ(smallFirst.entries, std::vector<int>(43, 2));
    EXPECT_EQ(smallFirst.leftOver, 0);

    // An entry that the shop lacks is skipped, and what no entry fits is left.
    const QuickLevelUpPlan missing = plan(250, {{1, 100}, {3, 50}});
    EXPECT_EQ(missing.entries, (std::vector<int>{1, 1}));
    EXPECT_EQ(missing.leftOver, 50);
    EXPECT_TRUE(plan(0, {{1, 100}}).entries.empty());
    EXPECT_TRUE(plan(500, {}).entries.empty());
}

TEST_F(VipRows, BuffValuesArePercentagesMinutesOfFreeTimeOrPlainNumbers)
{
    const auto& buffs = *CBuffEffect::singleton();
    const int freeMinutes = CGlobalConfig::singleton()->getBuildingFreeTimeWithoutEffect() / 60;
    EXPECT_EQ(vipBuffValue(*buffs.getBuffEffectData(kYieldAtOne)).AsStdString(), "2%");
    EXPECT_EQ(vipBuffValue(*buffs.getBuffEffectData(kFreeTimeAtTen)).AsStdString(),
              std::to_string(10 + freeMinutes) + " min");
    EXPECT_EQ(vipBuffValue(*buffs.getBuffEffectData(kBuildSpeedAtThree)).AsStdString(), "6%");
}

/// Levels whose free building time (5422, two minutes) first comes at level 2, over 600 configured seconds.
void putLevelsWithNewFreeTime()
{
    TestFiles::putAsset("resource/xml/vip_lv.xml", R"(<Vip><vip_point><PointList Item="22,100"/></vip_point><vip_lv>
        <List Lv="1" VipPoint="100" Txt="vip_badge" Effect="1150" status="5401"/>
        <List Lv="2" VipPoint="400" Txt="vip_badge" Effect="1150" status="5402,5422"/></vip_lv></Vip>)");
    TestFiles::putAsset("resource/xml/global.xml", R"(<Global><Building Build_FreeTime="600"/></Global>)");
}

TEST_F(VipRows, AFreeTimeBuffNewAtAPageCountsTheConfiguredFreeTimeAsEveryOtherDisplayDoes)
{
    putLevelsWithNewFreeTime();
    ASSERT_EQ(CGlobalConfig::singleton()->getBuildingFreeTimeWithoutEffect(), 600);
    GetMainPlayer()->setValue(AttributeNumber::VipLevel, 1);
    CVipBuff* const fresh = CVipBuff::create();
    fresh->initData(2, 5422);
    EXPECT_TRUE(fresh->findWidget("m_pPanel_New")->isVisible());
    EXPECT_TRUE(fresh->findWidget("m_pImgUp_One")->isVisible());
    // 120 s and the configured 10 minutes, where a fixed 5 would give 7.
    EXPECT_EQ(textOf(fresh->findWidget("TextNum_One")), "12 min");

    // A buff of a kind that the own level has: the arrow only for a larger value.
    CVipBuff* const larger = CVipBuff::create();
    larger->initData(2, 5402);
    EXPECT_FALSE(larger->findWidget("m_pPanel_New")->isVisible());
    EXPECT_TRUE(larger->findWidget("m_pImgUp_One")->isVisible());
    CVipBuff* const own = CVipBuff::create();
    own->initData(1, 5401);
    EXPECT_FALSE(own->findWidget("m_pImgUp_One")->isVisible());
}

TEST_F(VipRows, TheLevelUpDialogFillsTheRowsOfTheFirstLevelAsNewAndCountsThePointsStillNeeded)
{
    GetMainPlayer()->setValue(AttributeNumber::VipLevel, 1);
    GetMainPlayer()->setValue(AttributeNumber::VipPoints, 40);
    VipLvUpUI::showUI(false);
    ASSERT_TRUE(isOpen<VipLvUpUI>());
    settle();
    auto& rows = control<engine::ListView>("m_pListViewVip");
    ASSERT_EQ(rows.getItemCount(), 2);
    for (const auto& row : rows.getItems()) {
        // Level 0 has no buffs, so each of level 1's is new: named, valued and marked, not left as loaded.
        EXPECT_TRUE(row->findDescendant("m_pPanel_New")->isVisible());
        EXPECT_FALSE(row->findDescendant("TextNum_One")->isVisible());
        EXPECT_NE(textOf(row->findDescendant("m_pTextVipAdd")), "");
    }
    EXPECT_TRUE(shows("New: All production"));
    EXPECT_EQ(textOf("m_pTextVipNext"), "60 points to the next level");
    shot("vip-level-up-first");

    // A second show while open rebuilds the list without doubling it; the top level needs nothing more.
    GetMainPlayer()->setValue(AttributeNumber::VipLevel, 10);
    GetMainPlayer()->setValue(AttributeNumber::VipPoints, 12'000);
    VipLvUpUI::showUI(false);
    EXPECT_EQ(rows.getItemCount(), 3);
    EXPECT_EQ(textOf("m_pTextVipNext"), "0 points to the next level");

    // Over the level's points the difference is still shown, as a distance.
    GetMainPlayer()->setValue(AttributeNumber::VipLevel, 3);
    GetMainPlayer()->setValue(AttributeNumber::VipPoints, 1'200);
    VipLvUpUI::showUI(false);
    EXPECT_EQ(textOf("m_pTextVipNext"), "300 points to the next level");
}
