/*
 * Gives wire tests their server, connections and store reader, and ends each test by checking that
 * saved state outlives a restart. SetUp starts the server on an empty SQLite file, and logIn notes
 * each account's key as the test runs. TearDown uses those keys to log the accounts in on both
 * sides of a restart and compares the rows that keptRows reads before and after. The web helpers
 * reach the same server over HTTP, so the server must have been started first.
 */
#include "Tests/sandbox/SandboxWire.h"

#include "Engine/core/Clock.h"
#include "Sandbox/server/StateStore.h"
#include "Sandbox/server/features/League.h"
#include "net/messages/chat.h"
#include "net/messages/league.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <httplib.h>
#include <unistd.h>

namespace sandbox {

std::optional<bool> sendChatLine(WireClient& client, const CMSG_CHAT_SEND& line)
{
    // Answers are matched by sendKey, so a reply to another line does not settle this one. The
    // wait is bounded by kPatience rounds, after which the result is empty rather than false.
    client.send(line);
    for (int round = 0; round < WireClient::kPatience; ++round) {
        client.drain(1);
        for (const auto& confirmed : client.takenOf<CMSG_CHAT_SEND_RETURN>())
            if (confirmed.sendKey == line.sendKey)
                return true;
        for (const auto& refused : client.takenOf<CMSG_CHAT_ERROR>())
            if (refused.sendKey == line.sendKey)
                return false;
    }
    return std::nullopt;
}
namespace {

/// What every login changes: the tokens it hands out.
bool changesAtEveryLogin(const std::string& kind)
{
    // Fresh tokens differ after a second login even when nothing was lost, so comparing them would
    // fail every restart check.
    return kind == "tokens";
}

} // namespace

void SandboxWire::SetUp()
{
    engine::Clock::useVirtual();
    // The process id keeps test processes that run side by side out of each other's store.
    storePath = std::filesystem::temp_directory_path() / ("wire-" + std::to_string(getpid()) + ".sqlite");
    // SQLite keeps its write-ahead log and shared memory beside the database. One left by an
    // earlier run with the same process id must not meet the new file.
    for (const char* suffix : {"", "-wal", "-shm", ".damaged"})
        std::filesystem::remove(storePath.string() + suffix);
    ASSERT_TRUE(server.keepStateIn(storePath.string()));
    ASSERT_TRUE(server.start());
}

void SandboxWire::TearDown()
{
    // TearDown runs even when an ASSERT in SetUp failed, and then there may be no running server
    // to restart. A failed EXPECT does not skip the check.
    if (!HasFatalFailure())
        expectProgressSurvivesARestart();
    server.dropConnections();
    for (const char* suffix : {"", "-wal", "-shm", ".damaged"})
        std::filesystem::remove(storePath.string() + suffix);
}

std::string SandboxWire::keyOf(int64_t accountId)
{
    char key[65];
    // Zero padding gives 64 digits, and the buffer's last byte holds the terminator. Account 1002
    // gives 2659744632522, so its key is 53 zeros and then 26b45224eca. The odd factor keeps keys
    // distinct even where the product wraps at 64 bits.
    std::snprintf(key, sizeof key, "%064llx", static_cast<unsigned long long>(accountId) * 2'654'435'761u);
    return key;
}

std::unique_ptr<WireClient> SandboxWire::logIn(int64_t accountId, const std::string& accessKey)
{
    const std::string key = accessKey.empty() ? keyOf(accountId) : accessKey;
    auto client = connect();
    EXPECT_TRUE(client->logIn(accountId, key)) << "account " << accountId << " could not log in";
    // emplace keeps the first key noted for an account; a later login with another key does not
    // replace it.
    m_keys.emplace(accountId, key);
    return client;
}

std::unique_ptr<WireClient> SandboxWire::logInToTheSampleLeague(int64_t accountId)
{
    auto client = logIn(accountId);
    CMSG_APPLY_ENTER_LEAGUE apply;
    apply.leagueId = kSampleLeagueId;
    client->send(apply);
    EXPECT_TRUE(client->await<CMSG_NOTIFY_OWNER_LEAGUE_INFO>()) << "account " << accountId << " joined no league";
    return client;
}

std::optional<SandboxWire::WebReply> SandboxWire::webPost(const std::string& path, const std::string& body,
                                                          const std::string& contentType)
{
    httplib::Client client("127.0.0.1", server.http().port());
    client.set_read_timeout(10);
    const httplib::Result reply = client.Post(path, body, contentType);
    // Only a missing response gives nothing; an HTTP error such as 404 comes back as a reply with
    // its status.
    if (!reply)
        return std::nullopt;
    return WebReply{reply->status, reply->body};
}

std::optional<SandboxWire::WebReply> SandboxWire::webPostParts(const std::string& path,
                                                               const std::vector<FormPart>& parts)
{
    httplib::Client client("127.0.0.1", server.http().port());
    client.set_read_timeout(10);
    httplib::MultipartFormDataItems items;
    for (const FormPart& part : parts)
        items.push_back({part.name, part.contents, part.fileName, "application/octet-stream"});
    const httplib::Result reply = client.Post(path.c_str(), items);
    if (!reply)
        return std::nullopt;
    return WebReply{reply->status, reply->body};
}

std::optional<SandboxWire::WebReply> SandboxWire::webGet(const std::string& path)
{
    httplib::Client client("127.0.0.1", server.http().port());
    client.set_read_timeout(10);
    const httplib::Result reply = client.Get(path.c_str());
    if (!reply)
        return std::nullopt;
    return WebReply{reply->status, reply->body};
}

std::chrono::milliseconds SandboxWire::fastestLogIn(int64_t accountId, int attempts)
{
    auto fastest = std::chrono::milliseconds::max();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Timed on steady_clock because the engine's clock is virtual here. Taking the minimum
        // discards attempts slowed by other load.
        const auto start = std::chrono::steady_clock::now();
        const auto client = logIn(accountId);
        const auto took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, std::chrono::duration_cast<std::chrono::milliseconds>(took));
    }
    return fastest;
}

