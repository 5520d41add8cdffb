#include "Engine/widgets/ListView.h"
#include "Engine/widgets/ScrollView.h"
#include "Engine/widgets/Text.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/support/Bytes.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/MapJourney.h"
#include "UI/defence/CCityPlusDetail.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/march/CMarchBackUI.h"
#include "UI/march/CMarchSpeedUpUI.h"
#include "UI/march/CSpyUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/march/MapDetailCollectUI.h"
#include "UI/march/MapDetailTrainUI.h"
#include "UI/march/MarchInfoUI.h"
#include "base/Formatting.h"
#include "config/Table.h"
#include "config/enums/MarchType.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/defence/CCityPlusManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/model/MapResourceModel.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/boosts.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <cmath>

using namespace sample;

namespace {

using namespace std::chrono_literals;
using Op = eMapOperation;

constexpr int kForcedMarch = 5101;
constexpr int kForcedMarchShop = 55;
constexpr int kDoubleMarchShop = 56;
constexpr int kDoubleMarchPrice = 90;
/// The sandbox's marches of other players.
constexpr uint64_t kRally = 80'001;
constexpr uint64_t kStrangersGathering = 80'002;

TEST(MarchDialogRules, AMarchItemUseIsSeventeenBytes)
{
    CMSG_MARCH_USE_ITEM held;
    held.marchId = 0x0102030405060708;
    held.itemOrShopId = 5101;
    EXPECT_EQ(held.toFrame(), bytesOf("1100 8300 0807060504030201 00 ed130000"));

    CMSG_MARCH_USE_ITEM bought;
    bought.marchId = 9;
    bought.useMode = CMSG_MARCH_USE_ITEM::Buy;
    bought.itemOrShopId = 56;
    EXPECT_EQ(bought.toFrame(), bytesOf("1100 8300 0900000000000000 01 38000000"));
}

TEST(MarchDialogRules, ALeaguesMarchesAreCalledBackWithLeagueRecallItems)
{
    struct Case {
        int purpose;
        ITEM_SHOP_TYPE expected;
    };
    constexpr Case kCases[] = {
        {0, ITEM_SHOP_TYPE::MarchRecall},   {6, ITEM_SHOP_TYPE::MarchRecall},   {7, ITEM_SHOP_TYPE::LeagueRecall},
        {8, ITEM_SHOP_TYPE::MarchRecall},   {10, ITEM_SHOP_TYPE::LeagueRecall}, {11, ITEM_SHOP_TYPE::MarchRecall},
        {15, ITEM_SHOP_TYPE::LeagueRecall}, {16, ITEM_SHOP_TYPE::LeagueRecall}, {17, ITEM_SHOP_TYPE::MarchRecall},
        {20, ITEM_SHOP_TYPE::LeagueRecall}, {21, ITEM_SHOP_TYPE::LeagueRecall}, {22, ITEM_SHOP_TYPE::MarchRecall},
        {101, ITEM_SHOP_TYPE::MarchRecall},
    };
    for (const Case& each : kCases)
        EXPECT_EQ(marchRecallShopType(each.purpose), each.expected) << "purpose " << each.purpose;
}

TEST(MarchDialogRules, TimesAndTheBarCountAMarchWithoutSpeedOrTotalAsNone)
{
    // Five tiles straight and one more, at half a tile a second: twelve seconds, of which four have gone.
    SMarchSyncInfo march;
    march.speed = 500;
    march.fromX = 10;
    march.fromY = 10;
    march.toX = 13;
    march.toY = 14;
    march.extraDistance = 1;
    march.coveredDistance = 2'000;
    const MarchSeconds seconds = marchSecondsOf(march);
    EXPECT_EQ(seconds.total, 12);
    EXPECT_EQ(seconds.remain, 8);

    march.speed = 0;
    EXPECT_EQ(marchSecondsOf(march).total, 0);
    EXPECT_EQ(marchSecondsOf(march).remain, 0);

    EXPECT_FLOAT_EQ(marchBarStart(12, 8), 100 - 400.0F / 12);
    EXPECT_FLOAT_EQ(marchBarStart(100, 100), 99) << "a march just set out shows one percent gone";
    EXPECT_FLOAT_EQ(marchBarStart(0, 0), 99);
}

/// One gathering sent to a field away from the castle, and the dialogs that its ring menu opens.
struct MarchDialogs : OnTheWorldMap {
    void SetUp() override
    {
        OnTheWorldMap::SetUp();
        // The monster search stands over the lower half of the screen; the player puts it away.
        if (isShown("Panel_4"))
            tap("Panel_4/m_pBtnClose");
        map().getScrollView()->setZoomScale(map().getScrollView()->getMinScale());
        settle();
    }

