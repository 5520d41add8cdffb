#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Engine/platform/HttpClient.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/GiftPacks.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/FaultyDisk.h"
#include "Tests/support/game/Journey.h"
#include "UI/shop/gift/CGiftBuySuccess.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/gift/CGiftPackUICell.h"
#include "app/logic/CGameLogic.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CGiftPackManager.h"
#include "net/messages/giftPack.h"
#include "net/messages/player.h"

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

/// The sample offers: a limited founder's pack of two packs, a daily pack and a monthly card.
constexpr uint32_t kFounders = 1;
constexpr uint32_t kDaily = 2;
constexpr uint32_t kFoundersFirstProduct = 1001;

ProductItem product(int32_t id, const char* price)
{
    ProductItem item;
    item.id = id;
    item.formattedPrice = price;
    item.currencyDisplay = "USD";
    return item;
}

/// A file of this test's own, gone with it.
struct ScratchFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("gift-packs-" + std::to_string(getpid()) + ".sqlite");

    ~ScratchFile()
    {
        for (const char* suffix : {"", "-wal", "-shm", ".damaged"})
            std::filesystem::remove(path.string() + suffix);
    }
};

struct GiftPacks : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        ASSERT_TRUE(server.keepStateIn(file.path));
        host.products = {product(1001, "4.99"), product(1002, "9.99"), product(1003, "19.99"), product(1004, "4.99")};
        enterCity();
        server.forgetReceived();
    }

    void openShop()
    {
        tap("m_pLayerMall");
        ASSERT_TRUE(isOpen<CGiftPackUI>());
        settle();
    }

    static int64_t gold() { return GetMainPlayer()->getValue(AttributeNumber::Gold); }

    /// Whether the open dialog shows its control, whatever lies below it.
    template <class Dialog>
    static bool showsOwn(const std::string& name)
    {
        engine::Node* const control = Dialog::_getDialog()->getRootNode()->findDescendant(name);
        return control && control->isVisible();
    }

    ScratchFile file;
};

/// The same, with the server's store on a disk that fails on demand.
struct GiftPacksOnAFailingDisk : GiftPacks {
    void SetUp() override
    {
        FaultyDisk::install();
        faulty.emplace();
        GiftPacks::SetUp();
    }
    void TearDown() override
    {
        FaultyDisk::heal();
        GiftPacks::TearDown();
    }

    std::optional<FaultyDisk::AsDefault> faulty;
};

} // namespace

TEST_F(GiftPacks, TheStoresNoticeDeliversOnlyWithThisRunsSecret)
{
    const auto post = [this](const std::string& form) {
        int status = -1;
        engine::HttpRequest request;
        request.url = server.http().address() + "/store/paid";
        request.body = form;
        request.headers = {"Content-Type: application/x-www-form-urlencoded"};
        engine::HttpClient::instance().send(
            request, [&status](const engine::HttpResponse& response) { status = response.status; });
        EXPECT_TRUE(stepUntil([&] { return status != -1; }));
        return status;
    };
    const std::string purchase = "account=" + std::to_string(player().accountId()) + "&product=1001&purchase=order-1";
    const int64_t before = sandbox::attribute(player(), AttributeNumber::Gold);
    engine::setLogSink([](std::string_view) {});
    EXPECT_EQ(post(purchase), 403);
    EXPECT_EQ(post(purchase + "&secret=" + std::string(32, '0')), 403);
    engine::setLogSink({});
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Gold), before) << "any program on the machine could call";

    EXPECT_EQ(post(purchase + "&secret=" + sandbox::storeSecret(server)), 200);
    EXPECT_GT(sandbox::attribute(player(), AttributeNumber::Gold), before);
}

