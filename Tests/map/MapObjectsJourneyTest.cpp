/*
 * Puts the map's castle, seat, field, monster, tent and march models into a plain scroll view
 * inside a running game session and feeds them server records. `MapObjects` supplies the view, the
 * shared drawer and `make`, and its tests mostly apply a record, often twice, let time pass and
 * then read the model's nodes and texts. `MarchTable` builds on it with the callbacks a
 * `MarchDisplay` needs, so that whole marches can depart, arrive and fight without the real map.
 * Time moves through `step`, `settle` and `advance`, and server answers are let in by
 * `awaitReplies`.
 */
#include "Engine/render/ColorLayer.h"
#include "Engine/widgets/ScrollView.h"
#include "Sandbox/server/features/Items.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/march/MonsterAttackUI.h"
#include "base/SSTimer.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/display/CModelConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "data/item/ItemManager.h"
#include "map/march/CMarchModel.h"
#include "map/march/MarchDisplay.h"
#include "map/march/RurerevMapLine.h"
#include "map/model/CDominionCastleModel.h"
#include "map/model/CMapNPCModel.h"
#include "map/model/CMarchTentModel.h"
#include "map/model/CMonsterModel.h"
#include "map/model/MapCastleModel.h"
#include "map/model/MapCastleMovingModel.h"
#include "map/model/MapResourceModel.h"
#include "map/model/MapThirdCastleModel.h"
#include "map/model/NodeTreeOrderHooker.h"
#include "map/world/NodeTreeOrderDrawer.h"
#include "net/MessageSubject.h"
#include "net/messages/march.h"

using namespace sample;

namespace {

// A player who is neither the sample player nor Brenna, so that models treat him as an outsider.
constexpr uint64_t kStranger = 9'999;

using Plate = std::pair<std::string, std::string>;

/// The map's models in a plain scroll view, for the sample player, who is in a league with Brenna.
struct MapObjects : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        // The city has to be entered before `scene()` is asked for the place to add the view.
        enterCity();
        // Above the city, on a meadow, so that the pictures show the models.
        view = scene()->add<engine::ScrollView>();
        view->setLocalZOrder(5'000);
        view->setContentSize(kPhoneScreen);
        view->getContainer()->add<engine::ColorLayer>(engine::Color{112, 156, 78}, kPhoneScreen);
        // One drawer serves the models of a test, so its passes can be counted to find plates
        // hooked twice.
        drawer = view->getContainer()->add<NodeTreeOrderDrawer>();
        drawer->setLocalZOrder(100);
    }

    /// In the middle of the screen.
    template <class Model>
    Model* make(const SceneModelInfo* info, int layoutIndex = 0)
    {
        auto* model = MapBaseModel::createFromInfo<Model>(view, view->getContainer(), info,
                                                          SceneModelInfo::Item::kMainModel, "idle", {}, layoutIndex);
        // Half the screen less half the model's own size: on a screen 700 wide, a model 100 wide
        // is set at x = 300.
        model->setPosition(engine::Vec2(kPhoneScreen.width, kPhoneScreen.height) / 2 -
                           engine::Vec2(model->getContentSize().width, model->getContentSize().height) / 2);
        return model;
    }

    // Counts direct children alone, which shows whether a repeated update added a second copy of a
    // mark.
    static int childrenTagged(engine::Node* node, int tag)
    {
        int count = 0;
        for (engine::Node* child : node->getChildren())
            count += child->getTag() == tag ? 1 : 0;
        return count;
    }

