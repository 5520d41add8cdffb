/*
 * Checks two pure rules of the gift pack shop: the crossed-out price worked out from a price text
 * and a bonus ratio, and the support address filled from a pattern. The address test first puts
 * known values on the main player, then switches the current language, because the language
 * decides what the numbered placeholders stand for.
 */
#include "UI/shop/gift/GiftPackRules.h"
#include "Tests/support/game/UiTest.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "data/player/PlayerUser.h"

namespace {

struct FullPriceCase {
    const char* price;
    // Percent added on top of the price: 4.99 at 50 gives 7.485, shown as 7.
    uint32_t ratio;
    int64_t shown;
};

// Single precision, the fraction dropped.
const FullPriceCase kFullPrices[] = {
    {"4.99", 50, 7}, {"4.99", 0, 4}, {"4.99", 100, 9}, {"0.99", 20, 1}, {"19.99", 20, 23}, {"", 50, 0},
};

using GiftPackRules = UiTest;

} // namespace

TEST(GiftPackPrices, TheCrossedOutPriceIsThePriceWithoutTheBonusCutTowardZero)
{
    for (const FullPriceCase& test : kFullPrices)
        EXPECT_EQ(giftPackFullPrice(test.price, test.ratio), test.shown) << test.price << " at " << test.ratio;
}

TEST_F(GiftPackRules, TheSupportAddressEncodesEachValueSoThatNoneChangesTheAddress)
{
    PlayerUser* const player = GetMainPlayer();
    player->setName("Ann & Bob #1");
    player->setAccessKey("k=1&x");
    player->setJOVID(42);
    const std::string pattern = "https://help.example/pay?key={1}&account={2}&name={3}&device={4}";

    CSystemEnvironment::singleton()->setCurLanguage(E_LANGUAGE_TYPE::English);
    const std::string english = giftPackSupportAddress(pattern);
    // Compared only up to the device value, which this test does not set.
    EXPECT_EQ(english.substr(0, english.find("&device=")),
              "https://help.example/pay?key=k%3D1%26x&account=42&name=Ann%20%26%20Bob%20%231");
    // A raw # would start the fragment, so the device after it would never reach the server.
    EXPECT_EQ(english.find('#'), std::string::npos);
    EXPECT_EQ(giftPackSupportAddress(""), "");

    // Other languages send the device, the version and the language number instead of the account and name.
    CSystemEnvironment::singleton()->setCurLanguage(E_LANGUAGE_TYPE::French);
    const std::string french = giftPackSupportAddress("https://help.example/pay?key={1}&device={2}&v={3}&lang={4}");
    EXPECT_TRUE(french.starts_with("https://help.example/pay?key=k%3D1%26x&device=")) << french;
    EXPECT_TRUE(french.ends_with("&lang=4")) << french;
    EXPECT_EQ(french.find("Ann"), std::string::npos);
}