size_t SandboxWire::residentBytes()
{
    size_t pages = 0;
    size_t resident = 0;
    // The second field of statm counts resident pages, not bytes: 2000 pages of 4096 bytes make
    // 8192000.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

std::map<std::pair<int64_t, std::string>, std::string> SandboxWire::keptRows()
{
    // Saving first brings the file up to the server's present state, since the rows are read from
    // the file by a separate store.
    server.saveState();
    StateStore reader;
    std::map<std::pair<int64_t, std::string>, std::string> rows;
    if (reader.open(storePath.string()))
        rows = reader.everything().value_or(rows);
    return rows;
}

size_t SandboxWire::keptChatBytes()
{
    for (const auto& [row, body] : keptRows()) {
        if (row.second == "chat room")
            return body.size();
    }
    ADD_FAILURE() << "no chat is kept";
    return 0;
}

void SandboxWire::logEveryoneInAgain(const char* when)
{
    for (const auto& [account, key] : m_keys) {
        WireClient again(server);
        EXPECT_TRUE(again.logIn(account, key)) << "account " << account << " could not log in " << when;
    }
}

void SandboxWire::expectProgressSurvivesARestart()
{
    // A login settles what it delivers once (the mail and talk that came while a player was away), so the rows are
    // compared between two logins, one on each side of the restart.
    logEveryoneInAgain("before the restart");
    const auto before = keptRows();
    server.restart();
    logEveryoneInAgain("after the restart");
    const auto after = keptRows();
    // Only rows kept before the restart are looked up, so a row that first appears afterwards is
    // no failure.
    for (const auto& [row, body] : before) {
        if (changesAtEveryLogin(row.second))
            continue;
        const auto found = after.find(row);
        if (found == after.end())
            ADD_FAILURE() << "owner " << row.first << " lost its " << row.second << " in the restart";
        else if (found->second != body)
            ADD_FAILURE() << "owner " << row.first << "'s " << row.second << " read back otherwise after the restart ("
                          << body.size() << " bytes kept, " << found->second.size() << " after)";
    }
}

} // namespace sandbox
