#include "Engine/render/Sprite.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/SamplePeople.h"
#include "Tests/support/game/MapJourney.h"
#include "Tests/support/game/MapNamePlates.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/MonsterAttackUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "app/logic/CGameLogic.h"
#include "config/dominion/CDominionConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "config/shop/RelocationPrice.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CItemShopManager.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapBaseModel.h"
#include "map/model/MapCastleMovingModel.h"
#include "map/model/NodeTreeOrderHooker.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/NodeTreeOrderDrawer.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/login.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Op = eMapOperation;

/// Trips over the world map of the sandbox's kingdom: looking around, gathering, hunting, moving the castle and
/// visiting the next kingdom, with the connection and the game restarted on the way.
struct MapTrips : OnTheWorldMap {
    engine::Vec2 castleTile() { return {static_cast<float>(castle().x), static_cast<float>(castle().y)}; }

    /// Taps the free tile nearest the castle and, once the view has eased back, its "Move castle": the preview opens.
    engine::Vec2 openTheMoveOnAFreeTile()
    {
        const engine::Vec2 free = freeTileNearCastle();
        lookAt(static_cast<int>(free.x), static_cast<int>(free.y));
        tapTile(static_cast<int>(free.x), static_cast<int>(free.y));
        advance(2s);
        tapEntry(Op::MoveCity);
        return free;
    }

    /// A field of food that nobody holds and that a tap meets alone, nearest the castle.
    uint64_t lonelyField()
    {
        uint64_t best = 0;
        float nearest = 1e9F;
        for (const auto& [id, field] : realm().resourceFields) {
            const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
            const float away = castleTile().distance({static_cast<float>(field.x), static_cast<float>(field.y)});
            if (row && row->type == static_cast<int>(AttributeNumber::Food) && field.occupantId == 0 &&
                away < nearest && standsAlone(id, field.x, field.y)) {
                best = id;
                nearest = away;
            }
        }
        return best;
    }

    /// With the map's search closed, opens the choice of heroes for an attack on the nearest castle of a lord outside
    /// the player's league and unshielded, that a tap meets alone, from its ring; answers its record.
    SCastleSynInfoBase openTheAttackOnTheNearestForeignCastle()
    {
        if (isShown("Panel_4"))
            tap("m_pBtnClose");
        const auto self = static_cast<uint64_t>(player().accountId());
        const std::string league = LeagueDataManager::singleton()->getLeagueInfo().shortName;
        uint64_t target = 0;
        float nearest = 1e9F;
        for (const auto& [id, other] : realm().castles) {
            const float away = castleTile().distance({static_cast<float>(other.x), static_cast<float>(other.y)});
            if (id != self && other.leagueShortName != league && (other.state & 1) == 0 && away < nearest &&
                standsAlone(id, other.x, other.y)) {
                target = id;
                nearest = away;
            }
        }
        if (target == 0)
            throw std::runtime_error("no castle to attack");
        const SCastleSynInfoBase aimed = realm().castles.at(target);
        show(target, aimed.x, aimed.y);
        tapObject(target);
        tapEntry(Op::Attack);
        return aimed;
    }

    /// Picks the first heroes of the dispatch dialog and sends the march.
    void dispatchHeroes(int count = 1)
    {
        ASSERT_TRUE(isOpen<HeroExpeditionUI>());
        for (int hero = 1; hero <= count; ++hero)
            tap("m_pListView_" + std::to_string(hero) + "/m_pLayerHero");
        tap("m_pButtonGo");
        awaitReplies();
    }

    /// Sends a gathering to the field as a player does, and answers the march's notice.
    RurerevMap::OWNER_MARCH_INFO gatherAt(uint64_t fieldId)
    {
        const SResourceSyncInfoBase& field = realm().resourceFields.at(fieldId);
        show(fieldId, field.x, field.y);
        tapObject(fieldId);
        tapEntry(Op::Gather);
        dispatchHeroes();
        advance(1s);
        awaitReplies();
        if (map().getOwnMarchNotices().size() != 1)
            throw std::runtime_error("the gathering did not leave");
        return map().getOwnMarchNotices().begin()->second;
    }

    /// The texts of the main screen's march rows.
    static std::vector<std::string> marchRows()
    {
        std::vector<std::string> rows;
        for (engine::Node* name : findAll("m_pTextCollectname"))
            rows.push_back(textOf(name));
        return rows;
    }

    /// The rows other than the sample player's garrison in the league's territory and camps.
    static std::vector<std::string> tripRows()
    {
        std::vector<std::string> rows = marchRows();
        std::erase(rows, filled("map_march_buff_5"));
        std::erase(rows, filled("map_march_buff_2"));
        return rows;
    }

    /// Opens the main screen's list of marches, and taps the button of its row that has this text.
    void tapRowButton(const std::string& row)
    {
        if (isShown("m_pImageHorseIn")) {
            tap("m_pImageHorseIn");
            advance(1s);
        }
        for (engine::Node* name : findAll("m_pTextCollectname")) {
            if (textOf(name) != row)
                continue;
            for (engine::Node* up = name->getParent(); up; up = up->getParent()) {
                if (engine::Node* button = up->findDescendant("m_pBtnCollectime")) {
                    tap(button);
                    return;
                }
            }
        }
        throw std::runtime_error("no march row " + row);
    }

    /// The march rows with this text that stand on the screen, in any of its lists: a panel slid beyond the screen's
    /// edge shows none.
    static int rowsOnScreen(const std::string& row)
    {
        const engine::Rect screen{{0, 0}, kPhoneScreen};
        int count = 0;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            if (!node.isVisible())
                return;
            if (node.getName() == "m_pTextCollectname" && textOf(&node) == row && screen.intersects(onScreen(node)))
                ++count;
            for (const engine::Node* child : node.getChildren())
                visit(*child);
        };
        visit(*scene());
        return count;
    }

    template <class... Values>
    static std::string filled(const std::string& id, const Values&... values)
    {
        return SSStringForUI(TextConfigManager::singleton()->getText(id)).format(values...).AsStdString();
    }

    const engine::Vec2 middle{kPhoneScreen.width / 2, kPhoneScreen.height / 2};
};

} // namespace

