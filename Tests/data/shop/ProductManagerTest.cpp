/*
 * Tests how the product prices are parsed, cached and fetched. The fixture replaces the HTTP
 * transport with a function that records each URL and answers with a status and body chosen by the
 * test. A list may come from the service, from the host or, after failed requests, from the cache
 * file. Parsing is tested apart from this, with one small JSON text per case.
 */
#include "Engine/io/FileSystem.h"
#include "Engine/platform/HttpClient.h"
#include "Tests/data/ManagerTest.h"
#include "config/settings/CUrlConfig.h"
#include "data/shop/CProductManager.h"

namespace {

std::string cachePath()
{
    return engine::FileSystem::instance().writableDir() + CProductManager::kCacheFile;
}

struct Products : ManagerTest {
    void SetUp() override
    {
        ManagerTest::SetUp();
        CUrlConfig::singleton()->init();
        // The function reads status and body at the time of each request, so a test can set them
        // after SetUp but must do so before it calls init.
        engine::HttpClient::instance().setTransport([this](const engine::HttpRequest& request) {
            urls.push_back(request.url);
            engine::HttpResponse response;
            response.status = status;
            response.body = body;
            return response;
        });
    }
    void TearDown() override
    {
        // The transport holds a pointer to this fixture, so it is removed before the fixture is
        // destroyed.
        engine::HttpClient::instance().setTransport({});
        ManagerTest::TearDown();
    }
    /// Lets every request of the service be answered.
    void answerAll()
    {
        // A reply is handled in a step, which may send the next request, so waiting once is not
        // enough. Ten rounds leave room for the four attempts a test expects.
        for (int frame = 0; frame < 10; ++frame) {
            engine::HttpClient::instance().waitUntilIdle();
            step();
        }
    }

    CProductManager& products = *CProductManager::singleton();
    std::vector<std::string> urls;
    int status = 200;
    std::string body;
};

struct ListCase {
    const char* name;
    const char* json;
    int32_t id;
    const char* currency;
    const char* price;
};

// The text is split at its colons: the first piece is the currency, the second the price, and
// others are ignored. The id comes from the leading digits of the name, so 7up gives 7. An entry
// whose value is not text is skipped, which leaves one product in every case.
const ListCase kLists[] = {
    {"CurrencyAndPrice", R"({"1001":"USD:4.99"})", 1001, "USD", "4.99"},
    {"NoColon", R"({"1001":"USD"})", 1001, "USD", ""},
    {"ExtraPieces", R"({"1001":"EUR:1.99:x"})", 1001, "EUR", "1.99"},
    {"LeadingDigitsOfTheName", R"({"7up":"GBP:2"})", 7, "GBP", "2"},
    {"AValueThatIsNoText", R"({"1001":5,"1002":"USD:9.99"})", 1002, "USD", "9.99"},
};

struct ProductLists : ManagerTest, testing::WithParamInterface<ListCase> {};

TEST_P(ProductLists, NameACurrencyAndAPrice)
{
    CProductManager& products = *CProductManager::singleton();
    ASSERT_TRUE(products.readConfig(GetParam().json));
    const ProductItem* const item = products.getItem(GetParam().id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->currencyDisplay, GetParam().currency);
    EXPECT_EQ(item->formattedPrice, GetParam().price);
    EXPECT_EQ(products.getProducts().size(), 1U);
    // The cache receives the text as it was given, with skipped entries and extra pieces.
    EXPECT_EQ(engine::FileSystem::readFile(cachePath()), GetParam().json);
}
INSTANTIATE_TEST_SUITE_P(, ProductLists, testing::ValuesIn(kLists), [](auto& info) { return info.param.name; });

TEST_F(Products, ATextThatIsNoObjectLeavesTheCacheAlone)
{
    engine::FileSystem::write(cachePath(), R"({"1001":"USD:4.99"})");
    // Valid JSON that is a list, a string, a number or null is refused just like the unfinished
    // brace.
    for (const char* text : {"[1,2]", "\"USD:1\"", "7", "{", "null"}) {
        EXPECT_FALSE(products.readConfig(text)) << text;
        EXPECT_FALSE(products.isPriceInfoSuc()) << text;
    }
    EXPECT_EQ(engine::FileSystem::readFile(cachePath()), R"({"1001":"USD:4.99"})");
}

TEST_F(Products, FourFailedRequestsFallBackOnTheCache)
{
    engine::FileSystem::write(cachePath(), R"({"1003":"USD:19.99"})");
    status = 500;
    products.init();
    answerAll();
    // One first request and three retries, after which the cache is read.
    EXPECT_EQ(urls.size(), 4U);
    ASSERT_NE(products.getItem(1003), nullptr);
    // The count is back at 0, so the reload below gets four full attempts and the total becomes 8.
    EXPECT_EQ(products.attemptCount(), 0);
    EXPECT_EQ(engine::FileSystem::readFile(cachePath()), R"({"1003":"USD:19.99"})");

    products.clearData();
    products.reloadProductList();
    answerAll();
    EXPECT_EQ(urls.size(), 8U) << "a later reload asks again";
}

TEST_F(Products, TheHostsListStopsTheRetries)
{
    status = 500;
    products.init();
    // The failed reply is in, but no step runs before the host's list is handed over. When the
    // reply is handled later, the list is already there and no second request may follow.
    engine::HttpClient::instance().waitUntilIdle();
    ProductItem item;
    item.id = 1001;
    item.formattedPrice = "4.99";
    products.onProductLst({{1001, item}});
    answerAll();
    EXPECT_EQ(urls.size(), 1U);
    ASSERT_NE(products.getItem(1001), nullptr);
    EXPECT_EQ(products.getItem(1001)->formattedPrice, "4.99");
}

TEST_F(Products, TheServicesListArrivesWhenTheHostHasNone)
{
    // The status is left at 200, so the first answer is accepted.
    body = R"({"1001":"USD:4.99","1002":"USD:9.99"})";
    products.init();
    answerAll();
    EXPECT_EQ(products.getProducts().size(), 2U);
    EXPECT_TRUE(products.isValid());
}

} // namespace
