#include "net/messages/chat.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/JsonText.h"
#include "Sandbox/server/Names.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Chat.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/LeagueQuests.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/SamplePeople.h"
#include "base/JsonDocument.h"
#include "config/chat/ChatPace.h"
#include "config/settings/CGlobalConfig.h"
#include "net/messages/leagueLatest.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace sandbox {
namespace {

/// What a batch or a board page holds at most.
constexpr size_t kMostPerBatch = 50;

struct Speaker {
    uint64_t id;
    const char* name;
    const char* league;
    uint8_t head;
    uint8_t vip;
    int32_t power;
    int32_t flag;
};

/// A sample player as the table of sample people has him, with the flag of his league.
Speaker speakerOf(uint64_t id, int32_t flag)
{
    const SamplePerson& person = *samplePerson(id);
    return {person.id,   person.name,     person.leagueShortName,
            person.head, person.vipLevel, static_cast<int32_t>(person.power),
            flag};
}

const Speaker kMira = speakerOf(90'001, 1);
const Speaker kOsric = speakerOf(90'002, 0);
const Speaker kTeodor = speakerOf(90'003, 4);
/// Members of the player's league, who speak in its channels and write on its board.
const Speaker kBrenna = speakerOf(5'002, 1);
const Speaker kCedric = speakerOf(5'003, 1);
const Speaker kElric = speakerOf(5'005, 1);
const Speaker kFenna = speakerOf(5'006, 1);

/// A board page holds the newest posts of what was asked for.
constexpr size_t kBoardPage = 10;

/// The chat that all players share. Ids rise with every message, and lists are kept newest first.
struct ChatRoom {
    static constexpr KeptName kKeptName{"chat room", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    uint64_t nextId = 700;
    std::deque<ChatHistory> world;
    std::deque<ChatHistory> league;
    /// The sample league's board; other leagues' boards are kept by league.
    std::deque<ChatHistory> board;
    std::deque<ChatHistory> ownLanguage;
    /// What members addressed to the whole league.
    std::deque<ChatHistory> group;
    /// By the two players, the lower id first.
    std::map<std::pair<uint64_t, uint64_t>, std::deque<ChatHistory>> personal;
    bool seeded = false;
    std::map<uint64_t, std::deque<ChatHistory>> otherBoards;
    /// The talk and the messages to all of the leagues other than the sample one, by league: a league's channels
    /// hear only its own members.
    std::map<uint64_t, std::deque<ChatHistory>> otherLeagues;
    std::map<uint64_t, std::deque<ChatHistory>> otherGroups;

    void fields(auto& io)
    {
        io(nextId, kept(world), kept(league), kept(board), kept(personal), seeded, kept(ownLanguage), kept(group),
           kept(otherBoards), kept(otherLeagues), kept(otherGroups));
    }
};

/// A league's messages to all its members: the game keeps the newest ten of them.
constexpr size_t kGroupKept = 10;

/// How many of a list's newest messages the server keeps: as many as the game keeps of that channel (the chat
/// settings of its global table), so that no one's talk grows the store without end. A board keeps as many as its
/// league's channel.
size_t keptOf(ChatChannel channel)
{
    const auto& chat = CGlobalConfig::singleton()->Chat;
    int most = chat.globalMaxStoreCount;
    if (channel == ChatChannel::League || channel == ChatChannel::LeagueBoard)
        most = chat.leagueMaxStoreCount;
    else if (channel == ChatChannel::LeagueGroup)
        most = static_cast<int>(kGroupKept);
    else if (channel == ChatChannel::Personal)
        most = chat.personalMaxStoreCount;
    return static_cast<size_t>(std::max(most, 1));
}

void keepNewest(std::deque<ChatHistory>& list, size_t most)
{
    if (list.size() > most)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(most), list.end());
}

/// Puts a message at the front of its list, which keeps no more than its channel's share.
void putNewest(std::deque<ChatHistory>& list, const ChatHistory& message)
{
    list.push_front(message);
    keepNewest(list, keptOf(message.eChannel));
}

size_t mostConversations()
{
    return static_cast<size_t>(std::max(CGlobalConfig::singleton()->Chat.contactMaxCount, 1));
}

/// The id of a conversation's latest message.
uint64_t latestOf(const std::deque<ChatHistory>& conversation)
{
    return conversation.empty() ? 0 : conversation.front().un64Id;
}

/// Keeps a player's conversations, as the game keeps its contacts, to the most that the chat settings give: the one
/// whose latest message is the oldest goes first.
void keepConversationsOf(ChatRoom& room, uint64_t playerId)
{
    for (;;) {
        size_t count = 0;
        auto oldest = room.personal.end();
        for (auto at = room.personal.begin(); at != room.personal.end(); ++at) {
            if (at->first.first != playerId && at->first.second != playerId)
                continue;
            ++count;
            if (oldest == room.personal.end() || latestOf(at->second) < latestOf(oldest->second))
                oldest = at;
        }
        if (count <= mostConversations())
            return;
        room.personal.erase(oldest);
    }
}

/// What a store written before the server kept its lists bounded may hold beyond them.
void keepEveryListBounded(ChatRoom& room)
{
    for (auto* list : {&room.world, &room.ownLanguage})
        keepNewest(*list, keptOf(ChatChannel::World));
    keepNewest(room.league, keptOf(ChatChannel::League));
    keepNewest(room.group, keptOf(ChatChannel::LeagueGroup));
    keepNewest(room.board, keptOf(ChatChannel::LeagueBoard));
    for (auto& [league, talk] : room.otherLeagues)
        keepNewest(talk, keptOf(ChatChannel::League));
    for (auto& [league, talk] : room.otherGroups)
        keepNewest(talk, keptOf(ChatChannel::LeagueGroup));
    for (auto& [league, posts] : room.otherBoards)
        keepNewest(posts, keptOf(ChatChannel::LeagueBoard));
    // Each player's conversations by how recent they are; the sample lords talk with everyone and keep all.
    using Pair = std::pair<uint64_t, uint64_t>;
    std::map<uint64_t, std::vector<std::pair<uint64_t, Pair>>> byPlayer;
    for (auto& [players, messages] : room.personal) {
        keepNewest(messages, keptOf(ChatChannel::Personal));
        for (const uint64_t id : {players.first, players.second}) {
            if (!samplePerson(id))
                byPlayer[id].push_back({latestOf(messages), players});
        }
    }
    for (auto& [id, conversations] : byPlayer) {
        std::erase_if(conversations, [&](const auto& entry) { return !room.personal.contains(entry.second); });
        std::sort(conversations.begin(), conversations.end());
        for (size_t i = 0; i + mostConversations() < conversations.size(); ++i)
            room.personal.erase(conversations[i].second);
    }
}

/// Whether the kept chat has been brought within its bounds since the server began.
struct ChatUpkeep {
    static constexpr bool kKept = false;

    bool bounded = false;
};

/// A player's lines, chat and board together, are taken at most this many in any span of this many seconds: the
/// game's own pause of four seconds between two lines lets through fewer, and leaves room for a few shares.
constexpr size_t kMostLinesPerSpan = 10;
constexpr int64_t kLineSpanSeconds = 30;

/// When the player's latest lines were taken, oldest first.
struct RecentLines {
    static constexpr bool kKept = false;

    std::deque<int64_t> times;
};

bool mayWriteAnotherLine(Player& player)
{
    auto& times = player.state<RecentLines>().times;
    while (!times.empty() && Server::now() - times.front() >= kLineSpanSeconds)
        times.pop_front();
    return times.size() < kMostLinesPerSpan;
}

void noteLine(Player& player)
{
    player.state<RecentLines>().times.push_back(Server::now());
}

/// The league that the player is in, or was last in.
uint64_t leagueOf(Player& player)
{
    return player.server().state<SampleLeague>().info.id;
}

std::deque<ChatHistory>& leagueTalk(ChatRoom& room, uint64_t leagueId)
{
    return leagueId == kSampleLeagueId ? room.league : room.otherLeagues[leagueId];
}

std::deque<ChatHistory>& groupTalk(ChatRoom& room, uint64_t leagueId)
{
    return leagueId == kSampleLeagueId ? room.group : room.otherGroups[leagueId];
}

/// The newest personal message that the player has been sent.
struct PersonalDelivered {
    static constexpr KeptName kKeptName{"personal delivered", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    uint64_t upTo = 0;

    void fields(auto& io) { io(upTo); }
};

/// When the player last shared on the channels whose shares have a cool-down.
struct LastShares {
    static constexpr KeptName kKeptName{"last shares", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    int64_t world = 0;
    int64_t league = 0;

    void fields(auto& io) { io(world, league); }
};

/// When the player last wrote to the world, which takes his lines no faster than the game sends them.
struct LastSpoken {
    static constexpr KeptName kKeptName{"last spoken", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    int64_t world = 0;

    void fields(auto& io) { io(world); }
};

/// A sample player's answer to what the player wrote to them, due a moment later.
struct PendingReplies {
    static constexpr KeptName kKeptName{"pending replies", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    struct Reply {
        uint64_t speaker = 0;
        int64_t due = 0;

        void fields(auto& io) { io(speaker, due); }
    };
    std::vector<Reply> replies;

    void fields(auto& io) { io(kept(replies)); }
};

struct Blocks {

    static constexpr KeptName kKeptName{"blocks", 1};

    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::map<uint64_t, BlockInfo> players;

    void fields(auto& io) { io(kept(players)); }
};

/// Whether the listener has blocked the sender, whose lines then never reach him.
bool hasBlocked(Player& listener, uint64_t sender)
{
    return listener.state<Blocks>().players.contains(sender);
}

const Speaker* sampleSpeaker(uint64_t id)
{
    for (const Speaker* speaker : {&kMira, &kOsric, &kTeodor}) {
        if (speaker->id == id)
            return speaker;
    }
    return nullptr;
}

ChatHistory spoken(ChatRoom& room, const Speaker& speaker, ChatChannel channel, std::string text, int64_t age)
{
    ChatHistory message;
    message.sFromServerId = kHomeKingdom;
    message.un64Id = ++room.nextId;
    message.un64SenderId = speaker.id;
    message.eChannel = channel;
    message.strContent = std::move(text);
    message.tSendTime = Server::now() - age;
    message.unLanguage = 1;
    message.strName = speaker.name;
    message.strLeagueName = speaker.league;
    message.cHead = speaker.head;
    message.cVipLevel = speaker.vip;
    return message;
}

/// A message that shares something: its text is empty, and the extension says what.
ChatHistory shared(ChatRoom& room, const Speaker& speaker, ChatChannel channel, const Json::Value& share, int64_t age)
{
    ChatHistory message = spoken(room, speaker, channel, "", age);
    message.strExtend = Json::FastWriter().write(share);
    return message;
}

Json::Value equipmentShare(int configId, int level, const std::vector<int>& extras)
{
    Json::Value share(Json::objectValue);
    share["type"] = 17;
    share["equip_id"] = configId;
    share["equip_lv"] = level;
    share["size"] = static_cast<int>(extras.size());
    for (size_t i = 0; i < extras.size(); ++i)
        share["extra_attr_" + std::to_string(i)] = extras[i];
    return share;
}

Json::Value placeShare(int x, int y, const char* castle)
{
    Json::Value share(Json::objectValue);
    share["type"] = 3;
    share["x"] = x;
    share["y"] = y;
    share["serverId"] = kHomeKingdom;
    share["name"] = castle;
    return share;
}

Json::Value share(int type, std::initializer_list<std::pair<const char*, Json::Value>> fields)
{
    Json::Value value(Json::objectValue);
    value["type"] = type;
    for (const auto& [key, field] : fields)
        value[key] = field;
    return value;
}

/// A help link as the help pages write it, on the sandbox's own web service: the topic follows the last "=".
std::string helpLink(const std::string& web, const char* topic)
{
    return web + "/pages/en/help?faq=" + topic;
}

/// What the world has said: talk enough to page through, and a share of every kind that the world hears.
void seedWorld(ChatRoom& room, const std::string& web)
{
    const auto say = [&](const Speaker& speaker, const char* text, int64_t age) {
        room.world.push_front(spoken(room, speaker, ChatChannel::World, text, age));
    };
    const auto put = [&](const Speaker& speaker, const Json::Value& value, int64_t age) {
        room.world.push_front(shared(room, speaker, ChatChannel::World, value, age));
    };
    say(kOsric, "Good morning, kingdom!", 3'600);
    say(kTeodor, "Who holds the river ford these days?", 3'400);
    say(kMira, "The Fen Wardens do, since the spring.", 3'300);
    put(kTeodor, share(1, {{"x", 330}, {"y", 652}, {"serverId", kHomeKingdom}}), 3'200);
    put(kMira, share(2, {{"leagueId", Json::UInt64(kSampleLeagueId)}, {"name", "Fen Wardens"}}), 3'100);
    say(kOsric, "Selling spare timber, cheap.", 3'000);
    put(kTeodor, share(5, {{"dominion_id", 2}, {"league_name", "Stone Crows"}}), 2'900);
    put(kMira,
        share(6, {{"dominion_id", 1},
                  {"dominion_type", 1},
                  {"attacker_league_name", "Stone Crows"},
                  {"battle_report_id", "dominion_report_1"}}),
        2'800);
    put(kOsric, share(8, {{"league_id", Json::UInt64(kSampleLeagueId)}, {"league_name", "Fen Wardens"}}), 2'700);
    put(kTeodor, share(11, {{"dominion_id", 3}}), 2'600);
    put(kMira, share(12, {{"dominion_id", 4}, {"attacker_league_name", "Grey Riders"}}), 2'500);
    put(kOsric, share(13, {{"name", "Teodor"}, {"leader_type", 32}}), 2'400);
    say(kTeodor, "Meet me at 12,34 before dusk.", 2'300);
    put(kMira,
        share(14, {{"server_id", 2},
                   {"name", "Halvard"},
                   {"league_name", "Iron Tide"},
                   {"head", 3},
                   {"build_lv", 9},
                   {"power", 52'000},
                   {"defender_x", 600},
                   {"defender_y", 610},
                   {"wood", 12'000},
                   {"food", 9'000},
                   {"cup", 120}}),
        2'200);
    put(kOsric, share(16, {{"url", helpLink(web, "1")}}), 2'100);
    put(kTeodor,
        share(19, {{"server_id", 2},
                   {"dominion_id", 5},
                   {"league_name", "Iron Tide"},
                   {"short_name", "IRT"},
                   {"dominion_lv", 2},
                   {"league_power", 800'000},
                   {"thing", "1,3,5000;2,5002,1"},
                   {"pos_x", 640.0},
                   {"pos_y", 640.0}}),
        2'000);
    put(kMira, share(20, {{"url", helpLink(web, "2")}}), 1'900);
    say(kOsric, "Anyone trading iron for wood?", 900);
    put(kTeodor, placeShare(318, 644, "Osric's Keep"), 800);
    say(kMira, "Wolves at 312,640 — bring spears!", 600);
    put(kMira, equipmentShare(100002, 4, {5002}), 450);
}

/// The league's own talk, and the shares that only a league hears.
void seedLeague(ChatRoom& room)
{
    const auto say = [&](const Speaker& speaker, const char* text, int64_t age) {
        room.league.push_front(spoken(room, speaker, ChatChannel::League, text, age));
    };
    const auto put = [&](const Speaker& speaker, const Json::Value& value, int64_t age) {
        room.league.push_front(shared(room, speaker, ChatChannel::League, value, age));
    };
    say(kBrenna, "Welcome to the league, everyone.", 3'500);
    put(kCedric,
        share(4, {{"mail_id", 4'999},
                  {"mail_type", 22},
                  {"victory", true},
                  {"battle_report_type", 1},
                  {"name", "Cedric"},
                  {"defender_name", "Halvard"},
                  {"league_name", "Ember Wardens"}}),
        3'300);
    put(kElric, share(7, {{"name", "Stone Crows"}}), 3'100);
    say(kElric, "Rally forming, join in!", 3'000);
    put(kBrenna, share(9, {{"dominion_id", 2}, {"league_name", "Stone Crows"}}), 2'900);
    put(kFenna, share(10, {{"dominion_id", 3}, {"thirdforce_id", 1}}), 2'800);
    say(kFenna, "Shields up tonight.", 2'700);
    put(kCedric, share(15, {{"player_id", Json::UInt64(kOsric.id)}, {"player_name", "Osric"}}), 2'600);
    put(kElric, share(18, {{"server", 2}, {"name", "Iron Tide"}}), 2'500);
    say(kFenna, "Donations for the forge are welcome.", 2'400);
    say(kBrenna, "Rally at the old mill tonight.", 500);
    put(kCedric, equipmentShare(100001, 3, {5001, 5002}), 350);
}

void seed(ChatRoom& room, const std::string& web)
{
    if (room.seeded)
        return;
    room.seeded = true;
    seedWorld(room, web);
    seedLeague(room);
    const auto local = [&](const Speaker& speaker, const char* text, int64_t age) {
        ChatHistory message = spoken(room, speaker, ChatChannel::OwnLanguage, text, age);
        room.ownLanguage.push_front(message);
    };
    local(kOsric, "Anyone else from the east coast?", 1'200);
    local(kMira, "Here! Fenmoor, near the salt flats.", 1'100);
    const auto group = [&](const Speaker& speaker, const char* text, int64_t age) {
        room.group.push_front(spoken(room, speaker, ChatChannel::LeagueGroup, text, age));
    };
    group(kBrenna, "To all members: war council at dusk.", 1'000);
    group(kCedric, "Bring your best marches.", 950);
    // Enough posts for the board to page: its oldest are two pages up.
    const char* const posts[] = {
        "Welcome to the Ember Wardens!",      "Gathering iron near the river, join me.",
        "Who has a spare speed-up?",          "The forge research is at level 3.",
        "Thanks for the reinforcements!",     "Wolves spotted at 312,640.",
        "Rally tonight after the harvest.",   "Please donate to the league technology.",
        "Our territory needs defenders.",     "Good fight yesterday, everyone.",
        "New members: read the declaration.", "Shield up before you log off.",
        "The market has cheap food today.",   "Who is going to the expedition?",
        "Level 10 town hall at last!",        "Remember the weekly quest.",
        "Scouts saw an army near our keep.",  "Trade wood for stone?",
        "The campaign's chapter 2 is tough.", "Help requests answered, thanks all.",
        "Next war starts on the weekend.",    "Donate to the forge research, please.",
    };
    const Speaker* const writers[] = {&kBrenna, &kCedric, &kElric, &kFenna};
    int64_t age = 40'000;
    for (size_t i = 0; i < std::size(posts); ++i) {
        room.board.push_front(spoken(room, *writers[i % std::size(writers)], ChatChannel::LeagueBoard, posts[i], age));
        age -= 1'700;
    }
    auto& crows = room.otherBoards[7'002];
    crows.push_front(spoken(room, kTeodor, ChatChannel::LeagueBoard, "Stone Crows recruit: power 50k and up.", 9'000));
    crows.push_front(spoken(room, kMira, ChatChannel::LeagueBoard, "Friendly greetings from the Fens!", 3'000));
}

/// The board of a league, for those who may read it.
std::deque<ChatHistory>& boardOf(ChatRoom& room, uint64_t leagueId)
{
    return leagueId == kSampleLeagueId ? room.board : room.otherBoards[leagueId];
}

std::deque<ChatHistory>& conversation(ChatRoom& room, uint64_t a, uint64_t b)
{
    return room.personal[{std::min(a, b), std::max(a, b)}];
}

void sendBatch(Player& player, const std::deque<ChatHistory>& list, bool offerToLanguage)
{
    CMSG_CHAT_HISTORY batch;
    batch.offerToLanguage = offerToLanguage;
    for (size_t i = 0; i < list.size() && batch.messages.size() < kMostPerBatch; ++i) {
        if (!hasBlocked(player, list[i].un64SenderId))
            batch.messages.push_back(list[i]);
    }
    if (!batch.messages.empty())
        player.send(batch);
}

void greet(Player& player)
{
    ChatRoom& room = player.server().state<ChatRoom>();
    seed(room, player.server().http().address());
    if (!std::exchange(player.server().state<ChatUpkeep>().bounded, true))
        keepEveryListBounded(room);
    const auto self = static_cast<uint64_t>(player.accountId());
    auto& own = conversation(room, self, kMira.id);
    if (own.empty()) {
        ChatHistory hello = spoken(room, kMira, ChatChannel::Personal, "Welcome to the Fens, neighbour!", 300);
        hello.un64ReceiverId = self;
        own.push_front(hello);
    }

    CMSG_CHAT_BLOCK blocks;
    for (const auto& [id, block] : player.state<Blocks>().players)
        blocks.blocks.push_back(block);
    player.send(blocks);
    sendBatch(player, room.world, true);
    // A league's talk reaches only its members: a player outside it would see it under the "join a league" hint.
    if (isInSampleLeague(player))
        sendBatch(player, leagueTalk(room, leagueOf(player)), false);
    sendBatch(player, room.ownLanguage, false);
    // What came while the player was away reaches the player once: the game keeps its own, and would count one sent
    // again as new.
    uint64_t& delivered = player.state<PersonalDelivered>().upTo;
    const auto fresh = [&](const ChatHistory& message) { return message.un64Id > delivered; };
    std::deque<ChatHistory> personal;
    for (const auto& [players, messages] : room.personal) {
        if (players.first == self || players.second == self)
            std::copy_if(messages.begin(), messages.end(), std::back_inserter(personal), fresh);
    }
    std::stable_sort(personal.begin(), personal.end(),
                     [](const ChatHistory& a, const ChatHistory& b) { return a.un64Id > b.un64Id; });
    sendBatch(player, personal, false);
    if (isInSampleLeague(player)) {
        std::deque<ChatHistory> group;
        const std::deque<ChatHistory>& toAll = groupTalk(room, leagueOf(player));
        std::copy_if(toAll.begin(), toAll.end(), std::back_inserter(group), fresh);
        sendBatch(player, group, false);
    }
    delivered = room.nextId;
}

ChatHistory fromPlayer(Player& player, ChatRoom& room, ChatChannel channel, const std::string& text)
{
    const Lord& lord = player.state<Lord>();
    ChatHistory message;
    message.sFromServerId = kHomeKingdom;
    message.un64Id = ++room.nextId;
    message.un64SenderId = static_cast<uint64_t>(player.accountId());
    message.eChannel = channel;
    message.strContent = text;
    message.tSendTime = Server::now();
    message.strName = lord.name;
    message.cHead = static_cast<uint8_t>(attribute(player, AttributeNumber::HeadId));
    message.cVipLevel = static_cast<uint8_t>(attribute(player, AttributeNumber::VipLevel));
    if (isInSampleLeague(player))
        message.strLeagueName = player.server().state<SampleLeague>().info.shortName;
    return message;
}

void deliver(Player& sender, const ChatHistory& message)
{
    for (Player* other : sender.server().playersOnline()) {
        if (other == &sender)
            continue;
        if (message.eChannel == ChatChannel::Personal &&
            other->accountId() != static_cast<int64_t>(message.un64ReceiverId))
            continue;
        const bool leagueOnly = message.eChannel == ChatChannel::League || message.eChannel == ChatChannel::LeagueGroup;
        if ((leagueOnly && !isInSampleLeague(*other)) || hasBlocked(*other, message.un64SenderId))
            continue;
        CMSG_CHAT_HISTORY batch;
        batch.messages.push_back(message);
        batch.offerToLanguage = message.eChannel == ChatChannel::World;
        other->send(batch);
        if (message.eChannel == ChatChannel::Personal)
            other->state<PersonalDelivered>().upTo = message.un64Id;
    }
}

/// Keeps a message of the player's in the history of its channel.
void keepMessage(Player& player, ChatRoom& room, const ChatHistory& message)
{
    switch (message.eChannel) {
    case ChatChannel::World:
        putNewest(room.world, message);
        break;
    case ChatChannel::League:
        putNewest(leagueTalk(room, leagueOf(player)), message);
        break;
    case ChatChannel::LeagueGroup:
        putNewest(groupTalk(room, leagueOf(player)), message);
        break;
    case ChatChannel::Personal:
        putNewest(conversation(room, message.un64SenderId, message.un64ReceiverId), message);
        keepConversationsOf(room, message.un64SenderId);
        break;
    default:
        break;
    }
}

/// What a player may write at once; the game sends no more.
constexpr size_t kMostContentBytes = 255;
/// A share's extension is the game's own JSON, a few hundred bytes at most.
constexpr size_t kMostExtensionBytes = 2048;

/// Whether a share that a player writes is of a kind his game makes and sends as a chat line: a league's
/// announcement, a place, a territory's news, a rally, an expedition's target, a piece of equipment, or a league
/// expedition's attack or target. The others are the server's own: it posts a shared mail, a league's invitation,
/// its territories' wars, gains, losses and offices, a player's asking to join and the help pages on the events
/// they tell of, and the game has no screen that sends the few others it could write.
bool isSharePlayersMake(const std::string& extension)
{
    constexpr std::array kPlayersShares = {2, 3, 6, 7, 14, 17, 18, 19};
    const base::JsonDocument share(extension);
    const base::JsonReader root = share.root();
    if (!share.isParsed() || !root.isObject())
        return false;
    const int type = root.getInt("type");
    return !share.hasMismatch() && std::ranges::find(kPlayersShares, type) != kPlayersShares.end();
}

/// A sample player answers a personal message this long after it.
constexpr int64_t kReplySeconds = 3;

/// Turns a chat message down: the sender hears it by its send key, and the log says why.
void turnDown(Player& player, const CMSG_CHAT_SEND& request, const char* why)
{
    CMSG_CHAT_ERROR reply;
    reply.sendKey = request.sendKey;
    player.send(reply);
    refuse(player, why);
}

void send(Player& player, const CMSG_CHAT_SEND& request)
{
    if (request.content.empty() && request.extend.empty())
        return turnDown(player, request, "an empty chat message");
    if (request.content.size() > kMostContentBytes || request.extend.size() > kMostExtensionBytes)
        return turnDown(player, request, "a chat message too long");
    if (!request.extend.empty() && !isSharePlayersMake(request.extend))
        return turnDown(player, request, "a share that only the server makes, or of no kind the game sends");
    if (!mayWriteAnotherLine(player))
        return turnDown(player, request, "chat lines too fast");
    switch (request.channel) {
    case ChatChannel::World:
        // Shares have cool-downs of their own.
        if (request.extend.empty()) {
            int64_t& last = player.state<LastSpoken>().world;
            if (isChatLineTooSoon(Server::now() - last))
                return turnDown(player, request, "world chat too fast");
            last = Server::now();
        }
        break;
    case ChatChannel::League:
    case ChatChannel::LeagueGroup:
        if (!isInSampleLeague(player))
            return turnDown(player, request, "league chat outside a league");
        if (request.channel == ChatChannel::LeagueGroup &&
            !holdsLeaguePermission(player, ELeagueQualityType::GroupMessage))
            return turnDown(player, request, "the rank may not write to every member");
        break;
    case ChatChannel::Personal:
        if (request.receiverId == 0 || request.receiverId == static_cast<uint64_t>(player.accountId()))
            return turnDown(player, request, "a personal message to nobody");
        if (!isPersonalReceiver(player.server(), request.receiverId))
            return turnDown(player, request, "a personal message to no account");
        break;
    default:
        return turnDown(player, request, "a chat message on a channel that takes none");
    }
    ChatRoom& room = player.server().state<ChatRoom>();
    ChatHistory message = fromPlayer(player, room, request.channel, request.content);
    message.un64ReceiverId = request.receiverId;
    message.unLanguage = static_cast<uint32_t>(request.language);
    message.strExtend = request.extend;
    keepMessage(player, room, message);
    noteLine(player);
    if (!message.strExtend.empty())
        noteShare(player, message.eChannel, message.tSendTime);
    CMSG_CHAT_SEND_RETURN reply;
    reply.messageId = message.un64Id;
    reply.sendTime = message.tSendTime;
    reply.sendKey = request.sendKey;
    player.send(reply);
    if (message.eChannel == ChatChannel::Personal)
        player.state<PersonalDelivered>().upTo = message.un64Id;
    deliver(player, message);
    if (message.eChannel == ChatChannel::Personal && sampleSpeaker(message.un64ReceiverId))
        player.state<PendingReplies>().replies.push_back(
            {.speaker = message.un64ReceiverId, .due = Server::now() + kReplySeconds});
}

/// Sample players answer what they were written, pushed as a personal message.
void answer(Player& player)
{
    auto& replies = player.state<PendingReplies>().replies;
    if (replies.empty())
        return;
    ChatRoom& room = player.server().state<ChatRoom>();
    const auto self = static_cast<uint64_t>(player.accountId());
    std::vector<PendingReplies::Reply> later;
    for (const PendingReplies::Reply& reply : replies) {
        const Speaker* const speaker = sampleSpeaker(reply.speaker);
        if (reply.due > Server::now() || speaker == nullptr || hasBlocked(player, reply.speaker)) {
            if (speaker != nullptr && !hasBlocked(player, reply.speaker))
                later.push_back(reply);
            continue;
        }
        ChatHistory message = spoken(room, *speaker, ChatChannel::Personal, "Got it, thank you!", 0);
        message.un64ReceiverId = self;
        putNewest(conversation(room, speaker->id, self), message);
        CMSG_CHAT_HISTORY batch;
        batch.messages.push_back(message);
        player.send(batch);
        player.state<PersonalDelivered>().upTo = message.un64Id;
    }
    replies = std::move(later);
}

/// The player as a block list shows him: a sample speaker, or any account the server has made; none for another id.
std::optional<BlockInfo> blockEntryOf(Server& server, uint64_t id)
{
    for (const Speaker& speaker : {kMira, kOsric, kTeodor, kBrenna, kCedric, kElric, kFenna}) {
        if (speaker.id == id)
            return BlockInfo{.playerId = id,
                             .name = speaker.name,
                             .leagueName = speaker.league,
                             .head = speaker.head,
                             .power = speaker.power,
                             .leagueFlag = speaker.flag};
    }
    Player* const other = id <= INT64_MAX ? server.knownPlayer(static_cast<int64_t>(id)) : nullptr;
    if (!other)
        return std::nullopt;
    BlockInfo entry;
    entry.playerId = id;
    entry.name = other->state<Lord>().name;
    entry.head = static_cast<uint8_t>(attribute(*other, AttributeNumber::HeadId));
    entry.power = static_cast<int32_t>(attribute(*other, AttributeNumber::BattlePower));
    if (isInSampleLeague(*other)) {
        const SLeagueInfo& league = server.state<SampleLeague>().info;
        entry.leagueName = league.shortName;
        entry.leagueFlag = static_cast<int32_t>(league.banner);
    }
    return entry;
}

/// The block limit of the game's chat settings. The game blocks one more while its list holds no more than that, and
/// tells a player whose list holds more that it is full.
size_t mostBlocksBeforeFull()
{
    return static_cast<size_t>(std::max(CGlobalConfig::singleton()->Chat.blockMaxCount, 0));
}

void block(Player& player, const CMSG_CHAT_CONTACT_OPERATION& request)
{
    auto& blocked = player.state<Blocks>().players;
    CMSG_CHAT_BLOCK list;
    for (const uint64_t id : request.playerIds) {
        if (request.operation == CMSG_CHAT_CONTACT_OPERATION::Operation::Unblock) {
            blocked.erase(id);
            continue;
        }
        if (id == static_cast<uint64_t>(player.accountId()))
            continue;
        if (!blocked.contains(id) && blocked.size() > mostBlocksBeforeFull()) {
            refuse(player, "the block list is full");
            continue;
        }
        if (const auto entry = blockEntryOf(player.server(), id))
            blocked[id] = *entry;
        if (const auto found = blocked.find(id); found != blocked.end())
            list.blocks.push_back(found->second);
    }
    if (!list.blocks.empty())
        player.send(list);
}

/// The share of a player who asked to join the league, which names him.
constexpr int kJoinRequestShare = 15;

/// Whether a league message asks for a player to be let in who is no longer waiting: he left, was let in, or never
/// asked. The game removes such a message when its member list no longer holds him below the lowest rank, and only
/// such a one.
bool isStaleJoinRequest(Player& player, const ChatHistory& message)
{
    if (message.strExtend.empty())
        return false;
    const base::JsonDocument share(message.strExtend);
    const int type = share.root().getInt("type");
    const uint64_t named = share.root().getUInt64("player_id");
    if (!share.isParsed() || share.hasMismatch() || type != kJoinRequestShare)
        return false;
    const auto& members = player.server().state<SampleLeague>().members;
    const auto applicant = members.find(named);
    return applicant == members.end() || applicant->second.rank >= kLeagueRank1;
}

/// A member removes from his league's channel a request to join that is no longer open, as his game does when it
/// sees one; any other line stays.
void dropInvalid(Player& player, const CMSG_CHAT_DEL_INVALID_MSG& request)
{
    if (!isInSampleLeague(player) || request.leagueId != leagueOf(player))
        return refuse(player, "a league message removed from a league not the player's");
    auto& league = leagueTalk(player.server().state<ChatRoom>(), leagueOf(player));
    const auto found =
        std::ranges::find_if(league, [&](const ChatHistory& message) { return message.un64Id == request.messageId; });
    if (found == league.end())
        return refuse(player, "no such league message");
    if (!isStaleJoinRequest(player, *found))
        return refuse(player, "a league message that is no request to join left open");
    league.erase(found);
}

/// The whole board and older posts come a page at a time, newest first; newer posts all at once.
void sendBoard(Player& player, const CMSG_LEAGUE_BOARD_REQUEST& request)
{
    if (!leagueExists(player.server(), request.leagueId))
        return refuse(player, "the board of no league");
    ChatRoom& room = player.server().state<ChatRoom>();
    seed(room, player.server().http().address());
    const auto& board = boardOf(room, request.leagueId);
    CMSG_LEAGUE_BOARD_RETURN page;
    const size_t most = request.mode == LeagueDataRequestType::Newer ? kMostPerBatch : kBoardPage;
    for (const ChatHistory& post : board) {
        const bool wanted = request.mode == LeagueDataRequestType::All ||
                            (request.mode == LeagueDataRequestType::Newer && post.un64Id > request.referenceId) ||
                            (request.mode == LeagueDataRequestType::Older && post.un64Id < request.referenceId);
        if (wanted && page.posts.size() < most && !hasBlocked(player, post.un64SenderId))
            page.posts.push_back(post);
    }
    player.send(page);
}

void post(Player& player, const CMSG_LEAGUE_BOARD_LEAVE_WORD& request)
{
    if (request.content.empty() || request.content.size() > kMostContentBytes)
        return refuse(player, "a board post empty or too long");
    if (!leagueExists(player.server(), request.leagueId))
        return refuse(player, "a board post to no league");
    if (!mayWriteAnotherLine(player))
        return refuse(player, "board posts too fast");
    ChatRoom& room = player.server().state<ChatRoom>();
    seed(room, player.server().http().address());
    ChatHistory message = fromPlayer(player, room, ChatChannel::LeagueBoard, request.content);
    message.unLanguage = static_cast<uint32_t>(request.language);
    putNewest(boardOf(room, request.leagueId), message);
    noteLine(player);
    CMSG_LEAGUE_BOARD_LEAVE_WORD_RETURN reply;
    reply.messageId = message.un64Id;
    reply.sendTime = message.tSendTime;
    reply.sendKey = request.sendKey;
    player.send(reply);
}

/// What happened in the leagues since the server began, besides the sample league's history: who joined and who
/// left, by league. Of each league the newest kMostLeagueEvents are kept.
struct LeagueEvents {
    static constexpr KeptName kKeptName{"league events", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::Shared, 1};
    struct Entry {
        uint64_t leagueId = 0;
        LeagueLatestInfo info;

        void fields(auto& io) { io(leagueId, info); }
    };
    /// Above the ids of the sample history and below those of the quest history.
    uint64_t nextId = 1'000;
    std::vector<Entry> entries;

    void fields(auto& io) { io(nextId, kept(entries)); }
};

/// The sample league's event log, oldest first: one entry of every kind the log shows, and a quest taken, which it
/// keeps apart. Everyone it names is who the table of sample people says.
std::vector<LeagueLatestInfo> eventLog()
{
    const auto now = static_cast<uint64_t>(Server::now());
    struct Sample {
        LeagueLatestType type;
        const char* content;
    };
    const auto kind = [](int value) { return static_cast<LeagueLatestType>(value); };
    const Sample samples[] = {
        {kind(0), "Brenna founded the league."},
        {LeagueLatestType::QuestTaken, R"({"quest_id":2,"level":3,"operator":"Cedric"})"},
        {LeagueLatestType::QuestDone, R"({"quest_id":3,"level":3,"operator":"Brenna"})"},
        {kind(1), R"({"name":"Gareth"})"},
        {kind(2), R"({"name":"Osric"})"},
        {kind(3), R"({"name":"Cedric","is_win":true,"attacker_name":"Morwen","x":571,"y":566})"},
        {kind(4), R"({"name":"Brenna","x":575,"y":560,"is_win":false,"attacker_name":"Halvard"})"},
        {kind(5), R"({"science_id":1,"level":2})"},
        {kind(6), R"({"name":"Brenna","league_name":"Stone Crows","dominion_id":3})"},
        {kind(7), R"({"name":"","league_name":"","dominion_id":5,"npc_league_id":1000000000000000001})"},
        {kind(8), R"({"name":"Cedric","league_name":"","dominion_id":5,"npc_league_id":1000000000000000002})"},
        {kind(9), R"({"name":"Aldric","league_name":"Grey Riders","dominion_id":6})"},
        {kind(10), R"({"name":"Brenna","dominion_id":1})"},
        {kind(11), R"({"name":"Stone Crows","dominion_id":1})"},
        {kind(12), R"({"name":"Cedric","x":571,"y":566,"atk_server_id":2,"attacker_name":"Ysolde","is_win":false})"},
        {kind(13), R"({"dominion_count":1,"wealth_count":4200})"},
        {kind(14), R"({"name":"Aldric","science_id":2,"level":1})"},
        {kind(15), R"({"name":"Brenna","atk_server_id":2,"is_win":true,"attacker_name":"Ysolde"})"},
        {kind(16), R"({"name":"Cedric","atk_server_id":3,"is_win":false,"attacker_name":"Corin"})"},
        {kind(101), R"({"operator":"Brenna","other":"Dara"})"},
        {kind(102), R"({"operator":"Brenna","other":"Osric"})"},
        {kind(103), R"({"operator":"Brenna","other":"Aldric","dominion_id":1,"official_id":1})"},
        {kind(104), R"({"operator":"Brenna","other":"Cedric","dominion_id":1,"official_id":1})"},
        {kind(105),
         R"({"operator":"Brenna","other":"Aldric","dominion_id":1,"official_id":1,"ori_dominion_id":1,"ori_official_id":1})"},
        {kind(106), R"({"operator":"Brenna","other":"Cedric","level":4})"},
        {kind(107), R"({"operator":"Brenna","other":"Dara","level":2})"},
        {kind(108), R"({"operator":"Brenna","dominion_id":1})"},
        {kind(109), R"({"operator":"Brenna","type":2})"},
        {kind(110), R"({"operator":"Brenna","battle_value":5000})"},
        {kind(111), R"({"operator":"Brenna","name":"Ember Wardens"})"},
        {kind(112), R"({"operator":"Brenna","name":"EMB"})"},
        {kind(113), R"({"operator":"Brenna"})"},
        {kind(114), R"({"operator":"Brenna","language":1})"},
        {kind(115), R"({"operator":"Brenna"})"},
        {kind(116), R"({"operator":"Brenna","flag":true})"},
        {kind(117), R"({"operator":"Brenna","dominion_id":1})"},
        {kind(1), R"({"name":"Fenna"})"},
    };
    std::vector<LeagueLatestInfo> log;
    const uint64_t count = std::size(samples);
    for (uint64_t i = 0; i < count; ++i)
        log.push_back({.id = i + 1,
                       .extra = 0,
                       .time = now - (count - i) * 1'800,
                       .type = samples[i].type,
                       .content = samples[i].content});
    return log;
}

void sendEventLog(Player& player, const CMSG_LEAGUE_LATEST_REQUEST& request)
{
    if (!isInSampleLeague(player))
        return refuse(player, "not in a league");
    CMSG_LEAGUE_LATEST_RETURN page;
    const uint64_t leagueId = player.server().state<SampleLeague>().info.id;
    std::vector<LeagueLatestInfo> log;
    if (leagueId == kSampleLeagueId)
        log = eventLog();
    for (const LeagueEvents::Entry& entry : player.server().state<LeagueEvents>().entries)
        if (entry.leagueId == leagueId)
            log.push_back(entry.info);
    const std::vector<LeagueLatestInfo> quests = leagueQuestHistory(player);
    log.insert(log.end(), quests.begin(), quests.end());
    for (const LeagueLatestInfo& entry : log) {
        const bool wanted =
            request.mode == CMSG_LEAGUE_LATEST_REQUEST::Mode::All ||
            (request.mode == CMSG_LEAGUE_LATEST_REQUEST::Mode::Newer && entry.id > request.referenceId) ||
            (request.mode == CMSG_LEAGUE_LATEST_REQUEST::Mode::Older && entry.id < request.referenceId);
        if (wanted)
            page.entries.push_back(entry);
    }
    player.send(page);
}

/// Tags each text with its target language, which is enough to see that a translation arrived. What is not UTF-8
/// in the request is replaced as a JSON writer does, so that the reply is always JSON the game can read.
HttpReply translate(const HttpRequest& request)
{
    const base::JsonDocument texts(request.field("texts"));
    const base::JsonReader entry = texts.root().element(0);
    const std::vector<std::string> ids = entry.keys();
    if (!texts.isParsed() || ids.size() != 1) {
        Json::Value refusal(Json::objectValue);
        refusal["error"]["message"] = "no text";
        return {jsonText(refusal), 200};
    }
    Json::Value reply(Json::objectValue);
    reply["error"] = Json::nullValue;
    reply["data"][validUtf8(ids.front())]["t"] =
        validUtf8(request.field("target")) + ": " + validUtf8(entry.getString(ids.front()));
    return {jsonText(reply), 200};
}

void install(Server& server)
{
    server.onLogin(PushOrder::Other, greet);
    server.onTick(answer);
    // A line is one line; a share that comes with it is JSON, which the game ends with a line feed.
    server.on<CMSG_CHAT_SEND>(Reach<CMSG_CHAT_SEND>::naming([](CMSG_CHAT_SEND& r, const Named& o) {
                                  r.channel = ChatChannel::Personal;
                                  r.receiverId = o.accountId;
                                  r.content = "hello";
                              }).actingOn<PersonalDelivered>(),
                              send,
                              TextRule<CMSG_CHAT_SEND>::breakingLinesIn(&CMSG_CHAT_SEND::extend)
                                  .answeredBy([](Player& player, const CMSG_CHAT_SEND& request) {
                                      CMSG_CHAT_ERROR reply;
                                      reply.sendKey = request.sendKey;
                                      player.send(reply);
                                  }));
    server.on<CMSG_CHAT_CONTACT_OPERATION>(
        Reach<CMSG_CHAT_CONTACT_OPERATION>::naming(
            [](CMSG_CHAT_CONTACT_OPERATION& r, const Named& o) { r.playerIds = {static_cast<uint64_t>(o.accountId)}; }),
        block);
    server.on<CMSG_CHAT_DEL_INVALID_MSG>(
        Reach<CMSG_CHAT_DEL_INVALID_MSG>::naming(
            [](CMSG_CHAT_DEL_INVALID_MSG& r, const Named& o) { r.leagueId = o.leagueId; }),
        dropInvalid);
    server.on<CMSG_LEAGUE_BOARD_REQUEST>(
        Reach<CMSG_LEAGUE_BOARD_REQUEST>::naming(
            [](CMSG_LEAGUE_BOARD_REQUEST& r, const Named& o) { r.leagueId = o.leagueId; }),
        sendBoard);
    server.on<CMSG_LEAGUE_BOARD_LEAVE_WORD>(
        Reach<CMSG_LEAGUE_BOARD_LEAVE_WORD>::naming([](CMSG_LEAGUE_BOARD_LEAVE_WORD& r, const Named& o) {
            r.leagueId = o.leagueId;
            r.content = "hello";
        }).actingOn<>(),
        post);
    server.on<CMSG_LEAGUE_LATEST_REQUEST>(kOwnAlone, sendEventLog);
    // It reads the request alone, so that a large text to translate holds up no one in the game.
    server.http().route("/api/translate.php", translate, Reads::OwnData);
}

const Feature kChat("chat", install);

} // namespace

uint32_t shareCoolDownLeft(Player& player, ChatChannel channel)
{
    const auto& coolDowns = CGlobalConfig::singleton()->ShareCd;
    const LastShares& last = player.state<LastShares>();
    const bool world = channel == ChatChannel::World;
    const int64_t since = Server::now() - (world ? last.world : last.league);
    const int64_t left = (world ? coolDowns.share_rurerev_cd : coolDowns.share_union_cd) - since;
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

void noteLeagueEvent(Player& player, uint64_t leagueId, uint32_t kind, std::string content)
{
    LeagueEvents& events = player.server().state<LeagueEvents>();
    events.entries.push_back({.leagueId = leagueId,
                              .info = {.id = events.nextId++,
                                       .extra = 0,
                                       .time = static_cast<uint64_t>(Server::now()),
                                       .type = static_cast<LeagueLatestType>(kind),
                                       .content = std::move(content)}});
    const auto ofTheLeague = [leagueId](const LeagueEvents::Entry& entry) { return entry.leagueId == leagueId; };
    if (static_cast<size_t>(std::ranges::count_if(events.entries, ofTheLeague)) > kMostLeagueEvents)
        events.entries.erase(std::ranges::find_if(events.entries, ofTheLeague));
}

bool isPersonalReceiver(Server& server, uint64_t playerId)
{
    return samplePerson(playerId) || server.hasAccount(static_cast<int64_t>(playerId));
}

void noteShare(Player& player, ChatChannel channel, int64_t time)
{
    if (channel == ChatChannel::World)
        player.state<LastShares>().world = time;
    else if (channel == ChatChannel::League)
        player.state<LastShares>().league = time;
}

std::optional<ChatHistory> postShare(Player& player, ChatChannel channel, uint64_t receiverId, std::string extension)
{
    if (!mayWriteAnotherLine(player))
        return std::nullopt;
    ChatRoom& room = player.server().state<ChatRoom>();
    ChatHistory message = fromPlayer(player, room, channel, "");
    message.un64ReceiverId = receiverId;
    message.strExtend = std::move(extension);
    keepMessage(player, room, message);
    noteLine(player);
    if (channel == ChatChannel::Personal)
        player.state<PersonalDelivered>().upTo = message.un64Id;
    deliver(player, message);
    return message;
}

std::optional<ChatHistory> messageHeardBy(Player& player, ChatChannel channel, uint64_t messageId, uint64_t senderId)
{
    ChatRoom& room = player.server().state<ChatRoom>();
    const auto self = static_cast<uint64_t>(player.accountId());
    const std::deque<ChatHistory>* history = nullptr;
    switch (channel) {
    case ChatChannel::World:
        history = &room.world;
        break;
    case ChatChannel::League:
        if (isInSampleLeague(player))
            history = &leagueTalk(room, leagueOf(player));
        break;
    case ChatChannel::LeagueGroup:
        if (isInSampleLeague(player))
            history = &groupTalk(room, leagueOf(player));
        break;
    case ChatChannel::Personal:
        if (const auto found = room.personal.find({std::min(self, senderId), std::max(self, senderId)});
            found != room.personal.end())
            history = &found->second;
        break;
    default:
        break;
    }
    if (!history)
        return std::nullopt;
    const auto found = std::ranges::find_if(*history, [&](const ChatHistory& message) {
        return message.un64Id == messageId && message.un64SenderId == senderId;
    });
    return found != history->end() ? std::optional(*found) : std::nullopt;
}

} // namespace sandbox
