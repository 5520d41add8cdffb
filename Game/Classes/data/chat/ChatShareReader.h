#pragma once

#include "Engine/core/Color.h"
#include "config/enums/ChatChannel.h"
#include "config/text/TextInfo.h"
#include "net/messages/equip.h"
#include "net/messages/expedition.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ChatCell_Global;

namespace chat {

/// The "type" of a share's JSON.
enum class ShareType : int32_t {
    None = 0,
    MoveToWorld = 1,
    JoinLeague = 2,
    Place = 3,
    Mail = 4,
    DominionWar = 5,
    DominionNews = 6,
    Rally = 7,
    LeagueInvitation = 8,
    DominionWarSecond = 9,
    DominionWarThirdForce = 10,
    DominionWon = 11,
    DominionLost = 12,
    OfficeAppointment = 13,
    ExpeditionTarget = 14,
    JoinRequest = 15,
    HelpPage = 16,
    Equipment = 17,
    LeagueExpeditionAttack = 18,
    LeagueExpeditionTarget = 19,
    HelpPageSecond = 20,
};

inline constexpr int32_t kShareJoinRequest = static_cast<int32_t>(ShareType::JoinRequest);

/// NPC leagues are named by this plus their table id.
inline constexpr uint64_t kNpcLeagueOffset = 1'000'000'000'000'000'000ULL;

/// What a share gives the action that a tap on it runs.
struct ShareContext {
    ChatChannel channel = ChatChannel::None;
    uint64_t messageId = 0;
    ShareType type = ShareType::None;
    /// The share's JSON as it came.
    std::string extension;
    /// Filled for an expedition target.
    MSG_MATCH_PLAYER_INFO player;
    /// Filled for equipment.
    EquipData equip;
    /// Filled for a league expedition target.
    MSG_MATCH_DOMINION_INFO dominion;
};

using ShareAction = std::function<void()>;

/// A territory's produce as a share writes it: "kind,id,count" joined by ";". Pieces of fewer than three numbers are
/// left out.
std::vector<RewardThing64> parseShareThings(const std::string& thing);

/// The scheme and host of a web address, both in lower case; none for an address that is not http or https.
struct WebOrigin {
    std::string scheme;
    std::string host;
};
std::optional<WebOrigin> webOrigin(std::string_view address);
/// Where the help pages live: the operator's setting "help_address", else the help address of the url table.
std::string helpAddress();
/// A help share's link: the game id and the access key are added only for the help pages' own scheme and host.
std::string helpPageLink(const std::string& url, const std::string& gameId, const std::string& accessKey);

/// The action of a share; `cell` is the row that shows it, or null.
ShareAction buildShareAction(const ShareContext& share, ChatCell_Global* cell);

} // namespace chat

/// Reads a share: its display text and style into `text`, its type into `type` (0 when unreadable), for equipment
/// the colour of its quality into `colour`. Returns the action of a tap, empty when the share has none. JSON of any
/// shape is read without failing.
chat::ShareAction createFunctionFromJson(ChatChannel channel, uint64_t messageId, const std::string& extension,
                                         TextInfo& text, int& type, engine::Color& colour, ChatCell_Global* cell);
