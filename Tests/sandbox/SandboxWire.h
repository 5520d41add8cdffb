#pragma once

#include "Sandbox/server/Server.h"
#include "Tests/sandbox/WireClient.h"
#include "Tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CMSG_CHAT_SEND;

namespace sandbox {

/// Sends a chat line as the game does and waits for the server's answer to its key: true when the line is taken,
/// false when it is refused with the chat's error message, nothing when no answer comes.
std::optional<bool> sendChatLine(WireClient& client, const CMSG_CHAT_SEND& line);

/// A sandbox server on the virtual clock, with the sample content, keeping its states in a scratch file, for tests
/// that speak to it over the wire as an outside client would. After each test the server is restarted as a new
/// process would be, and every account that logged in must find its progress as it was. The server drops a client
/// that sends nothing for `Connection::kIdleMillis` of its clock, as it does a game that has gone: a test that moves
/// the clock further has its clients send something (a keep-alive) before they wait for a reply.
class SandboxWire : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new connection, not logged in, from 127.0.0.`host`.
    std::unique_ptr<WireClient> connect(uint8_t host = 1) { return std::make_unique<WireClient>(server, host); }
    /// A connection logged in as the account with its key (by default one of the account's own), which the
    /// restart check logs in with again. The test fails when the login does not pass.
    std::unique_ptr<WireClient> logIn(int64_t accountId, const std::string& accessKey = {});
    /// A connection logged in as the account, which then joins the sample league; that league lets players in at
    /// once, at its lowest rank. The test fails when the account is not a member after it.
    std::unique_ptr<WireClient> logInToTheSampleLeague(int64_t accountId);
    /// The wall-clock time of the fastest of `attempts` logins of the account, one after another.
    std::chrono::milliseconds fastestLogIn(int64_t accountId, int attempts = 3);
    /// The account's own key, of the host's form: 32 bytes as hex digits.
    static std::string keyOf(int64_t accountId);

    /// Saves, restarts the server, logs every account that logged in back in and expects each kept state of every
    /// owner to read back as it was saved. TearDown runs it too.
    void expectProgressSurvivesARestart();

    /// A POST to one of the server's web services, as an outside client would send it: the reply's status and
    /// body, or none when no reply came.
    struct WebReply {
        int status = 0;
        std::string body;
    };
    std::optional<WebReply> webPost(const std::string& path, const std::string& body,
                                    const std::string& contentType = "application/x-www-form-urlencoded");
    /// One part of a multipart form; a part with a file name is sent as a file.
    struct FormPart {
        std::string name;
        std::string contents;
        std::string fileName;
    };
    /// The same with a multipart form, as the game's uploads post theirs.
    std::optional<WebReply> webPostParts(const std::string& path, const std::vector<FormPart>& parts);
    /// A GET of one of the web services.
    std::optional<WebReply> webGet(const std::string& path);

    /// The memory the test's process holds, the server's with it.
    static size_t residentBytes();

    /// Every kept state in the file, by owner and kind.
    std::map<std::pair<int64_t, std::string>, std::string> keptRows();
    /// The size of the chat that all players share, as the store keeps it.
    size_t keptChatBytes();

    TestFiles files;
    std::filesystem::path storePath;
    Server server;

private:
    void logEveryoneInAgain(const char* when);

    std::map<int64_t, std::string> m_keys;
};

} // namespace sandbox
