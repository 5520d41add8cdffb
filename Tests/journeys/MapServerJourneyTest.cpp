/*
 * Talks to the sandbox server in plain messages over the game's own connection, and checks both
 * its replies and its realm for views, gathering, hunting, camping and castle moves. The fixture
 * enables the view and queries the map around the castle, so a test starts with the first sync
 * messages already in. A test then sends a request with send(), lets a march run out with walk()
 * and reads the answer with lastSent(). Since lastSent() knows just the newest message of a kind,
 * an answer that is needed later has to be copied before the next request replaces it.
 */
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Mail.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/Journey.h"
#include "base/JsonDocument.h"
#include "config/campaign/CMonsterConfig.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"
#include "net/messages/heroQueues.h"
#include "net/messages/login.h"
#include "net/messages/map.h"
#include "net/messages/march.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace std::chrono_literals;

// A field's typeId, as nearestField() compares it; the player's own stock of food is counted under
// AttributeNumber::Food instead.
constexpr uint32_t kFood = 301;
constexpr uint32_t kFirstMonster = 1;

/// The sandbox's world map as the game's own connection reaches it: views, marches, gathering and hunting.
struct MapServer : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
        CMSG_ENABLE_VIEW enable;
        enable.enable = 1;
        send(enable);
        lookAt(castle().x, castle().y);
    }

    template <class Message>
    void send(const Message& message)
    {
        // Waiting here is what lets a test call lastSent() straight after send() and find the
        // answer to this very request.
        sendMessage(message);
        awaitReplies();
    }

    void lookAt(uint16_t x, uint16_t y)
    {
        CMSG_QUERY_MAP query;
        query.x = x;
        query.y = y;
        send(query);
    }

    /// What the server last sent of a kind; nothing when it sent none.
    template <class Message>
    std::optional<Message> lastSent()
    {
        // Frames are kept by message id, one for each kind. The message is parsed into a value of
        // its own, so a result that a test holds does not change when the server sends the same
        // kind again.
        const auto& sent = player().lastSent();
        const auto found = sent.find(Message::kId);
        if (found == sent.end())
            return std::nullopt;
        return Message::fromFrame(found->second.data());
    }

    // A reference into the server's own state: writing to it moves the castle there without any
    // message, which the view test uses.
    sandbox::CastleTile& castle() { return player().state<sandbox::CastleTile>(); }

    sandbox::Realm& realm() { return sandbox::homeRealm(server); }

    /// The nearest field of a type, which the view must show.
    SResourceSyncInfoBase nearestField(uint32_t typeId)
    {
        // Scans the home realm's fields by straight-line distance; on a tie the first one met
        // stays. The result is a copy, so its amount remains what it was before a march. If no
        // field has the type, the default record comes back, which the gathering test rules out by
        // checking the id against 0.
        SResourceSyncInfoBase nearest;
        double best = 1e9;
        for (const auto& [id, field] : realm().resourceFields) {
            const double distance = std::hypot(field.x - castle().x, field.y - castle().y);
            if (field.typeId == typeId && distance < best) {
                best = distance;
                nearest = field;
            }
        }
        return nearest;
    }

    // Builds the request without sending it. The tests pass type 1 to gather, 2 to hunt and 11 to
    // camp, and the owner's notice shows the way home as that type plus 100: 101, 102 and 111. The
    // same two heroes go each time, so a second march has to wait until they are back.
    CMSG_START_MARCH march(uint8_t type, uint64_t target, uint16_t x, uint16_t y)
    {
        CMSG_START_MARCH request;
        request.marchType = type;
        request.targetId = target;
        request.x = x;
        request.y = y;
        request.heroIds = {1001, 1002};
        return request;
    }

    /// Lets the march reach its target, or home, with a second to spare.
    void walk()
    {
        awaitMarchEnd();
        advance(std::chrono::seconds(1));
        awaitReplies();
    }
};

