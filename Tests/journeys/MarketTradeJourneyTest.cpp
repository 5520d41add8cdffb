/*
 * Drives the market's trade dialog in a running client and compares what its sliders and text
 * fields show with what CMSG_MARKET_SUPPORT carries and what leaves the player's stores. The
 * fixture puts a market into the sandbox city before the city is entered, then forgets the
 * messages received so far, so that later checks look at a test's own traffic. One journey reaches
 * the dialog from the map and two open it directly. The last test feeds the amount, tariff and
 * parsing functions plain numbers, without a client.
 */
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/TextField.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/shop/trade/CTradeUI.h"
#include "base/Formatting.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/messages/trade.h"

using namespace sample;

namespace {

using namespace std::chrono_literals;

constexpr int kBrennaX = 570;
constexpr int kBrennaY = 566;
constexpr AttributeNumber kWood = AttributeNumber::Wood;
constexpr AttributeNumber kFood = AttributeNumber::Food;
constexpr AttributeNumber kIron = AttributeNumber::Iron;

/// A city with a market of the first level: a load of 10,000 and a tariff of 27 percent.
struct MarketTrade : MapJourney {
    void SetUp() override
    {
        MapJourney::SetUp();
        sandbox::Building& market = player().state<sandbox::City>().buildings[kMarketSlot];
        market.type = BuildingType::Market;
        market.level = 1;
        enterCity();
        server.forgetReceived();
    }

    // The dialog pointer is dereferenced unchecked, so call this only after asserting that the
    // dialog is open.
    static CTradeUI& trade() { return *CTradeUI::_getDialog(); }
    static engine::Slider& slider(int n) { return control<engine::Slider>("m_pSlider_" + std::to_string(n)); }
    static int64_t mine(AttributeNumber attribute) { return GetMainPlayer()->getValue(attribute); }

    void openDirectly()
    {
        CTradeUI::showUI(false, {.playerId = kBrenna});
        ASSERT_TRUE(isOpen<CTradeUI>());
        settle();
    }
    /// Drags a slider's thumb until it shows `amount`, as near as a drag gets, then answers with the position.
    int slideTo(int n, int amount)
    {
        // The thumb's place is its share of the bar's width: on a bar 200 wide with a maximum of
        // 10,000, going from 0 to 3,000 is a drag of 60. The maximum must not be zero, as both
        // ends divide by it. A drag may land beside the amount, so callers go on with the returned
        // position.
        engine::Slider& bar = slider(n);
        const float width = bar.getContentSize().width;
        const float from = width * static_cast<float>(bar.getPercent()) / static_cast<float>(bar.getMaxPercent());
        const float to = width * static_cast<float>(amount) / static_cast<float>(bar.getMaxPercent());
        dragBy("m_pSlider_" + std::to_string(n), {to - from, 0});
        return bar.getPercent();
    }
};

} // namespace