TEST_F(MapTrips, LookingAroundShowsTheKingdomAcrossABlockBorderAndDropsWhatTheServerDrops)
{
    EXPECT_EQ(server.last<CMSG_ENABLE_VIEW>().enable, 1);
    EXPECT_EQ(server.last<CMSG_QUERY_MAP>().x, castle().x);
    EXPECT_FALSE(map().isQueryPending());
    const auto drawn = [](RurerevMap::eStaticObjType kind) {
        return std::ranges::count_if(map().getObjects(), [kind](const auto& entry) {
            return entry.second.type == kind && entry.second.model != nullptr;
        });
    };
    EXPECT_EQ(map().getObjectIdAtTile(castle().x + 1, castle().y + 1), uint64_t(player().accountId()));
    EXPECT_GE(drawn(RurerevMap::kObjDominion), 1);
    EXPECT_GE(drawn(RurerevMap::kObjResource), 1);
    EXPECT_GE(drawn(RurerevMap::kObjMonster), 1);
    EXPECT_EQ(textOf("m_pTextkingdom_map"),
              "Kingdom #1  X:" + std::to_string(castle().x) + "  Y:" + std::to_string(castle().y));
    shot("map-trip-home");

    // A pinch out below the soft limit eases back to it once the fingers lift; the wheel steps the zoom.
    const float f = map().getScrollView()->getViewSize().height / 720;
    const float softLowest = f * CClientMapConfig::singleton()->zoom[2];
    pinch(middle, 300, 100);
    advance(2s);
    EXPECT_NEAR(map().getScrollView()->getZoomScale(), softLowest, 0.01F);
    turnWheel(middle, 1);
    settle();
    EXPECT_NEAR(map().getScrollView()->getZoomScale(), softLowest * 0.9F, 0.01F);
    shot("map-trip-zoomed-out");
    map().getScrollView()->setZoomScale(1);
    settle();

    // The server takes a monster away; a later query around it leaves it out and the map drops it.
    uint64_t gone = 0;
    for (const auto& [id, info] : map().getObjects()) {
        if (info.type == RurerevMap::kObjMonster && info.model &&
            engine::Vec2(info.tileX, info.tileY).distance(castleTile()) < RurerevMap::kViewRange)
            gone = id;
    }
    ASSERT_NE(gone, 0U);
    realm().monsters.erase(gone);
    realm().release(gone);

    // Dragged east across the border of the view's 64-tile block: what lies beyond is drawn.
    const size_t queries = server.count<CMSG_QUERY_MAP>();
    const int border = (castle().x / 64 + 1) * 64;
    for (int i = 0; i < 20 && map().getCenterPos().x < border + 4; ++i) {
        drag(middle + engine::Vec2(200, -200), middle - engine::Vec2(200, -200), 20);
        advance(1s);
        awaitReplies();
    }
    ASSERT_GT(map().getCenterPos().x, border) << "the drags crossed the block's border";
    EXPECT_GT(server.count<CMSG_QUERY_MAP>(), queries);
    advance(2s);
    EXPECT_TRUE(std::ranges::any_of(map().getObjects(), [border](const auto& entry) {
        return entry.second.tileX >= border && entry.second.model && entry.second.model->isVisible();
    })) << "objects beyond the border are drawn";
    shot("map-trip-across-the-border");

    lookAt(castle().x, castle().y);
    EXPECT_FALSE(map().getObject(gone)) << "not sent again before the end of the view's query";

    tap("m_pMainui");
    awaitReplies();
    advance(3s);
    EXPECT_FALSE(map().isVisible());
    EXPECT_EQ(server.last<CMSG_ENABLE_VIEW>().enable, 0);
}

TEST_F(MapTrips, AGatheringMarchesGathersAndComesHomeWhenItsRowCallsItBack)
{
    const uint64_t fieldId = lonelyField();
    ASSERT_NE(fieldId, 0U);
    const SResourceSyncInfoBase field = realm().resourceFields.at(fieldId);
    const RurerevMap::OWNER_MARCH_INFO notice = gatherAt(fieldId);
    EXPECT_EQ(server.last<CMSG_START_MARCH>().marchType, static_cast<uint8_t>(EMarchType::Gather));

    // The own march is drawn with its line, and the main screen has its row.
    ASSERT_TRUE(map().getMarches());
    const MarchDisplay::Entry* march = map().getMarches()->find(notice.marchId);
    ASSERT_TRUE(march);
    EXPECT_TRUE(march->line);
    EXPECT_EQ(map().getMarches()->ownLineCount(), 1);
    EXPECT_EQ(tripRows(), std::vector<std::string>{filled("map_march_pos_1", field.x, field.y)});
    for (engine::Node* name : findAll("m_pTextCollectname")) {
        const auto& label = dynamic_cast<engine::Text&>(*name);
        EXPECT_LE(label.getTextSize().width, label.getContentSize().width) << textOf(name) << " is cut";
    }
    shot("map-trip-gather-marching");

    // At the field it gathers: the march is gone and the row says so.
    ASSERT_TRUE(waitFor([&] { return map().getCollectInfos().contains(notice.queueId); }));
    EXPECT_FALSE(map().getMarches()->find(notice.marchId));
    EXPECT_EQ(tripRows(), std::vector<std::string>{filled("map_march_buff_1")});
    shot("map-trip-gathering");

    // The row's button asks first, then the troops come home.
    tapRowButton(filled("map_march_buff_1"));
    ASSERT_TRUE(isShown("m_pButtonYes"));
    EXPECT_TRUE(shows(text("msg_mass_quit_atk")));
    shot("map-trip-recall-box");
    tap("m_pButtonYes");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_BACK_DEFEND>(), 1U);
    EXPECT_EQ(server.last<CMSG_BACK_DEFEND>().queueIds, std::vector<uint16_t>{notice.queueId});
    advance(1s);
    awaitReplies();
    EXPECT_FALSE(map().getCollectInfos().contains(notice.queueId));
    EXPECT_EQ(tripRows(), std::vector<std::string>{filled("map_march_purpose_2")});
    ASSERT_TRUE(waitFor([&] { return map().getOwnMarchNotices().empty(); }));
    settle();
    EXPECT_TRUE(shows(text("world_march_return_title_1")));
    EXPECT_TRUE(tripRows().empty());
    shot("map-trip-gatherers-home");
}

TEST_F(MapTrips, EachTroopOutIsListedOnceWhicheverListShowsIt)
{
    const uint64_t fieldId = lonelyField();
    ASSERT_NE(fieldId, 0U);
    const RurerevMap::OWNER_MARCH_INFO notice = gatherAt(fieldId);
    ASSERT_TRUE(waitFor([&] { return map().getCollectInfos().contains(notice.queueId); }));
    const std::string gathering = filled("map_march_buff_1");

    // The map's own panel lists the troops while the main screen's march panel is in.
    EXPECT_EQ(rowsOnScreen(gathering), 1);
    EXPECT_TRUE(isShown("m_pLayerCollcettime"));

    // With the main screen's panel out, that panel lists them, and the map's stands aside.
    tap("m_pImageHorseIn");
    advance(1s);
    EXPECT_EQ(rowsOnScreen(gathering), 1);
    shot("map-trip-march-panel-out");

    // A new row made while the panel is out does not bring the map's back.
    tapRowButton(gathering);
    tap("m_pButtonYes");
    awaitReplies();
    advance(1s);
    awaitReplies();
    EXPECT_EQ(rowsOnScreen(filled("map_march_purpose_2")), 1);

    tap("m_pImageHorseTo");
    advance(1s);
    EXPECT_EQ(rowsOnScreen(filled("map_march_purpose_2")), 1);
    EXPECT_TRUE(isShown("m_pLayerCollcettime"));
}

