/*
 * Checks that a label showing a price repaints when the holding of its currency changes, until it
 * is cleared or given another price. hold() changes the holding and announces it, and the labels
 * sit in the scene so that they live through the test. Expected strings come from the text table,
 * filled in the same way, so that rewording an entry does not break a test.
 */
#include "UI/framework/PriceColour.h"

#include "UI/equip/strengthen/EquipPrices.h"

#include "Engine/widgets/Text.h"
#include "Tests/support/game/UiTest.h"
#include "base/Formatting.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PriceColourTest : UiTest {
    engine::Text& label(const std::string& text = {})
    {
        auto* made = engine::create<engine::Text>(text);
        scene()->addChild(made);
        return *made;
    }
    // The value is set before the change is announced, because the labels repaint on the
    // announcement and would otherwise weigh the old amount.
    static void hold(AttributeNumber currency, int64_t amount)
    {
        GetMainPlayer()->setValue(currency, amount);
        CUserManager::singleton()->dispathAttrChange(currency);
    }
};

// Each form of the helper shows the price as the player's holding stands and again whenever it changes, while the
// label lives: by colour, by the table's two texts (the price or the holding in them), by one entry in red, and by the
// screen's own words.
// Holdings past what 32 bits hold are weighed whole.
TEST_F(PriceColourTest, EachFormFollowsWhatThePlayerHoldsOfThePricesCurrency)
{
    const engine::Color red = CClientGlobalConfig::singleton()->RedTidStyle;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    hold(AttributeNumber::Gold, 10);
    hold(AttributeNumber::Food, 10);
    engine::Text& coloured = label("800");
    // Has to be read before the price is shown: with 10 gold against 800 the label turns red at
    // once, and its own colour could no longer be learned from it.
    const engine::Color plain = coloured.getTextColor();
    showPriceColour(&coloured, AttributeNumber::Gold, 800);
    engine::Text& worded = label();
    showPriceText(&worded, AttributeNumber::Gold, 800, "shop_resources_gold", "shop_resources_gold_red");
    engine::Text& holding = label();
    showPriceText(&holding, AttributeNumber::Food, 500, "check_main_have_value", "check_main_have_value_red",
                  PriceShown::Holding);
    engine::Text& grouped = label();
    showPriceText(&grouped, AttributeNumber::Food, 500, "check_main_have_value", "check_main_have_value_red",
                  PriceShown::GroupedHolding);
    engine::Text& styled = label();
    // The words "1.2K" are shown as given, while the colour is decided by the separate price of
    // 800.
    showStyledPrice(&styled, AttributeNumber::Gold, 800, "shop_resources_gold", "1.2K");
    engine::Text& painted = label();
    int paints = 0;
    // The callback keeps references to paints and painted, so both have to live as long as the
    // label follows the price.
    showPriceBy(&painted, AttributeNumber::Gold, 800, [&](bool enough) {
        ++paints;
        painted.setString(enough ? "paid" : "short");
    });

    const struct {
        const char* name;
        int64_t gold;
        int64_t food;
        bool goldShort;
        bool foodShort;
    } steps[] = {
        {"both short", 10, 10, true, true},
        {"gold comes", 800, 10, false, true},
        {"food comes, past 32 bits", 800, int64_t{1} << 32, false, false},
        {"gold spent", 799, int64_t{1} << 32, true, false},
        {"gold past 32 bits", (int64_t{1} << 32) + 5, int64_t{1} << 32, false, false},
    };
    // The large holdings catch a cut to 32 bits: 2^32 food would become 0, below 500, and 2^32 + 5
    // gold would become 5, below 800. At the border, 800 gold is enough and 799 is short.
    for (const auto& test : steps) {
        hold(AttributeNumber::Gold, test.gold);
        hold(AttributeNumber::Food, test.food);
        EXPECT_EQ(coloured.getTextColor(), test.goldShort ? red : plain) << test.name;
        const TextInfo& priceText = texts.getConfig(test.goldShort ? "shop_resources_gold_red" : "shop_resources_gold");
        EXPECT_EQ(worded.getString(), priceText.filled(int64_t{800}).AsStdString()) << test.name;
        // When short, this label takes the colour of the red table entry, not the configured red
        // used for the bare colour; with enough gold it returns to its own.
        EXPECT_EQ(worded.getTextColor(), test.goldShort ? priceText.color : plain) << test.name;
        const TextInfo& heldText =
            texts.getConfig(test.foodShort ? "check_main_have_value_red" : "check_main_have_value");
        // These two labels put the holding into the text, not the price, one as a plain number and
        // one with separators.
        EXPECT_EQ(holding.getString(), heldText.filled(test.food).AsStdString()) << test.name;
        EXPECT_EQ(grouped.getString(), heldText.filled(SSString(FormatThousandsSeparator(test.food))).AsStdString())
            << test.name;
        EXPECT_EQ(styled.getString(), "1.2K") << test.name;
        EXPECT_EQ(styled.getTextColor(), test.goldShort ? red : plain) << test.name;
        EXPECT_EQ(painted.getString(), test.goldShort ? "short" : "paid") << test.name;
    }
    // Only the difference matters, since how many repaints the steps above caused is not fixed
    // here.
    const int paintsBefore = paints;
    hold(AttributeNumber::Wood, 5);
    EXPECT_EQ(paints, paintsBefore) << "another currency's change paints nothing";

    // A label given another price follows that one; one that shows no price any more stops following and takes its
    // own colour back.
    showPriceColour(&coloured, AttributeNumber::Gold, 1'000'000'000'000);
    EXPECT_EQ(coloured.getTextColor(), red);
    // A label that follows nothing gives a false result, so this is asserted before the price is
    // read through it.
    ASSERT_TRUE(followedPrice(&coloured));
    EXPECT_EQ(followedPrice(&coloured)->price, 1'000'000'000'000);
    clearPriceColour(&coloured);
    EXPECT_EQ(coloured.getTextColor(), plain);
    EXPECT_FALSE(followedPrice(&coloured));
    // One gold is less than either price the label had, so a label still following would turn red.
    hold(AttributeNumber::Gold, 1);
    EXPECT_EQ(coloured.getTextColor(), plain);
}

// An equipment price of nothing reads as free and follows no holding; a price again is shown and followed in gold.
TEST_F(PriceColourTest, AnEquipmentPriceOfNothingReadsFreeAndFollowsNoHolding)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    hold(AttributeNumber::Gold, 10);
    engine::Text& price = label();
    showEquipGoldPrice(&price, 20);
    EXPECT_EQ(price.getString(), texts.getConfig("shop_resources_gold_red").filled(int64_t{20}).AsStdString());
    showEquipGoldPrice(&price, 0);
    EXPECT_EQ(price.getString(), texts.getConfig("ui_gold_free").filled().AsStdString());
    EXPECT_FALSE(followedPrice(&price));
    // Even a holding of 0 leaves the label reading free, as nothing is being weighed any more.
    hold(AttributeNumber::Gold, 0);
    EXPECT_EQ(price.getString(), texts.getConfig("ui_gold_free").filled().AsStdString());
    showEquipGoldPrice(&price, 5);
    // At the moment the price of 5 is set the player holds 0, so the label starts in the short
    // form. It can reach the ordinary text only by following the change to 30.
    hold(AttributeNumber::Gold, 30);
    EXPECT_EQ(price.getString(), texts.getConfig("shop_resources_gold").filled(int64_t{5}).AsStdString());
}

} // namespace
