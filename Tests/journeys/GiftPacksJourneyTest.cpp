#include "Engine/io/FileSystem.h"
#include "Engine/widgets/ListView.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/game/Journey.h"
#include "UI/framework/messagebox/CMessageBoxConfirm.h"
#include "UI/shop/gift/CGiftBuySuccess.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "UI/shop/gift/CGiftPackUICell.h"
#include "app/logic/CGameLogic.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CGiftPackManager.h"
#include "net/messages/giftPack.h"

#include <filesystem>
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

} // namespace

TEST_F(GiftPacks, ALimitedPackBoughtThroughTheStoreLeavesTheShopAndStaysLockedAfterARestart)
{
    openShop();
    // The daily pack leads; the founder's pack has its own place, with its price from the host.
    EXPECT_EQ(CGiftPackUI::_getDialog()->getHeaderCategory(), kDaily);
    EXPECT_EQ(textOf("m_pTextHot_cost"), "Only USD 19.99");
    EXPECT_EQ(textOf("m_pTextBe"), "Was USD 23");
    shot("gift-shop");

    const int64_t before = gold();
    tap("m_pNodeCell/m_pButtonCost");
    ASSERT_EQ(host.count("requestBuyProduct"), 1);
    EXPECT_EQ(host.argumentsOf("requestBuyProduct").front().substr(0, 4), "1001");
    step();
    EXPECT_TRUE(shows(text("msg_package_waiting")));
    shot("gift-waiting");
    awaitReplies();

    ASSERT_TRUE(isOpen<CGiftBuySuccess>());
    EXPECT_EQ(CGiftBuySuccess::_getDialog()->getData().info.productId, kFoundersFirstProduct);
    EXPECT_EQ(gold(), before + 500 + 100);
    settle();
    EXPECT_TRUE(showsOwn<CGiftBuySuccess>("m_pTextCostok"));
    EXPECT_FALSE(showsOwn<CGiftBuySuccess>("m_pButtonCost"));
    shot("gift-bought");

    // The first pack is pending, so the founder's cell now offers the second one.
    EXPECT_TRUE(CGiftPackManager::singleton()->isSmallGiftInBuying(kFoundersFirstProduct));
    EXPECT_EQ(CGiftPackManager::singleton()->getFirstGiftPack(kFounders), 2U);

    // The lock lives in the account's file: a restart forgets the manager's state and reads it back.
    const std::string saved = engine::FileSystem::instance()
                                  .read(engine::FileSystem::instance().writableDir() + "1001_gitf_pack.tmp")
                                  .value_or("");
    EXPECT_NE(saved.find("1001,"), std::string::npos) << saved;
    advance(1s);
    server.poll();
    server.restart();
    CGameLogic::singleton()->reloadGame();
    enterCity();
    EXPECT_TRUE(CGiftPackManager::singleton()->isSmallGiftInBuying(kFoundersFirstProduct));
    const GiftPackCategoryConfig* founders = CGiftPackManager::singleton()->getInfo(kFounders);
    ASSERT_NE(founders, nullptr);
    ASSERT_EQ(founders->packs.size(), 1U);
    EXPECT_EQ(founders->packs[0].productId, 1002U);
}