TEST_F(MapServer, AViewQueryAnswersWhatStandsAroundItsCentreAndEnds)
{
    // The query was already sent by the fixture's lookAt(), so its answers are simply read here.
    const auto castles = lastSent<CMSG_CASTLE_SYNC>();
    ASSERT_TRUE(castles);
    const auto own = std::ranges::find(castles->castles, uint64_t(player().accountId()), &SCastleSynInfoBase::ownerId);
    ASSERT_NE(own, castles->castles.end());
    EXPECT_EQ(own->x, castle().x);
    EXPECT_EQ(own->ownerName, player().state<sandbox::Lord>().name);
    const auto fields = lastSent<CMSG_RESOURCE_SYNC>();
    ASSERT_TRUE(fields);
    for (const SResourceSyncInfoBase& field : fields->resources) {
        EXPECT_TRUE(sandbox::isWithinView(field.x, field.y, castle().x, castle().y)) << field.x << "," << field.y;
    }
    EXPECT_TRUE(lastSent<CMSG_MONSTER_SYNC>());
    EXPECT_TRUE(lastSent<CMSG_DOMINION_SYNC>());
    EXPECT_TRUE(lastSent<CMSG_QUERY_MAP_RESULT>());

    // Another kingdom holds other castles, and the home castle is not among them, even where it stands at home.
    const sandbox::Realm& abroad = sandbox::realmOf(server, sandbox::kHomeKingdom + 1);
    ASSERT_FALSE(abroad.castles.empty());
    const SCastleSynInfoBase& stranger = abroad.castles.begin()->second;
    // With the stranger's coordinates the home castle lies inside the foreign view by position, so
    // just its kingdom can keep it out of the answer.
    castle().x = stranger.x;
    castle().y = stranger.y;
    CMSG_START_LOOK_OTHER_SERVER look;
    look.serverId = sandbox::kHomeKingdom + 1;
    look.x = stranger.x;
    look.y = stranger.y;
    send(look);
    const auto foreign = lastSent<CMSG_CASTLE_SYNC>();
    ASSERT_TRUE(foreign);
    EXPECT_EQ(std::ranges::count(foreign->castles, stranger.ownerId, &SCastleSynInfoBase::ownerId), 1);
    EXPECT_EQ(std::ranges::count(foreign->castles, uint64_t(player().accountId()), &SCastleSynInfoBase::ownerId), 0);
}

TEST_F(MapServer, GatheringLoadsTheFieldUntilRecalledAndBringsTheFoodHome)
{
    // Copied before anything is loaded: field.amount stays the starting amount, while the realm's
    // record shrinks as the troops gather.
    const SResourceSyncInfoBase field = nearestField(kFood);
    ASSERT_NE(field.id, 0U);
    const int64_t food = sandbox::attribute(player(), AttributeNumber::Food);
    send(march(1, field.id, field.x, field.y));
    const auto notice = lastSent<CMSG_NOTIFY_OWNER_MARCH>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->marchType, 1);
    EXPECT_EQ(notice->toX, field.x);
    ASSERT_TRUE(lastSent<CMSG_SYNC_MARCH>());
    EXPECT_EQ(lastSent<CMSG_SYNC_MARCH>()->marches.at(0).marchId, notice->marchId);
    ASSERT_EQ(lastSent<CMSG_HERO_QUEUE_EXPEDITION_INFO>()->queues.size(), 1U);

    // The same heroes cannot leave twice.
    send(march(1, field.id, field.x, field.y));
    EXPECT_EQ(lastSent<CMSG_HERO_QUEUE_EXPEDITION_INFO>()->queues.size(), 1U);

    walk();
    const auto collecting = lastSent<CMSG_NOTIFY_COLLECT_INFO>();
    ASSERT_TRUE(collecting);
    // The queue id ties the whole trip together: the departure, the gathering, the recall and the
    // return all carry it.
    EXPECT_EQ(collecting->queueId, notice->queueId);
    // The gathering has to outlast the ten seconds spent below, or it would end by itself before
    // the recall.
    EXPECT_GT(collecting->totalTime, 10U);
    // The flag is 0 for a march that ends at its target and 1, as checked after the second walk,
    // for one that ends at home.
    EXPECT_EQ(lastSent<CMSG_NOTIFY_MARCH_END>()->returned, 0);
    EXPECT_EQ(lastSent<CMSG_RESOURCE_SYNC>()->resources.at(0).occupantId, uint64_t(player().accountId()));

    advance(10s);
    CMSG_BACK_DEFEND recall;
    recall.queueIds = {notice->queueId};
    send(recall);
    EXPECT_EQ(lastSent<CMSG_NOTIFY_STOP_COLLECT>()->queueId, notice->queueId);
    EXPECT_EQ(lastSent<CMSG_NOTIFY_OWNER_MARCH>()->marchType, 101);
    EXPECT_EQ(lastSent<CMSG_RESOURCE_SYNC>()->resources.at(0).occupantId, 0U);
    // The field has lost its load by the time of the recall, but the player's stock is compared
    // after the walk home.
    EXPECT_LT(realm().resourceFields.at(field.id).amount, field.amount);

    walk();
    EXPECT_EQ(lastSent<CMSG_NOTIFY_MARCH_END>()->returned, 1);
    EXPECT_EQ(lastSent<CMSG_HERO_QUEUE_ARMY_RETURN>()->queueId, notice->queueId);
    EXPECT_TRUE(lastSent<CMSG_HERO_QUEUE_EXPEDITION_INFO>()->queues.empty());
    const int64_t brought = sandbox::attribute(player(), AttributeNumber::Food) - food;
    // Nothing may be lost or created on the way: if the field fell from 1000 to 940, the stock
    // must have risen by 60.
    EXPECT_EQ(brought, int64_t(field.amount - realm().resourceFields.at(field.id).amount));

    // A gathering report tells what was loaded, and where.
    const auto& mails = player().state<sandbox::MailBox>().mails;
    // Searched from the end, so that among several gathering reports the one with the highest key
    // is taken.
    const auto report = std::find_if(mails.rbegin(), mails.rend(),
                                     [](const auto& entry) { return entry.second.type == MailType::GatherReport; });
    ASSERT_NE(report, mails.rend()) << "no gathering report";
    const base::JsonDocument body(report->second.content);
    EXPECT_EQ(body.root().getInt("nResourceID"), int(field.typeId));
    EXPECT_EQ(body.root().getInt64("nValue"), brought);
    EXPECT_EQ(body.root().getInt("nResourcePosX"), field.x);
    EXPECT_EQ(body.root().getInt("nResourcePosY"), field.y);
}

