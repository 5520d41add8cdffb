#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Sandbox/server/features/Login.h"
#include "Sandbox/server/features/Lord.h"
#include "Tests/sandbox/SandboxWire.h"
#include "net/messages/login.h"
#include "net/messages/player.h"
#include "net/messages/session.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace sandbox {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

using WireLogin = SandboxWire;

CMSG_LOGIN loginAs(int64_t accountId, const std::string& accessKey)
{
    CMSG_LOGIN login;
    login.accountId = accountId;
    login.accessKey = accessKey;
    return login;
}

CMSG_ENTER_GAME_REQUEST entryOf(int64_t accountId, const std::string& token)
{
    CMSG_ENTER_GAME_REQUEST enter;
    enter.accountId = accountId;
    enter.token = token;
    return enter;
}

CMSG_QUICK_LOGIN_REQUEST reconnectionOf(int64_t accountId, const std::string& token)
{
    CMSG_QUICK_LOGIN_REQUEST again;
    again.accountId = accountId;
    again.reconnectToken = token;
    return again;
}

/// Whether the connection is still in the game: the server answers its connection test.
bool isInGame(WireClient& client)
{
    CMSG_KEEP_LIVE_TEST test;
    test.clientMillis = 77;
    client.send(test);
    const auto echo = client.await<CMSG_KEEP_LIVE_TEST>();
    return echo && echo->clientMillis == 77;
}

/// The owners that the store keeps anything for.
std::set<int64_t> ownersIn(const std::map<std::pair<int64_t, std::string>, std::string>& rows)
{
    std::set<int64_t> owners;
    for (const auto& [row, body] : rows)
        owners.insert(row.first);
    return owners;
}

TEST_F(WireLogin, TwoAccountsLogInOverTheWireAndFindTheirStateAfterARestart)
{
    const auto first = logIn(1001);
    const auto second = logIn(1002);
    EXPECT_FALSE(first->isClosedByServer());
    EXPECT_FALSE(second->isClosedByServer());
}

