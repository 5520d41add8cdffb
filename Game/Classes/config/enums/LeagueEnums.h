#pragma once

#include <cstdint>

/// A member's rank is one bit, so that a permission can name a set of ranks.
enum LeagueRank : uint32_t {
    kLeagueRankNone = 0,
    kLeagueRankApplicant = 1,
    kLeagueRank1 = 2,
    kLeagueRank2 = 4,
    kLeagueRank3 = 8,
    kLeagueRank4 = 16,
    kLeagueRankLeader = 32,
};

/// The index of a rank's title: 0 for applicants, up to 5 for the leader.
constexpr uint8_t rankIndexOf(uint32_t rank)
{
    switch (rank) {
    case kLeagueRankNone:
    case kLeagueRankApplicant:
        return 0;
    case kLeagueRank1:
        return 1;
    case kLeagueRank2:
        return 2;
    case kLeagueRank3:
        return 3;
    case kLeagueRankLeader:
        return 5;
    default:
        return 4;
    }
}

/// What a rank may be permitted to do.
enum class ELeagueQualityType : int32_t {
    ChangeFlag = 1,
    ChangeShortName = 2,
    ChangeName = 3,
    Expel = 5,
    EditDeclaration = 6,
    SetRecruitment = 8,
    ChangeLanguage = 9,
    Invite = 10,
    /// The same permission, as the member list names it.
    HandleApplicants = 10,
    ChangeRank = 11,
    GroupMessage = 13,
    SeeOnlineStatus = 14,
    Research = 18,
    AppointOffice = 19,
    UpgradeDominion = 20,
    DeclareWar = 21,
    ShieldDominion = 22,
    DismissGarrison = 23,
    SeeMembersOnMap = 24,
    ChangeColor = 25,
    Expedition = 26,
};

/// The tabs of the league's technology screen.
enum class E_TECH_TYPE : int32_t { None = 0, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6 };

/// The three ways to give to the league. The third is offered only after a lucky donation.
enum class ELeagueDonateType : uint8_t {
    E_LEAGUE_DONATE_ONE = 0,
    E_LEAGUE_DONATE_TWO = 1,
    E_LEAGUE_DONATE_THREE = 2,
};
