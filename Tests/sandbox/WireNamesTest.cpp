/*
 * Asks a running sandbox server for new names over client connections and checks both its answers
 * and the names it then holds. Requests for a lord's, a league's or a kingdom's name are reduced
 * to a result code or a verdict, so that one table of spellings can be tried on several kinds of
 * name. Where the server sends no answer to read, the helpers look at its state or its log
 * instead. The tests share the fixture's server, so logins, foundings and accepted names change
 * what later steps meet, and their order matters. Two of them also check their names after a
 * restart.
 */
#include "Engine/core/Log.h"
#include "Sandbox/server/Names.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/features/League.h"
#include "Sandbox/server/features/Lord.h"
#include "Sandbox/server/features/Realms.h"
#include "Tests/sandbox/SandboxWire.h"
#include "config/settings/CClientGlobalConfig.h"
#include "net/messages/league.h"
#include "net/messages/player.h"
#include "net/messages/serverMap.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <set>

namespace sandbox {
namespace {

using Result = CMSG_CHANGE_NAME_RETURN::Result;

// A name is seen here from two sides: `rename` asks for it as a client, and `nameOf` reads what
// the server holds, so a test can tell a right answer from a right effect.
class WireNames : public SandboxWire {
protected:
    /// The result of a rename paid with gold; none when the server answered nothing.
    static std::optional<int> rename(WireClient& client, const std::string& name)
    {
        CMSG_CHANGE_NAME_REQUEST request;
        request.payment = CMSG_CHANGE_NAME_REQUEST::Payment::Gold;
        request.name = name;
        client.send(request);
        const auto reply = client.await<CMSG_CHANGE_NAME_RETURN>(30);
        // An empty optional equals no result code, so a server that stays silent fails a
        // comparison with any expected result.
        return reply ? std::optional<int>(reply->result) : std::nullopt;
    }

