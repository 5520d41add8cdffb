#include "UI/chat/ChatCell_Global.h"
#include "UI/common/equip/HeroEquipDetailInfo.h"
#include "UI/expedition/CExpeditionViewUI.h"
#include "UI/expedition/CLeagueExpeditionViewUI.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/member/LeagueViewNewMemberUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "app/screens/CWebUI.h"
#include "base/JsonDocument.h"
#include "base/OperatorSettings.h"
#include "config/dominion/CDominionConfig.h"
#include "config/enums/LeagueEnums.h"
#include "config/settings/CUrlConfig.h"
#include "config/text/SSStringForUI.h"
#include "data/chat/ChatManager.h"
#include "data/chat/ChatShareReader.h"
#include "data/league/LeagueDataManager.h"
#include "data/mail/CBattleReport.h"
#include "data/mail/CMailManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

// What a tap on a share does. Each action keeps copies of what it needs, read from the share when the row is filled,
// and nothing of the row or the message.

namespace {

using chat::ShareAction;
using chat::ShareType;

void focusOnTile(int server, int x, int y)
{
    RurerevMap::getInstance()->focusFromUI(server, static_cast<float>(x), static_cast<float>(y), true);
}

/// A territory's tile on the player's own kingdom; nothing when the table does not know it.
void focusOnTerritory(int territoryId)
{
    if (const DominionInfo* const row = CDominionConfig::singleton()->getConfig(territoryId))
        focusOnTile(0, row->x, row->y);
}

ShareAction doNothing()
{
    return [] {};
}

ShareAction openRallies()
{
    return [] { LeagueWarRallyUI::showUI(false); };
}

/// The game id is read with the first link of a run and kept, so that every link of a run agrees.
const std::string& helpGameId()
{
    static const std::string gameId = CUrlConfig::singleton()->getGameInfo().gameIdText;
    return gameId;
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::optional<chat::WebOrigin> chat::webOrigin(std::string_view address)
{
    const size_t colon = address.find("://");
    if (colon == std::string_view::npos)
        return std::nullopt;
    WebOrigin origin{.scheme = lowered(address.substr(0, colon)), .host = {}};
    if (origin.scheme != "http" && origin.scheme != "https")
        return std::nullopt;
    const std::string_view rest = address.substr(colon + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A name before an "@" would let the address look like another host's.
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return std::nullopt;
    origin.host = lowered(authority);
    return origin;
}

std::string chat::helpAddress()
{
    std::string address = OperatorSettings::singleton().get("help_address");
    if (address.empty())
        address = CUrlConfig::singleton()->getHelpUrl();
    return address;
}

std::string chat::helpPageLink(const std::string& url, const std::string& gameId, const std::string& accessKey)
{
    const std::optional<WebOrigin> link = webOrigin(url);
    const std::optional<WebOrigin> help = webOrigin(helpAddress());
    // Anyone may write a share, so the key goes only to the help pages, which are ours.
    if (!link || !help || link->scheme != help->scheme || link->host != help->host)
        return url;
    return url + SSStringForUI("&g_id={1}&signed_key={2}").format(gameId, accessKey).AsStdString();
}

namespace {

ShareAction openHelpPage(const base::JsonReader& json)
{
    const std::string url = json.getString("url");
    // The page dialog shows web pages only; another kind of address from a chat opens nothing.
    if (!chat::webOrigin(url))
        return doNothing();
    const PlayerUser* const player = GetMainPlayer();
    std::string link = chat::helpPageLink(url, helpGameId(), player ? player->getAccessKey() : "");
    // The link may carry the access key: it goes to the page dialog and is never logged. No title: the dialog hides
    // it.
    return [link = std::move(link)] { CWebUI::showUI(false, {.titleTextId = nullptr, .url = link}); };
}

/// A player who asked to join: the own league's applicants open their request, anyone else's message is dropped.
ShareAction openJoinRequest(uint64_t playerId, uint64_t messageId)
{
    return [playerId, messageId] {
        const PlayerUser* const player = GetMainPlayer();
        if (player && static_cast<uint64_t>(player->getJovID()) == playerId)
            return;
        const SLeagueMemberSynInfo* const member = LeagueDataManager::singleton()->getMember(playerId);
        if (member && member->rank < kLeagueRank1) {
            LeagueViewNewMemberUI::showUI(false, {.member = *member});
            return;
        }
        CSystemTip::showTid("guild_message_box_not_list");
        ChatManager::getInstance()->deleteLeague(messageId);
    };
}

ShareAction openMail(const chat::ShareContext& share, const base::JsonReader& json, const ChatCell_Global* cell)
{
    const uint64_t mailId = json.getUInt64("mail_id");
    const uint64_t senderId = cell ? cell->getSenderId() : 0;
    const uint32_t senderServer = cell ? cell->getServerId() : 0;
    return [channel = share.channel, messageId = share.messageId, mailId, senderId, senderServer] {
        CMailManager::singleton()->requestViewMail(messageId, senderId, senderServer, channel, mailId);
    };
}

ShareAction openDominionNews(const base::JsonReader& json)
{
    const int kind = json.getInt("dominion_type");
    if (kind >= 5 && kind <= 7)
        return doNothing();
    std::string report = json.getString("battle_report_id");
    // The id ends as a file name of the report store: anything but a plain name asks for nothing.
    if (report.empty() || !isPlainReplayName(report))
        return doNothing();
    return [report = std::move(report)] { CMailManager::singleton()->requestDetailBattle(report.c_str(), 0); };
}

} // namespace

ShareAction chat::buildShareAction(const ShareContext& share, ChatCell_Global* cell)
{
    const base::JsonDocument document(share.extension);
    const base::JsonReader root = document.root();
    const base::JsonReader json = document.isParsed() && root.isObject() ? root : base::JsonReader(nullptr);

    switch (share.type) {
    case ShareType::MoveToWorld:
        return [x = json.getInt("x"), y = json.getInt("y"), server = json.getInt("serverId")] {
            focusOnTile(server, x, y);
        };
    case ShareType::Place:
        return [x = json.getInt("x"), y = json.getInt("y"), server = json.getInt("serverId")] {
            RurerevMap* const map = RurerevMap::getInstance();
            map->setAfterEnter([x, y] { RurerevMap::getInstance()->onMapTileHit(x, y); });
            focusOnTile(server, x, y);
        };
    case ShareType::JoinLeague:
        return [league = json.getUInt64("leagueId")] { LeagueDataManager::singleton()->requestOtherLeague(league); };
    case ShareType::LeagueInvitation:
        return [league = json.getUInt64("league_id")] { LeagueDataManager::singleton()->requestOtherLeague(league); };
    case ShareType::Mail:
        return openMail(share, json, cell);
    case ShareType::DominionWar: {
        const int territory = json.getInt("dominion_id");
        if (share.channel != ChatChannel::World && CDominionConfig::singleton()->getConfig(territory))
            return openRallies();
        return [territory] { focusOnTerritory(territory); };
    }
    case ShareType::DominionNews:
        return openDominionNews(json);
    case ShareType::Rally:
    case ShareType::DominionWarSecond:
    case ShareType::DominionWarThirdForce:
    case ShareType::LeagueExpeditionAttack:
        return openRallies();
    case ShareType::DominionWon:
    case ShareType::DominionLost:
        return [territory = static_cast<uint32_t>(json.getUInt64("dominion_id"))] {
            focusOnTerritory(static_cast<int>(territory));
        };
    case ShareType::OfficeAppointment:
        return doNothing();
    case ShareType::ExpeditionTarget:
        return [player = share.player, cup = json.getInt("cup")] {
            CExpeditionViewUI::showUI(false, {.target = player, .cup = cup});
        };
    case ShareType::JoinRequest:
        return openJoinRequest(json.getUInt64("player_id"), share.messageId);
    case ShareType::HelpPage:
    case ShareType::HelpPageSecond:
        return openHelpPage(json);
    case ShareType::Equipment:
        return [equip = share.equip] { HeroEquipDetailInfo::showUI(false, {.mode = 0, .piece = equip}); };
    case ShareType::LeagueExpeditionTarget: {
        const engine::Vec2 position{static_cast<float>(json.getDouble("pos_x")),
                                    static_cast<float>(json.getDouble("pos_y"))};
        return [dominion = share.dominion, position] {
            CLeagueExpeditionViewUI::showUI(false, {.target = dominion, .position = position});
        };
    }
    case ShareType::None:
        break;
    }
    return {};
}
