#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

/// The deterministic fight. The server computes the same fight from the same record, so integer widths, the precision
/// of every floating-point step and the order of random draws are all part of the rules.
namespace battle {

class CBattle;
class CFightArmy;
class CFightHero;
class CFightSide;
class CFightUnit;
class CSkillEffect;

using UnitPtr = std::shared_ptr<CFightUnit>;
using UnitList = std::vector<UnitPtr>;
/// Orders units by their place in the fight, so that a walk over a set of them (the turn's damaged units) visits them
/// in the same order on every machine, wherever the allocator put them.
struct ByBattleIndex {
    bool operator()(const UnitPtr& left, const UnitPtr& right) const;
};
using UnitSet = std::set<UnitPtr, ByBattleIndex>;
using SidePtr = std::shared_ptr<CFightSide>;

/// Rates, chances and shares are whole numbers of ten-thousandths.
constexpr int32_t kFullRate = 10000;

/// Picks the round limit and the victory rule. Types without a name of their own are named after the limit they use.
enum class BattleType : int32_t {
    City = 1,
    Resource = 2,
    Monster = 3,
    Territory = 4,
    Anabasis = 5,
    SecondTerritory = 6,
    SingleRound = 7,
    SecondSingleRound = 8,
    Campaign = 9,
    ThirdTerritory = 10,
    FourthTerritory = 11,
};

enum class BattleCategory : uint32_t { None = 0, City = 1, Wild = 2 };

enum class FightCampType : uint32_t { None = 0, Attacker = 1, AttackerFriend = 2, Defender = 17, DefenderFriend = 18 };

/// Whether a camp fights on side two.
constexpr bool isDefending(FightCampType camp)
{
    constexpr uint32_t kDefendingBit = 0x10;
    return (static_cast<uint32_t>(camp) & kDefendingBit) != 0;
}

enum class RoleType : int32_t { Hero = 1, Army = 2, Tower = 3, Trap = 4 };

/// The classes of soldiers, as bits of an attack order's mask.
enum ArmyTypeBit : uint32_t { kInfantry = 1, kCavalry = 2, kAirForce = 4, kMechanized = 8 };

/// How a unit picks among the enemies it can reach.
enum class HeroArmyAttackAiType : uint32_t {
    Front = 1,
    MarkedOrRear = 2,
    Random = 3,
    Weakest = 4,
    All = 5,
    AllInfantry = 6,
    AllCavalry = 7,
    AllAirForce = 8,
    AllMechanized = 9,
    Largest = 10,
    FrontRow = 11,
};

struct AttackAi {
    HeroArmyAttackAiType type = HeroArmyAttackAiType::Front;
    uint32_t count = 0; ///< 0: every candidate
};

/// The classes of soldiers that a unit attacks before its AI has a say.
struct AttackOrder {
    uint32_t mask = 0;  ///< of ArmyTypeBit; 0: no preference
    uint32_t count = 0; ///< 0: every candidate
};

/// Who acts on whom at a timing point. Either unit may be empty.
struct BattleContext {
    const CBattle* battle = nullptr;
    UnitPtr actor;
    UnitPtr other;
};

} // namespace battle