TEST_F(MapTrips, AMarchCarriesEachHeroesPowerAsTheGameWorksItOut)
{
    // Two heroes, the first of whom wears pieces and souls, so that every part of the rule counts.
    const uint64_t fieldId = lonelyField();
    ASSERT_NE(fieldId, 0U);
    const SResourceSyncInfoBase& field = realm().resourceFields.at(fieldId);
    show(fieldId, field.x, field.y);
    tapObject(fieldId);
    tapEntry(Op::Gather);
    dispatchHeroes(2);
    advance(1s);
    awaitReplies();
    ASSERT_EQ(map().getOwnMarchNotices().size(), 1U);
    const MarchDisplay::Entry* march = map().getMarches()->find(map().getOwnMarchNotices().begin()->second.marchId);
    ASSERT_TRUE(march && march->model);

    int armies = 0;
    bool wearsPieces = false;
    for (const ModelMarchInfo::GroupInfo& group : march->model->getMarchInfo().groups) {
        for (const SMarchArmyInfo& army : group.armies) {
            const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(static_cast<int>(army.heroId));
            ASSERT_TRUE(hero);
            EXPECT_GT(army.power, 0U) << army.heroId;
            EXPECT_EQ(army.power, static_cast<uint32_t>(hero->power)) << army.heroId;
            wearsPieces |=
                std::ranges::any_of(hero->equips, [](const EquipData& piece) { return piece.configID != 0; });
            ++armies;
        }
    }
    EXPECT_EQ(armies, 2);
    EXPECT_TRUE(wearsPieces);
}

TEST_F(MapTrips, ACampIsStruckAndItsTroopsComeHomeWhenItsRowCallsThemBack)
{
    const engine::Vec2 tile = freeTileNearCastle();
    lookAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    tapTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
    tapEntry(Op::Camp);
    dispatchHeroes();
    ASSERT_EQ(map().getOwnMarchNotices().size(), 1U);
    const uint16_t queueId = map().getOwnMarchNotices().begin()->second.queueId;
    const auto camped = [this] {
        const std::vector<std::string> rows = marchRows();
        return std::ranges::find(rows, filled("map_march_buff_2")) != rows.end();
    };
    ASSERT_TRUE(waitFor(camped)) << "the troops make camp";

    tapRowButton(filled("map_march_buff_2"));
    ASSERT_TRUE(isShown("m_pButtonYes"));
    tap("m_pButtonYes");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_BACK_DEFEND>(), 1U);
    EXPECT_EQ(server.last<CMSG_BACK_DEFEND>().queueIds, std::vector<uint16_t>{queueId});
    advance(1s);
    awaitReplies();
    EXPECT_FALSE(camped()) << "the camp is struck";
    ASSERT_TRUE(waitFor([&] { return map().getOwnMarchNotices().empty(); })) << "the troops come home";
}

TEST_F(MapTrips, AHuntFoundBySearchFightsTheMonsterWhichFallsAndLeaves)
{
    // The weakest monsters, which two heroes beat.
    ASSERT_NO_FATAL_FAILURE(findTheWeakestMonster());
    const uint64_t monsterId = map().getFoundMonsterId();
    const RurerevMap::ObjInfo* monster = map().getObject(monsterId);
    ASSERT_TRUE(monster && monster->model);
    const uint16_t x = monster->tileX;
    const uint16_t y = monster->tileY;
    EXPECT_LT(map().getCenterPos().distance({static_cast<float>(x), static_cast<float>(y)}), 1.5F);
    shot("map-trip-monster-found");

    // The monster's dialog hands the attack to the dispatch.
    tapObject(monsterId);
    settle();
    ASSERT_TRUE(isOpen<MonsterAttackUI>());
    shot("monster-attack");
    tap("m_pBtn");
    settle();
    EXPECT_FALSE(isOpen<MonsterAttackUI>());
    dispatchHeroes(2);
    ASSERT_EQ(server.last<CMSG_START_MARCH>().marchType, static_cast<uint8_t>(EMarchType::AttackMonster));

    // On arrival the column takes its places, the monster falls and the tip tells how the fight went.
    ASSERT_TRUE(waitFor([&] { return player().lastSent().contains(CMSG_MONSTER_DIE::kId); }));
    settle();
    const RurerevMap::ObjInfo* fallen = map().getObject(monsterId);
    ASSERT_TRUE(fallen);
    const auto* hunted = dynamic_cast<const CMonsterModel*>(fallen->model.get());
    ASSERT_TRUE(hunted);
    EXPECT_TRUE(hunted->isDead());
    EXPECT_TRUE(shows(text("world_march_fight_title_1")));
    shot("map-trip-hunt");
    ASSERT_TRUE(waitFor([&] { return !map().getObject(monsterId); }));
    ASSERT_TRUE(waitFor([&] { return map().getOwnMarchNotices().empty(); }));
}

TEST_F(MapTrips, TheEmptyTilesMenuMovesTheCastleWhileTheZoomStillEasesBack)
{
    if (isShown("Panel_4"))
        tap("m_pBtnClose");
    // Below the softest zoom, every touch that ends eases the view back, and that shifts it.
    const engine::ScrollView* view = map().getScrollView();
    ASSERT_LT(view->getZoomScale(), view->getViewSize().height / 720 * CClientMapConfig::singleton()->zoom[2]);
    const engine::Vec2 free = freeTileNearCastle();
    lookAt(static_cast<int>(free.x), static_cast<int>(free.y));
    tapTile(static_cast<int>(free.x), static_cast<int>(free.y));
    tapEntry(Op::MoveCity);
    advance(2s);
    ASSERT_TRUE(isShown("m_pTouchArea")) << "the zoom easing back took the preview away";
    tap("m_pBtnCheck");
    ASSERT_TRUE(isShown("m_pButtonYes"));
    tap("m_pButtonYes");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_MOVE_CASTLE>(), 1U);
    const CMSG_MOVE_CASTLE moved = server.last<CMSG_MOVE_CASTLE>();
    EXPECT_EQ(moved.x, static_cast<uint16_t>(free.x));
    EXPECT_EQ(moved.y, static_cast<uint16_t>(free.y));
    advance(1s);
    awaitReplies();
    map().processAllSyncInfo(0, true);
    EXPECT_EQ(map().getSelfPos(), free);
}

// The held relocation item pays first, then the entry's price; a player short of it is told so and offered gold.
TEST_F(MapTrips, TheCastleMovePaysWithTheHeldItemOrItsPriceOnceAndOffersGoldToAPlayerShortOfIt)
{
    if (isShown("Panel_4"))
        tap("m_pBtnClose");
    const ItemShopInfo* entry = MapCastleMovingModel::relocationEntry();
    ASSERT_NE(entry, nullptr);
    const int item = entry->Value.first;
    const int64_t price = entry->Price.second;
    const struct {
        const char* name;
        int64_t gold;
        int items;
    } cases[] = {{"short", price - 1, 0}, {"enough", price + 7, 0}, {"item", 0, 1}};
    for (const auto& test : cases) {
        sandbox::setAttribute(player(), AttributeNumber::Gold, test.gold);
        if (const int more = test.items - ItemManager::singleton()->getItemCount(item); more != 0)
            sandbox::giveItem(player(), item, more);
        awaitReplies();
        server.forgetReceived();
        const engine::Vec2 free = openTheMoveOnAFreeTile();
        ASSERT_TRUE(isShown("m_pTouchArea")) << test.name;
        tap("m_pBtnCheck");
        shot(std::string("map-move-ask-") + test.name);
        if (test.gold < price && test.items == 0) {
            ASSERT_FALSE(isShown("m_pButtonYes")) << "a player short of the price is not asked";
            EXPECT_EQ(textOf("m_pTextshuoming"), text("msg_nogold_txt"));
            EXPECT_EQ(textOf("m_pButtonConfirm"), text("msg_nogold_btn"));
            tap("m_pButtonConfirm");
            awaitReplies();
            EXPECT_TRUE(isOpen<CGiftPackUI>());
            EXPECT_EQ(server.count<CMSG_MOVE_CASTLE>(), 0U);
            CGiftPackUI::closeUI();
            step();
            EXPECT_TRUE(isShown("m_pTouchArea")) << "the preview waits for the gold";
            tap("m_pBtnBack");
            settle();
            continue;
        }
        ASSERT_TRUE(isShown("m_pButtonYes")) << test.name;
        EXPECT_EQ(isShown("m_pText_icon"), test.items == 0) << test.name;
        tap("m_pButtonYes");
        awaitReplies();
        ASSERT_EQ(server.count<CMSG_MOVE_CASTLE>(), 1U) << test.name;
        const CMSG_MOVE_CASTLE moved = server.last<CMSG_MOVE_CASTLE>();
        EXPECT_EQ(moved.buy, test.items == 0 ? 1 : 0) << test.name;
        EXPECT_EQ(moved.id, static_cast<uint32_t>(test.items == 0 ? entry->ID : item)) << test.name;
        advance(1s);
        awaitReplies();
        EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), test.items == 0 ? test.gold - price : test.gold)
            << test.name;
        EXPECT_EQ(ItemManager::singleton()->getItemCount(item), 0) << test.name;
        map().processAllSyncInfo(0, true);
        EXPECT_EQ(map().getSelfPos(), free) << test.name;
    }
}

