/*
 * Holds the fixed table that gives each march type its start, its target and what its model does
 * on arrival, and looks a type up in it. Outward and homeward journeys have separate rows, the
 * latter keyed by `homeOf`. A homeward row is not its outward row swapped: Gather leaves from
 * DominionElseHigh but returns to HighCorner, and TravelToCity aims at HighCorner while its way
 * home is Plain at both ends. A change to one direction therefore has to be weighed for the other
 * by hand.
 */
#include "map/march/MarchKinds.h"

#include <algorithm>
#include <iterator>

namespace {

using enum MarchEnd;
using T = EMarchType;

// Arrivals shared by the rows below. Whatever an initialiser leaves out keeps the default of
// `MarchArrival`, so changing a default there changes many rows here.
constexpr MarchArrival kArrive{};
constexpr MarchArrival kFade{.fadesOut = true};
constexpr MarchArrival kAttackCastle{.kind = MarchArrival::Attack};
// Differs from the castle attack only in `atSeat`. RallyAttackOnDominion also needs
// `dominionBattle`, so it spells out its arrival in its own row.
constexpr MarchArrival kAttackSeat{.kind = MarchArrival::Attack, .atSeat = true};
// Used by the AttackMonster row alone; the way home from a monster just fades out.
constexpr MarchArrival kAttackMonster{.kind = MarchArrival::MonsterAttack};

/// Each type, its start and its target as the line shows them, and what its model does at the target. The ways home
/// follow the outward types.
constexpr MarchKind kMarchKinds[] = {
    {T::Scout, DominionElseHigh, NamedDominionElseCastle, kArrive},
    {T::Gather, DominionElseHigh, Plain, kArrive},
    {T::AttackMonster, DominionElseHigh, Plain, kAttackMonster},
    {T::AttackCity, DominionElseHigh, HighCorner, kAttackCastle},
    {T::Trade, DominionElseHigh, HighCorner, kArrive},
    {T::Reinforce, DominionElseHigh, HighCorner, kFade},
    {T::RallyOnCity, DominionElseHigh, HighCorner, kFade},
    {T::RallyAttackOnCity, DominionElseHigh, HighCorner, kAttackCastle},
    {T::StationInDominion, DominionElseHigh, DominionElsePlain, kFade},
    {T::RallyOnDominion, DominionElseHigh, HighCorner, kFade},
    {T::RallyAttackOnDominion,
     DominionElseHigh,
     DominionElsePlain,
     {.kind = MarchArrival::Attack, .atSeat = true, .dominionBattle = true}},
    {T::Camp, DominionElseHigh, Plain, kFade},
    {T::ExpeditionToHarbor, DominionElseHigh, LowCorner, kFade},
    {T::ExpeditionAttackOnCity, LowCorner, HighCorner, kAttackCastle},
    {T::ExpeditionRally, DominionElseHigh, HighCorner, kFade},
    {T::ExpeditionToCoast, DominionElseHigh, LowCorner, kFade},
    {T::ExpeditionAttack, DominionElseHigh, HighCorner, kAttackCastle},
    {T::StrongholdAttackOnDominion, Stronghold, DominionElsePlain, kAttackSeat},
    {T::StrongholdAttack, Stronghold, Plain, kAttackSeat},
    {T::TravelToCity, DominionElseHigh, HighCorner, kFade},
    {T::TravelToCoast, DominionElseHigh, LowCorner, kFade},
    {T::ExpeditionAttackOnDominion, LowCorner, DominionElsePlain, kAttackSeat},
    {T::CoastLeg, Plain, Plain, kArrive},
    {T::CityLeg, Plain, Plain, kArrive},

    {homeOf(T::Scout), NamedDominionElseDominionElseCastle, HighCorner, kArrive},
    {homeOf(T::Gather), Plain, HighCorner, kArrive},
    {homeOf(T::AttackMonster), Plain, HighCorner, kFade},
    {homeOf(T::AttackCity), DominionElseHigh, HighCorner, kFade},
    {homeOf(T::Trade), DominionElseHigh, HighCorner, kArrive},
    {homeOf(T::Reinforce), DominionElseHigh, HighCorner, kFade},
    {homeOf(T::RallyOnCity), DominionElseHigh, HighCorner, kFade},
    {homeOf(T::RallyAttackOnCity), DominionElseHigh, HighCorner, kFade},
    {homeOf(T::StationInDominion), NamedDominionElseDominionElseCastle, HighCorner, kFade},
    {homeOf(T::RallyOnDominion), Plain, HighCorner, kFade},
    {homeOf(T::RallyAttackOnDominion), NamedDominionElseDominionElseCastle, HighCorner, kFade},
    {homeOf(T::Camp), Plain, HighCorner, kFade},
    {homeOf(T::ExpeditionToHarbor), LowCorner, HighCorner, kFade},
    {homeOf(T::ExpeditionAttackOnCity), DominionElseHigh, LowCorner, kFade},
    {homeOf(T::ExpeditionRally), Plain, HighCorner, kFade},
    {homeOf(T::ExpeditionToCoast), LowCorner, HighCorner, kFade},
    {homeOf(T::ExpeditionAttack), DominionElseHigh, HighCorner, kFade},
    {homeOf(T::StrongholdAttackOnDominion), NamedDominionElseDominionElseCastle, Stronghold, kArrive},
    {homeOf(T::StrongholdAttack), Plain, Stronghold, kArrive},
    {homeOf(T::TravelToCity), Plain, Plain, kArrive},
    {homeOf(T::TravelToCoast), Plain, Plain, kArrive},
    {homeOf(T::ExpeditionAttackOnDominion), DominionElseHigh, HighCorner, kFade},
    {homeOf(T::CoastLeg), NamedDominionElseDominionElseCastle, LowCorner, kFade},
    {homeOf(T::CityLeg), LowCorner, HighCorner, kFade},
};

// Stands in for a type without a row, T::None included: no shift from the end kinds at either end,
// and the default arrival. A harbor on the tile still shifts the point, since `endShift` tests
// that first.
constexpr MarchKind kPlain{T::None, Plain, Plain, kArrive};

} // namespace

// Takes the raw number, so a type this table does not know yields the plain row instead of an
// error. The reference points into constant data that lives as long as the program, so callers may
// keep it.
const MarchKind& marchKindOf(int type)
{
    // Searches from the front by type alone. The order of the rows is therefore free, but of two
    // rows with the same type the second would never be found.
    const auto* row = std::ranges::find(kMarchKinds, static_cast<EMarchType>(type), &MarchKind::type);
    return row != std::end(kMarchKinds) ? *row : kPlain;
}
