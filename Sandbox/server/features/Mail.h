#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "net/messages/MailInfo.h"

#include <cstddef>
#include <map>
#include <string>

namespace sandbox {

/// The mails of one player, by id.
struct MailBox {
    static constexpr KeptName kKeptName{"mail box", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    std::map<uint64_t, MailInfo> mails;

    void fields(auto& io) { io(kept(mails)); }
};

/// Puts a mail into the player's mailbox with a fresh id, and returns the id. A player online is sent the mail.
uint64_t addMail(Player& player, MailInfo mail);

/// The most lords' copies of the sample files, named on their own side, that the file service holds: some hundred
/// kilobytes each.
inline constexpr size_t kMostOwnCopies = 256;

/// What the replay service serves: the name of each file and its uncompressed text.
const std::map<std::string, std::string>& replayFiles();
/// A replay file as it is stored: the text's length in four bytes, then the text compressed.
std::string packReplay(const std::string& text);

} // namespace sandbox