/// A function item of the table that no test gives, to be sold as a second relocation entry.
constexpr int kOtherFunctionItem = 3'005;

// With a second relocation entry in the shop, the move is priced by the last entry of whose item the player holds
// none, unless he holds the first entry's item, which pays: the price the preview and its question show is the one
// the server charges, and the entry the game buys is the one the server prices the move by.
TEST_F(MapTrips, TheCastleMoveShowsAndChargesThePriceOfTheLastRelocationEntryWhoseItemThePlayerLacks)
{
    if (isShown("Panel_4"))
        tap("m_pBtnClose");
    const ItemShopInfo* first = MapCastleMovingModel::relocationEntry();
    ASSERT_NE(first, nullptr);
    const ItemShopInfo firstEntry = *first;
    const ItemShopInfo second{.ID = 9'137,
                              .Type = ITEM_SHOP_TYPE::Relocation,
                              .Castle = 1,
                              .Price = {static_cast<int>(AttributeNumber::Gold), firstEntry.Price.second + 400},
                              .Value = {kOtherFunctionItem, 1}};
    // The server's table and the game's shop both get the entry, as a shop sent anew would carry it.
    auto& table = const_cast<std::vector<ItemShopInfo>&>(CItemShopConfig::singleton()->getVecItemshopCfgInfo());
    table.push_back(second);
    CItemShopManager::singleton()->setItemShopData(table);
    ASSERT_EQ(ItemManager::singleton()->getItemCount(firstEntry.Value.first), 0);
    ASSERT_EQ(ItemManager::singleton()->getItemCount(second.Value.first), 0);

    const int64_t gold = second.Price.second + 300;
    const struct {
        const char* name;
        int heldItem;
        const char* costText;
        bool buy;
        uint32_t id;
        int64_t charged;
    } cases[] = {
        {"holding neither item", 0, nullptr, true, static_cast<uint32_t>(second.ID), second.Price.second},
        {"holding the second entry's item", second.Value.first, nullptr, true, static_cast<uint32_t>(firstEntry.ID),
         firstEntry.Price.second},
        {"holding the relocation item", firstEntry.Value.first, "1", false,
         static_cast<uint32_t>(firstEntry.Value.first), 0},
    };
    for (const auto& test : cases) {
        sandbox::setAttribute(player(), AttributeNumber::Gold, gold);
        if (test.heldItem != 0)
            sandbox::giveItem(player(), test.heldItem, 1);
        awaitReplies();
        server.forgetReceived();
        const engine::Vec2 free = openTheMoveOnAFreeTile();
        ASSERT_TRUE(isShown("m_pTouchArea")) << test.name;
        const std::string shown =
            test.costText ? test.costText : SSStringForUI::fromVariant(test.charged).text().AsStdString();
        EXPECT_EQ(textOf("m_pTextItemnum"), shown) << test.name << ": the preview's price";
        EXPECT_EQ(MapCastleMovingModel::relocationGold(), test.charged) << test.name << ": the gold asked for";
        tap("m_pBtnCheck");
        ASSERT_TRUE(isShown("m_pButtonYes")) << test.name;
        tap("m_pButtonYes");
        awaitReplies();
        ASSERT_EQ(server.count<CMSG_MOVE_CASTLE>(), 1U) << test.name;
        const CMSG_MOVE_CASTLE moved = server.last<CMSG_MOVE_CASTLE>();
        EXPECT_EQ(moved.buy, test.buy ? 1 : 0) << test.name;
        EXPECT_EQ(moved.id, test.id) << test.name;
        advance(1s);
        awaitReplies();
        EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold - test.charged)
            << test.name << ": the price charged";
        map().processAllSyncInfo(0, true);
        EXPECT_EQ(map().getSelfPos(), free) << test.name << ": the castle moved";
        if (test.heldItem == second.Value.first)
            sandbox::giveItem(player(), test.heldItem, -1);
    }
}

// The server prices the move itself: buying another entry than the one that prices it, or buying while the held
// relocation item pays, is refused and moves nothing.
TEST_F(MapTrips, TheServerRefusesToSellTheMoveAtAnotherEntryThanTheOneThatPricesIt)
{
    if (isShown("Panel_4"))
        tap("m_pBtnClose");
    const ItemShopInfo first = *MapCastleMovingModel::relocationEntry();
    auto& table = const_cast<std::vector<ItemShopInfo>&>(CItemShopConfig::singleton()->getVecItemshopCfgInfo());
    table.push_back({.ID = 9'137,
                     .Type = ITEM_SHOP_TYPE::Relocation,
                     .Castle = 1,
                     .Price = {static_cast<int>(AttributeNumber::Gold), first.Price.second + 400},
                     .Value = {kOtherFunctionItem, 1}});
    sandbox::setAttribute(player(), AttributeNumber::Gold, 1'000'000);
    awaitReplies();
    const engine::Vec2 home = map().getSelfPos();
    const engine::Vec2 free = freeTileNearCastle();
    const auto tryToBuy = [&](int entryId) {
        CMSG_MOVE_CASTLE move;
        move.buy = 1;
        move.id = static_cast<uint32_t>(entryId);
        move.x = static_cast<uint16_t>(free.x);
        move.y = static_cast<uint16_t>(free.y);
        MessageSubject::singleton()->sendMessage(move);
        advance(1s);
        awaitReplies();
        map().processAllSyncInfo(0, true);
    };
    tryToBuy(first.ID);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), 1'000'000) << "the cheaper entry is sold";
    EXPECT_EQ(map().getSelfPos(), home);
    sandbox::giveItem(player(), first.Value.first, 1);
    awaitReplies();
    tryToBuy(9'137);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), 1'000'000) << "gold is taken while the item pays";
    EXPECT_EQ(map().getSelfPos(), home);
}

