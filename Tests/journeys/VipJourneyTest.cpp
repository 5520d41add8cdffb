#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/UIManager.h"
#include "UI/shop/vip/CVipUI.h"
#include "UI/shop/vip/VipLoginUI.h"
#include "UI/shop/vip/VipLvUpUI.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"
#include "net/messages/itemShop.h"

namespace {

/// The sample shop entries that sell VIP points: 100 and 500 points.
constexpr int kFiveHundredPoints = 23;

struct Vip : Journey {
    static int64_t mine(AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); }
};

} // namespace

TEST_F(Vip, TheDaysFirstLoginGreetsWithVipPointsAndAQuickLevelUpBuysJustEnoughPoints)
{
    logIn();
    // The greetings open one after another; the VIP points of the day's first login are among them.
    for (int window = 0; window < 5 && !isOpen<VipLoginUI>(); ++window) {
        UIManager::singleton()->closeAllAutoCloseDialog(false);
        step();
    }
    ASSERT_TRUE(isOpen<VipLoginUI>());
    settle();
    EXPECT_EQ(textOf("m_pTextDay_Num"), "3");
    EXPECT_EQ(textOf("m_pTextCount_Num"), "+10");
    shot("vip-login");
    tap("m_pBtnClose");
    enterCity();
    server.forgetReceived();

    ASSERT_EQ(mine(AttributeNumber::VipLevel), 1);
    ASSERT_EQ(mine(AttributeNumber::VipPoints), 40);
    // The VIP button lies on the main screen's second page, which the screen turns to when asked for it.
    engine::Widget* button = nullptr;
    ASSERT_TRUE(
        CMainUI::_getDialog()->getWidgetAsync("m_pLayerPageVip", [&](engine::Widget* found) { button = found; }));
    step();
    tap(button);
    ASSERT_TRUE(isOpen<CVipUI>());
    settle();
    // It opens on the next level's page.
    EXPECT_EQ(control<engine::PageView>("m_pPageView").getCurrentPageIndex(), 1);
    EXPECT_EQ(textOf("m_pTextNum"), "40 / 100 VIP points");
    const auto markers = [] {
        std::vector<bool> shown;
        for (int page = 1; page <= 4; ++page)
            shown.push_back(isShown("m_p" + std::to_string(page)));
        return shown;
    };
    EXPECT_NEAR(control<engine::LoadingBar>("m_pLoadingBar").getPercent(), 40, 0.01);
    // The count reads within its bar's track, inside the rim that the theme's track draws 3 points deep.
    constexpr float kTrackRim = 3;
    const engine::Size words = control<engine::Text>("m_pTextNum").getTextSize();
    const engine::Rect bar = onScreen(control<engine::LoadingBar>("m_pLoadingBar"));
    EXPECT_LE(words.height, bar.size.height - 2 * kTrackRim) << "the VIP points stand taller than their bar";
    EXPECT_LE(words.width, bar.size.width - 2 * kTrackRim) << "the VIP points stand wider than their bar";
    shot("vip-dialog");

    tap("m_pBtnRight");
    EXPECT_EQ(control<engine::PageView>("m_pPageView").getCurrentPageIndex(), 2);
    EXPECT_EQ(markers(), (std::vector<bool>{false, false, true, false})) << "the page in view is marked alone";
    // Building speed is new at level 3.
    EXPECT_TRUE(shows("New: Building speed"));
    shot("vip-page-3");
    tap("m_pBtnShare");
    // 60 to finish level 1 and 400 for level 2 make 460, rounded up to 500: one entry of 500 points.
    EXPECT_TRUE(shows("Reach VIP 3: buy 500 VIP points?"));
    shot("vip-quick-level-up");
    tap("m_pButtonConfirm");
    awaitReplies();

    ASSERT_EQ(server.count<CMSG_ITEM_SHOP_BUY_REQUEST>(), 1U);
    EXPECT_EQ(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().shopId, kFiveHundredPoints);
    EXPECT_EQ(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().count, 1);
    EXPECT_TRUE(server.last<CMSG_ITEM_SHOP_BUY_REQUEST>().useAtOnce);
    EXPECT_EQ(mine(AttributeNumber::VipLevel), 3);
    EXPECT_EQ(mine(AttributeNumber::VipPoints), 40);

    ASSERT_TRUE(isOpen<VipLvUpUI>());
    settle();
    EXPECT_EQ(textOf("m_pTextVipLv"), "You are now VIP 3");
    EXPECT_EQ(textOf("m_pTextVipNext"), "860 points to the next level");
    EXPECT_EQ(control<engine::ListView>("m_pListViewVip").getItemCount(), 3);
    advance(3s);
    shot("vip-level-up");
    tap("m_pTextInquire");
    EXPECT_FALSE(isOpen<VipLvUpUI>());
    EXPECT_TRUE(isOpen<CVipUI>());
    // The open dialog followed the new level: its own list holds level 3's buffs.
    EXPECT_EQ(control<engine::ListView>("m_pListView").getItemCount(), 3);
}
