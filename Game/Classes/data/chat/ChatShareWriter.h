#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct EquipData;
struct MSG_MATCH_DOMINION_INFO;
enum class DominionLatestType : uint32_t;

// The extensions of chat messages that share something: one compact JSON object each, whose "type" says what.
// The reader is in ChatShareReader.h.

/// The extension of a chat message that announces a league, which readers can tap to see it.
std::string createJoinLeague(uint64_t leagueId, const std::string& name);
/// A tile to move to.
std::string createMoveToWorld(int x, int y, int serverId);
std::string createFavoriteShare(int x, int y, int serverId);
std::string createFavoriteShareCastle(int x, int y, int serverId, const std::string& name);
/// `name` is the holder's and may be empty; `tid` names the territory.
std::string createFavoriteShareDominion(int x, int y, int serverId, const std::string& name, const std::string& tid);
std::string createMailShare(int name, int leagueName, int serverId, int battleReportType, int detectReportType);
/// A territory's news entry; `newsJson` is the entry's own JSON. The line of a territory without news names the
/// territory whose news the player is viewing.
std::string createDominionInfomationShare(DominionLatestType kind, const std::string& newsJson);
std::string createAttackDominionMessage(int dominionId, const std::string& leagueName);
std::string createLeagueAttackMessage(const std::string& name);
std::string createLeagueDominionAttackMessage(int server, const std::string& name);
std::string createLeagueDominionShareMessage(const MSG_MATCH_DOMINION_INFO& info, float x, float y);
/// None for equipment that the table does not know.
std::optional<std::string> createEquipShareInfo(const EquipData& equip);