// A move priced in another currency than gold: whether the player is asked is weighed in gold, and once he agrees
// the price's own currency decides whether he pays or is offered gold, the preview closed and nothing sent.
TEST_F(MapTrips, TheCastleMoveAsksByTheGoldHeldAndChargesInThePricesOwnCurrency)
{
    if (isShown("Panel_4"))
        tap("m_pBtnClose");
    auto* entry = const_cast<ItemShopInfo*>(MapCastleMovingModel::relocationEntry());
    ASSERT_NE(entry, nullptr);
    const int64_t price = entry->Price.second;
    entry->Price.first = static_cast<int>(AttributeNumber::Silver);
    const struct {
        const char* name;
        int64_t gold;
        int64_t silver;
    } cases[] = {{"gold short, silver enough", price - 1, price}, {"gold enough, silver short", price, price - 1}};
    for (const auto& test : cases) {
        sandbox::setAttribute(player(), AttributeNumber::Gold, test.gold);
        sandbox::setAttribute(player(), AttributeNumber::Silver, test.silver);
        awaitReplies();
        server.forgetReceived();
        openTheMoveOnAFreeTile();
        ASSERT_TRUE(isShown("m_pTouchArea")) << test.name;
        tap("m_pBtnCheck");
        if (test.gold < price) {
            ASSERT_FALSE(isShown("m_pButtonYes")) << test.name << ": a player short of gold is asked";
            EXPECT_EQ(textOf("m_pTextshuoming"), text("msg_nogold_txt")) << test.name;
            tap("m_pButtonConfirm");
            awaitReplies();
            EXPECT_TRUE(isOpen<CGiftPackUI>()) << test.name;
            CGiftPackUI::closeUI();
            step();
            EXPECT_TRUE(isShown("m_pTouchArea")) << test.name << ": the preview waits for the gold";
            tap("m_pBtnBack");
            settle();
        } else {
            ASSERT_TRUE(isShown("m_pButtonYes")) << test.name << ": a player who holds the gold is not asked";
            tap("m_pButtonYes");
            awaitReplies();
            EXPECT_TRUE(isOpen<CGiftPackUI>()) << test.name << ": no gold is offered";
            EXPECT_FALSE(isShown("m_pTouchArea")) << test.name << ": the preview stays";
            CGiftPackUI::closeUI();
            step();
        }
        EXPECT_EQ(server.count<CMSG_MOVE_CASTLE>(), 0U) << test.name;
    }
}

// The move's price turns red while the player is short of it and back to its own colour as soon as the gold comes,
// with the preview still open, and red again when the gold is spent.
TEST_F(MapTrips, TheCastleMovesPriceFollowsTheGoldHeldWhileThePreviewIsOpen)
{
    if (isShown("Panel_4"))
        tap("m_pBtnClose");
    const ItemShopInfo* entry = MapCastleMovingModel::relocationEntry();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->Price.first, static_cast<int>(AttributeNumber::Gold));
    const int64_t price = entry->Price.second;
    sandbox::setAttribute(player(), AttributeNumber::Gold, price - 1);
    awaitReplies();
    openTheMoveOnAFreeTile();
    ASSERT_TRUE(isShown("m_pTouchArea"));
    const auto colour = [this] { return control<engine::Text>("m_pTextItemnum").getTextColor(); };
    const engine::Color red = colour();
    EXPECT_EQ(red, (engine::Color{255, 90, 70})) << "the price is red to a player short of it";
    const struct {
        const char* name;
        int64_t gold;
        bool red;
    } steps[] = {{"given gold", price + 665, false}, {"exactly the price", price, false}, {"spent", price - 1, true}};
    for (const auto& test : steps) {
        sandbox::setAttribute(player(), AttributeNumber::Gold, test.gold);
        awaitReplies();
        step();
        ASSERT_TRUE(isShown("m_pTouchArea")) << test.name;
        EXPECT_EQ(colour() == red, test.red) << test.name;
        shot(std::string("map-move-price-") + (test.red ? "short" : "paid"));
    }
}

// Zooming the map drops the preview even while its question is open: the answer that comes after moves nothing.
TEST_F(MapTrips, AMoveAgreedToAfterTheWheelDroppedThePreviewSendsNothing)
{
    if (isShown("Panel_4"))
        tap("m_pBtnClose");
    const engine::Vec2 home = map().getSelfPos();
    openTheMoveOnAFreeTile();
    ASSERT_TRUE(isShown("m_pTouchArea"));
    tap("m_pBtnCheck");
    ASSERT_TRUE(isShown("m_pButtonYes"));
    turnWheel({kPhoneScreen.width / 2, kPhoneScreen.height / 2}, 1);
    settle();
    ASSERT_FALSE(isShown("m_pTouchArea")) << "the wheel leaves the preview standing";
    tap("m_pButtonYes");
    awaitReplies();
    EXPECT_FALSE(isShown("m_pButtonYes"));
    EXPECT_EQ(server.count<CMSG_MOVE_CASTLE>(), 0U);
    advance(1s);
    awaitReplies();
    map().processAllSyncInfo(0, true);
    EXPECT_EQ(map().getSelfPos(), home);
}

// The preview stands on the tile that the finger is over, the tile that a tap there would name: its drag rounds as
// every tap on the map does, at the zoom the map opens with and closer in.
TEST_F(MapTrips, TheCastlePreviewFollowsTheFingerToTheTileUnderItAtEveryZoom)
{
    if (isShown("Panel_4"))
        tap("m_pBtnClose");
    const auto screenOf = [](engine::Vec2 tile) {
        return map().getContainer()->convertToWorldSpace(map().convertTileCoordToNodeCoord(tile));
    };
    const auto previewTile = [] {
        for (const engine::Ref<engine::Node>& node : map().getContainer()->getChildren()) {
            if (const auto* preview = dynamic_cast<const MapCastleMovingModel*>(node.get()))
                return engine::Vec2(static_cast<float>(preview->getTileX()), static_cast<float>(preview->getTileY()));
        }
        return engine::Vec2(-1, -1);
    };
    for (const float notches : {0.0F, 1.0F}) {
        const engine::Vec2 free = freeTileNearCastle();
        lookAt(static_cast<int>(free.x), static_cast<int>(free.y));
        if (notches != 0) {
            turnWheel(middle, notches);
            settle();
            lookAt(static_cast<int>(free.x), static_cast<int>(free.y));
        }
        const float zoom = map().getScrollView()->getZoomScale();
        tapTile(static_cast<int>(free.x), static_cast<int>(free.y));
        advance(2s);
        tapEntry(Op::MoveCity);
        ASSERT_TRUE(isShown("m_pTouchArea")) << "zoom " << zoom;
        ASSERT_EQ(previewTile(), free);

        // Each drag goes from where the preview stands; the tile it ends over takes the preview.
        struct Drag {
            engine::Vec2 by;
            engine::Vec2 lands;
        };
        for (const Drag& step : {Drag{{0, 0.3F}, {0, 0}}, Drag{{0, 0.7F}, {0, 1}}, Drag{{0.6F, -1.7F}, {1, -2}},
                                 Drag{{-1.4F, 0.45F}, {-1, 0}}}) {
            const engine::Vec2 from = previewTile();
            dragBy("m_pTouchArea", screenOf(from + step.by) - screenOf(from));
            settle();
            EXPECT_EQ(previewTile(), from + step.lands)
                << "zoom " << zoom << ", dragged by (" << step.by.x << ", " << step.by.y << ")";
        }
        shot(notches == 0 ? "map-move-preview-dragged" : "map-move-preview-dragged-closer");
        tap("m_pBtnBack");
        settle();
    }
}