TEST_F(MarketTrade, ALeagueMatesCastleOpensTheMarketAndItsSlidersSendWhatTheyShow)
{
    openMap();
    if (isShown("Panel_4"))
        tap("Panel_4/m_pBtnClose");
    lookAt(kBrennaX, kBrennaY);
    tapObject(kBrenna);
    advance(0.3s);
    ASSERT_TRUE(menu());
    tapEntry(eMapOperation::Trade);
    ASSERT_TRUE(isOpen<CTradeUI>());
    settle();
    EXPECT_EQ(trade().getTargetId(), kBrenna);
    EXPECT_EQ(trade().getLoadLimit(), 10'000);
    EXPECT_EQ(textOf("m_pTextGet"), "Brenna");
    EXPECT_EQ(textOf("m_pTextTariff"), "Tariff: 27%");
    EXPECT_EQ(textOf("m_pTextWeight"), "Load: 0 / 10,000");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(slider(n).getPercent(), 0) << n;
        EXPECT_FALSE(isShown("m_pTextres" + std::to_string(n)));
    }
    // The cast cuts the distance to whole fields before it is doubled, so a distance of 7.6 gives
    // 14 seconds and not 15.
    const int seconds = static_cast<int>(map().distanceFromMyCastle(kBrennaX, kBrennaY)) * 2;
    EXPECT_EQ(textOf("m_pTextTime"), "Travel time: " + FormatTimeString(seconds, 3).AsStdString());
    shot("market-trade");

    const int wood = slideTo(1, 3'000);
    ASSERT_GT(wood, 0);
    EXPECT_EQ(textOf("m_pTextField_1"), FormatThousandsSeparator(wood));
    EXPECT_EQ(textOf("m_pTextWood_Num"), FormatThousandsSeparator(wood - tradeTariffPart(wood, 27)));
    EXPECT_TRUE(isShown("m_pTextres1"));
    tap("m_pBtnAdd_3");
    // With exactly 3,000 wood this would be 7,000 / 4 = 1,750 iron, unless the player owns less.
    // The division drops a remainder, so the load may end up to three short of 10,000.
    const int iron = slider(3).getPercent();
    // Iron weighs four: what is left of the load after the wood, in units of four.
    EXPECT_EQ(iron, std::min<int64_t>(mine(kIron), (10'000 - wood) / 4));
    EXPECT_EQ(textOf("m_pTextWeight"), "Load: " + FormatThousandsSeparator(wood + 4 * iron) + " / 10,000");
    shot("market-trade-loaded");

    const int64_t woodBefore = mine(kWood);
    tap("m_pBtnGet");
    awaitReplies();
    EXPECT_FALSE(isOpen<CTradeUI>());
    const CMSG_MARKET_SUPPORT& sent = server.last<CMSG_MARKET_SUPPORT>();
    EXPECT_EQ(sent.targetPlayerId, kBrenna);
    // Food was left at zero and so has no entry at all. The amounts sent are the full ones, before
    // the tariff.
    EXPECT_EQ(sent.resources, (std::vector<NumberValue>{{4, wood}, {5, iron}}));
    // The sender pays the whole amount shown on the slider; the tariff lowers only the figure
    // displayed beside it.
    EXPECT_EQ(mine(kWood), woodBefore - wood);
}

TEST_F(MarketTrade, TypingPastTheLimitIntoTheBonusSendsWhatTheFieldShows)
{
    // The stores must hold more than 10,500, or the owned amount would cap the slider before the
    // load and its bonus do.
    fillStores(20'000);
    awaitReplies();
    GetMainPlayer()->setEffectInfo({static_cast<int>(EffectType::TradeLoad), 500});
    openDirectly();
    EXPECT_EQ(trade().getLoadBonus(), 500);
    EXPECT_EQ(textOf("m_pTextAddEfc"), "Load bonus: +500");
    // The slider reaches the bonus too.
    EXPECT_EQ(slider(1).getMaxPercent(), 10'500);
    typeInto("m_pTextField_1", "12,000");
    EXPECT_EQ(textOf("m_pTextField_1"), "10,500");
    EXPECT_EQ(slider(1).getPercent(), 10'500);
    EXPECT_EQ(textOf("m_pTextWeight"), "Load: 10,500 / 10,000");
    EXPECT_EQ(textOf("m_pTextWood_Num"), FormatThousandsSeparator(10'500 - tradeTariffPart(10'500, 27)));
    // Food has no room left but the bonus's last units.
    tap("m_pBtnAdd_2");
    EXPECT_EQ(slider(2).getPercent(), 0);
    tap("m_pBtnLess_1");
    EXPECT_EQ(slider(1).getPercent(), 0);
    tap("m_pBtnAdd_2");
    EXPECT_EQ(slider(2).getPercent(), 10'000) << "the add button asks for the limit, without the bonus";
    tap("m_pBtnLess_2");
    // The same amount without its separator is cut to the same 10,500, and the message carries the
    // cut amount, not the typed one.
    typeInto("m_pTextField_1", "12000");
    tap("m_pBtnGet");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MARKET_SUPPORT>().resources, (std::vector<NumberValue>{{4, 10'500}}));
}

TEST_F(MarketTrade, TypedLettersCountAsNothingAndASendWithNothingChosenCarriesNoResources)
{
    openDirectly();
    typeInto("m_pTextField_2", "letters");
    EXPECT_EQ(textOf("m_pTextField_2"), "0");
    tap("m_pBtnGet");
    awaitReplies();
    EXPECT_FALSE(isOpen<CTradeUI>());
    EXPECT_TRUE(server.last<CMSG_MARKET_SUPPORT>().resources.empty());
}

// The most is the smaller of what is owned and the room left divided by the weight: 1,000 + 50 -
// 600 leaves 450 of 5,000 owned, and 1,000 / 4 leaves 250.
TEST(MarketTradeRules, MostTariffAndTypedAmounts)
{
    // Owned, limit, bonus, the other two loads, weight.
    EXPECT_EQ(tradeMost(2'000, 1'000, 50, 0, 1), 1'050);
    EXPECT_EQ(tradeMost(300, 1'000, 50, 0, 1), 300);
    EXPECT_EQ(tradeMost(5'000, 1'000, 50, 600, 1), 450);
    EXPECT_EQ(tradeMost(5'000, 1'000, 0, 0, 4), 250);
    // Other loads past the limit give a negative most, 1,000 - 1,200; the function does not raise
    // it to zero.
    EXPECT_EQ(tradeMost(5'000, 1'000, 0, 1'200, 1), -200);
    // Ten percent of 1,005 is 100.5; the tariff takes 100 and the half unit stays with the goods,
    // which leaves 905.
    EXPECT_EQ(tradeTariffPart(1'005, 10), 100);
    EXPECT_EQ(1'005 - tradeTariffPart(1'005, 10), 905);
    EXPECT_EQ(tradeTariffPart(0, 27), 0);
    EXPECT_EQ(tradeTypedAmount("1,200"), 1'200);
    EXPECT_EQ(tradeTypedAmount("abc"), 0);
    // Digits count up to the first letter, separators are skipped, and a number too large for the
    // type stops at its maximum instead of wrapping.
    EXPECT_EQ(tradeTypedAmount("75kg"), 75);
    EXPECT_EQ(tradeTypedAmount(""), 0);
    EXPECT_EQ(tradeTypedAmount("99999999999999999999"), INT64_MAX);
}