    /// Sends a gathering to a field that lies well away from the castle, or heroes to a training ground, and
    /// answers the march's id; `field` tells which field it went to.
    uint64_t sendGathering(bool training = false, uint64_t* sentTo = nullptr)
    {
        const engine::Vec2 own = RurerevMap::getSelfPos();
        for (const auto& [id, field] : realm().resourceFields) {
            const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(field.typeId);
            if (!row || (row->type == 17) != training || field.occupantId != 0 || std::abs(field.x - own.x) <= 8 ||
                !standsAlone(id, field.x, field.y))
                continue;
            if (sentTo)
                *sentTo = id;
            show(id, field.x, field.y);
            tapObject(id);
            tapEntry(training ? Op::Train : Op::Gather);
            EXPECT_TRUE(isOpen<HeroExpeditionUI>());
            tap("m_pListView_1/m_pLayerHero");
            tap("m_pButtonGo");
            awaitReplies();
            // Long enough for the column to get clear of the castle, so that a tap meets the march alone.
            advance(20s);
            awaitReplies();
            map().processAllSyncInfo(0, true);
            settle();
            if (map().getOwnMarchNotices().size() != 1)
                throw std::runtime_error("the gathering did not leave");
            return map().getOwnMarchNotices().begin()->first;
        }
        throw std::runtime_error(training ? "no training ground away from the castle"
                                          : "no field away from the castle");
    }

    /// Brings the march to the middle of the view, or `right` screen points right of it, and opens its ring menu
    /// with a tap on it.
    void tapMarch(uint64_t marchId, float right = 0)
    {
        const MarchDisplay::Entry* march = map().getMarches() ? map().getMarches()->find(marchId) : nullptr;
        ASSERT_NE(march, nullptr);
        const float zoom = map().getScrollView()->getZoomScale();
        const engine::Vec2 at =
            map().convertNodeCoordToTileCoord(march->model->getPosition() - engine::Vec2(right / zoom, 0));
        lookAt(static_cast<int>(at.x), static_cast<int>(at.y));
        march = map().getMarches()->find(marchId);
        ASSERT_NE(march, nullptr);
        ASSERT_FALSE(march->model->getTouchTargets().empty());
        tapOn(march->model->getTouchTargets().front());
        settle();
        ASSERT_TRUE(menu());
    }

    static std::vector<CMarchSpeedUpItemUI*> cells(engine::Node* list)
    {
        std::vector<CMarchSpeedUpItemUI*> found;
        for (const auto& child : list->getChildren()) {
            if (auto* cell = dynamic_cast<CMarchSpeedUpItemUI*>(child.get()))
                found.push_back(cell);
        }
        return found;
    }

    void tapCell(CMarchSpeedUpItemUI* cell) { tap(cell->findWidget("m_pButtonTwo")); }

    /// Waits until a sample march of another player has gone a few tiles out of its start, clear of the castle there,
    /// whose picture would take a tap, and near enough to it for a view of its start to show it.
    sandbox::SampleMarch awaitSampleMarch(uint64_t id)
    {
        const auto find = [this, id]() -> std::optional<sandbox::SampleMarch> {
            for (const sandbox::SampleMarch& sample : sandbox::sampleMarches(server)) {
                if (sample.march.marchId == id)
                    return sample;
            }
            return std::nullopt;
        };
        const bool out = waitFor(
            [&] {
                const std::optional<sandbox::SampleMarch> sample = find();
                return sample && sample->march.purpose < 100 && sample->march.coveredDistance >= 4'000 &&
                       sample->march.coveredDistance <= 8'000;
            },
            std::chrono::seconds(400));
        if (!out)
            throw std::runtime_error("sample march " + std::to_string(id) + " never set out");
        return *find();
    }
};

} // namespace

