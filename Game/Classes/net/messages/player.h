#pragma once

#include "config/enums/AttributeNumber.h"
#include "net/Message.h"

#include <array>
#include <map>

struct CMSG_SYN_ATTRIBUTE_CHANGE : Message<CMSG_SYN_ATTRIBUTE_CHANGE, 51> {
    AttributeNumber attribute = AttributeNumber::None;
    int64_t value = 0;

    void fields(auto& io) { io(attribute, value); }
};

/// The player's full record, sent after every login.
struct CMSG_ATTRIBUTE_INFO : Message<CMSG_ATTRIBUTE_INFO, 52> {
    std::string name;
    uint8_t gmFlag = 0;
    uint8_t lordLevel = 0;
    int32_t reserved51 = 0;
    uint8_t headId = 0;
    uint32_t battlePower = 0;
    int64_t gold = 0;
    int64_t reserved2 = 0;
    int64_t wood = 0;
    int64_t food = 0;
    int64_t iron = 0;
    int64_t silver = 0;
    int64_t goldCharged = 0;
    int32_t dragonTokens = 0;
    int32_t leagueHonour = 0;
    int32_t vipLevel = 0;
    int32_t vipPoints = 0;
    int32_t reserved16 = 0;
    int64_t firstTime = 0;
    /// 0 for a player who has never logged out.
    int64_t lastLogoutTime = 0;
    int64_t serverTime = 0;
    int64_t energy = 0;
    int64_t equipUpgradePoints = 0;
    int64_t trophies = 0;
    uint32_t onlineSeconds = 0;

    void fields(auto& io)
    {
        io(name, gmFlag, lordLevel, reserved51, headId, battlePower, padding<2>());
        io(gold, reserved2, wood, food, iron, silver, goldCharged);
        io(dragonTokens, leagueHonour, vipLevel, vipPoints, reserved16);
        io(firstTime, lastLogoutTime, serverTime, energy, equipUpgradePoints, trophies, onlineSeconds);
    }
};

struct CMSG_SYN_EXTRA_ATTRIBUTE_CHANGE : Message<CMSG_SYN_EXTRA_ATTRIBUTE_CHANGE, 55> {
    ExtraAttributeNumber attribute{};
    int64_t value = 0;

    void fields(auto& io) { io(attribute, value); }
};

struct CMSG_EXTRA_ATTRIBUTE_INFO : Message<CMSG_EXTRA_ATTRIBUTE_INFO, 56> {
    std::map<ExtraAttributeNumber, int64_t> values;

    void fields(auto& io) { io(listOf<uint16_t>(values)); }
};

/// Renames the lord, paid with gold or with a rename item.
struct CMSG_CHANGE_NAME_REQUEST : Message<CMSG_CHANGE_NAME_REQUEST, 58> {
    enum class Payment : uint8_t { Gold = 1, Item = 2 };

    Payment payment = Payment::Gold;
    /// 0 when paid with gold.
    int32_t itemId = 0;
    std::string name;

    void fields(auto& io) { io(payment, itemId, name); }
};

struct CMSG_CHANGE_NAME_RETURN : Message<CMSG_CHANGE_NAME_RETURN, 59> {
    enum Result : int8_t { Done = 0, Illicit = 1, TooLong = 2, Taken = 3 };

    /// As the server stored it.
    std::string name;
    /// A reply too short to hold it is no success: see isWhole().
    int8_t result = Done;

    void fields(auto& io) { io(name, result); }
};

/// Pays a townsperson for help.
struct CMSG_NPC_HELP_REQUEST : Message<CMSG_NPC_HELP_REQUEST, 60> {
    int8_t npcKind = 0;

    void fields(auto& io) { io(npcKind); }
};

struct CMSG_NPC_HELP_RETURN : Message<CMSG_NPC_HELP_RETURN, 61> {
    uint8_t helpKind = 0;

    void fields(auto& io) { io(helpKind); }
};

/// A game master's report of two effect values.
struct CMSG_PM_EFFECT_RETURN : Message<CMSG_PM_EFFECT_RETURN, 62> {
    int32_t lordValue = 0;
    int32_t heroValue = 0;