TEST_F(MapTrips, TheCastleMovesWhereItsPreviewIsDraggedAndTheNextKingdomIsVisited)
{
    // The monster search folds away, leaving room for the ring.
    if (isShown("Panel_4"))
        tap("m_pBtnClose");
    // A free tile with room for the castle one tile further along y.
    const auto roomBeyond = [](engine::Vec2 tile) {
        return map().checkAreaPlacable(0, static_cast<int>(tile.x), static_cast<int>(tile.y) + 1, 2, 2);
    };
    engine::Vec2 free = freeTileNearCastle();
    for (int skipped = 1; !roomBeyond(free); ++skipped)
        free = freeTileNearCastle(skipped);
    lookAt(static_cast<int>(free.x), static_cast<int>(free.y));
    tapTile(static_cast<int>(free.x), static_cast<int>(free.y));
    // The view eases back into its zoom first, so that the drag measured below stays one tile long.
    advance(2s);
    tapEntry(Op::MoveCity);
    ASSERT_TRUE(isShown("m_pTouchArea"));
    shot("map-trip-move-preview");
    // One tile along y, by the preview's own drag: towards the left of the screen, clear of the side controls.
    const engine::Vec2 target = free + engine::Vec2(0, 1);
    const auto screenOf = [](engine::Vec2 tile) {
        return map().getContainer()->convertToWorldSpace(map().convertTileCoordToNodeCoord(tile));
    };
    // The finger stops a little inside the tile, as a finger does, rather than on the point where two tiles meet.
    dragBy("m_pTouchArea", screenOf(target + engine::Vec2(0.25F, 0.25F)) - screenOf(free));
    settle();
    tap("m_pBtnCheck");
    ASSERT_TRUE(isShown("m_pButtonYes")) << "the move's price is asked first";
    tap("m_pButtonYes");
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_MOVE_CASTLE>(), 1U);
    const CMSG_MOVE_CASTLE moved = server.last<CMSG_MOVE_CASTLE>();
    EXPECT_EQ(moved.x, static_cast<uint16_t>(target.x));
    EXPECT_EQ(moved.y, static_cast<uint16_t>(target.y));
    advance(1s);
    awaitReplies();
    map().processAllSyncInfo(0, true);
    EXPECT_EQ(map().getSelfPos(), engine::Vec2(moved.x, moved.y));
    EXPECT_EQ(map().getObjectIdAtTile(moved.x, moved.y), uint64_t(player().accountId()));
    shot("map-trip-castle-moved");

    // To the east edge, where the arrow leads into the next kingdom, the only neighbour that the realm list knows.
    lookAt(1197, castle().y);
    engine::Node* arrow = nullptr;
    for (const engine::Ref<engine::Node>& node : map().getContainer()->getChildren()) {
        if (!dynamic_cast<engine::ImageView*>(node.get()) || !node->isVisible())
            continue;
        const engine::Vec2 at = node->convertToWorldSpace(node->getAnchorPointInPoints());
        if (at.x >= 0 && at.y >= 0 && at.x <= kPhoneScreen.width && at.y <= kPhoneScreen.height)
            arrow = node.get();
    }
    ASSERT_TRUE(arrow) << "an arrow towards a neighbour shows at the edge";
    tap(arrow);
    awaitReplies();
    advance(1s);
    awaitReplies();
    ASSERT_EQ(server.count<CMSG_START_LOOK_OTHER_SERVER>(), 1U);
    EXPECT_FALSE(map().isSelfServer());
    EXPECT_TRUE(isShown("m_pBtnGoHome"));
    shot("map-trip-next-kingdom");

    tap("m_pBtnGoHome");
    awaitReplies();
    advance(1s);
    EXPECT_TRUE(map().isSelfServer());
    EXPECT_EQ(server.last<CMSG_ENABLE_VIEW>().enable, 1);
}

TEST_F(MapTrips, AQuickReconnectInTheMiddleOfAMarchLeavesTheMapAsTheServerHasIt)
{
    const RurerevMap::OWNER_MARCH_INFO notice = gatherAt(lonelyField());
    advance(2s);
    server.dropConnections();
    ASSERT_TRUE(stepUntil([&] { return server.count<CMSG_QUICK_LOGIN_REQUEST>() > 0; }));
    advance(2s);
    awaitReplies();
    advance(1s);
    awaitReplies();
    // The map asked for its view again and draws the one march the server has, where the server has it.
    EXPECT_TRUE(map().isVisible());
    EXPECT_EQ(server.last<CMSG_ENABLE_VIEW>().enable, 1);
    ASSERT_EQ(map().getOwnMarchNotices().size(), 1U);
    const RurerevMap::OWNER_MARCH_INFO& again = map().getOwnMarchNotices().begin()->second;
    EXPECT_EQ(again.marchId, notice.marchId);
    EXPECT_GT(again.covered, notice.covered);
    ASSERT_TRUE(map().getMarches()->find(notice.marchId));
    EXPECT_EQ(map().getMarches()->size(), 1U);
    EXPECT_EQ(tripRows().size(), 1U);
    shot("map-trip-after-reconnect");
}

TEST_F(MapTrips, TheMonsterSearchStaysAsThePlayerLeftItAcrossVisitsAndRestarts)
{
    ASSERT_TRUE(isShown("Panel_4")) << "a new player finds it open";
    tap("Panel_4/m_pBtnClose");
    settle();
    ASSERT_FALSE(isShown("Panel_4"));
    EXPECT_TRUE(isShown("m_pLayerFind"));

    tap("m_pMainui");
    awaitReplies();
    advance(3s);
    ASSERT_FALSE(map().isVisible());
    openMap();
    EXPECT_FALSE(isShown("Panel_4")) << "back from the city";
    shot("map-search-folded-after-city");

    // As a new start of the game would find it: nothing remembered but the player's own file, read again.
    RurerevMap::monsterSearchShowsNormal() = true;
    CGameLogic::singleton()->reloadGame();
    ASSERT_TRUE(stepUntil([&] { return !map().isVisible(); }));
    enterCity();
    openMap();
    EXPECT_FALSE(isShown("Panel_4")) << "after a restart";

    tap("m_pLayerFind");
    settle();
    EXPECT_TRUE(isShown("Panel_4"));
    tap("m_pMainui");
    awaitReplies();
    advance(3s);
    openMap();
    EXPECT_TRUE(isShown("Panel_4")) << "opened again, it stays open";
}

