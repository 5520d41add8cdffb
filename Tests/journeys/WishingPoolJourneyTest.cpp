#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/WishingPool.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/shop/wish/CWishPoolUI.h"
#include "base/Formatting.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/shop/CWishingPoolConfig.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CWishPoolManager.h"
#include "net/messages/wishPool.h"

using namespace sample;

namespace {

constexpr int kWood = static_cast<int>(AttributeNumber::Wood);
constexpr int kFood = static_cast<int>(AttributeNumber::Food);

/// A city with a wishing pool whose next wood wish is the fifth, which the sandbox makes a critical one.
struct WishingPool : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        sandbox::Building& pool = player().state<sandbox::City>().buildings[kPoolSlot];
        pool.type = BuildingType::WishingPool;
        pool.level = 1;
        MSG_WISHINGPOOL_INFO& info = player().state<sandbox::WishingPool>().info;
        info.freeWishes = 1;
        info.wishes = {1, 4, 0, 0};
        info.goldWishes = {0, 0, 0, 0};
        enterCity();
        server.forgetReceived();
    }

    void openPool()
    {
        tapBuilding(kPoolSlot);
        tapMenu(OPERATE_WISH_POOL);
        ASSERT_TRUE(isOpen<CWishPoolUI>());
        settle();
    }

    static int64_t mine(AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); }
    static int yield(int type, int wish)
    {
        return CWishingPoolConfig::singleton()->getResourceByWishTimesAndType(1, static_cast<unsigned>(wish),
                                                                              static_cast<unsigned>(type));
    }
    /// Counts the effects on the dialog over `time`, frame by frame, those already there included: one that ends and
    /// is shown again counts again.
    size_t effectsFlownOver(Seconds time)
    {
        size_t flown = 0;
        std::set<const engine::Node*> before;
        for (Seconds passed{}; passed < time; passed += Seconds(1.0 / 60)) {
            step();
            std::set<const engine::Node*> now;
            for (const auto& child : engine::Node::Children(CWishPoolUI::_getDialog()->getRootNode()->getChildren()))
                if (dynamic_cast<const IEffect*>(child.get()))
                    now.insert(child.get());
            for (const engine::Node* effect : now)
                flown += before.contains(effect) ? 0 : 1;
            before = now;
        }
        return flown;
    }
};

} // namespace

TEST_F(WishingPool, AFreeWishComesTrueTwiceOverAndTheNextOneAsksForGold)
{
    openPool();
    EXPECT_EQ(textOf("m_pTextWishnum"), "Free wishes left: 1");
    EXPECT_EQ(textOf("m_pTextMaterialnum1"), "+" + FormatThousandsSeparator(yield(kWood, 5)));
    EXPECT_EQ(textOf("m_pTextMaterialnum2"), "+" + FormatThousandsSeparator(yield(kFood, 2)));
    for (const char* free : {"m_pTextFree_1", "m_pTextFree_2", "m_pTextFree_3"})
        EXPECT_TRUE(isShown(free)) << free;
    for (const char* gold : {"m_pTextGoldnum1", "Text_3", "Image_190_29", "m_pTextGoldnum3"})
        EXPECT_FALSE(isShown(gold)) << gold;
    // Before the first wish the panel where its gain shows holds the pool, not nothing.
    EXPECT_TRUE(isShown("m_pImagePool"));
    shot("wishing-pool-free");

    const int64_t wood = mine(AttributeNumber::Wood);
    tap("m_pButtonMaterial1");
    awaitReplies();
    const CMSG_WISHING& sent = server.last<CMSG_WISHING>();
    EXPECT_EQ(sent.kind, WishKind::Free);
    EXPECT_EQ(sent.resourceType, kWood);
    EXPECT_EQ(mine(AttributeNumber::Wood), wood + 2 * yield(kWood, 5));
    ASSERT_TRUE(isOpen<CWishPoolUI>());
    EXPECT_EQ(CWishPoolUI::_getDialog()->getMultiplier(), 2);
    EXPECT_TRUE(isShown("Panel_1"));
    EXPECT_EQ(textOf("BitmapFontLabel_1"), "Critical! +" + FormatThousandsSeparator(yield(kWood, 5)) + " ×2");
    // The free notes make way for the gold prices.
    EXPECT_FALSE(isShown("m_pTextFree_1"));
    EXPECT_TRUE(isShown("m_pTextGoldnum1"));
    EXPECT_TRUE(isShown("Image_190_34"));
    advance(0.5s);
    shot("wishing-pool-critical");
    EXPECT_EQ(effectsFlownOver(2.5s), size_t{CWishPoolUI::kFlights});

    // The first paid wish of wood is asked for; the box names no price to a player who holds it, and what it costs
    // is the price its button shows. Once confirmed, the next ones are not asked for.
    const std::string price = textOf("m_pTextGoldnum1");
    ASSERT_FALSE(price.empty());
    const int64_t gold = mine(AttributeNumber::Gold);
    tap("m_pButtonMaterial1");
    settle();
    ASSERT_TRUE(shows(text("build_ui_vow_gold_note")));
    EXPECT_FALSE(isShown("m_pText_icon"));
    EXPECT_EQ(textOf("m_pButtonConfirm"), text("item_pop_btn_01"));
    shot("wishing-pool-gold-note");
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(FormatThousandsSeparator(gold - mine(AttributeNumber::Gold)), price);
    EXPECT_EQ(server.last<CMSG_WISHING>().kind, WishKind::Gold);
    EXPECT_EQ(server.last<CMSG_WISHING>().resourceType, kWood);
    const size_t wishes = server.all<CMSG_WISHING>().size();
    tap("m_pButtonMaterial1");
    awaitReplies();
    EXPECT_EQ(server.all<CMSG_WISHING>().size(), wishes + 1);
    // Food still asks.
    tap("m_pButtonMaterial2");
    settle();
    EXPECT_TRUE(shows(text("build_ui_vow_gold_note")));
}

TEST_F(WishingPool, APlainWishShowsItsGainAndHeldButtonsWishAgainUntilGoldRunsShort)
{
    openPool();
    tap("m_pButtonMaterial2");
    awaitReplies();
    ASSERT_EQ(CWishPoolUI::_getDialog()->getMultiplier(), 1);
    EXPECT_EQ(textOf("BitmapFontLabel_1"), "+" + FormatThousandsSeparator(yield(kFood, 2)));
    size_t glows = 0;
    for (const auto& child : engine::Node::Children(control<engine::Node>("m_pNodeEffect").getChildren()))
        glows += dynamic_cast<const IEffect*>(child.get()) ? 1 : 0;
    EXPECT_EQ(glows, 1U) << "the plain wish's effect plays where the icons start";
    advance(3s);

    // Once the first paid wood wish is confirmed, holding the button wishes again and again.
    tap("m_pButtonMaterial1");
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    const size_t before = server.count<CMSG_WISHING>();
    hold("m_pButtonMaterial1", 1.2s);
    awaitReplies();
    EXPECT_GE(server.count<CMSG_WISHING>(), before + 3);

    // Without the gold, the gold-checked question says so, and confirming offers gold instead of wishing.
    sandbox::setAttribute(player(), AttributeNumber::Gold, 0);
    awaitReplies();
    CWishPoolUI::showUI();
    EXPECT_EQ(control<engine::Text>("m_pTextGoldnum1").getTextColor(), engine::Color(0xff, 0x7a, 0x66));
    const size_t wishes = server.count<CMSG_WISHING>();
    tap("m_pButtonMaterial1");
    settle();
    ASSERT_TRUE(shows(text("msg_nogold_txt")));
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_WISHING>(), wishes);
}
