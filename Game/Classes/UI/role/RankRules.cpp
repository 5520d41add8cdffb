#include "UI/role/RankRules.h"

#include <algorithm>
#include <charconv>

int32_t sortDonations(std::vector<RankInfo>& entries, uint64_t ownId, int32_t ownPosition)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RankInfo& a, const RankInfo& b) { return a.value > b.value; });
    const auto own =
        std::find_if(entries.begin(), entries.end(), [ownId](const RankInfo& entry) { return entry.id == ownId; });
    return own != entries.end() ? static_cast<int32_t>(own - entries.begin()) + 1 : ownPosition;
}

uint8_t memberLevelOfRank(uint32_t leagueRank)
{
    switch (leagueRank) {
    case 0:
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 8:
        return 3;
    case 32:
        return 5;
    default:
        return 4;
    }
}

RankPicture rankPictureOf(int rankType)
{
    switch (static_cast<RankType>(rankType)) {
    case RankType::Hero:
    case RankType::WorldHero:
        return RankPicture::Hero;
    case RankType::Power:
    case RankType::Kill:
    case RankType::CityLevel:
    case RankType::LordLevel:
    case RankType::LeagueDonation:
    case RankType::WorldPower:
    case RankType::Expedition:
    case RankType::LeagueCall:
        return RankPicture::Portrait;
    default:
        return RankPicture::Flag;
    }
}

bool isLeagueRanking(int rankType)
{
    const auto type = static_cast<RankType>(rankType);
    return type == RankType::LeaguePower || type == RankType::LeagueKill || type == RankType::WorldLeaguePower;
}

RankRowTexts rankRowTexts(int rankType, const RankInfo& entry, std::string (*memberLevelName)(uint8_t level))
{
    switch (static_cast<RankType>(rankType)) {
    case RankType::LeaguePower:
    case RankType::LeagueKill:
        return {{}, entry.secondText, {}, entry.name};
    case RankType::WorldLeaguePower:
        return {"rank_list_name_3", entry.secondText, {}, entry.name};
    case RankType::LeagueDonation: {
        uint32_t rank = 0;
        const std::string& digits = entry.secondText;
        // Read as far as it is a number: an empty or unreadable rank counts as 0.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), rank).ec != std::errc())
            rank = 0;
        return {{}, entry.name, {}, memberLevelName ? memberLevelName(memberLevelOfRank(rank)) : std::string()};
    }
    case RankType::WorldHero:
    case RankType::WorldPower:
        return {{}, entry.name, "rank_list_name_4", entry.secondText};
    default:
        return {{}, entry.name, {}, entry.secondText};
    }
}
