#pragma once

#include "app/logic/CGameLogic.h"
#include "base/SSString.h"

#include <optional>
#include <set>

class TiXmlElement;

/// What the operators publish for the time before a login: the login servers, the version check and maintenance.
struct ServerList {
    /// Also hands the document's switches and addresses to those who keep them.
    static ServerList read(const TiXmlElement& root, int clientVersion);

    /// An account on the white list is never stopped by maintenance.
    bool isWholeGameClosedTo(int64_t accountId) const;
    /// Also when only the account's own server is closed; 0 stands for no server yet.
    bool isClosedTo(int64_t accountId, int serverId) const;

    std::vector<IpData> loginServers;
    /// Each a list of "id:weight" items.
    std::vector<std::vector<SSString>> recommendations;

    std::optional<std::string> version;
    bool updateOffered = false;
    bool updateForced = false;

    bool wholeGameClosed = false;
    std::set<int> closedServers;
    std::set<int64_t> whiteList;

    std::string maintenanceText;
    std::string offeredUpdateText;
    std::string forcedUpdateText;
    std::optional<std::string> noticeText;
};