TEST_F(MapTrips, AMonsterFoundBeforeASoftRestartIsNoLongerTheFoundOne)
{
    if (!isShown("Panel_4"))
        tap("m_pLayerFind");
    tap("m_pBtnInquire");
    awaitReplies();
    ASSERT_TRUE(waitFor([&] { return map().getFoundMonsterId() != 0; }, 5s));
    const uint64_t found = map().getFoundMonsterId();
    const RurerevMap::ObjInfo* const monster = map().getObject(found);
    ASSERT_TRUE(monster);
    const int x = monster->tileX;
    const int y = monster->tileY;

    CGameLogic::singleton()->reloadGame();
    ASSERT_TRUE(stepUntil([&] { return !map().isVisible(); }));
    enterCity();
    openMap();
    lookAt(x, y);
    ASSERT_TRUE(waitFor([&] { return map().getObject(found) != nullptr; })) << "the monster still stands";
    EXPECT_EQ(map().getFoundMonsterId(), 0U) << "nothing was searched for since the restart";
    engine::Node* ringed = nullptr;
    map().getWidgetAsync("found_monster", [&](engine::Node* node) { ringed = node; });
    EXPECT_EQ(ringed, nullptr) << "a guide would point at it";
}

TEST_F(MapTrips, ASoftRestartFromTheMapForgetsItAndTheMapOpensAgain)
{
    gatherAt(lonelyField());
    CGameLogic::singleton()->reloadGame();
    ASSERT_TRUE(stepUntil([&] { return !map().isVisible(); }));
    EXPECT_TRUE(map().getOwnMarchNotices().empty());
    EXPECT_TRUE(map().getObjects().empty());
    enterCity();
    openMap();
    EXPECT_TRUE(map().isVisible());
    EXPECT_EQ(map().getOwnMarchNotices().size(), 1U) << "the server tells of the march still out";
    shot("map-trip-after-restart");
}

namespace {

/// The picture of a model as the screen shows it: the union of its sprites.
std::optional<engine::Rect> pictureOf(const MapBaseModel& model)
{
    std::optional<engine::Rect> picture;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        if (dynamic_cast<const engine::Sprite*>(&node) && node.isVisible()) {
            const engine::Rect rect = UiTest::onScreen(node);
            picture = picture ? picture->united(rect) : rect;
        }
        for (const engine::Ref<engine::Node>& child : engine::Node::Children(node.getChildren()))
            walk(*child);
    };
    if (const engine::Node* root = model.getModelLayer())
        walk(*root);
    return picture;
}

/// The screen boxes of what the open ring shows: its cells with their labels, and its panel.
std::vector<engine::Rect> ringPictures(const ModelPopMenu& ring)
{
    const engine::Size screen = engine::winSize();
    std::vector<engine::Rect> pictures;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        if (!node.isVisible())
            return;
        if (dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::Label*>(&node)) {
            const engine::Rect rect = UiTest::onScreen(node);
            // The area outside the ring, which takes the tap that closes it, shows nothing.
            if (rect.size.width < screen.width / 2)
                pictures.push_back(rect);
        }
        for (const engine::Ref<engine::Node>& child : node.getChildren())
            walk(*child);
        // A picture's or a text's drawing is a part of it.
        for (const engine::Ref<engine::Node>& part : node.getInternalChildren())
            walk(*part);
    };
    walk(ring);
    return pictures;
}

/// The letters of the words on a name plate, as the screen shows them.
std::vector<std::pair<std::string, engine::Rect>> wordsOn(const NodeTreeOrderHooker& plate)
{
    std::vector<std::pair<std::string, engine::Rect>> words;
    if (engine::Node* target = plate.getTarget()) {
        target->forEachDescendant([&](engine::Node& node) {
            if (const auto* text = dynamic_cast<const engine::Text*>(&node);
                text && text->isVisible() && !text->getString().empty())
                words.emplace_back(text->getString(), UiTest::lettersOn(*text));
        });
    }
    return words;
}

/// Whether the map's order drawer drew the plate in its last drawing.
bool drawn(const NodeTreeOrderDrawer& drawer, const NodeTreeOrderHooker& plate)
{
    return plate.isVisibleInTree() && !drawer.isPlateCovered(plate) && !plate.isBeyondTheEdge();
}

} // namespace