TEST_F(MarchDialogs, ASpeedUpSpendsAHeldItemThenBuysOneAskingOnlyTheFirstTime)
{
    const uint64_t marchId = sendGathering();
    tapMarch(marchId);
    tapEntry(Op::SpeedUpMarch);
    ASSERT_TRUE(isOpen<CMarchSpeedUpUI>());
    CMarchSpeedUpUI& dialog = *CMarchSpeedUpUI::_getDialog();
    const int before = dialog.getRemainSeconds();
    ASSERT_GT(before, 4);
    EXPECT_TRUE(shows(text("map_walk_speed_title")));
    const int held = ItemManager::singleton()->getItemCount(kForcedMarch);
    ASSERT_GT(held, 0);

    std::vector<CMarchSpeedUpItemUI*> offered = cells(&control<engine::Node>("m_pLayerBuildspeedlist"));
    ASSERT_EQ(offered.size(), 2U) << "the held item, and the one for sale";
    EXPECT_EQ(offered[0]->getShopId(), kForcedMarchShop);
    EXPECT_EQ(offered[0]->getOwnedCount(), held);
    EXPECT_EQ(offered[1]->getShopId(), kDoubleMarchShop);
    EXPECT_EQ(offered[1]->getOwnedCount(), 0);
    shot("march-speed-up");

    // The held item: a quarter of the time left goes, and one fewer is held.
    tapCell(offered[0]);
    awaitReplies();
    const CMSG_MARCH_USE_ITEM used = server.last<CMSG_MARCH_USE_ITEM>();
    EXPECT_EQ(used.marchId, marchId);
    EXPECT_EQ(used.useMode, CMSG_MARCH_USE_ITEM::Owned);
    EXPECT_EQ(used.itemOrShopId, kForcedMarch);
    ASSERT_TRUE(isOpen<CMarchSpeedUpUI>());
    EXPECT_LE(dialog.getRemainSeconds(), before * 3 / 4 + 1);
    // A tip tells of the speed-up.
    ASSERT_TRUE(isOpen<CSystemTip>());
    EXPECT_TRUE(shows(text("system_box_title_7"), CSystemTip::_getDialog()));
    shot("march-speed-up-tip");
    EXPECT_EQ(sandbox::itemCount(player(), kForcedMarch), held - 1);
    EXPECT_EQ(ItemManager::singleton()->getItemCount(kForcedMarch), held - 1);
    offered = cells(&control<engine::Node>("m_pLayerBuildspeedlist"));
    ASSERT_EQ(offered.size(), 2U);
    EXPECT_EQ(offered[0]->getOwnedCount(), held - 1) << "the list is drawn again with the new count";

    // The item for sale asks once before its gold is spent; a no spends nothing.
    const int64_t gold = GetMainPlayer()->getValue(AttributeNumber::Gold);
    ASSERT_GE(gold, 2 * kDoubleMarchPrice);
    const size_t requests = server.all<CMSG_MARCH_USE_ITEM>().size();
    tapCell(offered[1]);
    settle();
    shot("march-speed-up-buy");
    tap("m_pBtnClose");
    awaitReplies();
    EXPECT_EQ(server.all<CMSG_MARCH_USE_ITEM>().size(), requests);

    const int shortened = dialog.getRemainSeconds();
    tapCell(cells(&control<engine::Node>("m_pLayerBuildspeedlist"))[1]);
    settle();
    tap("m_pButtonConfirm");
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MARCH_USE_ITEM>().useMode, CMSG_MARCH_USE_ITEM::Buy);
    EXPECT_EQ(server.last<CMSG_MARCH_USE_ITEM>().itemOrShopId, kDoubleMarchShop);
    EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold - kDoubleMarchPrice);
    ASSERT_TRUE(isOpen<CMarchSpeedUpUI>());
    EXPECT_LE(dialog.getRemainSeconds(), shortened / 2 + 1);

    // The second purchase goes out at once.
    if (dialog.getRemainSeconds() > 2) {
        tapCell(cells(&control<engine::Node>("m_pLayerBuildspeedlist"))[1]);
        awaitReplies();
        EXPECT_EQ(server.all<CMSG_MARCH_USE_ITEM>().size(), requests + 2);
        EXPECT_EQ(GetMainPlayer()->getValue(AttributeNumber::Gold), gold - 2 * kDoubleMarchPrice);
    }
}

