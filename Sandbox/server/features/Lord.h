#pragma once

#include "Sandbox/server/KeptFields.h"
#include "Sandbox/server/Player.h"
#include "base/NumberValue.h"
#include "config/enums/AttributeNumber.h"

#include <string>
#include <vector>

namespace sandbox {

inline constexpr int kHomeKingdom = 1;
/// The account of the sample player, Aldric, whom the sample world's league, reports and records speak of.
inline constexpr int64_t kSampleAccountId = 1'001;
inline constexpr const char* kSampleLordName = "Aldric";

/// A player's name and attributes. An account other than the sample player's is named by its number when it starts.
/// Other features change them through the functions below, which tell the client.
struct Lord {
    static constexpr KeptName kKeptName{"lord", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::OfItsOwn, 1};
    std::string name = kSampleLordName;
    std::map<AttributeNumber, int64_t> attributes = {
        {AttributeNumber::Gold, 2'000},
        {AttributeNumber::Food, 48'000},
        {AttributeNumber::Wood, 52'000},
        {AttributeNumber::Iron, 9'000},
        {AttributeNumber::Silver, 6'500},
        {AttributeNumber::Energy, 80},
        {AttributeNumber::DragonTokens, 150},
        {AttributeNumber::LeagueHonour, 900},
        {AttributeNumber::VipPoints, 40},
        {AttributeNumber::VipLevel, 1},
        {AttributeNumber::LordLevel, 3},
        {AttributeNumber::HeadId, 1},
        {AttributeNumber::BattlePower, 12'480},
        {AttributeNumber::EquipUpgradePoints, 400},
        // Enough gold bought for the first top-up reward and the investment plan that the sample lord holds.
        {AttributeNumber::GoldCharged, 600},
    };
    /// Every number is listed, so that a login overwrites all that another account has left in the client.
    std::map<ExtraAttributeNumber, int64_t> extras = {
        {ExtraAttributeNumber::CityDurability, 1'000},  {ExtraAttributeNumber::VipEndTime, 0},
        {ExtraAttributeNumber::LeagueCoolDown, 0},      {ExtraAttributeNumber::HighestMonsterKilled, 1},
        {ExtraAttributeNumber::CityDefenceCoolDown, 0}, {ExtraAttributeNumber::HighestEliteKilled, 0},
    };

    void fields(auto& io) { io(name, kept(attributes), kept(extras)); }
};

/// The name that a new account other than the sample player's starts with: "Lord" and the account's number, kept
/// for that account alone whatever its letters; empty when the number makes it longer than a rename allows.
std::string newcomerName(int64_t accountId);
/// "Lord" and eight letters from the system's random bytes, none of which looks like a digit: the name of a
/// newcomer whose own is too long or held.
std::string drawnNewcomerName();

/// The reserve soldiers among them are the city's idle troops of their type, which the troops feature keeps.
int64_t attribute(Player& player, AttributeNumber number);
void setAttribute(Player& player, AttributeNumber number, int64_t value);
/// VIP points that reach the level's points raise the VIP level, as many levels as they cover.
void addAttribute(Player& player, AttributeNumber number, int64_t amount);
void setExtraAttribute(Player& player, ExtraAttributeNumber number, int64_t value);

/// The lord's level is his town hall's: sets it, and tells the client and his league, when the two differ.
void lordFollowsTownHall(Player& player);

/// These take nothing, and answer false, unless the player has it all.
bool pay(Player& player, AttributeNumber number, int64_t amount);
bool pay(Player& player, const std::vector<NumberValue>& costs);
/// Whether the player has all of `costs`, for a request that must also take something else before it pays.
bool canPay(Player& player, const std::vector<NumberValue>& costs);

} // namespace sandbox