    void fields(auto& io) { io(lordValue, heroValue); }
};

/// One kingdom.
struct SServerInfo {
    int32_t serverId = 0;
    /// Non-zero when its map may not be looked at.
    uint8_t closed = 0;
    uint8_t bannerId = 0;
    std::string serverName;
    /// Empty while there is no king.
    std::string kingName;
    int64_t openTime = 0;

    void fields(auto& io) { io(serverId, closed, bannerId, serverName, kingName, openTime); }
};

struct CMSG_SYNC_SERVER_INFO_LIST : Message<CMSG_SYNC_SERVER_INFO_LIST, 133> {
    uint8_t flag = 0;
    std::vector<SServerInfo> servers;

    void fields(auto& io) { io(flag, listOf<uint16_t>(servers)); }
};

struct CMSG_GET_MYSELF_EXTRA_ATTRIBUTE : Message<CMSG_GET_MYSELF_EXTRA_ATTRIBUTE, 460> {};

/// The statistics on the player's own profile, in the order of its rows.
using MyAttr = std::array<int32_t, 46>;

struct CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE : Message<CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE, 461> {
    MyAttr statistics{};

    void fields(auto& io) { io(statistics); }
};

struct CMSG_GET_OTHER_EXTRA_ATTRIBUTE : Message<CMSG_GET_OTHER_EXTRA_ATTRIBUTE, 462> {
    int64_t playerId = 0;
    uint32_t serverId = 0;

    void fields(auto& io) { io(playerId, serverId); }
};

/// Another player's profile.
struct OtherAttr {
    int64_t playerId = 0;
    std::string name;
    /// 0 outside a league.
    int64_t leagueId = 0;
    std::string leagueName;
    int32_t serverId = 0;
    uint8_t headId = 0;
    /// 0 the main hall's level, 2 the power, 14 and 15 the dominion and place of an office held (0 for none), 16 the
    /// league's flag; the rest are the values of the profile's list.
    std::array<int32_t, 18> details{};
    int32_t languageId = 0;
    /// The league's figure beside its name.
    int64_t leagueFigure = 0;
    int32_t vipLevel = 0;
    int64_t trophies = 0;

    void fields(auto& io)
    {
        io(playerId, name, leagueId, leagueName, serverId, headId, details, as<int8_t>(languageId));
        io(leagueFigure, vipLevel, trophies);
    }
};

struct CMSG_SYN_OTHER_EXTRA_ATTRIBUTE : Message<CMSG_SYN_OTHER_EXTRA_ATTRIBUTE, 463> {
    OtherAttr player;

    void fields(auto& io) { io(player); }
};

struct CMSG_CHANGE_AVATAR_REQUEST : Message<CMSG_CHANGE_AVATAR_REQUEST, 464> {
    int32_t headId = 0;
    /// The item that pays for it, or 0.
    int32_t itemId = 0;

    void fields(auto& io) { io(headId, itemId); }
};

/// The push types that the player has switched off.
struct CMSG_SYN_CLOSE_PUSH : Message<CMSG_SYN_CLOSE_PUSH, 820> {
    std::vector<int32_t> pushTypes;

    void fields(auto& io) { io(wholeElementsOf<uint32_t>(pushTypes)); }
};

struct CMSG_CHANGE_PUSH_REQUEST : Message<CMSG_CHANGE_PUSH_REQUEST, 821> {
    int32_t pushType = 0;
    bool closed = false;

    void fields(auto& io) { io(pushType, closed); }
};

struct MSG_DROP_REWARD {
    /// Any other type is an item.
    static constexpr int32_t kResource = 1;

    int32_t type = 0;
    int32_t id = 0;
    int32_t amount = 0;

    void fields(auto& io) { io(type, id, amount); }
};

struct CMSG_SYN_DROP_REWARD : Message<CMSG_SYN_DROP_REWARD, 960> {
    std::vector<MSG_DROP_REWARD> rewards;

    void fields(auto& io) { io(listOf<int16_t>(rewards)); }
};