// The map times a march anew only when its speed changes: a speed-up makes the march faster for the rest of its leg,
// and its column on the map keeps pace with the dialog's countdown all the way to the field, rather than falling
// behind and vanishing half-way when the march ends.
TEST_F(MarchDialogs, AForcedMarchUsedWithTheSpeedUpOpenCarriesTheColumnToTheFieldInTheShortenedTime)
{
    const uint64_t marchId = sendGathering();
    tapMarch(marchId);
    tapEntry(Op::SpeedUpMarch);
    ASSERT_TRUE(isOpen<CMarchSpeedUpUI>());
    CMarchSpeedUpUI& dialog = *CMarchSpeedUpUI::_getDialog();
    const int before = dialog.getRemainSeconds();
    tapCell(cells(&control<engine::Node>("m_pLayerBuildspeedlist"))[0]);
    awaitReplies();
    map().processAllSyncInfo(0, true);
    const int after = dialog.getRemainSeconds();
    ASSERT_LE(after, before * 3 / 4 + 1);
    const auto columnLeft = [&] {
        const MarchDisplay::Entry* march = map().getMarches()->find(marchId);
        return march && march->model ? march->model->getMarchInfo().getRemainTime() : -1.0F;
    };
    EXPECT_NEAR(columnLeft(), static_cast<float>(after), 1.5F) << "the column is timed anew";

    // Answering the server between the seconds takes frames too, so the server's clock tells the time gone.
    const int64_t start = sandbox::Server::now();
    int64_t seconds = 0;
    float lastLeft = columnLeft();
    while (map().getCollectInfos().empty() && seconds < before) {
        lastLeft = columnLeft();
        advance(1s);
        awaitReplies();
        seconds = sandbox::Server::now() - start;
    }
    EXPECT_FALSE(map().getCollectInfos().empty()) << "the gatherers arrive";
    EXPECT_NEAR(seconds, after, 2) << "in the shortened time";
    EXPECT_LT(lastLeft, 2.0F) << "the column had nearly reached the field when the march ended";
    EXPECT_FALSE(isOpen<CMarchSpeedUpUI>());
}

TEST_F(MarchDialogs, ARecallClosesAtOnceAndTheServerTurnsTheMarchForHome)
{
    const uint64_t marchId = sendGathering();
    tapMarch(marchId);
    tapEntry(Op::RecallMarch);
    ASSERT_TRUE(isOpen<CMarchBackUI>());
    EXPECT_TRUE(shows(text("map_walk_recall_title")));
    const std::vector<CMarchSpeedUpItemUI*> offered = cells(&control<engine::Node>("m_pListView"));
    ASSERT_FALSE(offered.empty());
    const int held = sandbox::itemCount(player(), kRecallHorn);
    ASSERT_GT(held, 0);
    EXPECT_EQ(offered[0]->getOwnedCount(), held) << "a gathering is called back with march recall items";
    shot("march-recall");

    tapCell(offered[0]);
    EXPECT_FALSE(isOpen<CMarchBackUI>()) << "the dialog goes before the server answers";
    awaitReplies();
    EXPECT_EQ(server.last<CMSG_MARCH_USE_ITEM>().itemOrShopId, kRecallHorn);
    EXPECT_EQ(sandbox::itemCount(player(), kRecallHorn), held - 1);
    const auto notice = map().getOwnMarchNotices().find(marchId);
    ASSERT_NE(notice, map().getOwnMarchNotices().end());
    EXPECT_GE(notice->second.marchType, 100) << "the march is on its way home";

    // Already on the way home, it cannot be recalled again, and nothing is spent on the attempt.
    CMSG_MARCH_USE_ITEM again;
    again.marchId = marchId;
    again.itemOrShopId = kRecallHorn;
    sendMessage(again);
    awaitReplies();
    EXPECT_EQ(sandbox::itemCount(player(), kRecallHorn), held - 1);
}

