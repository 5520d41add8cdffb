/*
 * Compares the sandbox's table of sample people with the places where they turn up: cards, league
 * lists, castles, chat lines and reports. The client's managers give what the game received, while
 * the server's state and its sample texts are read directly. Loops that skip entries are mostly
 * paired with a count or a lookup that must succeed, so that a test cannot pass for want of data.
 * The last tests enter as a different account, whose id has to be set before the city is entered,
 * and check that this lord and Aldric stay two people.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Mail.h"
#include "Sandbox/server/features/MailSamples.h"
#include "Sandbox/server/features/SamplePeople.h"
#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/SampleIds.h"
#include "Tests/support/game/Journey.h"
#include "UI/chat/ChatCell_Global.h"
#include "UI/chat/ChatMainUI.h"
#include "UI/league/contribution/GuildContributionRankUI.h"
#include "UI/league/member/LeagueMemberRules.h"
#include "UI/league/member/LeagueOtherMemberUI.h"
#include "UI/role/CRoleOther.h"
#include "base/SSTimer.h"
#include "data/chat/ChatManager.h"
#include "data/defence/CWatchTowerManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/league.h"
#include "net/messages/player.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <set>

namespace {

/// A league of the directory other than the player's.
constexpr uint64_t kStoneCrows = 7'002;

/// The sample players as the game hears of them from the sandbox: in the league's member list, on the map, on
/// their cards and in the chat.
struct SampleWorld : Journey {
    /// The card of a lord as a tap on his name or portrait asks for it.
    OtherAttr cardOf(uint64_t id)
    {
        // The manager keeps the answer, so the replies must be in before it is read. The card is
        // returned by value, and the next request leaves the caller's copy alone.
        CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(id), 0);
        awaitReplies();
        return CUserManager::singleton()->getOtherAttr();
    }
};

} // namespace

TEST_F(SampleWorld, EverySamplePlayerIsOnePersonWhereverTheSandboxSendsHim)
{
    enterCity();
    const auto& members = player().server().state<sandbox::SampleLeague>().members;
    const sandbox::Realm& realm = sandbox::homeRealm(server);
    ChatManager& chat = *ChatManager::singleton();
    for (const sandbox::SamplePerson& person : sandbox::samplePeople()) {
        SCOPED_TRACE(person.name);
        const OtherAttr card = cardOf(person.id);
        // The id is checked first and ends the test on a mismatch: it shows that the card in hand
        // belongs to this person and not to one asked for earlier.
        ASSERT_EQ(card.playerId, static_cast<int64_t>(person.id)) << "the card opens";
        EXPECT_EQ(card.name, person.name);
        EXPECT_EQ(card.headId, person.head);
        // The details are read by position: the first entry holds the town hall's level and the
        // third the power.
        EXPECT_EQ(card.details[0], person.townHall);
        EXPECT_EQ(card.details[2], person.power);
        EXPECT_EQ(card.vipLevel, person.vipLevel);
        EXPECT_EQ(card.leagueName, person.leagueName);

        const auto member = members.find(person.id);
        // Two truths are compared, so this works both ways: a person of the sample league must be
        // in the member map, and a person of another league must not be.
        EXPECT_EQ(member != members.end(), person.leagueId == sandbox::kSampleLeagueId);
        if (member != members.end()) {
            EXPECT_EQ(member->second.name, person.name);
            EXPECT_EQ(member->second.head, person.head);
            EXPECT_EQ(member->second.level, person.townHall);
            EXPECT_EQ(member->second.power, person.power);
            EXPECT_EQ(member->second.x, person.x);
            EXPECT_EQ(member->second.y, person.y);
        }

        // A person need not have a castle on the map; the castle's fields are compared when there
        // is one.
        if (const auto castle = realm.castles.find(person.id); castle != realm.castles.end()) {
            EXPECT_EQ(castle->second.ownerName, person.name);
            EXPECT_EQ(castle->second.headId, person.head);
            EXPECT_EQ(castle->second.level, person.townHall);
            EXPECT_EQ(castle->second.leagueShortName, person.leagueShortName);
            // The lowest bit of the state is the shield: a state of 3 gives 3 & 1 = 1 and counts
            // as shielded, a state of 2 gives 0 and does not.
            EXPECT_EQ((castle->second.state & 1) != 0, person.shielded);
            EXPECT_EQ(castle->second.x, person.x);
            EXPECT_EQ(castle->second.y, person.y);
        }

        for (const ChatChannel channel : {ChatChannel::World, ChatChannel::League}) {
            for (const ChatHistory& line : chat.getHistoryByChannel(channel)) {
                if (line.un64SenderId != person.id)
                    continue;
                EXPECT_EQ(line.strName, person.name);
                EXPECT_EQ(line.cHead, person.head);
                EXPECT_EQ(line.cVipLevel, person.vipLevel);
                // The chat line's league field carries the short name, unlike the card, which
                // carries the full one.
                EXPECT_EQ(line.strLeagueName, person.leagueShortName);
            }
        }
    }
    // A castle that bears a sample player's name is his.
    for (const auto& [id, castle] : realm.castles)
        for (const sandbox::SamplePerson& person : sandbox::samplePeople())
            if (castle.ownerName == person.name) {
                // The loop above finds a castle by its id and checks the name. This one goes from
                // the name back to the id, and so catches a second castle that uses a sample
                // player's name under another id.
                EXPECT_EQ(id, person.id) << person.name;
            }
    // The castles of the league's members that the map draws are theirs.
    std::set<uint64_t> drawn;
    // The player's own castle belongs to the same league and is left out, so the set holds the
    // other members alone.
    for (const auto& [id, castle] : realm.castles)
        if (castle.leagueId == sandbox::kSampleLeagueId && id != static_cast<uint64_t>(player().accountId()))
            drawn.insert(id);
    // Comparing whole sets makes a missing castle fail as well as one too many.
    EXPECT_EQ(drawn, (std::set<uint64_t>{5'002, 5'003, 5'004}));
}

TEST_F(SampleWorld, TheMemberListSaysHowLongAgoEachSampleMemberWasOnline)
{
    enterCity();
    // Taken once, so that the texts below are worked out against the same moment.
    const uint32_t now = SSTimer::getServerTime();
    int online = 0;
    for (const sandbox::SamplePerson& person : sandbox::samplePeople()) {
        const SLeagueMemberSynInfo* const member = LeagueDataManager::singleton()->getMember(person.id);
        if (person.leagueId != sandbox::kSampleLeagueId) {
            EXPECT_EQ(member, nullptr) << person.name;
            continue;
        }
        SCOPED_TRACE(person.name);
        ASSERT_NE(member, nullptr);
        const OfflineText shown = offlineText(member->offlineSince, now);
        // Three cases by minutes away: 0 reads as online, 45 as minutes with a number from 44 to
        // 46, and 150 as hours with 150 / 60 = 2. Exactly 60 already falls to the hours and gives
        // 1. The minutes have a tolerance of one, as the clock may tick between the sandbox's
        // reckoning and this one.
        if (person.awayMinutes == 0) {
            EXPECT_STREQ(shown.textId, "guild_leaguer_time0");
            ++online;
        } else if (person.awayMinutes < 60) {
            EXPECT_STREQ(shown.textId, "guild_leaguer_time1");
            EXPECT_NEAR(shown.number, person.awayMinutes, 1);
        } else {
            EXPECT_STREQ(shown.textId, "guild_leaguer_time2");
            EXPECT_EQ(shown.number, person.awayMinutes / 60);
        }
    }
    // At least one sample member must have taken the online branch, or that text would go
    // untested.
    EXPECT_GT(online, 0);
    // The player himself is online, and what the list says does not age with the days the sample world was made in.
    EXPECT_EQ(LeagueDataManager::singleton()->getMember(static_cast<uint64_t>(player().accountId()))->offlineSince, 0U);
    for (const auto& [id, member] : LeagueDataManager::singleton()->getAllMembers())
        EXPECT_STRNE(offlineText(member.offlineSince, now).textId, "guild_leaguer_time3") << member.name;

    // Another league's list says the same of its members, worked out as it is sent.
    LeagueOtherMemberUI::showUI(false, {.leagueId = kStoneCrows});
    awaitReplies();
    const auto& sent = player().lastSent();
    // The reply is taken from the frames last sent to the player, looked up by message id and
    // decoded again, so the check is on what the server sent and not on what the dialog made of
    // it.
    const auto reply = sent.find(CMSG_SYNC_OTHER_LEAGUE_MEMBER::kId);
    ASSERT_NE(reply, sent.end());
    const auto others = CMSG_SYNC_OTHER_LEAGUE_MEMBER::fromFrame(reply->second.data());
    // An empty list would let the loop below pass without a single comparison.
    ASSERT_FALSE(others.members.empty());
    int away = 0;
    for (const SOtherLeagueMember& other : others.members) {
        EXPECT_STRNE(offlineText(other.member.offlineSince, now).textId, "guild_leaguer_time3") << other.member.name;
        away += other.member.offlineSince != 0 ? 1 : 0;
    }
    // Online members satisfy the check on the text too, so at least one must have been away for it
    // to say something about ages.
    EXPECT_GT(away, 0) << "its members are not all online now";
}

TEST_F(SampleWorld, OnlyTheLeaguesMembersSpeakInItsChannel)
{
    enterCity();
    // The members come from the server and the lines from the client's history, so a speaker the
    // league does not know shows up with his name and words.
    const auto& members = player().server().state<sandbox::SampleLeague>().members;
    for (const ChatHistory& line : ChatManager::singleton()->getHistoryByChannel(ChatChannel::League))
        EXPECT_TRUE(members.contains(line.un64SenderId)) << line.strName << ": " << line.strContent;
}

TEST_F(SampleWorld, APortraitInTheWorldChatOpensTheCardOfItsLord)
{
    enterCity();
    tap("m_pChat");
    settle();
    ASSERT_TRUE(isOpen<ChatMainUI>());
    tap("m_pButtonQuality");
    settle();
    auto& list = control<engine::ListView>("m_pListViewAll");
    for (const uint64_t lord : {90'001U, 90'003U}) {
        const sandbox::SamplePerson& person = *sandbox::samplePerson(lord);
        SCOPED_TRACE(person.name);
        ChatCell_Global* row = nullptr;
        // The typed lookup gives null for a row that is not this kind of cell, hence the test
        // before the sender is read. The loop runs on after a match, so the sender's last line in
        // the list is the one used.
        for (int i = 0; i < list.getItemCount(); ++i)
            if (auto* const each = list.getItem<ChatCell_Global>(i); each && each->getSenderId() == lord)
                row = each;
        ASSERT_NE(row, nullptr);
        // The row is brought into view before the tap. The portrait is then looked up inside the
        // row, because the control's name is shared by the rows of this kind.
        list.scrollToItem(list.getIndex(row));
        step();
        tap(row->findDescendant("m_pImageIcon"));
        awaitReplies();
        settle();
        ASSERT_TRUE(isOpen<CRoleOther>()) << "the card opens";
        EXPECT_TRUE(shows(person.name));
        EXPECT_TRUE(shows(person.leagueName));
        shot(std::string("chat-card-") + person.name);
        // The card is closed before the next lord's turn; otherwise the check that it is open
        // would hold from the first one.
        CRoleOther::closeUI();
        step();
    }
}

TEST_F(SampleWorld, TheReportsAndTheirDetailsNameEverySamplePlayerWithHisOwnLeague)
{
    enterCity();
    const std::string ownTag = player().server().state<sandbox::SampleLeague>().info.shortName;
    const std::string ownName = "Aldric";
    int sides = 0;
    std::vector<std::pair<std::string, std::string>> texts;
    // The mails are built here for Aldric with his league's tag, so the expected name and tag are
    // the very values handed in.
    for (const MailInfo& mail :
         sandbox::sampleMails(sandbox::Server::now(), player().state<sandbox::CastleTile>(), 1, ownName, ownTag))
        texts.emplace_back(mail.title, mail.content);
    // The details that the reports open say the same of their sides.
    for (const auto& [name, text] : sandbox::replayFiles())
        texts.emplace_back(name, text);
    for (const auto& [title, text] : texts) {
        Json::Value body;
        // Texts that are not a JSON object, such as plain letters, have no sides to compare and
        // are passed over.
        if (!Json::Reader().parse(text, body) || !body.isObject())
            continue;
        for (const char* key : {"attack_side", "defend_side", "target"}) {
            const Json::Value& side = body[key];
            // Indexing a body with a key it lacks yields a null value, which is not an object, so
            // reports with fewer sides are skipped here.
            if (!side.isObject() || !side.isMember("name"))
                continue;
            const std::string name = side["name"].asString();
            // The reports spell the tag's key in two ways. The one written "leguage" is taken if
            // present, and "league" otherwise.
            const std::string tag = side.isMember("leguage") ? side["leguage"].asString() : side["league"].asString();
            SCOPED_TRACE(title + ": " + name);
            if (name == ownName) {
                EXPECT_EQ(tag, ownTag) << "the player's own side";
                ++sides;
                continue;
            }
            // A name that is neither the player's nor in the table, such as a monster's would be,
            // matches nothing here and is not counted.
            for (const sandbox::SamplePerson& person : sandbox::samplePeople()) {
                if (name != person.name)
                    continue;
                EXPECT_EQ(tag, person.leagueShortName);
                if (side.isMember("head")) {
                    EXPECT_EQ(side["head"].asInt(), person.head);
                }
                ++sides;
            }
        }
    }
    // Texts and sides are skipped silently above, so the count is the proof that the comparison
    // took place: it needs 21 matches or more.
    EXPECT_GT(sides, 20) << "the reports name the sample players";
}

// A report names the player's own side where his castle stands on the map, whichever report it is: the sample
// mailbox, its details, the league expedition's mail, or a hunt the player has just made.
TEST_F(SampleWorld, TheReportsPutThePlayersOwnSideWhereHisCastleStands)
{
    enterCity();
    // The hunt adds a fresh report to the mailbox, and the march must have ended before the mails
    // are collected, or that report would be missing from them.
    huntMonster(1, 1, {1001});
    awaitMarchEnd();
    const sandbox::CastleTile& castle = player().state<sandbox::CastleTile>();
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [id, mail] : player().state<sandbox::MailBox>().mails)
        texts.emplace_back(mail.title, mail.content);
    for (const auto& [name, text] : sandbox::replayFiles())
        texts.emplace_back(name, text);
    const std::string ownName = player().state<sandbox::Lord>().name;
    const std::string ownTag = player().server().state<sandbox::SampleLeague>().info.shortName;
    // This mail is built directly rather than taken from the mailbox, with the same castle, name
    // and tag, so it is held to the same position.
    texts.emplace_back("expedition", sandbox::leagueExpeditionMail(0, castle, ownName, ownTag).content);
    int sides = 0;
    for (const auto& [title, text] : texts) {
        Json::Value body;
        if (!Json::Reader().parse(text, body) || !body.isObject())
            continue;
        for (const char* key : {"attack_side", "defend_side"}) {
            const Json::Value& side = body[key];
            // Only the player's own side is compared. On this constant value a missing name reads
            // as an empty string and so does not match.
            if (!side.isObject() || side["name"].asString() != ownName)
                continue;
            SCOPED_TRACE(title + " " + key);
            EXPECT_EQ(side["posx"].asInt(), castle.x);
            EXPECT_EQ(side["posy"].asInt(), castle.y);
            ++sides;
        }
    }
    EXPECT_GT(sides, 20) << "the reports name the player's side";
}

// Every account starts from the sample player's state, but a new one is a lord of his own: the league, the rankings
// and the chat, where Aldric is a member, meet two lords, and the mailbox and the war log that the new lord is given
// name him where they spoke of Aldric.
TEST_F(SampleWorld, ANewAccountIsALordOfItsOwnAndWhatItIsGivenNamesHim)
{
    // Set before the city is entered, because the entry uses this account; its number then makes
    // up the lord's name.
    host.accountId = "482913377";
    enterCity();
    const std::string ownName = "Lord 482913377";
    EXPECT_EQ(std::string(GetMainPlayer()->getName()), ownName);
    // Looks up the sample player by his own id at the server, which shows that the new lord has a
    // separate state and did not rename him.
    EXPECT_EQ(server.player(sample::kSelf).state<sandbox::Lord>().name, "Aldric") << "the sample player keeps his";
    EXPECT_EQ(sandbox::newcomerName(1'000'002'005), "Lord 1000002005") << "the whole number";
    // "Lord " with 13 digits makes 18 characters and is refused with an empty string, while the 15
    // characters of the line above are accepted.
    EXPECT_EQ(sandbox::newcomerName(1'234'567'890'123), "") << "past a rename's bounds a name is drawn instead";

    int ownSides = 0;
    for (const auto& [id, mail] : player().state<sandbox::MailBox>().mails) {
        SCOPED_TRACE(mail.title);
        // The quotes are part of the search, so it finds Aldric as a whole JSON string and not as
        // a word within a sentence.
        EXPECT_EQ(mail.content.find("\"Aldric\""), std::string::npos) << "the sample player's name in his mail";
        Json::Value body;
        if (!Json::Reader().parse(mail.content, body) || !body.isObject())
            continue;
        // Each comparison adds 0 or 1. The object test stands first because a name can be asked
        // for only of an object or a null value.
        for (const char* key : {"attack_side", "defend_side"})
            ownSides += body[key].isObject() && body[key]["name"].asString() == ownName;
    }
    EXPECT_GT(ownSides, 10) << "the reports name the new lord's own side";

    // The war log is asked for and must have arrived before the screen is searched for either
    // name.
    CWatchTowerManager::singleton()->reqWarLog();
    awaitReplies();
    shot("war-log-new-lord");
    EXPECT_TRUE(shows(ownName)) << "the city's war log names the lord who holds it";
    EXPECT_FALSE(shows("Aldric"));
}

TEST_F(SampleWorld, TheOwnSideTakesANameThatHoldsAQuoteAsOneJsonText)
{
    // In the raw literal the backslashes belong to the JSON, while in the plain argument they are
    // C++ escapes: the name passed in holds bare quotes, and the result must hold them escaped.
    // Mira's side has to come back unchanged.
    EXPECT_EQ(sandbox::namedAsOwn(R"({"a":{"name":"Aldric"},"b":{"name":"Mira"}})", "Wren \"the Bold\"", "EMB"),
              R"({"a":{"name":"Wren \"the Bold\""},"b":{"name":"Mira"}})")
        << "only the sample player's side, and a name that holds a quote stays one JSON text";
}

// A new lord who joins the sample league meets Aldric there as another member: the league's lists, its ranking of
// contributions among them, name each once.
TEST_F(SampleWorld, ANewLordWhoJoinsTheSampleLeagueMeetsAldricAsAnotherMember)
{
    host.accountId = "482913377";
    enterCity();
    // The application goes out as a message, without the league screens; the replies then bring
    // the client's league data up to date.
    CMSG_APPLY_ENTER_LEAGUE apply;
    apply.leagueId = sandbox::kSampleLeagueId;
    sendMessage(apply);
    awaitReplies();
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    ASSERT_TRUE(league.isSelfInLeague());
    // Both lookups are asserted first since the names are read through the returned pointers. Two
    // entries under two ids show that neither lord has taken the other's place.
    ASSERT_NE(league.getMember(sample::kSelf), nullptr);
    ASSERT_NE(league.getMember(482'913'377), nullptr);
    EXPECT_EQ(league.getMember(sample::kSelf)->name, "Aldric");
    EXPECT_EQ(league.getMember(482'913'377)->name, "Lord 482913377");

    tap("m_pLayerUnion");
    settle();
    awaitReplies();
    tap("m_pBtnLeagueManager");
    settle();
    tap("m_pBtnContribution");
    settle();
    awaitReplies();
    ASSERT_TRUE(isOpen<GuildContributionRankUI>());
    shot("league-contribution-new-lord");
    EXPECT_TRUE(shows("Aldric"));
    // The newest member, with nothing given yet, stands low in the list.
    const std::vector<uint64_t>& rows = GuildContributionRankUI::_getDialog()->rows();
    // The distance from the start of the rows is the table's row number: the third entry gives 2.
    // The table is scrolled there so that the newcomer's name is on the screen when it is looked
    // for.
    const auto newcomer = std::ranges::find(rows, 482'913'377U);
    ASSERT_NE(newcomer, rows.end());
    GuildContributionRankUI::_getDialog()->table()->scrollToRow(static_cast<int>(newcomer - rows.begin()));
    settle();
    EXPECT_TRUE(shows("Lord 482913377"));
}