TEST_F(MapServer, AQuickReconnectHearsOfTheMarchesOutAsTheyStandNow)
{
    const SResourceSyncInfoBase field = nearestField(kFood);
    send(march(1, field.id, field.x, field.y));
    const auto leaving = lastSent<CMSG_NOTIFY_OWNER_MARCH>();
    ASSERT_TRUE(leaving);
    advance(2s);
    server.dropConnections();
    // The client logs in again by itself; the test just steps until that request reaches the
    // server.
    ASSERT_TRUE(stepUntil([&] { return server.count<CMSG_QUICK_LOGIN_REQUEST>() > 0; }));
    advance(2s);
    awaitReplies();
    const auto again = lastSent<CMSG_NOTIFY_OWNER_MARCH>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->marchId, leaving->marchId);
    // The larger distance shows that this is a new notice and not the one from the departure,
    // which lastSent() would still hold if the server had stayed silent. The equal march id shows
    // that no second march was started.
    EXPECT_GT(again->covered, leaving->covered);
    ASSERT_EQ(lastSent<CMSG_HERO_QUEUE_EXPEDITION_INFO>()->queues.size(), 1U);
    EXPECT_EQ(lastSent<CMSG_HERO_QUEUE_EXPEDITION_INFO>()->queues[0].queueId, leaving->queueId);

    // The map asks again for its view, and the march is in it.
    CMSG_ENABLE_VIEW enable;
    enable.enable = 1;
    send(enable);
    lookAt(castle().x, castle().y);
    ASSERT_TRUE(lastSent<CMSG_SYNC_MARCH>());
    EXPECT_EQ(lastSent<CMSG_SYNC_MARCH>()->marches.at(0).marchId, leaving->marchId);
}

TEST_F(MapServer, AHuntFoundBySearchIsFoughtAndTheMonsterLeaves)
{
    CMSG_REQUEST_MONSTER_POS search;
    search.level = 1;
    send(search);
    const auto found = lastSent<CMSG_RESPONSE_MONSTER_POS>();
    ASSERT_TRUE(found);
    ASSERT_EQ(found->found, 1);
    // The answer's tile is turned into the monster's id through the realm, since the march request
    // needs a target id.
    const uint64_t monsterId = realm().objectAt(found->x, found->y);
    ASSERT_EQ(realm().monsters.at(monsterId).typeId, kFirstMonster);

    send(march(2, monsterId, found->x, found->y));
    walk();
    const auto fight = lastSent<CMSG_SYNC_BATTLE_INFO>();
    ASSERT_TRUE(fight);
    // Two heroes with their soldiers beat the weakest monster.
    ASSERT_EQ(fight->result, 1);
    EXPECT_EQ(lastSent<CMSG_MONSTER_DIE>()->id, monsterId);

    // The monster's death is announced on arrival, but its removal from the realm and the turn for
    // home are checked once the configured battle time has passed, with a second to spare.
    advance(std::chrono::seconds(CMonsterConfig::singleton()->getMonsterConfigInfo(kFirstMonster)->battle_time + 1));
    awaitReplies();
    EXPECT_EQ(lastSent<CMSG_NOTIFY_OWNER_MARCH>()->marchType, 102);
    EXPECT_FALSE(realm().monsters.contains(monsterId));
    EXPECT_EQ(lastSent<CMSG_OBJECT_LEAVE_SCENE>()->id, monsterId);

    // An elite search of a level that no monster has finds nothing.
    search.level = 9;
    search.kind = CMSG_REQUEST_MONSTER_POS::Elite;
    send(search);
    // A search without a match is still answered, with found at 0, which replaces the earlier hit
    // in lastSent().
    EXPECT_EQ(lastSent<CMSG_RESPONSE_MONSTER_POS>()->found, 0);
}