TEST_F(MarchDialogs, ScoutingAForeignCastleSendsScoutsAloneForTheFoodItsLevelCosts)
{
    const auto self = static_cast<uint64_t>(player().accountId());
    uint64_t target = 0;
    for (const auto& [id, castle] : realm().castles) {
        // Neither a league mate's nor shielded.
        if (id != self && castle.leagueShortName != "EMB" && (castle.state & 1) == 0 && castle.level >= 1 &&
            castle.level <= 5 && standsAlone(id, castle.x, castle.y)) {
            target = id;
            break;
        }
    }
    ASSERT_NE(target, 0U) << "no foreign castle stands alone";
    const SCastleSynInfoBase castle = realm().castles.at(target);
    const int64_t cost = 100 * castle.level;

    // Too little food: the cost is red, food can be bought, and the scouts stay home.
    sandbox::setAttribute(player(), AttributeNumber::Food, cost - 1);
    awaitReplies();
    show(target, castle.x, castle.y);
    tapObject(target);
    tapEntry(Op::Scout);
    ASSERT_TRUE(isOpen<CSpyUI>());
    EXPECT_TRUE(shows(castle.ownerName, &control<engine::Node>("m_pTextSpyname")));
    EXPECT_EQ(textOf("Text_39"), "X:" + std::to_string(castle.x) + " Y:" + std::to_string(castle.y));
    EXPECT_EQ(textOf("m_pTextSpymoney"), std::to_string(cost));
    EXPECT_TRUE(isShown("m_pButtonAdd"));
    const engine::Color red = CClientGlobalConfig::singleton()->RedTidStyle;
    EXPECT_EQ(control<engine::Text>("m_pTextSpymoney").getTextColor(), red);
    shot("spy-too-little-food");
    tap("Button_3");
    settle();
    shot("spy-buy-food");
    tap("m_pBtnClose");
    EXPECT_TRUE(isOpen<CSpyUI>());
    EXPECT_EQ(server.count<CMSG_START_MARCH>(), 0U);

    // Food that arrives while the dialog is open is counted at once.
    sandbox::setAttribute(player(), AttributeNumber::Food, cost);
    awaitReplies();
    EXPECT_FALSE(isShown("m_pButtonAdd"));
    // Back to the label's own colour, as the cost's text gives none of its own.
    EXPECT_NE(control<engine::Text>("m_pTextSpymoney").getTextColor(), red) << "no longer red";
    shot("spy");
    tap("Button_3");
    awaitReplies();
    EXPECT_FALSE(isOpen<CSpyUI>());
    const CMSG_START_MARCH sent = server.last<CMSG_START_MARCH>();
    EXPECT_EQ(sent.marchType, static_cast<uint8_t>(EMarchType::Scout));
    EXPECT_EQ(sent.targetId, target);
    EXPECT_TRUE(sent.heroIds.empty());
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Food), 0) << "the scouts took their food";
    ASSERT_EQ(map().getOwnMarchNotices().size(), 1U);
    ASSERT_TRUE(waitFor([&] { return map().getOwnMarchNotices().empty(); })) << "the scouts come home";
}

