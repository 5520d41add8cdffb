#pragma once

#include <string>

class PlayerUser;

/// The addresses of the outside pages that the settings lead to, from the address table. "{1}" is the player's
/// access key, which those services expect; the other placeholders carry the player's and the device's particulars.
/// Values that come from the player or the device are percent-encoded, so that they cannot change the query.
namespace settingLinks {

std::string forumAddress(const PlayerUser& player);
std::string helpAddress(const PlayerUser& player);
/// Its placeholders differ with the text language.
std::string liveChatAddress(const PlayerUser& player);
std::string feedbackAddress(const PlayerUser& player);

} // namespace settingLinks
