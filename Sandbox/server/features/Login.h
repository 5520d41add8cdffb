#pragma once

#include "net/messages/login.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sandbox {

class Player;
class Server;

/// How the server answers those who want in. Tests change it through server.state<Gate>().
struct Gate {
    CMSG_LOGIN_RETURN::Result login = CMSG_LOGIN_RETURN::Result::Accepted;
    CMSG_ENTER_GAME_RETURN::Result enterGame = CMSG_ENTER_GAME_RETURN::Result::Accepted;
    bool allowsReconnects = true;

    /// What a test makes of the gate lasts only as long as the test.
    static constexpr bool kKept = false;
};

/// Wrong keys in a row for one account that are refused at once: a player who mistypes his key never waits.
inline constexpr int kFreeWrongKeys = 3;
/// How long each further wrong key's refusal waits after the one before: the first wait, doubled with each further
/// wrong key up to the longest. The right key is answered at once, so the owner gets in however long others guess.
inline constexpr int64_t kFirstKeyWaitMillis = 1'000;
inline constexpr int64_t kLongestKeyWaitMillis = 8'000;
/// A streak of wrong keys is forgotten this long after its latest.
inline constexpr int64_t kKeyStreakMillis = 3'600'000;

/// The host file of the owner's data folder, whose key binds an account that the store kept from before keys were
/// bound; without it such an account is refused, with a line in the log saying how to bind it.
void setOwnerKeys(Server& server, std::string hostFile);

/// The bytes of an access key that the host makes; a first login binds only a key of the host's form.
inline constexpr size_t kKeyBytes = 32;

/// What a web service that checks a key makes of it, with the same slowing as the login's, whose streak of wrong
/// keys it shares: a wrong key past kFreeWrongKeys in a row is refused at `answerAtMillis` of the server's monotonic
/// clock, and while such a refusal waits, every request that shows a key of the account is Busy, refused at once
/// without its key being looked at, so that guesses at an account come no faster by the web than by the login.
struct KeyCheck {
    enum Verdict { Right, Wrong, Busy } verdict = Wrong;
    int64_t answerAtMillis = 0;
};
/// Whether the key is the one that the account is bound to: how a web service knows that a request outside the
/// game's connection comes from the account's own player. An account bound to no key yet holds none.
KeyCheck checkAccessKey(Player& player, const std::string& accessKey);

/// The server list that leads a client to this server. `switches` are further children of its "Update" element.
std::string serverList(const Server& server, std::string_view switches = {});

} // namespace sandbox