TEST_F(GiftPacks, ALimitedPackBoughtThroughTheStoreLeavesTheShopAndStaysLockedAfterARestart)
{
    openShop();
    // The daily pack leads; the founder's pack has its own place, with its price from the host.
    EXPECT_EQ(CGiftPackUI::_getDialog()->getHeaderCategory(), kDaily);
    EXPECT_EQ(textOf("m_pTextHot_cost"), "Only USD 19.99");
    EXPECT_EQ(textOf("m_pTextBe"), "Was USD 23");
    shot("gift-shop");

    // The founder's details, a tab for each of its two packs, and back to the shop.
    tap("m_pNodeCell/m_pButtonInfo");
    ASSERT_TRUE(isOpen<CGiftPackDetailUI>());
    settle();
    EXPECT_EQ(CGiftPackDetailUI::_getDialog()->getTabPacks(), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(textOf("m_pTextInfo_gift"), "Limit: 1 per player");
    // The second pack also gives the league a gift, and the limit moves to its own line.
    tap("m_pButton_2");
    EXPECT_EQ(textOf("m_pTextInfo_gift"), "Your league also receives a chest of league supplies.");
    EXPECT_EQ(textOf("m_pTextLimit"), "Limit: 1 per player");
    shot("gift-detail");
    tap("m_pBtnClose");
    step(2);
    ASSERT_TRUE(isOpen<CGiftPackUI>());

    const int64_t before = gold();
    tap("m_pNodeCell/m_pButtonCost");
    ASSERT_EQ(host.count("requestBuyProduct"), 1);
    EXPECT_EQ(host.argumentsOf("requestBuyProduct").front().substr(0, 4), "1001");
    awaitReplies();
    step();
    ASSERT_TRUE(isOpen<CGiftBuySuccess>());
    EXPECT_FALSE(shows(text("msg_package_waiting"))) << "delivered before the store answered: nothing to wait for";
    EXPECT_EQ(CGiftBuySuccess::_getDialog()->getData().info.productId, kFoundersFirstProduct);
    EXPECT_EQ(gold(), before + 500 + 100);
    settle();
    EXPECT_TRUE(showsOwn<CGiftBuySuccess>("m_pTextCostok"));
    EXPECT_FALSE(showsOwn<CGiftBuySuccess>("m_pButtonCost"));
    shot("gift-bought");

    // The first pack is pending, so the founder's cell now offers the second one.
    EXPECT_TRUE(CGiftPackManager::singleton()->isSmallGiftInBuying(kFoundersFirstProduct));
    EXPECT_EQ(CGiftPackManager::singleton()->getFirstGiftPack(kFounders), 2U);
    CGiftBuySuccess::closeUI();
    step(2);
    auto* const founders = dynamic_cast<CGiftPackUICell*>(CGiftPackUI::_getDialog()
                                                              ->getRootNode()
                                                              ->findDescendant("m_pNodeCell")
                                                              ->getChildByTag(CGiftPackUI::kFirstCategoryCellTag));
    ASSERT_NE(founders, nullptr);
    EXPECT_EQ(founders->getPackId(), 2U);
    EXPECT_EQ(textOf(founders->findWidget("m_pTextCost")), "USD 9.99");
    shot("gift-shop-after-purchase");

    // The lock lives in the account's file: a restart forgets the manager's state and reads it back.
    const std::string saved =
        engine::FileSystem::readFile(engine::FileSystem::instance().writableDir() + "1001_gitf_pack.tmp").value_or("");
    EXPECT_NE(saved.find("1001,"), std::string::npos) << saved;
    advance(1s);
    server.poll();
    server.restart();
    CGameLogic::singleton()->reloadGame();
    enterCity();
    EXPECT_TRUE(CGiftPackManager::singleton()->isSmallGiftInBuying(kFoundersFirstProduct));
    const GiftPackCategoryConfig* offered = CGiftPackManager::singleton()->getInfo(kFounders);
    ASSERT_NE(offered, nullptr);
    ASSERT_EQ(offered->packs.size(), 1U);
    EXPECT_EQ(offered->packs[0].productId, 1002U);
}

// Once both founder's packs are bought the founder's place has nothing to show: the other offers take it, where it
// stood as an empty band under "More offers".
TEST_F(GiftPacks, OnceTheFoundersPacksAreBoughtTheOtherOffersTakeTheirPlace)
{
    openShop();
    engine::Node* const place = findControl("m_pNodeCell");
    engine::Node* const others = findControl("m_pListViewAll");
    ASSERT_TRUE(place && others);
    const float topWithFounders = others->getWorldBoundingBox().maxY();
    for (const uint32_t product : {1001U, 1002U}) {
        tap("m_pNodeCell/m_pButtonCost");
        awaitReplies();
        step();
        ASSERT_TRUE(isOpen<CGiftBuySuccess>()) << product;
        EXPECT_EQ(CGiftBuySuccess::_getDialog()->getData().info.productId, product);
        CGiftBuySuccess::closeUI();
        step(2);
    }
    ASSERT_EQ(CGiftPackManager::singleton()->getInfo(kFounders), nullptr) << "the founder's packs are still offered";
    settle();
    EXPECT_FALSE(place->isVisible());
    const float more = findControl("Button_3")->getWorldBoundingBox().minY();
    EXPECT_LE(more - others->getWorldBoundingBox().maxY(), 10.5F) << "the other offers leave a band under the heading";
    EXPECT_GT(others->getWorldBoundingBox().maxY(), topWithFounders + 150);
    shot("gift-shop-founders-bought");

    // The daily pack's offer now leads the main screen's Offer button, with its count-down under the button: clear
    // of the Offer's own caption, of the Events ring and its badge below, and whole on the screen.
    pressBack();
    settle();
    ASSERT_FALSE(isOpen<CGiftPackUI>());
    ASSERT_TRUE(isShown("m_pTextShopTime"));
    EXPECT_FALSE(textOf("m_pTextShopTime").empty());
    shot("main-screen-offer-count-down");
    const engine::Rect countDown = lettersOn(control<engine::Text>("m_pTextShopTime"));
    const engine::Rect screen({0, 0}, director().getWinSize());
    EXPECT_TRUE(standsInside(countDown, screen)) << "the count-down leaves the screen";
    // The Events ring, or the top-up's that takes its place once gold is bought, each with its badge.
    int below = 0;
    for (const char* ring : {"m_pLayerBtn_Activity", "m_pImgActivity", "m_pLayerIn", "m_pTextActivityIn"}) {
        if (!isShown(ring))
            continue;
        ++below;
        const engine::Node& node = control(ring);
        const engine::Node& whole = std::string_view(ring) == "m_pTextActivityIn" ? *node.getParent() : node;
        EXPECT_GE(countDown.minY() - onScreen(whole).maxY(), 4.0F) << "the count-down touches " << ring;
    }
    EXPECT_GE(below, 2) << "no ring with its badge below the offer";
    int captions = 0;
    for (const auto& child : control("m_pLayerMall_two").getChildren()) {
        if (const auto* const caption = dynamic_cast<const engine::Text*>(child.get())) {
            ++captions;
            EXPECT_GE(lettersOn(*caption).minY() - countDown.maxY(), 4.0F)
                << "the count-down touches the Offer's caption";
        }
    }
    EXPECT_EQ(captions, 1);
}

TEST_F(GiftPacks, TheRecommendedOfferIsBoughtFromItsOwnButton)
{
    openShop();
    const unsigned header = CGiftPackUI::_getDialog()->getHeaderCategory();
    const CGiftPackManager& packs = *CGiftPackManager::singleton();
    const GiftPackConfig* const pack = packs.getSmallGiftConfig(header, packs.getFirstGiftPack(header));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(textOf("m_pButtonHot/m_pTextHot_cost"), "Only USD 19.99");
    tap("m_pButtonHot");
    ASSERT_EQ(host.count("requestBuyProduct"), 1);
    EXPECT_EQ(host.argumentsOf("requestBuyProduct").front().substr(0, 4), std::to_string(pack->productId));
    awaitReplies();
    ASSERT_TRUE(isOpen<CGiftBuySuccess>());
    EXPECT_EQ(CGiftBuySuccess::_getDialog()->getData().info.productId, pack->productId);
}

TEST_F(GiftPacks, AStoreThatDoesNotTakeThePaymentDeliversNothingAndLeavesThePackOnSale)
{
    struct Refusal {
        int code;
        /// What the game says; none where the store has told the player itself.
        std::string shown;
    };
    const Refusal refusals[] = {
        {1, text("msg_package_unablebuy")},
        {3, ""},
        {5, ""},
        {6, ""},
        {9, "The purchase did not go through (code 9), and you have not been charged. Please try again later."},
    };
    openShop();
    const int64_t before = gold();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.code);
        host.purchaseResult = refusal.code;
        tap("m_pNodeCell/m_pButtonCost");
        step();
        awaitReplies();
        EXPECT_FALSE(isOpen<CGiftBuySuccess>());
        EXPECT_FALSE(CGiftPackManager::singleton()->isSmallGiftInBuying(kFoundersFirstProduct));
        if (refusal.shown.empty()) {
            EXPECT_FALSE(shows("Please try again"));
            EXPECT_FALSE(shows(text("msg_package_unablebuy")));
            continue;
        }
        EXPECT_TRUE(shows(refusal.shown));
        if (refusal.code == 9)
            shot("gift-store-error");
        settle();
        tap("m_pButtonConfirm");
        step(2);
    }
    EXPECT_EQ(host.count("requestBuyProduct"), 5);
    EXPECT_EQ(gold(), before);
}