TEST_F(WireLogin, AnAccountOpensOnlyWithTheKeyItFirstLoggedInWithAndTheOwnerStaysOn)
{
    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    const auto owner = logIn(1001);
    addAttribute(server.player(1001), AttributeNumber::Gold, 4'321);
    const int64_t gold = attribute(server.player(1001), AttributeNumber::Gold);

    for (const std::string& guess : {std::string("attacker-guess"), std::string(), keyOf(1001) + "x"}) {
        auto attacker = connect();
        attacker->send(loginAs(1001, guess));
        const auto reply = attacker->await<CMSG_LOGIN_RETURN>();
        ASSERT_TRUE(reply) << "a refused login is answered";
        EXPECT_NE(reply->result, CMSG_LOGIN_RETURN::Result::Accepted) << "key \"" << guess << "\"";
        EXPECT_EQ(reply->token, "");
        EXPECT_TRUE(attacker->takenOf<CMSG_ATTRIBUTE_INFO>().empty()) << "nothing of 1001's state goes out";
    }
    EXPECT_TRUE(isInGame(*owner)) << "the owner stays on";
    engine::setLogSink({});

    // The key is kept only as a digest, and never written to the log.
    for (const auto& [row, body] : keptRows())
        EXPECT_THAT(body, Not(HasSubstr(keyOf(1001)))) << row.second;
    for (const std::string& line : lines)
        EXPECT_THAT(line, Not(HasSubstr(keyOf(1001))));

    expectProgressSurvivesARestart();
    EXPECT_EQ(attribute(server.player(1001), AttributeNumber::Gold), gold);
    EXPECT_FALSE(connect()->logIn(1001, "attacker-guess")) << "the key still binds after a restart";
}

TEST_F(WireLogin, TokensAreRandomAndEachEntryTokenOpensTheGameOnce)
{
    const auto owner = logIn(1001);
    const std::string reconnectToken = owner->takenOf<CMSG_USERINFO_RETURN>().back().reconnectToken;

    auto client = connect();
    client->send(loginAs(1001, keyOf(1001)));
    const std::string first = client->await<CMSG_LOGIN_RETURN>().value().token;
    client->send(loginAs(1001, keyOf(1001)));
    const std::string second = client->await<CMSG_LOGIN_RETURN>().value().token;
    for (const std::string& token : {first, second, reconnectToken})
        EXPECT_THAT(token, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(first, second);
    EXPECT_NE(first, reconnectToken);

    // What an outsider could guess opens nothing, nor a token shown for another account.
    for (const auto& [account, token] : std::vector<std::pair<int64_t, std::string>>{
             {1001, "token-1001-1"}, {1001, "token-1001-2"}, {1001, ""}, {1002, second}}) {
        auto guesser = connect();
        guesser->send(entryOf(account, token));
        EXPECT_EQ(guesser->await<CMSG_ENTER_GAME_RETURN>().value().result, CMSG_ENTER_GAME_RETURN::Result::Failed)
            << account << " with \"" << token << "\"";
        guesser->send(reconnectionOf(account, token));
        EXPECT_TRUE(guesser->await<CMSG_QUICK_LOGIN_RETURN>()) << "a refused reconnect is answered";
    }

    // The latest login's token enters once, and the entry gives a new reconnect token.
    auto entry = connect();
    entry->send(entryOf(1001, second));
    EXPECT_EQ(entry->await<CMSG_ENTER_GAME_RETURN>().value().result, CMSG_ENTER_GAME_RETURN::Result::Accepted);
    auto again = connect();
    again->send(entryOf(1001, second));
    EXPECT_EQ(again->await<CMSG_ENTER_GAME_RETURN>().value().result, CMSG_ENTER_GAME_RETURN::Result::Failed);

    entry->send(CMSG_USERINFO_REQUEST());
    const std::string latest = entry->await<CMSG_USERINFO_RETURN>().value().reconnectToken;
    EXPECT_THAT(latest, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(latest, reconnectToken);
    auto stale = connect();
    stale->send(reconnectionOf(1001, reconnectToken));
    EXPECT_TRUE(stale->await<CMSG_QUICK_LOGIN_RETURN>()) << "an older entry's token resumes nothing";

    // The token resumes the game as often as the connection is lost, also after a restart.
    for (int drop = 0; drop < 2; ++drop) {
        auto resumed = connect();
        resumed->send(reconnectionOf(1001, latest));
        const auto state = resumed->await<CMSG_USERINFO_RETURN>();
        ASSERT_TRUE(state) << "the token of the state's end resumes the game";
        EXPECT_EQ(state->reconnectToken, latest);
    }
    server.restart();
    auto afterRestart = connect();
    afterRestart->send(reconnectionOf(1001, latest));
    ASSERT_TRUE(afterRestart->await<CMSG_USERINFO_RETURN>());
}

TEST_F(WireLogin, OnlyALoginThatPassesMakesAnAccountAndNumbersOutsideTheGamesRangeAreRefused)
{
    const auto owner = logIn(1001);
    const std::set<int64_t> before = ownersIn(keptRows());

    // One connection that never logs in, with made-up tokens for accounts that do not exist.
    auto stranger = connect();
    for (int64_t account = 5'000; account < 5'050; ++account) {
        stranger->send(reconnectionOf(account, "token-" + std::to_string(account) + "-1"));
        stranger->send(entryOf(account, "token-" + std::to_string(account) + "-1"));
    }
    stranger->drain(20);
    EXPECT_EQ(stranger->takenOf<CMSG_ENTER_GAME_RETURN>().size(), 50U);
    for (const auto& reply : stranger->takenOf<CMSG_ENTER_GAME_RETURN>())
        EXPECT_EQ(reply.result, CMSG_ENTER_GAME_RETURN::Result::Failed);

    // Owner 0 holds what all players share; the game's players are numbered below where its own forces begin.
    for (const int64_t account : {int64_t{0}, int64_t{-5}, INT64_MIN, kFirstNonAccountId, INT64_MAX}) {
        auto client = connect();
        EXPECT_FALSE(client->logIn(account, "device-key")) << account;
        client->send(reconnectionOf(account, ""));
        EXPECT_TRUE(client->await<CMSG_QUICK_LOGIN_RETURN>()) << account;
    }
    EXPECT_EQ(ownersIn(keptRows()), before) << "no account was made, and the shared states are as they were";
    EXPECT_EQ(server.knownPlayer(5'000), nullptr);
    EXPECT_EQ(server.knownPlayer(0), nullptr);
    EXPECT_TRUE(isInGame(*owner));

    // The highest number of the range is an account like any other.
    logIn(kFirstNonAccountId - 1);
}

TEST_F(WireLogin, WrongKeysForOneAccountAreRefusedEverSlowerWhileItsOwnerGetsInAtOnce)
{
    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    logIn(1001);
    // Connections send their guesses as fast as they can; only the first few are answered at once.
    std::vector<std::unique_ptr<WireClient>> attackers;
    for (int each = 0; each < 4; ++each) {
        attackers.push_back(connect());
        for (int guess = 0; guess < 100; ++guess)
            attackers.back()->send(loginAs(1001, "guess-" + std::to_string(each) + "-" + std::to_string(guess)));
    }
    const auto answered = [&] {
        size_t count = 0;
        for (const auto& attacker : attackers) {
            attacker->drain(1);
            for (const auto& reply : attacker->takenOf<CMSG_LOGIN_RETURN>()) {
                EXPECT_NE(reply.result, CMSG_LOGIN_RETURN::Result::Accepted);
                ++count;
            }
        }
        return count;
    };
    for (int poll = 0; poll < 20; ++poll)
        answered();
    EXPECT_EQ(answered(), static_cast<size_t>(kFreeWrongKeys));

    // The owner gets in at once, and a minute of guessing on four connections is answered a few times.
    const auto owner = connect();
    ASSERT_TRUE(owner->logIn(1001, keyOf(1001)));
    size_t inAMinute = 0;
    for (int second = 0; second < 60; ++second) {
        engine::Clock::advanceMillis(1'000);
        inAMinute = answered();
        owner->send(CMSG_KEEP_LIVE_TEST());
    }
    // The owner's login began the streak anew: a few more at once, then one every wait at most, of the 400 sent.
    EXPECT_GE(inAMinute, static_cast<size_t>(kFreeWrongKeys + 2));
    EXPECT_LE(inAMinute, static_cast<size_t>(2 * kFreeWrongKeys + 4 + 60'000 / kLongestKeyWaitMillis + 4));

    // The refusals are told as counts, once a second at most.
    attackers.clear();
    for (int poll = 0; poll < 5; ++poll) {
        engine::Clock::advanceMillis(kLongestKeyWaitMillis);
        owner->send(CMSG_KEEP_LIVE_TEST());
        owner->drain(2);
    }
    engine::setLogSink({});
    const auto refusals = std::ranges::count_if(lines, [](const std::string& line) {
        return line.find("refused") != line.npos && line.find("key") != line.npos;
    });
    EXPECT_LE(refusals, 8);
    EXPECT_THAT(lines, ::testing::Contains(MatchesRegex(".*refused a request of a connection, as a login with another "
                                                        "key than the account's own \\([0-9]+ times\\).*")));
}

TEST_F(WireLogin, AnAccountKeptFromBeforeKeysWereBoundIsBoundOnlyToTheKeyItsOwnersHostKeeps)
{
    constexpr int64_t kOld = 3'001;
    // An account that the store kept without a key, as one from before keys were bound.
    addAttribute(server.player(kOld), AttributeNumber::Gold, 4'321);
    const int64_t gold = attribute(server.player(kOld), AttributeNumber::Gold);
    server.restart();

    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(connect()->logIn(kOld, "whoever-knows-the-number")) << "a first login binds no key it shows";
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("--owner-keys")));

    const std::string hostFile = storePath.string() + "-host.properties";
    {
        std::ofstream file(hostFile);
        file << "#accounts\nguest=3001\nkey.30011=not-this-one\nkey.3001=owners-key\n";
    }
    setOwnerKeys(server, hostFile);
    EXPECT_FALSE(connect()->logIn(kOld, "whoever-knows-the-number"));
    EXPECT_FALSE(connect()->logIn(kOld, "not-this-one"));
    engine::setLogSink({});
    logIn(kOld, "owners-key");
    EXPECT_EQ(attribute(server.player(kOld), AttributeNumber::Gold), gold);
    std::filesystem::remove(hostFile);
    EXPECT_FALSE(connect()->logIn(kOld, "whoever-knows-the-number")) << "the key is bound now";
}

} // namespace
} // namespace sandbox