// A shield may go up after the castle's menu, its scouting dialog or the attack's choice of heroes opened: each way
// ends in the shield's tip, and the server, asked all the same, sends no scouts.
TEST_F(MarchDialogs, AShieldRaisedWhileScoutingOrAnAttackIsChosenEndsInTheShieldsTipAndTheServerSendsNoScouts)
{
    const auto self = static_cast<uint64_t>(player().accountId());
    uint64_t target = 0;
    for (const auto& [id, castle] : realm().castles) {
        if (id != self && castle.leagueShortName != "EMB" && (castle.state & 1) == 0 && castle.level >= 1 &&
            castle.level <= 5 && standsAlone(id, castle.x, castle.y)) {
            target = id;
            break;
        }
    }
    ASSERT_NE(target, 0U) << "no foreign castle stands alone";
    const auto shield = [&](bool up) {
        SCastleSynInfoBase& castle = realm().castles.at(target);
        castle.state = static_cast<uint8_t>(up ? castle.state | 1 : castle.state & ~1);
        CMSG_CASTLE_SYNC sync;
        sync.castles = {castle};
        sandbox::sendToViewers(server, realm().serverId, sync);
        awaitReplies();
        map().processAllSyncInfo(0, true);
        settle();
    };
    const SCastleSynInfoBase castle = realm().castles.at(target);
    const int64_t food = sandbox::attribute(player(), AttributeNumber::Food);
    ASSERT_GE(food, 100 * castle.level);

    // Raised while the menu is open.
    show(target, castle.x, castle.y);
    tapObject(target);
    tapEntry(Op::Scout);
    ASSERT_TRUE(isOpen<CSpyUI>());
    tap("m_pBtnClose");
    settle();
    tapObject(target);
    ASSERT_TRUE(menu());
    shield(true);
    tapEntry(Op::Scout);
    EXPECT_FALSE(isOpen<CSpyUI>());
    EXPECT_TRUE(shows(text("map_protect_noattack_text")));
    advance(3s);
    settle();

    // Raised while the scouting dialog is open.
    shield(false);
    show(target, castle.x, castle.y);
    tapObject(target);
    tapEntry(Op::Scout);
    ASSERT_TRUE(isOpen<CSpyUI>());
    shield(true);
    tap("Button_3");
    awaitReplies();
    EXPECT_FALSE(isOpen<CSpyUI>());
    EXPECT_TRUE(shows(text("map_protect_noattack_text")));
    shot("spy-shield-raised");
    EXPECT_EQ(server.count<CMSG_START_MARCH>(), 0U);
    advance(3s);
    settle();

    // Raised while the attack's heroes are chosen.
    shield(false);
    show(target, castle.x, castle.y);
    tapObject(target);
    tapEntry(Op::Attack);
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    shield(true);
    tap("m_pListView_1/m_pLayerHero");
    tap("m_pButtonGo");
    awaitReplies();
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
    EXPECT_TRUE(shows(text("map_protect_noattack_text")));
    EXPECT_EQ(server.count<CMSG_START_MARCH>(), 0U);

    // A request that comes all the same is turned down: no scouts leave and no food is taken.
    RurerevMap::getInstance()->doMarch(static_cast<int>(EMarchType::Scout), castle.x, castle.y, target, {});
    awaitReplies();
    advance(1s);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_START_MARCH>(), 1U);
    EXPECT_TRUE(map().getOwnMarchNotices().empty());
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Food), food);
}