// What stands around the player's castle, his league mates' and his league's territory is drawn clear of each other:
// no castle, seat, camp, field or monster covers another.
TEST_F(MapTrips, NothingAroundTheCastleCoversAnother)
{
    struct Drawn {
        uint64_t id;
        int x;
        int y;
        engine::Rect picture;
    };
    std::vector<std::pair<int, int>> places = {{castle().x, castle().y}};
    for (const auto& [id, mate] : realm().castles)
        if (sandbox::samplePerson(id))
            places.emplace_back(mate.x, mate.y);
    for (const auto& [id, seat] : realm().dominions)
        if (seat.dominionId == sandbox::kSampleDominionId)
            places.emplace_back(CDominionConfig::singleton()->getConfig(static_cast<int>(seat.dominionId))->x,
                                CDominionConfig::singleton()->getConfig(static_cast<int>(seat.dominionId))->y);
    int seen = 0;
    for (const auto& [x, y] : places) {
        lookAt(x, y);
        std::vector<Drawn> drawn;
        for (const auto& [id, object] : map().getObjects()) {
            if (!object.model || !object.model->isVisible())
                continue;
            if (const auto picture = pictureOf(*object.model))
                drawn.push_back({id, object.tileX, object.tileY, *picture});
        }
        seen += static_cast<int>(drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(drawn[i].picture.intersects(drawn[j].picture))
                    << drawn[i].id << " at " << drawn[i].x << "," << drawn[i].y << " and " << drawn[j].id << " at "
                    << drawn[j].x << "," << drawn[j].y;
    }
    EXPECT_GE(seen, 10);
    lookAt(castle().x, castle().y);
    shot("map-buildings-apart");
}

// The castles' names read over the armies on the map: in every frame, as a column leaves the player's castle, as it
// reaches the castle it attacks and fights there, and as it leaves that castle and comes home, no figure of it covers
// the letters of a name plate in view, the castle's it stands on among them.
TEST_F(MapTrips, NoArmyCoversTheNameOfACastleInViewAsItLeavesOrReachesOne)
{
    const auto self = static_cast<uint64_t>(player().accountId());
    const SCastleSynInfoBase aimed = openTheAttackOnTheNearestForeignCastle();
    const auto lookBeside = [&](int x, int y) { lookAt(x, y); };
    lookBeside(castle().x, castle().y);
    dispatchHeroes(2);
    ASSERT_EQ(server.last<CMSG_START_MARCH>().marchType, static_cast<uint8_t>(EMarchType::AttackCity));

    const auto ownMarch = [&]() -> const MarchDisplay::Entry* {
        for (const auto& [id, shown] : map().getMarches()->entries())
            if (shown.model && shown.model->getMarchInfo().ownerId == self)
                return &shown;
        return nullptr;
    };
    // Watches every frame until `done`, and takes a picture a second after an army and a name first stood in view
    // together; answers in how many frames they did.
    int covered = 0;
    const auto watch = [&](const std::string& where, const std::string& picture,
                           const std::function<bool(const mapnames::NamesAndArmies&)>& done) {
        int together = 0;
        const bool ended = stepUntil(
            [&] {
                const mapnames::NamesAndArmies seen = mapnames::look();
                together += seen.figures > 0 && seen.names > 0 ? 1 : 0;
                if (together == 30 && seen.figures > 0 && seen.names > 0)
                    shot(picture);
                for (const std::string& name : seen.covered)
                    if (++covered <= 5)
                        ADD_FAILURE() << where << ": an army covers the name " << name;
                return done(seen);
            },
            300s);
        EXPECT_TRUE(ended) << where << " never ends";
        return together;
    };
    // Lets the march go on unwatched until it is a few seconds from where it goes, and looks there.
    const auto nearlyThere = [&](int x, int y) {
        ASSERT_TRUE(waitFor([&] {
            const MarchDisplay::Entry* march = ownMarch();
            return march && march->model->getMarchInfo().getRemainTime() < 8;
        }));
        lookBeside(x, y);
    };

    // It leaves: the column walks out of the castle's square and out of sight.
    bool seenLeaving = false;
    EXPECT_GT(watch("leaving home", "map-trip-army-leaves",
                    [&](const mapnames::NamesAndArmies& seen) {
                        seenLeaving = seenLeaving || seen.figures > 0;
                        return seenLeaving && seen.figures == 0;
                    }),
              0);
    // It reaches the castle, fights there, and its way home leaves that castle.
    nearlyThere(aimed.x, aimed.y);
    bool fought = false;
    EXPECT_GT(watch("at the castle attacked", "map-trip-army-fights",
                    [&](const mapnames::NamesAndArmies& seen) {
                        const MarchDisplay::Entry* march = ownMarch();
                        fought = fought || (march && march->model->getMarchInfo().marchType >=
                                                         static_cast<uint8_t>(EMarchType::Returning));
                        return fought && march && seen.figures == 0;
                    }),
              0);
    // It comes home.
    nearlyThere(castle().x, castle().y);
    EXPECT_GT(watch("coming home", "map-trip-army-home",
                    [&](const mapnames::NamesAndArmies&) { return ownMarch() == nullptr; }),
              0);
    EXPECT_EQ(covered, 0) << "times an army covered a castle's name";
    EXPECT_TRUE(waitFor([&] { return map().getOwnMarchNotices().empty(); })) << "the column never came home";
}

// The ring of a march rides on it over the name plates, as every ring does, and the march goes back under them once the
// ring closes.
TEST_F(MapTrips, AMarchsRingLiesOverTheNamePlatesAndTheMarchGoesBackUnderThemWhenItCloses)
{
    const SCastleSynInfoBase aimed = openTheAttackOnTheNearestForeignCastle();
    dispatchHeroes(2);
    ASSERT_EQ(map().getOwnMarchNotices().size(), 1U);
    const uint64_t marchId = map().getOwnMarchNotices().begin()->second.marchId;

    // Halfway, far from either castle, where a tap meets the march alone.
    const auto march = [&] { return map().getMarches()->find(marchId); };
    ASSERT_TRUE(waitFor([&] {
        const MarchDisplay::Entry* shown = march();
        return shown && shown->model->getMarchInfo().getRemainTime() < shown->model->getMarchInfo().getTotalTime() / 2;
    }));
    lookAt((castle().x + aimed.x) / 2, (castle().y + aimed.y) / 2);
    ASSERT_TRUE(march() && !march()->model->getTouchTargets().empty());
    const NodeTreeOrderDrawer& plates = *map().getOrderDrawer();
    EXPECT_TRUE(drawnAfter(plates, *march()->model)) << "the march is drawn over the name plates";

    tapOn(march()->model->getTouchTargets().front());
    settle();
    ASSERT_NE(menu(), nullptr) << "the march's ring did not open";
    ASSERT_EQ(menu()->getParent(), march()->model.get()) << "another ring opened";
    EXPECT_TRUE(drawnAfter(*menu(), plates)) << "the ring lies under the name plates";

    // No words of a plate read under the ring as it opens: the plates it covers are left out while it is open.
    mapnames::look();
    const std::vector<engine::Rect> ring = ringPictures(*menu());
    const auto meetsTheRing = [&](const engine::Rect& box) {
        return std::ranges::any_of(ring, [&](const engine::Rect& part) { return !standApart(box, part); });
    };
    int underTheRing = 0;
    for (const NodeTreeOrderHooker* plate : plates.getPass(0)) {
        if (!plate->isVisibleInTree() || !meetsTheRing(plate->getScreenBox()))
            continue;
        ++underTheRing;
        if (!drawn(plates, *plate))
            continue;
        for (const auto& [name, letters] : wordsOn(*plate))
            EXPECT_FALSE(meetsTheRing(letters)) << name << " reads under the ring";
    }
    EXPECT_GE(underTheRing, 1) << "a plate lies where the ring opens";
    // The view keeps the march where its ring and panel stand clear of the rows of troops out and the controls.
    advance(2s);
    EXPECT_TRUE(ringStandsClear());
    shot("map-trip-march-ring");

    pressBack();
    settle();
    EXPECT_EQ(menu(), nullptr);
    ASSERT_TRUE(march() && march()->model);
    EXPECT_TRUE(drawnAfter(plates, *march()->model)) << "the march stays over the name plates after its ring closed";
}

// The player's castle in the middle of the view reads its name while troops are out, their rows on the screen's left
// beside its plate: at the zoom the map opens at and across the range a pinch settles in, the plate is drawn and its
// words stand whole, clear of every row.
TEST_F(MapTrips, TheCastleInTheMiddleOfTheViewReadsItsNameBesideTheRowsOfTroopsOut)
{
    openTheAttackOnTheNearestForeignCastle();
    dispatchHeroes(2);
    const auto self = static_cast<uint64_t>(player().accountId());
    const CClientMapConfig& table = *CClientMapConfig::singleton();
    const float f = map().getScrollView()->getViewSize().height / 720;
    const float opening = f * table.init_zoom[0] / table.init_zoom[1];
    for (const float zoom : {opening, f * table.zoom[2], f * (table.zoom[2] + table.zoom[1]) / 2, f * table.zoom[1]}) {
        map().getScrollView()->setZoomScale(zoom);
        lookAt(castle().x, castle().y);
        mapnames::look();
        const MapBaseModel& own = *map().getObject(self)->model;
        const NodeTreeOrderDrawer& drawer = *map().getOrderDrawer();
        const NodeTreeOrderHooker* plate = nullptr;
        for (const NodeTreeOrderHooker* hooker : drawer.getPass(0))
            if (hooker->getTarget() && hooker->getTarget()->isDescendantOf(&own))
                plate = hooker;
        ASSERT_NE(plate, nullptr);
        EXPECT_TRUE(drawn(drawer, *plate)) << "no name under the castle at zoom " << zoom;
        const std::vector<std::pair<std::string, engine::Rect>> words = wordsOn(*plate);
        ASSERT_EQ(words.size(), 1U);
        EXPECT_EQ(words.front().first,
                  filled("map_player_name_own", "(" + LeagueDataManager::singleton()->getLeagueInfo().shortName + ")"));
        int shown = 0;
        for (const engine::Node* row : findAll("m_pTextCollectname")) {
            const engine::Node* panel = row->getParent();
            while (panel && panel->getName() != "Panel_1")
                panel = panel->getParent();
            if (!panel || !panel->isVisibleInTree())
                continue;
            ++shown;
            EXPECT_TRUE(standApart(words.front().second, onScreen(*panel))) << textOf(row) << " covers the name";
        }
        EXPECT_GE(shown, 2) << "the attack's row and the garrison's";
        if (zoom == opening)
            shot("map-trip-castle-beside-the-rows");
    }
}
