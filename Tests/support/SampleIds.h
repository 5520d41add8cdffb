#pragma once

#include <cstdint>

// The ids of the sample content and of the sandbox's sample player that tests rely on, each named once here. A test
// that gives one of them a role of its own names the role after the id here (`kSkilledHero = sample::kHeroAldric`).
namespace sample {

// Building slots of the sample city.
inline constexpr int kTownHallSlot = 1;
/// At the bottom edge of the city.
inline constexpr int kWallSlot = 2;
inline constexpr int kWatchTowerSlot = 4;
inline constexpr int kStorehouseSlot = 5;
inline constexpr int kTavernSlot = 6;
inline constexpr int kEventCentreSlot = 8;
inline constexpr int kAcademySlot = 21;
inline constexpr int kForgeSlot = 22;
inline constexpr int kTrapWorksSlot = 23;
inline constexpr int kPoolSlot = 24;
inline constexpr int kMarketSlot = 26;
/// The dock's plot, in the city's lower right corner.
inline constexpr int kDockSlot = 13;
/// A farm at level 2 and a sawmill at level 1, both in the fields that may be rearranged.
inline constexpr int kFarmSlot = 51;
inline constexpr int kSawmillSlot = 54;
/// A farm at level 1.
inline constexpr int kSecondFarmSlot = 52;
inline constexpr int kTrainingSlot = 56;
inline constexpr int kHospitalSlot = 57;
/// An empty field.
inline constexpr int kFreeField = 58;

// Players: the sample player, its league mates and a stranger who speaks in the chat.
inline constexpr uint64_t kSelf = 1'001;
inline constexpr uint64_t kBrenna = 5'002;
inline constexpr uint64_t kCedric = 5'003;
inline constexpr uint64_t kMira = 90'001;

// Heroes of the sample player.
inline constexpr int kHeroAldric = 1001;
inline constexpr int kHeroBrenna = 1002;
inline constexpr int kHeroSylvaine = 1003;
inline constexpr int kHeroKael = 1006;
/// The tavern's heroes that the sample player has yet to recruit: Borin, Elder Rowan, Queen Isolde and Ignarus.
inline constexpr int kHeroesNotYetRecruited[] = {1004, 1005, 1007, 1008};

// Items of the sample bag.
inline constexpr int kSmallFood = 1001;
inline constexpr int kLargeFood = 1003;
inline constexpr int kRecallHorn = 3009;
inline constexpr int kSmallExperience = 4001;
inline constexpr int kBigExperience = 4003;
inline constexpr int kRerollStone = 4202;
inline constexpr int kSpeedUp = 5001;
inline constexpr int kLionSoulItem = 7001;
inline constexpr int kLowSoulStone = 7101;
inline constexpr int kSwordScroll = 16001;
/// Aldric's weapon: level 3, two extra attributes.
inline constexpr int kPlainSword = 100001;
inline constexpr int kFineSword = 100002;

} // namespace sample