TEST_F(MarchDialogs, AMarchsDetailsShowItsHeroesAndCountDownToItsArrival)
{
    const uint64_t marchId = sendGathering();
    // Right of the middle, so that the ring's first entry stands clear of the troops list at the left.
    tapMarch(marchId, 240);
    tapEntry(Op::MarchDetails);
    awaitReplies();
    settle();
    ASSERT_TRUE(isOpen<MarchInfoUI>());
    const ModelMarchInfo& march = map().getMarches()->find(marchId)->model->getMarchInfo();
    EXPECT_EQ(textOf("m_pTextTargetMapAtk"),
              "(" + std::to_string(march.targetX()) + ", " + std::to_string(march.targetY()) + ")");
    EXPECT_EQ(textOf("m_pTextTeamNumAtk"), std::to_string(march.groups.front().armies.size()));
    EXPECT_TRUE(shows(player().state<sandbox::Lord>().name, &control<engine::Node>("m_pTextTeamLeaderAtk")));
    auto& blocks = control<engine::ListView>("m_pListViewAll");
    ASSERT_EQ(blocks.getItemCount(), 1) << "the player's own block only";
    auto* rows = dynamic_cast<engine::ListView*>(blocks.getItem(0)->findDescendant("m_pCellListView"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->getItemCount(), static_cast<int>(march.groups.front().armies.size()));
    int64_t soldiers = 0;
    for (const SMarchArmyInfo& army : march.groups.front().armies)
        soldiers += army.soldierCount;
    EXPECT_EQ(textOf(blocks.getItem(0)->findDescendant("m_pCellTextPlayname")), march.groups.front().name);
    EXPECT_EQ(textOf(blocks.getItem(0)->findDescendant("m_pCellTextPlaynum")), std::to_string(soldiers));
    const std::string before = textOf("m_pTextJoinTimeAtk");
    EXPECT_TRUE(before.starts_with("Arrives in ")) << before;
    shot("march-info");
    advance(2s);
    EXPECT_NE(textOf("m_pTextJoinTimeAtk"), before) << "the count-down runs";

    // A second look replaces the blocks rather than adding to them.
    MarchInfoUI::showUI(false, {.march = march});
    EXPECT_EQ(control<engine::ListView>("m_pListViewAll").getItemCount(), 1);
}

// A league mate's rally with another mate and a player from outside the league in it: the dialog names the mates
// from the league's member list and asks the server for the outsider alone, then shows a block for each.
TEST_F(MarchDialogs, ARallysDetailsAskTheServerForThePlayerFromOutsideTheLeagueAlone)
{
    const sandbox::SampleMarch rally = awaitSampleMarch(kRally);
    ASSERT_EQ(rally.groups.size(), 2U);
    const SCastleSynInfoBase* outsider = findRow(realm().castles, rally.groups.back().playerId);
    ASSERT_TRUE(outsider);
    lookAt(rally.march.fromX, rally.march.fromY);
    server.forgetReceived();
    tapMarch(rally.march.marchId, 240);
    tapEntry(Op::MarchDetails);
    awaitReplies();
    settle();

    ASSERT_EQ(server.count<CMSG_QUERY_NAME_INFO>(), 1U) << "the league's own are named from its member list";
    EXPECT_EQ(server.last<CMSG_QUERY_NAME_INFO>().playerId, outsider->ownerId);
    ASSERT_TRUE(isOpen<MarchInfoUI>());
    EXPECT_TRUE(shows("(EMB)Cedric", &control<engine::Node>("m_pTextTeamLeaderAtk")));
    auto& blocks = control<engine::ListView>("m_pListViewAll");
    ASSERT_EQ(blocks.getItemCount(), 3);
    std::vector<std::string> names;
    for (int i = 0; i < blocks.getItemCount(); ++i)
        names.push_back(textOf(blocks.getItem(i)->findDescendant("m_pCellTextPlayname")));
    EXPECT_EQ(names, (std::vector<std::string>{"Cedric", "Brenna", outsider->ownerName}));
    shot("march-info-rally");
}

// A stranger's march offers no details; its menu asks the server for his name and shows it when it comes.
TEST_F(MarchDialogs, AStrangersMarchMenuAsksForHisNameAndShowsIt)
{
    const sandbox::SampleMarch gathering = awaitSampleMarch(kStrangersGathering);
    const SCastleSynInfoBase* owner = findRow(realm().castles, gathering.march.ownerId);
    ASSERT_TRUE(owner);
    lookAt(gathering.march.fromX, gathering.march.fromY);
    server.forgetReceived();
    tapMarch(gathering.march.marchId);
    awaitReplies();
    settle();
    ASSERT_EQ(server.count<CMSG_QUERY_NAME_INFO>(), 1U);
    EXPECT_EQ(server.last<CMSG_QUERY_NAME_INFO>().playerId, owner->ownerId);
    EXPECT_TRUE(shows(owner->ownerName, menu()));
    EXPECT_THROW(tapEntry(Op::MarchDetails), std::runtime_error) << "a stranger's march keeps its details";
    shot("map-menu-strangers-march");
}

TEST_F(MarchDialogs, TheGatheringDetailCountsWhatTheTroopsGatherAndClosesWhenTheyAreDone)
{
    uint64_t fieldId = 0;
    const uint64_t marchId = sendGathering(false, &fieldId);
    ASSERT_TRUE(waitFor([&] { return !map().getCollectInfos().empty(); })) << "the gatherers arrive";
    const SResourceSyncInfoBase field = realm().resourceFields.at(fieldId);
    ASSERT_GT(field.gatherRate, 0U);
    show(fieldId, field.x, field.y);
    tapObject(fieldId);
    tapEntry(Op::Information);
    ASSERT_TRUE(isOpen<MapDetailCollectUI>());
    EXPECT_EQ(textOf("m_pTextSpeed"),
              "Gathers " + FormatThousandsSeparator(field.gatherRate * 3600LL / 10000) + " an hour");
    EXPECT_EQ(textOf("m_pTextForce_num"), "1/5");
    EXPECT_EQ(control<engine::ListView>("m_pListView").getItemCount(), 1);
    EXPECT_EQ(textOf("m_pTextTime"), "Gathering boost: 00:00:00") << "no boost runs";
    const std::string gathered = textOf("m_pTextCollection");
    shot("gathering-detail");
    advance(std::chrono::seconds(3));
    EXPECT_NE(textOf("m_pTextCollection"), gathered) << "the counter rises";

    // With no load boost running, its button opens the boost idle and closes the detail: also when the boosts
    // keep the load boost's record after it ran out.
    CMSG_STATUS_INFO boosts;
    boosts.boosts = {{.buffId = 7, .totalSeconds = 0, .secondsLeft = 0}};
    MessageSubject::singleton()->dispatch(boosts.toFrame().data());
    ASSERT_NE(CCityPlusManager::singleton()->getDataByCityPlusType(7), nullptr);
    tap("m_pButtonAdd");
    settle();
    ASSERT_TRUE(isOpen<CCityPlusDetail>());
    const CCityPlusDetailData boost = CCityPlusDetail::_getDialog()->getCityPlusDetailData();
    EXPECT_EQ(boost.type, 7);
    EXPECT_EQ(boost.secondsLeft, 0);
    EXPECT_EQ(boost.totalSeconds, 1);
    EXPECT_FALSE(isOpen<MapDetailCollectUI>());
    CCityPlusDetail::closeUI();

    // Shown again, it lists the heroes once.
    MapDetailCollectUI::showUI(false, {.field = MapDetailCollectUI::ShowData{}.field});
    MapDetailCollectUI::showUI(
        false, {.field = dynamic_cast<MapResourceModel*>(map().getObject(fieldId)->model.get())->getData()});
    EXPECT_EQ(control<engine::ListView>("m_pListView").getItemCount(), 1);
    ASSERT_TRUE(waitFor([] { return !isOpen<MapDetailCollectUI>(); })) << "it closes when the gathering ends";
    (void)marchId;
}

TEST_F(MarchDialogs, TheTrainingDetailCountsTheTimeAndTheExperienceOfTheStay)
{
    uint64_t groundId = 0;
    sendGathering(true, &groundId);
    ASSERT_TRUE(waitFor([&] { return !map().getCollectInfos().empty(); })) << "the heroes arrive";
    const SResourceSyncInfoBase ground = realm().resourceFields.at(groundId);
    show(groundId, ground.x, ground.y);
    tapObject(groundId);
    tapEntry(Op::Information);
    ASSERT_TRUE(isOpen<MapDetailTrainUI>());
    engine::Node* root = MapDetailTrainUI::_getDialog()->getRootNode();
    for (const char* unused : {"m_pImgIcon", "m_pButtonAdd", "m_pTextTotalnum", "m_pTextExp", "m_pTextExp_Hour"})
        EXPECT_FALSE(root->findDescendant(unused)->isVisible()) << unused;
    EXPECT_EQ(textOf("m_pTextTotal"), "Stay: " + FormatTime(ground.amount, E_FormateTimeType::Seconds).AsStdString());
    EXPECT_TRUE(textOf("m_pTextCollection").starts_with("Trained for"));
    EXPECT_TRUE(textOf("m_pTextTime").starts_with("Experience gained: "));
    shot("training-detail");
    const std::string trained = textOf("m_pTextCollection");
    advance(std::chrono::seconds(2));
    EXPECT_NE(textOf("m_pTextCollection"), trained);
    tap("m_pButton");
    settle();
    EXPECT_FALSE(isOpen<MapDetailTrainUI>());
}