// A client that has not yet heard that a pack sold out still offers it. The store charges, the server refuses the
// purchase, and the store gives the charge back: the player is told that the pack cannot be bought, thanked for
// nothing, and his gold stays as it was.
TEST_F(GiftPacks, AStaleClientsPurchaseOfASoldOutPackIsGivenBackAndMovesNoGold)
{
    openShop();
    // The founder's first pack is bought on another device; this one hears only of its gold, not that the pack sold.
    for (const uint16_t id : {CMSG_GIFTPACK_INFO::kId, CMSG_CHARGE_INFO::kId})
        player().holdBack(id);
    int elsewhere = -1;
    store.buy(kFoundersFirstProduct, [&elsewhere](int result, int64_t) { elsewhere = result; });
    ASSERT_TRUE(stepUntil([&] { return elsewhere != -1; }));
    ASSERT_EQ(elsewhere, JourneyStore::kPaid);
    awaitReplies();
    const int64_t goldOnServer = sandbox::attribute(player(), AttributeNumber::Gold);
    const int64_t shown = gold();

    ASSERT_EQ(CGiftPackManager::singleton()->getFirstGiftPack(kFounders), 1U) << "the client knows of the sale";
    tap("m_pNodeCell/m_pButtonCost");
    ASSERT_EQ(host.count("requestBuyProduct"), 1);
    ASSERT_TRUE(stepUntil([&] { return store.ledger.size() == 2 && store.ledger.back().givenBack; }));
    awaitReplies();
    step(2);
    EXPECT_EQ(store.ledger.back().refused, "sold out");
    EXPECT_EQ(store.charged(), 1) << "the store kept the charge of a purchase the server refused";
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Gold), goldOnServer);
    EXPECT_EQ(gold(), shown);
    EXPECT_FALSE(isOpen<CGiftBuySuccess>());
    EXPECT_FALSE(shows(text("msg_package_waiting"))) << "thanked for a purchase the server refused";
    EXPECT_TRUE(shows(text("msg_package_unablebuy")));
    EXPECT_FALSE(CGiftPackManager::singleton()->isSmallGiftInBuying(kFoundersFirstProduct));
    shot("gift-sold-out-given-back");
}