    // The fields are filled by position, so a changed field order in SMarchArmyInfo must be
    // followed here. The hero and the number of soldiers are what the tests vary.
    static SMarchArmyInfo army(uint32_t heroId, uint32_t soldiers) { return {heroId, 0, 5, 1, soldiers, 1'000, 0}; }

    engine::ScrollView* view = nullptr;
    NodeTreeOrderDrawer* drawer = nullptr;
};

TEST_F(MapObjects, AFieldMarksWhoGathersThereAndSaysWhenThatChanged)
{
    auto* field = make<MapResourceModel>(CModelConfig::singleton()->getResourceInfo(3));
    SResourceSyncInfoBase record;
    record.id = 7;
    record.typeId = 301;
    record.amount = 5'000;
    // The result tells whether the gatherer changed. A first record without an occupant changes
    // nothing.
    EXPECT_FALSE(field->initData(record));
    EXPECT_EQ(MapResourceModel::arrayTypeOf(record.occupantId), MapResourceModel::None);

    record.occupantId = kSelf;
    EXPECT_TRUE(field->initData(record));
    // The same record again is no change, though the model has just been redrawn from it.
    EXPECT_FALSE(field->initData(record));
    EXPECT_EQ(MapResourceModel::arrayTypeOf(kSelf), MapResourceModel::Own);
    EXPECT_EQ(MapResourceModel::arrayTypeOf(kBrenna), MapResourceModel::LeagueMember);
    EXPECT_EQ(MapResourceModel::arrayTypeOf(kStranger), MapResourceModel::Other);
    record.occupantId = kBrenna;
    // Passing from one gatherer to another counts as a change too, not just an empty field
    // becoming occupied.
    EXPECT_TRUE(field->initData(record));
    EXPECT_EQ(field->getResourceCount(), 5'000);
    EXPECT_FALSE(field->getIcon().empty());

    // A type without an icon must clear the one that type 301 left behind.
    record.typeId = 4'242;
    field->initData(record);
    EXPECT_TRUE(field->getIcon().empty());
}

TEST_F(MapObjects, ACastlePlateNamesItsOwnerByWhereHeStands)
{
    SCastleSynInfoBase castle;
    castle.ownerId = kSelf;
    castle.ownerName = "Aldric";
    castle.leagueId = 7'001;
    castle.leagueShortName = "XXX";
    // The record says XXX, yet the plate reads EMB: for the player and his league's members the
    // tag comes from the player's own league, not from the record.
    EXPECT_EQ(MapCastleModel::plateOf(castle), Plate("map_player_name_own", "(EMB)"));
    castle.ownerId = kBrenna;
    EXPECT_EQ(MapCastleModel::plateOf(castle), Plate("map_player_name_guild", "(EMB)"));
    castle.ownerId = kStranger;
    EXPECT_EQ(MapCastleModel::plateOf(castle), Plate("map_player_name_other", "(XXX)"));
    // The short name is still set, so it is the league id of 0 that leaves the tag out.
    castle.leagueId = 0;
    EXPECT_EQ(MapCastleModel::plateOf(castle).second, "");

    // Both arguments matter: going from 4 to 3 in the first, or from 1 to 2 in the second, gives
    // another effect.
    EXPECT_EQ(MapCastleModel::officeEffect(4, 1), 1142);
    EXPECT_EQ(MapCastleModel::officeEffect(3, 1), 1107);
    EXPECT_EQ(MapCastleModel::officeEffect(4, 2), 1108);
}

TEST_F(MapObjects, ACastleRedrawsItsMarksFromEachRecord)
{
    auto* model = make<MapCastleModel>(CModelConfig::singleton()->getCastleInfo(3));
    model->initController(drawer);
    SCastleSynInfoBase castle;
    castle.ownerId = kStranger;
    castle.ownerName = "Osric";
    castle.level = 3;
    // The state is a set of bits. Bit 1 brings the protect node's child tagged 1058, which is gone
    // once the state is 0 below.
    castle.state = 1 | 8;
    castle.officeDominionId = 1;
    castle.officeType = 1;
    model->setData(castle, drawer);
    // The same record a second time must replace the marks and not stack them, hence the counts of
    // one that follow.
    model->setData(castle, drawer);
    ASSERT_NE(model->getProtectNode(), nullptr);
    EXPECT_EQ(childrenTagged(model->getProtectNode(), 1058), 1);
    // The attack mark takes the place of the office.
    EXPECT_EQ(model->getAttackInfoNode()->getChildrenCount(), 1);
    EXPECT_EQ(textOf(model->getLevelText()), "3");
    EXPECT_EQ(textOf(model->getNameText()), "Osric");

    castle.state = 0;
    model->setData(castle, drawer);
    EXPECT_EQ(childrenTagged(model->getProtectNode(), 1058), 0);
    // From here on the record is dressed up for the picture, with a league, a flag and the shield
    // back.
    castle.state = 1;
    castle.leagueId = 8'001;
    castle.flagId = 2;
    castle.leagueShortName = "RAV";
    model->setData(castle, drawer);
    advance(1s);
    shot("map-castle");
}

TEST_F(MapObjects, ACastleUpdatedAgainAndAgainShowsOneFlagAndNoneOnceItsRecordDropsIt)
{
    auto* model = make<MapCastleModel>(CModelConfig::singleton()->getCastleInfo(3));
    model->initController(drawer);
    SCastleSynInfoBase castle;
    castle.ownerId = kStranger;
    castle.level = 3;
    const auto flags = [&] {
        int count = 0;
        for (engine::Node* child : model->getModelLayer()->getChildren()) {
            // The layer also holds children that are no effects, so each is tested by type before
            // its row id is read.
            if (auto* effect = dynamic_cast<IEffect*>(child))
                count += effect->rowId() == 1092 ? 1 : 0;
        }
        return count;
    };
    ASSERT_NE(model->getModelLayer(), nullptr);
    // State 4 brings the effect of row 1092. Fifty updates would leave fifty of them if each one
    // added its own.
    castle.state = 4;
    for (int update = 0; update < 50; ++update)
        model->setData(castle, drawer);
    EXPECT_EQ(flags(), 1);
    castle.state = 1;
    model->setData(castle, drawer);
    EXPECT_EQ(flags(), 0);
}

TEST_F(MapObjects, ASeatKeepsOneShieldAndCountsItsBuildUpDown)
{
    const SceneModelInfo* seatInfo = CModelConfig::singleton()->getDominionInfo(1);
    auto* seat = make<CDominionCastleModel>(seatInfo, 4);
    seat->initController(drawer);
    SDominionSynInfoBase record;
    record.id = 400'001;
    record.dominionId = 1;
    record.level = 2;
    // An owner id counted from this base stands for a computer league. The record carries no short
    // name, so the model has to find IRN itself.
    record.ownerId = kMapNpcOwnerBase + 1;
    record.buildupEnd = SSTimer::getServerTime() + 30;
    record.shieldEnd = SSTimer::getServerTime() + 600;
    seat->setData(record, drawer);
    // A computer league's seat shows its short name and its banner.
    EXPECT_EQ(seat->getData().shortName, "IRN");
    EXPECT_NE(textOf(seat->getNameText()).find("(IRN)"), std::string::npos);
    engine::Node* shield = seat->getShieldEffect();
    ASSERT_NE(shield, nullptr);

    seat->setData(record, drawer);
    // The very same node is kept while the shield runs, so a repeated record does not rebuild the
    // effect.
    EXPECT_EQ(seat->getShieldEffect(), shield);
    EXPECT_EQ(childrenTagged(seat->getProtectNode(), 1058), 1);
    // One second past the build-up's end of 30, the text has gone back from the count-down to the
    // level. The shield still has 569 seconds to run.
    advance(31s);
    EXPECT_EQ(textOf(seat->getLevelText()), "2");

    // A new shield after the old one ran out shows its dome again.
    record.shieldEnd = SSTimer::getServerTime() + 5;
    seat->setData(record, drawer);
    advance(6s);
    // A shield that runs out is hidden but its node stays, ready to be shown again by a later
    // record.
    EXPECT_FALSE(seat->getShieldEffect()->isVisible());
    record.shieldEnd = SSTimer::getServerTime() + 600;
    seat->setData(record, drawer);
    EXPECT_TRUE(seat->getShieldEffect()->isVisible());
    shot("map-seat");
    // An end of 0 means no shield at all, and then the node itself goes, unlike after a shield
    // that ran out.
    record.shieldEnd = 0;
    seat->setData(record, drawer);
    step();
    EXPECT_EQ(seat->getShieldEffect(), nullptr);
}

// A server may give a shield the largest end that its record holds, before or while its clock stands at the start: the
// count-down shows that whole length, where its float once fell beyond an unsigned int.
TEST_F(MapObjects, ASeatCountsDownTheLongestShieldThatARecordHolds)
{
    const SceneModelInfo* seatInfo = CModelConfig::singleton()->getDominionInfo(1);
    auto* seat = make<CDominionCastleModel>(seatInfo, 4);
    seat->initController(drawer);
    // The clock is shared by the whole process, so its time is kept here and put back at the end
    // of the test.
    const uint32_t serverTime = SSTimer::getServerTime();
    SSTimer::forgetServerTime();
    SSTimer::initServerTime(1);
    SDominionSynInfoBase record;
    record.id = 400'001;
    record.dominionId = 1;
    record.level = 2;
    record.shieldEnd = 0xFFFF'FFFF;
    seat->setData(record, drawer);
    // The second that passes cannot change the day shown: 49,710 days are 4,294,944,000 seconds,
    // which leaves more than 23,000 to spare.
    advance(1s);
    ASSERT_NE(seat->getProtectTimeText(), nullptr);
    EXPECT_THAT(textOf(seat->getProtectTimeText()), testing::StartsWith("Shield: 49710d"))
        << "0xFFFFFFFE seconds are 49,710 days and more";
    SSTimer::forgetServerTime();
    SSTimer::initServerTime(serverTime);
}

TEST_F(MapObjects, AMonsterIsNamedOnItsPlateAsOnItsCard)
{
    // Searches the tree depth first and returns the first text found under that name, or an empty
    // string. It is a std::function because a lambda has to be held by name to call itself.
    const std::function<std::string(engine::Node*)> plateName = [&](engine::Node* node) {
        if (node->getName() == "m_pTextmonstername")
            return textOf(node);
        for (const auto& child : engine::Node::Children(node->getChildren()))
            if (std::string found = plateName(child.get()); !found.empty())
                return found;
        return std::string();
    };
    for (const auto& [id, row] : CMonsterConfig::singleton()->getAll()) {
        SCOPED_TRACE(testing::Message() << "monster " << id);
        CMonsterModel* monster = CMonsterModel::create(view, view->getContainer(),
                                                       CModelConfig::singleton()->getMonsterInfo(id), "idle", 0, {});
        monster->initData({100'000 + id, id, 10, 10, {}}, drawer);
        const std::string plate = plateName(monster);
        ASSERT_FALSE(plate.empty());
        // The card is opened with the monster's id alone, so its name is looked up apart from the
        // model's plate and the two can be compared.
        MonsterAttackUI::showUI(false, {.monsterId = id, .onAttack = nullptr});
        settle();
        EXPECT_EQ(textOf("m_pTextInfo"), plate + " Lv." + std::to_string(row.lv));
        // The next round finds the card's text by name again, so this card and its monster are
        // taken away first.
        MonsterAttackUI::closeUI();
        monster->removeFromParent();
        settle();
    }
}

TEST_F(MapObjects, AMonsterHooksItsPlateOnce)
{
    const SceneModelInfo* info = CModelConfig::singleton()->getMonsterInfo(5);
    CMonsterModel* monster = CMonsterModel::create(view, view->getContainer(), info, "idle", 0, {});
    SMonsterSyncInfoBase record{200'001, 5, 10, 10, {}};
    // A model that was marked dead must come back to life with its next record.
    monster->setDead();
    monster->initData(record, drawer);
    EXPECT_FALSE(monster->isDead());
    monster->initData(record, drawer);
    // Two records leave a single entry in the drawer's first pass; a second one would draw the
    // plate twice.
    EXPECT_EQ(drawer->getPass(0).size(), 1U);
    EXPECT_EQ(monster->getData().typeId, 5U);
    monster->setPosition({200, 700});

    // The rest of the test sets a field and a tent beside the monster for the picture.
    auto* field = make<MapResourceModel>(CModelConfig::singleton()->getResourceInfo(4));
    SResourceSyncInfoBase gathered;
    gathered.typeId = 402;
    gathered.occupantId = kSelf;
    field->initData(gathered);
    auto* tent = make<CMarchTentModel>(CModelConfig::singleton()->getResourceInfo(100));
    tent->setPosition({500, 500});
    tent->initData({500'001, "Brenna", "EMB", kBrenna, 2, 5, 20, 21, {}});
    advance(1s);
    shot("map-monster-field-tent");
}

TEST_F(MapObjects, ATentAsksForItsArmyOnceAndShowsItsOwner)
{
    auto* tent = make<CMarchTentModel>(CModelConfig::singleton()->getResourceInfo(100));
    SStationSynInfoBase record{500'001, "Brenna", "EMB", kBrenna, 2, 5, 20, 21, {}};
    EXPECT_EQ(tent->initData(record), 0);
    // Forgets earlier messages, so that the count below holds just what the tent asks for.
    server.forgetReceived();
    tent->showMarchInfo();
    // The first question is still unanswered, so the second call must not send another.
    tent->showMarchInfo();
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_QUERY_MARCH_ARMY_INFO>(), 1U);
    EXPECT_FALSE(tent->isQuerying());

    // A tent that the map has replaced before the answer hears nothing of it.
    auto* gone = make<CMarchTentModel>(CModelConfig::singleton()->getResourceInfo(100));
    gone->initData(record);
    gone->showMarchInfo();
    // Removed while its question is on the way. The step and the replies after it let the answer
    // arrive with the model gone, which must not reach into it.
    gone->removeFromParent();
    step();
    awaitReplies();
}

TEST_F(MapObjects, AColumnShowsSoldiersByTheSizeOfItsArmies)
{
    // The steps are at 100 soldiers: up to there 5 of the 9 points are used, from 101 on all 9,
    // and with no soldiers none.
    EXPECT_EQ(CMarchModel::figurePointsUsed(9, 100), 5);
    EXPECT_EQ(CMarchModel::figurePointsUsed(9, 101), 9);
    EXPECT_EQ(CMarchModel::figurePointsUsed(9, 0), 0);

    CMarchModel* march = CMarchModel::create(view, view->getContainer(),
                                             {army(1001, 100), army(1002, 101), army(1003, 0)}, "run", 0, {});
    march->setPosition({384, 683});
    EXPECT_FALSE(march->isPresented());
    // `create` just stores the armies; the figures are built here.
    march->presentModel();
    const auto& rows = march->getRows();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_NE(rows[0].hero, nullptr);
    // One fewer than the points used: 5 points for 100 soldiers give 4 figures beside the hero,
    // and 9 points for 101 soldiers give 8.
    EXPECT_EQ(rows[0].soldiers.size(), 4U);
    EXPECT_EQ(rows[1].soldiers.size(), 8U);
    EXPECT_EQ(rows[2].soldiers.size(), 0U);
    const size_t figures = march->getExtraModels().size();
    // Presenting again must not build a second set of figures.
    march->presentModel();
    EXPECT_EQ(march->getExtraModels().size(), figures);

    march->markDirty(true);
    EXPECT_TRUE(march->isDirty());
    march->runAttackAction(view->getContainer(), "hero/line/fight_line.csb");
    // Once the attack runs, the mark can no longer be taken back.
    march->markDirty(false);
    EXPECT_TRUE(march->isDirty());
    shot("map-march-column");
}

TEST_F(MapObjects, AMoveOfNoTimeOrSpeedStandsAtItsEnd)
{
    CMarchModel* march = CMarchModel::create(view, view->getContainer(), {army(1001, 10)}, "run", 0, {});
    int arrivals = 0;
    march->doMove(
        {0, 0}, {300, 0}, 10, [&] { ++arrivals; }, false);
    advance(5s);
    // Half of 10 seconds puts it halfway along 300. The margin of 10 allows for the length of a
    // frame.
    EXPECT_NEAR(march->getPosition().x, 150, 10);
    advance(6s);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(march->getPosition().x, 300);

    // Neither way nor time is left to work a speed from, so the march must be set at its end and
    // still report the arrival, once.
    march->doMove(
        {50, 50}, {50, 50}, 0, [&] { ++arrivals; }, true);
    step();
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(march->getPosition(), engine::Vec2(50, 50));
}

TEST_F(MapObjects, OnlyAnswersToItsOwnQuestionsNameAMarch)
{
    CMarchModel* march = CMarchModel::create(view, view->getContainer(), {army(1001, 10)}, "run", 0, {});
    ModelMarchInfo info;
    info.ownerId = kStranger;
    info.groups = {{kStranger, {}, {}}, {kBrenna, {}, {}}};
    march->initMarchInfo(info);
    int called = 0;
    server.forgetReceived();
    // Brenna's name is known from the league and filled in at once, which leaves one question for
    // the stranger.
    march->reqNameInfo([&](CMarchModel*) { ++called; });
    // Ignored while the first question is pending. Had this callback run, `called` would show 10
    // more.
    march->reqNameInfo([&](CMarchModel*) { called += 10; });
    // The server's own answer is let in at the end, after these frames.
    EXPECT_EQ(march->getMarchInfo().groups[1].name, "Brenna");
    EXPECT_EQ(march->getPendingNameQueries(), 1);

    // An answer about a player who was not asked for must not complete the query.
    CMSG_SYNC_NAME_INFO other;
    other.playerId = 4'444;
    other.name = "Nobody";
    MessageSubject::singleton()->dispatch(other.toFrame().data());
    EXPECT_EQ(called, 0);
    CMSG_SYNC_NAME_INFO answer;
    answer.playerId = kStranger;
    answer.name = "Osric";
    answer.leagueShortName = "RAV";
    MessageSubject::singleton()->dispatch(answer.toFrame().data());
    EXPECT_EQ(called, 1);
    awaitReplies();
    EXPECT_EQ(server.count<CMSG_QUERY_NAME_INFO>(), 1U);
    EXPECT_EQ(called, 1) << "an answer after the last one awaited changes nothing";
    // The stranger is the owner as well as the first group, so his answer fills both places.
    EXPECT_EQ(march->getMarchInfo().groups[0].name, "Osric");
    EXPECT_EQ(march->getMarchInfo().ownerName, "Osric");
    EXPECT_EQ(march->getMarchInfo().ownerLeagueShortName, "RAV");
}

TEST_F(MapObjects, TheMovePreviewPricesOnlyTheRelocationItem)
{
    const ItemShopInfo* entry = MapCastleMovingModel::relocationEntry();
    ASSERT_NE(entry, nullptr);
    // The price applies while the player has no such item, so the test has to start without one.
    ASSERT_EQ(ItemManager::singleton()->getItemCount(entry->Value.first), 0);
    EXPECT_EQ(MapCastleMovingModel::relocationGold(), entry->Price.second);
    sandbox::giveItem(player(), entry->Value.first, 1);
    awaitReplies();
    // With one item in the bag the move costs no gold.
    EXPECT_EQ(MapCastleMovingModel::relocationGold(), 0);

    auto* preview = make<MapCastleMovingModel>(CModelConfig::singleton()->getCastleInfo(3));
    ASSERT_NE(preview->getMarker(1, 1), nullptr);
    // The flags alternate, which pins their order: marker (0, 1) takes the second, false. Were the
    // first index to run faster, it would take the third and be placeable.
    preview->setData(true, false, true, false);
    EXPECT_EQ(preview->getMarker(0, 0)->getColor(), MapCastleMovingModel::kPlaceable);
    EXPECT_EQ(preview->getMarker(0, 1)->getColor(), MapCastleMovingModel::kBlocked);
    shot("map-move-preview");
}

TEST_F(MapObjects, AWanderersNeighbourhoodIsReadRowByRow)
{
    const auto tiles = CMapNPCModel::neighbourhood({10, 10});
    // A square of 5 by 5 tiles around the wanderer, without his own: 25 - 1 = 24.
    ASSERT_EQ(tiles.size(), 24U);
    EXPECT_EQ(tiles.front(), engine::Vec2(8, 8));
    EXPECT_EQ(tiles[1], engine::Vec2(9, 8));
    // Rows 8 and 9 fill places 0 to 9, then (8, 10) and (9, 10) take 10 and 11. The centre (10,
    // 10) is left out, so (11, 10) comes next.
    EXPECT_EQ(tiles[12], engine::Vec2(11, 10));
    EXPECT_EQ(tiles.back(), engine::Vec2(12, 12));
    // An unknown id still gives a node, but an empty one.
    EXPECT_EQ(CMapNPCModel::create(99)->getChildrenCount(), 0);
}

} // namespace

namespace {

struct MarchTable : MapObjects {
    MarchDisplay::Context context()
    {
        MarchDisplay::Context context;
        context.scrollView = view;
        context.container = view->getContainer();
        context.selfId = kSelf;
        context.castleTile = [] { return engine::Vec2(10, 10); };
        context.viewCentre = [] { return engine::Vec2(10, 10); };
        // `monster` is read when the display asks, so a test may set it after the context's
        // callback is made. Any tile but (20, 10) is empty ground.
        context.objectAt = [this](int x, int y) -> std::optional<MarchDisplay::TileObject> {
            if (x == 20 && y == 10 && monster)
                return MarchDisplay::TileObject{200'001, kObjMonster, monster, 0, 0, 0, 1};
            return std::nullopt;
        };
        // One tile is ten units wide, so a march from tile 10 to tile 20 covers 100.
        context.tileToNode = [](engine::Vec2 tile) { return tile * 10; };
        context.refreshQueueRows = [this] { ++refreshes; };
        context.playSound = [this](int sound) { sounds.push_back(sound); };
        return context;
    }

    // Starts on the castle's tile and runs along row 10, so the way is `toX` - 10 tiles. At speed
    // 1,000 the tests allow about a second a tile and some spare: 3 seconds for 2 tiles, 11 for 10
    // and 25 for 20.
    static ModelMarchInfo march(uint64_t id, uint8_t type, uint16_t toX, int32_t speed, uint32_t progress = 0)
    {
        ModelMarchInfo info;
        info.marchId = id;
        info.ownerId = kSelf;
        info.marchType = type;
        info.speed = speed;
        info.startTile = ModelMarchInfo::tileOf(10, 10);
        info.targetTile = ModelMarchInfo::tileOf(toX, 10);
        info.progress = progress;
        info.groups = {{kSelf, {army(1001, 50)}, {}}};
        return info;
    }

    CMonsterModel* monster = nullptr;
    int refreshes = 0;
    std::vector<int> sounds;
};

TEST_F(MarchTable, AMarchIsDrawnOnceAndReTimedOrReplacedByItsRecords)
{
    MarchDisplay marches(context());
    EXPECT_TRUE(marches.display(march(1, 1, 20, 1'000)));
    const MarchDisplay::Entry* entry = marches.find(1);
    ASSERT_NE(entry, nullptr);
    CMarchModel* first = entry->model.get();
    EXPECT_EQ(marches.ownLineCount(), 1);
    EXPECT_EQ(sounds, std::vector<int>{MarchDisplay::kDepartureSound});
    // The same record again has nothing to draw, and says so.
    EXPECT_FALSE(marches.display(march(1, 1, 20, 1'000)));
    // A new speed and progress on the same way re-time the march, and its model is kept.
    EXPECT_TRUE(marches.display(march(1, 1, 20, 2'000, 5'000)));
    EXPECT_EQ(marches.find(1)->model.get(), first);
    // Another target makes it another way, so the model is replaced. The count of own lines stays
    // at 1, as the old line goes with the old model.
    EXPECT_TRUE(marches.display(march(1, 1, 30, 1'000)));
    EXPECT_NE(marches.find(1)->model.get(), first);
    EXPECT_EQ(marches.ownLineCount(), 1);

    // A gatherer without a check is gone when it gets there; the own line goes with it.
    advance(25s);
    EXPECT_EQ(marches.find(1), nullptr);
    EXPECT_EQ(marches.ownLineCount(), 0);

    // No speed: it stands at its end and arrives at once.
    EXPECT_TRUE(marches.display(march(2, 1, 20, 0)));
    step(2);
    EXPECT_EQ(marches.find(2), nullptr);
}

TEST_F(MarchTable, AHuntFightsTheMonsterThenLeaves)
{
    // The monster has to stand on tile (20, 10) before the march arrives, as the display finds its
    // target through `objectAt`.
    monster =
        CMonsterModel::create(view, view->getContainer(), CModelConfig::singleton()->getMonsterInfo(1), "idle", 0, {});
    MarchDisplay marches(context());
    int shown = 0;
    // Registered before the march is displayed, and called during `display`, as the count is read
    // right after it.
    marches.whenShown(3, [&](uint64_t) { ++shown; });
    EXPECT_TRUE(marches.display(march(3, 2, 20, 1'000)));
    EXPECT_EQ(shown, 1);
    advance(11s);
    ASSERT_NE(marches.find(3), nullptr);
    EXPECT_TRUE(marches.find(3)->model->isAttacking());
    EXPECT_EQ(monster->getModel()->getActionName(), "attack1");
    // The line is hidden while the two fight, though the march is still in the table.
    EXPECT_FALSE(marches.find(3)->line->isVisible());
    // The fight lasts as long as the settings say; one more second sees it over, and the march is
    // dropped.
    advance(std::chrono::duration<double>(CGlobalConfig::singleton()->BattleTime.castle + 1));
    EXPECT_EQ(marches.find(3), nullptr);

    // Nothing at the target: the attacker vanishes on arrival.
    EXPECT_TRUE(marches.display(march(4, 3, 12, 1'000)));
    advance(3s);
    EXPECT_EQ(marches.find(4), nullptr);
}

} // namespace