    // Returns a copy, so a name noted before a rename stays as it was when it is compared
    // afterwards.
    std::string nameOf(int64_t account) { return server.player(account).state<Lord>().name; }
};

TEST_F(WireNames, ANameIsRefusedWhenAnotherBearsItInAnyCaseOrWhenItCannotStandAsItIs)
{
    const auto aldric = logIn(1001);
    // This account's first name is built from its number, and the row "lord 482913377" below
    // counts on its being borne already.
    const auto other = logIn(482'913'377);
    const auto renamer = logIn(1002);
    const std::string before = nameOf(1002);
    // Noted before the first request, so that the whole run of refusals can be checked for cost in
    // one comparison.
    const int64_t gold = attribute(server.player(1002), AttributeNumber::Gold);

    const struct {
        const char* what;
        // A string and not a character pointer, because the row with the NUL byte gives its length
        // of 6; a pointer would end the name at "Ali".
        std::string name;
        int result;
    } kCases[] = {
        {"another player's", "Aldric", Result::Taken},
        {"another player's in other letters", "aLDRIC", Result::Taken},
        {"another player's first name", "lord 482913377", Result::Taken},
        {"the first name of an account to come", "Lord 77", Result::Taken},
        {"the first name of an account to come, with a Greek o", "L\xCE\xBFrd 2006", Result::Taken},
        {"another player's with a capital I for its l", "AIdric", Result::Taken},
        {"another player's with a small l for its i", "Aldrlc", Result::Taken},
        {"a lord's of the sample world", "OSRIC", Result::Taken},
        {"another kingdom's king's", "wendeline", Result::Taken},
        {"with a NUL byte", std::string("Ali\0ce", 6), Result::Illicit},
        {"invalid UTF-8", "Bad\xC3(", Result::Illicit},
        {"an overlong slash", "a\xC0\xAF/", Result::Illicit},
        {"a surrogate", "ab\xED\xA0\x80", Result::Illicit},
        {"a right-to-left override", std::string("\xE2\x80\xAE") + "cirdlA", Result::Illicit},
        {"a zero-width space", "Ald\xE2\x80\x8Bric", Result::Illicit},
        {"a line break", "Ald\nric", Result::Illicit},
        {"three spaces", "   ", Result::Illicit},
        {"blank braille patterns alone", "\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80\xE2\xA0\x80", Result::Illicit},
        {"combining accents alone", "\xCC\x81\xCC\x81\xCC\x81", Result::Illicit},
        {"a space at the end", "Brannoc ", Result::Illicit},
        {"two spaces in a row", "Bran  noc", Result::Illicit},
        {"a space of another kind", "Bran\xC2\xA0noc", Result::Illicit},
    };
    // One client sends all the rows. Since each row expects a refusal, his name and gold should be
    // the same for the last row as for the first.
    for (const auto& each : kCases)
        EXPECT_EQ(rename(*renamer, each.name), each.result) << each.what;
    EXPECT_EQ(nameOf(1002), before);
    EXPECT_EQ(attribute(server.player(1002), AttributeNumber::Gold), gold) << "a refused rename costs nothing";

    // A name that no one bears is his; then it is taken for everyone else, whatever its case, also beyond ASCII.
    EXPECT_EQ(rename(*renamer, "Brannoc"), Result::Done);
    // This second rename also gives "Brannoc" up, which the other player takes further down.
    EXPECT_EQ(rename(*renamer, "Ærin Brannoc"), Result::Done);
    // Æ and æ are two bytes each in UTF-8, so a comparison that folds only ASCII letters would let
    // this one through.
    EXPECT_EQ(rename(*aldric, "æRIN BRANNOC"), Result::Taken);
    EXPECT_EQ(rename(*other, "ÆRIN brannoc"), Result::Taken);
    // The name that he gave up is free again, and he may change the case of his own.
    EXPECT_EQ(rename(*other, "brannoc"), Result::Done);
    // The only bearer of a name like this is the renamer himself, so the search for another bearer
    // must leave him out.
    EXPECT_EQ(rename(*renamer, "ærin brannoc"), Result::Done);

    expectProgressSurvivesARestart();
    EXPECT_EQ(nameOf(1002), "ærin brannoc");
    EXPECT_EQ(nameOf(482'913'377), "brannoc");
    EXPECT_EQ(nameOf(1001), "Aldric");
    const auto again = connect();
    ASSERT_TRUE(again->logIn(1001, keyOf(1001)));
    // Aldric asks in capitals for the name held in small letters. The refusal shows that names are
    // still compared without regard to case after the restart, and not merely that the strings
    // were kept.
    EXPECT_EQ(rename(*again, "ÆRIN BRANNOC"), Result::Taken) << "the names last across a restart";
}

TEST_F(WireNames, ALeaguesAndAKingdomsNamesAreHeldToThePlayersRule)
{
    using LeagueResult = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result;
    // Aldric is a player, the king of the first kingdom and, here, the leader of the sample league.
    const auto aldric = logIn(kSampleAccountId);
    // The rank is written straight into the server's state, so no league message has to promote
    // him first.
    server.state<SampleLeague>().members.at(kSampleAccountId).rank = kLeagueRankLeader;
    // The server is taken to report only refusals here: when none comes back the result is `None`.
    // A request that got no answer at all therefore looks like a success, which is why the
    // accepted names are also read from the state at the end.
    const auto renameLeague = [&](ELeagueAttrType type, const std::string& name) {
        CMSG_MODIFY_LEAGUE_STRING_VALUE request;
        request.type = type;
        request.value = name;
        // A refusal left over from the request before would otherwise be read as the answer to
        // this one.
        aldric->forget();
        aldric->send(request);
        aldric->drain(20);
        const auto refused = aldric->takenOf<CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT>();
        return refused.empty() ? LeagueResult::None : refused.back().result;
    };
    // Gives back the kingdom's name as it stands after the request. A refusal shows as the old
    // name, an acceptance as the new one.
    const auto renameKingdom = [&](const std::string& name) {
        CMSG_CHANGE_SERVER_NAME_REQUEST request;
        request.name = name;
        aldric->send(request);
        aldric->drain(20);
        return kingdomsOf(server).byId.at(kHomeKingdom).serverName;
    };
    const std::string kingdom = kingdomsOf(server).byId.at(kHomeKingdom).serverName;
    // A copy, not a reference, so the checks after the refusals compare with the league as it was
    // before them.
    const SLeagueInfo league = server.state<SampleLeague>().info;

    // Each row goes to the lord, the league and the kingdom in turn, and each of the three has its
    // own sign of refusal.
    const struct {
        const char* what;
        std::string name;
    } kUnpresentable[] = {
        {"a right-to-left override", "\xE2\x80\xAE"
                                     "Oak Hall"},
        {"a zero-width space", "Oak\xE2\x80\x8BHall"},
        {"a surrogate", "Oak\xED\xA0\x80Hall"},
        {"an overlong slash", "Oak\xE0\x80\xAFHall"},
        {"a space at the end", "Oak Hall "},
        {"two spaces in a row", "Oak  Hall"},
        {"a space of another kind", "Oak\xC2\xA0Hall"},
        {"a line break", "Oak\nHall"},
    };
    for (const auto& each : kUnpresentable) {
        EXPECT_EQ(rename(*aldric, each.name), Result::Illicit) << each.what;
        EXPECT_EQ(renameLeague(ELeagueAttrType::Name, each.name), LeagueResult::Invalid) << each.what;
        EXPECT_EQ(renameKingdom(each.name), kingdom) << each.what;
    }
    // With its space " AB" has the three characters of a short name, so its length cannot be what
    // refuses it.
    EXPECT_EQ(renameLeague(ELeagueAttrType::ShortName, " AB"), LeagueResult::Invalid) << "a short name's space";
    EXPECT_EQ(nameOf(kSampleAccountId), kSampleLordName);
    EXPECT_EQ(server.state<SampleLeague>().info.name, league.name);
    EXPECT_EQ(server.state<SampleLeague>().info.shortName, league.shortName);

    // A name that stands as it is passes all three, and a declaration keeps the spaces that no name may have.
    EXPECT_EQ(rename(*aldric, "Oak Hall"), Result::Done);
    // The lord has just taken "Oak Hall", and the kingdom takes it next: a name borne by one kind
    // does not block it for another.
    EXPECT_EQ(renameLeague(ELeagueAttrType::Name, "Oak Hall"), LeagueResult::None);
    EXPECT_EQ(renameLeague(ELeagueAttrType::ShortName, "O H"), LeagueResult::None);
    EXPECT_EQ(renameKingdom("Oak Hall"), "Oak Hall");
    EXPECT_EQ(renameLeague(ELeagueAttrType::Declaration, "  Hold  the line "), LeagueResult::None);

    // What follows is read anew from the server, so it shows the names as they were loaded and not
    // as they were set.
    expectProgressSurvivesARestart();
    EXPECT_EQ(nameOf(kSampleAccountId), "Oak Hall");
    EXPECT_EQ(server.state<SampleLeague>().info.name, "Oak Hall");
    EXPECT_EQ(server.state<SampleLeague>().info.shortName, "O H");
    EXPECT_EQ(server.state<SampleLeague>().info.declaration, "  Hold  the line ");
}

/// What a naming path made of a name.
enum class Verdict { Accepted, Taken, Refused };

// Lets GoogleTest print a verdict as a word when an expectation fails. It stands in the enum's own
// namespace, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, Verdict verdict)
{
    return out << (verdict == Verdict::Accepted ? "accepted" : verdict == Verdict::Taken ? "taken" : "refused");
}

/// Each way a player gives a name, with the name it must hold apart from and the bounds of length it keeps besides.
struct NamingPath {
    // Printed on failure, and also compared as text in the loop over the paths to choose what to
    // prepare, so a new wording here needs the same change there.
    const char* what;
    // Must already be borne by another of the same kind when the path's turn comes, or the
    // look-alikes would be accepted.
    std::string takenName;
    // Says whether a look-alike gets as far as the comparison with other names: one of a wrong
    // length is expected as refused, not as taken.
    std::function<bool(const std::string&)> fitsItsLength;
    // Sends the request and waits for its outcome, so the calls can follow one another without
    // mixing their answers.
    std::function<Verdict(const std::string&)> name;
};

// Counts the bytes that do not continue a UTF-8 character, that is, those not of the form
// 10xxxxxx. The Cyrillic о is D0 BE: D0 is counted and BE is not, which makes one character of two
// bytes.
size_t characterCount(const std::string& text)
{
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

/// The name in letters that look like its own: Cyrillic ones where there are such, or full-width ones.
std::string inCyrillic(const std::string& name)
{
    // Letters without an entry stay Latin, so the result may mix scripts: in "BLK" the B and the K
    // change and the L stays, which makes five bytes of three.
    static const std::map<char, std::string> kLookAlikes = {
        {'a', "\xD0\xB0"}, {'e', "\xD0\xB5"}, {'o', "\xD0\xBE"}, {'c', "\xD1\x81"}, {'p', "\xD1\x80"},
        {'A', "\xD0\x90"}, {'E', "\xD0\x95"}, {'M', "\xD0\x9C"}, {'B', "\xD0\x92"}, {'S', "\xD0\x85"},
        {'T', "\xD0\xA2"}, {'H', "\xD0\x9D"}, {'O', "\xD0\x9E"}, {'C', "\xD0\xA1"}, {'K', "\xD0\x9A"}};
    std::string result;
    for (const char c : name) {
        const auto found = kLookAlikes.find(c);
        result += found == kLookAlikes.end() ? std::string(1, c) : found->second;
    }
    return result;
}

// Expects printable ASCII. Each character but the space grows to three bytes, so a name may look
// the same and yet break a limit on bytes.
std::string inFullWidth(const std::string& name)
{
    std::string result;
    for (const char c : name) {
        // The sum below would turn a space into U+FF00, which is no assigned character, and the
        // name would be refused for that instead of for its likeness.
        if (c == ' ') {
            result += c;
            continue;
        }
        // Full-width forms lie at a constant distance from ASCII: B is 0x42 and gives 0xFF22,
        // which the next three lines write in UTF-8 as EF BC A2.
        const uint32_t wide = 0xFF00 + static_cast<uint32_t>(c) - 0x20;
        result += static_cast<char>(0xE0 | (wide >> 12));
        result += static_cast<char>(0x80 | ((wide >> 6) & 0x3F));
        result += static_cast<char>(0x80 | (wide & 0x3F));
    }
    return result;
}

// Meant for ASCII names, as the taken names are: `toupper` and `tolower` are defined only for the
// values of an unsigned char and for EOF.
std::string withCase(std::string name, int (*change)(int))
{
    std::ranges::transform(name, name.begin(), [change](char c) { return static_cast<char>(change(c)); });
    return name;
}

/// What the server made of a request that names something, sent by `client`: accepted where the `Accepted` message
/// came back, taken where the last `Refusal` says `isTaken`, and refused otherwise.
template <class Accepted, class Refusal, class Request>
Verdict verdictOf(WireClient& client, const Request& request, bool (*isTaken)(const Refusal&))
{
    // Clears what came before, since an acceptance from an earlier request would decide this
    // verdict.
    client.forget();
    client.send(request);
    client.drain(20);
    if (!client.takenOf<Accepted>().empty())
        return Verdict::Accepted;
    const auto refusals = client.takenOf<Refusal>();
    // Silence counts as refused too, so `Refused` alone does not prove that the server answered.
    return !refusals.empty() && isTaken(refusals.back()) ? Verdict::Taken : Verdict::Refused;
}

/// The name with a character put in after its first letter.
std::string withInside(const std::string& name, const std::string& inside)
{
    // The name must not be empty, since `substr(1)` would throw. With a tab inside, "Osric"
    // becomes O, tab, "sric".
    return name.substr(0, 1) + inside + name.substr(1);
}

// Tries every spelling in `kNames` on every path. Two things decide the expected verdict: whether
// the spelling can stand as a name at all, and whether its length suits the path.
TEST_F(WireNames, EveryNamingPathRefusesANameThatCannotStandAndTakesOneThatLooksLikeAnothers)
{
    using LeagueResult = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result;
    // Lord 1003 founds a league; he leads it, beside the sample's, whose players Aldric is one of and whose kingdom
    // he reigns.
    constexpr int64_t kFounder = 1'003;
    const auto founder = logIn(kFounder);
    // Plenty of gold, so that a lack of it cannot be what refuses a name.
    setAttribute(server.player(kFounder), AttributeNumber::Gold, 1'000'000);
    const auto found = [&](const std::string& name, const std::string& declaration = {}) {
        CMSG_CREATE_LEAGUE create;
        create.name = name;
        create.declaration = declaration;
        // The unary plus turns the lambda into a plain function pointer, from which the compiler
        // deduces the type of the refusal; it could not deduce it from the lambda itself.
        return verdictOf<CMSG_NOTIFY_OWNER_LEAGUE_INFO>(
            *founder, create, +[](const CMSG_LEAGUE_ERROR& error) { return error.error == LeagueError::NameTaken; });
    };
    const auto changeLeague = [&](ELeagueAttrType type, const std::string& value) {
        CMSG_MODIFY_LEAGUE_STRING_VALUE request;
        request.type = type;
        request.value = value;
        return verdictOf<CMSG_SYNC_LEAGUE_STRING_VALUE>(
            *founder, request, +[](const CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT& refused) {
                return refused.result == LeagueResult::Taken;
            });
    };
    // Empty until the loop reaches the kingdom's path and logs him in. `renameKingdom` uses it
    // without a check, so it must not be called earlier.
    std::unique_ptr<WireClient> aldric;
    // An empty result equals neither code, so a rename without an answer counts as refused.
    const auto renameLord = [&](const std::string& name) {
        const auto result = rename(*founder, name);
        return result == Result::Done ? Verdict::Accepted : result == Result::Taken ? Verdict::Taken : Verdict::Refused;
    };
    std::vector<std::string> lines;
    // Judges by effect: a changed name is an acceptance. Otherwise the log has to tell a taken
    // name from one refused for another reason.
    const auto renameKingdom = [&](const std::string& name) {
        const std::string before = kingdomsOf(server).byId.at(kHomeKingdom).serverName;
        // Drops the lines of earlier attempts, one of which might speak of a taken name.
        lines.clear();
        CMSG_CHANGE_SERVER_NAME_REQUEST request;
        request.name = name;
        aldric->send(request);
        aldric->drain(20);
        // Refusals are counted, and told once a second; the test hears them at once.
        tellTallies(true);
        if (kingdomsOf(server).byId.at(kHomeKingdom).serverName != before)
            return Verdict::Accepted;
        // Rests on the wording of the server's log: only a line containing "kingdom's" counts as
        // taken, so rewording that line would turn the verdict into a refusal.
        return std::ranges::any_of(lines, [](const std::string& line) { return line.find("kingdom's") != line.npos; })
                   ? Verdict::Taken
                   : Verdict::Refused;
    };
    const auto bytesWithin = [](size_t least, size_t most) {
        // Captures the bounds by value, because they are parameters that are gone by the time the
        // returned function is called.
        return [=](const std::string& name) { return name.size() >= least && name.size() <= most; };
    };
    const auto& lordBounds = CClientGlobalConfig::singleton()->ChangeName;
    // The order counts: the foundings are refused while the founder has no league yet, and the
    // paths that change a league need the one founded after them.
    const NamingPath paths[] = {
        {"founding a league", "Ember Wardens", bytesWithin(4, 24),
         [&](const std::string& name) { return found(name); }},
        {"renaming a league", "Stone Crows",
         [](const std::string& name) {
             // Bytes and characters are bounded apart. "Stone Crows" has 11 characters in any
             // letters, but 16 bytes in the Cyrillic spelling, which fits, and 31 in full width,
             // which does not.
             return name.size() <= 29 && characterCount(name) >= 4 && characterCount(name) <= 20;
         },
         [&](const std::string& name) { return changeLeague(ELeagueAttrType::Name, name); }},
        {"a league's short name", "BLK",
         [](const std::string& name) {
             // Three bytes, all ASCII, so "BLK" with an accent or in other scripts is refused for
             // its form before its likeness matters.
             return name.size() == 3 && std::ranges::all_of(name, [](char c) { return (c & 0x80) == 0; });
         },
         [&](const std::string& name) { return changeLeague(ELeagueAttrType::ShortName, name); }},
        {"renaming the lord", "Osric",
         bytesWithin(static_cast<size_t>(lordBounds.min), static_cast<size_t>(lordBounds.max)), renameLord},
        {"renaming a kingdom", "Saltmere", bytesWithin(4, 24), renameKingdom},
    };

    const struct {
        const char* what;
        // Makes the spelling from the path's taken name. Where it finds nothing to change, as with
        // the small l for i in "BLK", the taken name itself is tried again.
        std::function<std::string(const std::string&)> made;
        // False for spellings that no name may have; they are expected as refused whatever their
        // length.
        bool looksAlike;
    } kNames[] = {
        {"as it stands", [](const std::string& name) { return name; }, true},
        {"in capitals", [](const std::string& name) { return withCase(name, ::toupper); }, true},
        {"in small letters", [](const std::string& name) { return withCase(name, ::tolower); }, true},
        {"with a capital I for each l",
         [](std::string name) {
             // The capital L is replaced as well, so "BLK" becomes "BIK" and is still expected to
             // count as the same short name.
             std::ranges::replace_if(
                 name, [](char c) { return c == 'l' || c == 'L'; }, 'I');
             return name;
         },
         true},
        {"with a small l for each i",
         [](std::string name) {
             std::ranges::replace(name, 'i', 'l');
             return name;
         },
         true},
        {"with an emoji's variation selector", [](const std::string& name) { return name + "\xEF\xB8\x8F"; }, true},
        {"with the first variation selector", [](const std::string& name) { return name + "\xEF\xB8\x80"; }, true},
        {"with a combining accent", [](const std::string& name) { return name + "\xCC\x81"; }, true},
        {"with a blank braille pattern", [](const std::string& name) { return name + "\xE2\xA0\x80"; }, true},
        {"in Cyrillic letters", inCyrillic, true},
        {"in full-width letters", inFullWidth, true},
        {"with a musical beam format character",
         [](const std::string& name) { return withInside(name, "\xF0\x9D\x85\xB3"); }, false},
        {"with a shorthand format character",
         [](const std::string& name) { return withInside(name, "\xF0\x9B\xB2\xA1"); }, false},
        {"with a zero-width joiner", [](const std::string& name) { return withInside(name, "\xE2\x80\x8D"); }, false},
        {"with a right-to-left mark", [](const std::string& name) { return "\xE2\x80\x8F" + name; }, false},
        {"with a NUL", [](const std::string& name) { return withInside(name, std::string(1, '\0')); }, false},
        {"with a tab", [](const std::string& name) { return withInside(name, "\t"); }, false},
        {"with invalid UTF-8", [](const std::string& name) { return name + "\xC3("; }, false},
        {"with an unassigned character", [](const std::string& name) { return withInside(name, "\xCD\xB8"); }, false},
        {"four spaces", [](const std::string&) { return std::string("    "); }, false},
    };

    // Feeds `renameKingdom`, which reads its verdict from these lines. Each is copied into a
    // string, because the view need not outlast the call.
    engine::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    for (const NamingPath& path : paths) {
        if (std::string_view(path.what) == "renaming a league") {
            ASSERT_EQ(found("Stout Tower Crew"), Verdict::Accepted) << "a name that no league has founds one";
            // The tag that the founding gives is held apart from the other leagues' short names too.
            EXPECT_EQ(server.state<SampleLeague>().info.shortName, "ST2") << "Stone Crows' is STC";
        } else if (std::string_view(path.what) == "renaming a kingdom") {
            // The client that `renameKingdom` sends through has to exist before the first spelling
            // is tried.
            aldric = logIn(kSampleAccountId);
            addAttribute(server.player(kSampleAccountId), AttributeNumber::Gold, 100'000);
        }
        for (const auto& each : kNames) {
            const std::string name = each.made(path.takenName);
            // In full width "Saltmere" takes 8 × 3 = 24 bytes, just within the kingdom's 24, and
            // is expected as taken. "Ember Wardens" takes 12 × 3 + 1 = 37, over the founding's 24,
            // and is expected as refused.
            const Verdict expected = each.looksAlike && path.fitsItsLength(name) ? Verdict::Taken : Verdict::Refused;
            EXPECT_EQ(path.name(name), expected) << path.what << ": " << path.takenName << " " << each.what;
        }
    }
    // A name that nothing looks like is given on every path.
    EXPECT_EQ(changeLeague(ELeagueAttrType::Name, "Brannoc Hold"), Verdict::Accepted);
    EXPECT_EQ(changeLeague(ELeagueAttrType::ShortName, "BRK"), Verdict::Accepted);
    EXPECT_EQ(renameLord("Brannoc"), Verdict::Accepted);
    EXPECT_EQ(renameKingdom("Brannocmark"), Verdict::Accepted);
    // The sink holds `lines` by reference, so it is taken out before that vector goes out of
    // scope.
    engine::setLogSink({});
    // The league's verdicts came from messages alone; the state shows that the name was also
    // stored.
    EXPECT_EQ(server.state<SampleLeague>().info.name, "Brannoc Hold");
    EXPECT_EQ(nameOf(kFounder), "Brannoc");
}

// Founding and changing report a bad text differently, the one with `CreationFailed` and the other
// with `Invalid`, but the same texts must pass or fail in both.
TEST_F(WireNames, ADeclarationKeepsToTheRuleForTextsWhenALeagueIsFoundedAsWhenItIsChanged)
{
    using LeagueResult = CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT::Result;
    constexpr int64_t kFounder = 1'003;
    const auto founder = logIn(kFounder);
    setAttribute(server.player(kFounder), AttributeNumber::Gold, 1'000'000);
    const struct {
        const char* what;
        // The row with the NUL gives its length of 14, so the text after the NUL is sent as well.
        std::string text;
        bool fits;
    } kTexts[] = {
        {"300 characters", std::string(150, 'a') + std::string(75, ' ') + std::string(75, 'b'), true},
        {"lines of its own", "Hold the line.\nBurn the bridges.\r\n", true},
        {"301 characters", std::string(301, 'a'), false},
        {"a bell", "Hold\x07 the line", false},
        {"a NUL", std::string("Hold\0 the line", 14), false},
        {"invalid UTF-8", "Hold \xC3( the line", false},
    };
    // Discards the log lines of the refusals provoked here, until the sink is replaced at the end.
    engine::setLogSink([](std::string_view) {});
    for (const auto& each : kTexts) {
        // A text that fits would found the league, and the rows after it would no longer be tried
        // by a lord without one.
        if (each.fits)
            continue;
        CMSG_CREATE_LEAGUE create;
        create.name = "Brannoc Keep";
        create.declaration = each.text;
        founder->forget();
        founder->send(create);
        const auto error = founder->await<CMSG_LEAGUE_ERROR>(30);
        // Stops the test here, because the next line reads through the optional.
        ASSERT_TRUE(error) << each.what;
        EXPECT_EQ(error->error, LeagueError::CreationFailed) << each.what;
    }
    CMSG_CREATE_LEAGUE create;
    // The same name as in the four refused foundings, so this also shows that a failed founding
    // does not keep the name.
    create.name = "Brannoc Keep";
    // Chosen by its place in the table: the text with line breaks, which a name may not have but a
    // declaration may. Moving the rows would change what is founded here.
    create.declaration = kTexts[1].text;
    founder->send(create);
    const auto founded = founder->await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>(30);
    ASSERT_TRUE(founded);
    EXPECT_EQ(server.state<SampleLeague>().info.declaration, kTexts[1].text);
    for (const auto& each : kTexts) {
        // The notice is held to the same rule as the declaration, so both are sent each text, the
        // fitting ones included.
        for (const ELeagueAttrType type : {ELeagueAttrType::Declaration, ELeagueAttrType::Notice}) {
            CMSG_MODIFY_LEAGUE_STRING_VALUE request;
            request.type = type;
            request.value = each.text;
            founder->forget();
            founder->send(request);
            founder->drain(20);
            const auto refused = founder->takenOf<CMSG_NOTIFY_MODIFY_LEAGUE_VALUE_RESULT>();
            EXPECT_EQ(refused.empty() ? LeagueResult::None : refused.back().result,
                      each.fits ? LeagueResult::None : LeagueResult::Invalid)
                << each.what;
        }
    }
    engine::setLogSink({});
}

// A newcomer's name is his number, which no other account may take first, however it is spelt; a number too long
// for a name draws one that no one could know.
TEST_F(WireNames, EachNewcomerStartsWithANameOfHisOwnThatNoOtherAccountCouldTakeFirst)
{
    // The longer number ends in the digits of the shorter and comes first, so names cut down to
    // their last digits would collide here.
    logIn(1'000'002'005);
    logIn(2'005);
    EXPECT_EQ(nameOf(1'000'002'005), "Lord 1000002005");
    EXPECT_EQ(nameOf(2'005), "Lord 2005") << "an account whose number ends alike came first";

    const auto early = logIn(1'002);
    // Account 2006 has not logged in yet, so no one bears its name; the refusal has to come from
    // the shape of the name, a lord's with a number.
    EXPECT_EQ(rename(*early, "L\xCE\xBFrd 2006"), Result::Taken) << "a Greek o for the o";
    EXPECT_EQ(rename(*early, "LORD 2OO6"), Result::Taken) << "capitals, and the letter O for the digit";
    logIn(2'006);
    EXPECT_EQ(nameOf(2'006), "Lord 2006");

    // A set keeps equal names once, so its size of two shows that neighbouring numbers drew
    // different names.
    const std::set<std::string> drawn = {nameOf(1'234'567'890'123), nameOf(1'234'567'890'124)};
    EXPECT_EQ(drawn.size(), 2u);
    for (const std::string& name : drawn) {
        EXPECT_TRUE(name.starts_with("Lord ")) << name;
        EXPECT_LE(static_cast<int64_t>(name.size()), CClientGlobalConfig::singleton()->ChangeName.max) << name;
        // A drawn name must pass the server's own check for names, as one that a player chooses
        // would.
        EXPECT_TRUE(isPresentableName(name)) << name;
        EXPECT_EQ(name.find_first_of("0123456789"), std::string::npos) << name << " is no account's number";
    }
}

} // namespace
} // namespace sandbox