// A store that cannot reach the game server tells it again a few times, then gives the charge back: the player is
// told that the purchase did not go through, and is thanked for nothing.
TEST_F(GiftPacks, APurchaseThatTheServerNeverHeardIsGivenBack)
{
    openShop();
    const int64_t before = gold();
    store.address = [] { return std::string("http://127.0.0.1:1"); };
    tap("m_pNodeCell/m_pButtonCost");
    ASSERT_TRUE(stepUntil([&] { return !store.ledger.empty() && store.ledger.back().givenBack; }));
    step(2);
    EXPECT_EQ(store.ledger.back().tellings, JourneyStore::kTries);
    EXPECT_EQ(store.charged(), 0);
    EXPECT_FALSE(shows(text("msg_package_waiting")));
    EXPECT_TRUE(shows("The purchase did not go through (code 2)"));
    EXPECT_FALSE(CGiftPackManager::singleton()->isSmallGiftInBuying(kFoundersFirstProduct));
    awaitReplies();
    EXPECT_EQ(gold(), before);
    EXPECT_FALSE(isOpen<CGiftBuySuccess>());
}

TEST_F(GiftPacks, AnOffersCountdownEndsWhereTheServerSetItAcrossARestart)
{
    const CGiftPackManager& packs = *CGiftPackManager::singleton();
    const int64_t end = sandbox::Server::now() + packs.getActiveRemainTime(kDaily);
    ASSERT_GT(end, sandbox::Server::now());
    advance(10min);
    server.poll();
    server.restart();
    CGameLogic::singleton()->reloadGame();
    enterCity();
    EXPECT_NEAR(static_cast<double>(sandbox::Server::now() + packs.getActiveRemainTime(kDaily)),
                static_cast<double>(end), 2.0);
}

// A purchase whose delivery the server cannot bring to the disk is thanked for nothing yet: the store tells again
// until the server has kept it, and the player is thanked, with his gold, once it is on the disk, where a restart
// finds it.
TEST_F(GiftPacksOnAFailingDisk, APurchaseIsThankedOnlyOnceItsDeliveryIsOnTheDisk)
{
    openShop();
    const int64_t before = gold();
    FaultyDisk::fail(FaultyDisk::kWriteError);
    tap("m_pNodeCell/m_pButtonCost");
    step(60);
    ASSERT_EQ(store.ledger.size(), 1U);
    EXPECT_GT(store.ledger.back().tellings, 1) << "the store did not tell again of a purchase that was not kept";
    EXPECT_FALSE(store.ledger.back().givenBack);
    EXPECT_FALSE(isOpen<CGiftBuySuccess>()) << "thanked for a purchase that is not on the disk";
    EXPECT_FALSE(shows(text("msg_package_waiting"))) << "thanked for a purchase that is not on the disk";
    EXPECT_EQ(gold(), before);

    FaultyDisk::heal();
    ASSERT_TRUE(stepUntil([] { return isOpen<CGiftBuySuccess>(); }));
    awaitReplies();
    EXPECT_EQ(store.charged(), 1);
    EXPECT_EQ(gold(), before + 500 + 100);
    const int64_t paid = sandbox::attribute(player(), AttributeNumber::Gold);
    server.restart();
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Gold), paid) << "the gold thanked for was not kept";
}