TEST_F(MapServer, ACampStandsOnAFreeTileUntilItIsCalledHome)
{
    // Starts six tiles from the castle on both axes and slides along x until a tile is free. From
    // a castle at 500,500 it tries 506,506, then 507,506, and so on.
    uint16_t x = castle().x + 6;
    const uint16_t y = castle().y + 6;
    while (!realm().isFree(x, y))
        ++x;
    // Empty ground is named by target 0; the same march type with a tent's id leads to a fight, as
    // the next test shows.
    send(march(11, 0, x, y));
    walk();
    const auto tent = lastSent<CMSG_STATION_SYNC>();
    ASSERT_TRUE(tent);
    EXPECT_EQ(tent->stations.at(0).x, x);
    EXPECT_EQ(tent->stations.at(0).ownerId, uint64_t(player().accountId()));

    CMSG_QUERY_MARCH_ARMY_INFO armies;
    armies.tentId = tent->stations.at(0).id;
    send(armies);
    EXPECT_EQ(lastSent<CMSG_SYNC_MARCH_ARMY_INFO>()->armies.size(), 2U);

    CMSG_BACK_DEFEND recall;
    // The queue id is read before the recall is sent, because the recall brings a new owner's
    // notice, the one with type 111.
    recall.queueIds = {lastSent<CMSG_NOTIFY_OWNER_MARCH>()->queueId};
    send(recall);
    // The tent's message was kept as a copy, so its id can still be compared after the tent has
    // left the scene.
    EXPECT_EQ(lastSent<CMSG_OBJECT_LEAVE_SCENE>()->id, tent->stations.at(0).id);
    EXPECT_EQ(lastSent<CMSG_NOTIFY_OWNER_MARCH>()->marchType, 111);
}

TEST_F(MapServer, AMarchToCampOnSomebodysTentFightsItsTroops)
{
    const auto tent = std::ranges::find_if(
        realm().tents, [&](const auto& entry) { return entry.second.ownerId != uint64_t(player().accountId()); });
    ASSERT_NE(tent, realm().tents.end());
    // A copy, so that the checks after the fight do not depend on the realm's entry still being
    // there.
    const SStationSynInfoBase target = tent->second;
    send(march(11, target.id, target.x, target.y));
    walk();
    const auto fight = lastSent<CMSG_SYNC_BATTLE_INFO>();
    ASSERT_TRUE(fight);
    // The battle goes by the attacking march's id, which links the report to this march.
    EXPECT_EQ(fight->battleId, lastSent<CMSG_NOTIFY_OWNER_MARCH>()->marchId);
    advance(6s);
    awaitReplies();
    EXPECT_EQ(lastSent<CMSG_NOTIFY_OWNER_MARCH>()->marchType, 111);
    // The fight's result is not checked: the attackers turn for home and the tent stays in the
    // realm, unlike a beaten monster.
    EXPECT_TRUE(realm().tents.contains(target.id));
}

TEST_F(MapServer, TheCastleMovesOnlyToAFreeAreaAndForItsPrice)
{
    const SResourceSyncInfoBase field = nearestField(kFood);
    CMSG_MOVE_CASTLE move;
    // With buy at 1 the id names a shop entry to be paid for; with buy at 0 it names a held item.
    move.buy = 1;
    move.id = 37;
    // The field itself occupies this tile, so the first request has to be refused.
    move.x = field.x;
    move.y = field.y;
    send(move);
    EXPECT_NE(castle().x, field.x);

    // Read after the refused request, so the 800 checked below is the price of the second move
    // alone.
    const int64_t gold = sandbox::attribute(player(), AttributeNumber::Gold);
    move.x = 700;
    move.y = 700;
    send(move);
    EXPECT_EQ(castle().x, 700);
    EXPECT_EQ(lastSent<CMSG_NOTIFY_OWNER_CASTLE>()->x, 700);
    EXPECT_EQ(sandbox::attribute(player(), AttributeNumber::Gold), gold - 800);

    CMSG_QUERY_NAME_INFO name;
    name.playerId = 5'002;
    send(name);
    EXPECT_EQ(lastSent<CMSG_SYNC_NAME_INFO>()->name, "Brenna");
    EXPECT_EQ(lastSent<CMSG_SYNC_NAME_INFO>()->leagueShortName, "EMB");
    // Nobody of that id: an empty name, so that whoever waits on it is not left waiting.
    name.playerId = 4'444;
    send(name);
    // The reply repeats the id asked for, which tells it from the answer about 5'002 that came
    // before.
    EXPECT_EQ(lastSent<CMSG_SYNC_NAME_INFO>()->playerId, 4'444U);
    EXPECT_EQ(lastSent<CMSG_SYNC_NAME_INFO>()->name, "");
}

} // namespace
