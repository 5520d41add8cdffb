/*
 * Reduces the units of a step to one per card, splits them into the lead's side and the other, and
 * sorts each by army place; a side then enters card by card or, when large, as one group.
 * m_bornList holds the units on the field and m_bornSet their ids plus those of group cards, so
 * the two have to be changed together. A wait follows each event sent here, and the loops that
 * take cards off break off once a jump is under way.
 */
#include "playback/worker/BattleInterface.h"

#include "base/Saturate.h"
#include "battle/effects/CSkillEffect.h"
#include "battle/fight/CBattle.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "battle/units/CFightSide.h"
#include "playback/worker/BattleInterfaceSteps.h"

#include <algorithm>
#include <cassert>
#include <utility>

// Which cards come onto the field for a step, in which order, and how they leave it.

using battle::CBattle;
using battle::CFightUnit;
using battle::FightEventType;
using battle::RoleType;
using namespace playback;
using namespace playback::translation;

void BattleInterface::sortByPlace(std::vector<UnitPtr>& units, bool largestFirst) const
{
    // Null means no place, so a stored place of 0 still counts as one. An army is looked up under
    // its hero, whose id getSessionID puts into the key.
    const auto placeOf = [&](const UnitPtr& unit) -> const int* {
        const auto found = m_snapshot.armyPlaceByHero.find(static_cast<uint32_t>(getSessionID(unit).id));
        return found != m_snapshot.armyPlaceByHero.end() ? &found->second : nullptr;
    };
    const auto before = [&](const UnitPtr& a, const UnitPtr& b) {
        const int* const pa = placeOf(a);
        const int* const pb = placeOf(b);
        // A unit without a place blocks the way: with places 2, none, 1 and smallest first, the
        // last unit is compared with the middle one and stops there, so the order stays as it was.
        if (pa == nullptr || pb == nullptr)
            return false;
        return largestFirst ? *pa > *pb : *pa < *pb;
    };
    // An insertion sort: a unit moves only past units that it really comes before.
    for (size_t i = 1; i < units.size(); ++i)
        for (size_t j = i; j > 0 && before(units[j], units[j - 1]); --j)
            std::swap(units[j], units[j - 1]);
}

namespace {

/// The first unit of each session id, in first appearance, starting with `first`.
std::vector<BattleInterface::UnitPtr> firstOfEachCard(const BattleInterface::UnitPtr& first,
                                                      const std::vector<BattleInterface::UnitPtr>& units)
{
    std::vector<BattleInterface::UnitPtr> out;
    std::vector<Core::DancerID> seen;
    // This unit heads the list and its id counts as seen, so its card is not added again: H1 with
    // the list A1, H2, H1, where A1 is the army of H1, gives H1, H2.
    if (first) {
        out.push_back(first);
        seen.push_back(BattleInterface::getSessionID(first));
    }
    for (const auto& unit : units) {
        if (!unit)
            continue;
        const Core::DancerID id = BattleInterface::getSessionID(unit);
        if (contains(seen, id))
            continue;
        seen.push_back(id);
        out.push_back(unit);
    }
    return out;
}

/// Splits the cards of a step into the lead's friends (the lead first) and its enemies.
void friendsAndEnemies(const BattleInterface::UnitPtr& lead, const std::vector<BattleInterface::UnitPtr>& units,
                       std::vector<BattleInterface::UnitPtr>& friends, std::vector<BattleInterface::UnitPtr>& enemies)
{
    // The outputs are cleared before units is read, so neither may be the same vector as units.
    friends.clear();
    enemies.clear();
    const std::vector<BattleInterface::UnitPtr> cards = firstOfEachCard(lead, units);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i == 0 && lead) {
            friends.push_back(cards[i]);
            continue;
        }
        // Without a lead there is no side to compare with, and every card lands in enemies.
        const bool sameSide = lead && onDefendingSide(*cards[i]) == onDefendingSide(*lead);
        (sameSide ? friends : enemies).push_back(cards[i]);
    }
}

} // namespace

// Works out a card's slot from the attacker and the units involved so far, largest place first.
// Friends with places 1, 2 and 3 stand as 3, 2, 1, so the card with place 2 gets count 3 and index
// 1. With no attacker set, the card stands alone.
void BattleInterface::_getBornInfo(const Core::DancerID& id, int& count, int& index) const
{
    if (!m_currentAttacker) {
        count = 1;
        index = 0;
        return;
    }
    std::vector<UnitPtr> friends;
    std::vector<UnitPtr> enemies;
    friendsAndEnemies(m_currentAttacker, m_involved, friends, enemies);
    sortByPlace(friends, true);
    sortByPlace(enemies, true);
    const auto position = [&](const std::vector<UnitPtr>& list) {
        return std::find_if(list.begin(), list.end(), [&](const UnitPtr& u) { return getSessionID(u) == id; });
    };
    if (const auto found = position(friends); found != friends.end()) {
        count = static_cast<int>(friends.size());
        index = static_cast<int>(found - friends.begin());
        return;
    }
    count = static_cast<int>(enemies.size());
    index = static_cast<int>(position(enemies) - enemies.begin());
}

void BattleInterface::_cardBorn(const UnitPtr& unit, int count, int index)
{
    const Core::DancerID id = getSessionID(unit);
    // The lookup creates an entry of 0 and 0 for a card that has none, so the card is marked for
    // syncShown to visit.
    const HeroArmyAmount& shown = m_shownAmounts[id];
    m_unsynced.insert(id);
    send<kCardBorn>(kPlaybackChannelID, CardBornPayload{.unit = unit.get(),
                                                        .count = count,
                                                        .index = index,
                                                        .currentAmount = shown.current,
                                                        .fullAmount = shown.full,
                                                        .report = 1});
    wait();
    // The event goes out each time, but a card already on the field is not listed again, or
    // _cardMoveBack would send it off twice.
    if (m_bornSet.insert(id).second)
        m_bornList.push_back(unit);
}

std::optional<CardFiguresPayload> BattleInterface::figuresOf(const UnitPtr& unit)
{
    std::shared_ptr<battle::CFightHero> hero;
    if (const auto army = std::dynamic_pointer_cast<battle::CFightArmy>(unit))
        hero = army->getHero();
    else if (unit && unit->getRoleType() == RoleType::Hero)
        hero = std::dynamic_pointer_cast<battle::CFightHero>(unit);
    // The army is read back from the hero, so both units of one card give the same figures.
    const std::shared_ptr<battle::CFightArmy> army = hero ? hero->getArmy() : nullptr;
    if (!army)
        return std::nullopt;
    const battle::FightBonus& bonus = army->bonus;
    // The attack buff is subtracted in 64 bits, so an attack of 120 on a base of 150 gives -30
    // whatever type the getters return.
    return CardFiguresPayload{
        .card = getSessionID(hero),
        .heroLevel = saturate<int32_t>(hero->getLevel()),
        .heroStar = int32_t{hero->getStar()},
        .soldierId = saturate<int32_t>(army->getId()),
        .soldierLevel = saturate<int32_t>(army->getArmyLevel()),
        .maxSoldiers = saturate<int32_t>(hero->getArmyAmountLimit()),
        .attackBuff = saturate<int32_t>(int64_t{hero->getAttack()} - int64_t{hero->getAttackBase()}),
        .attackRate = bonus.attackRate,
        .defenseRate = bonus.defenseRate,
        .attackSpeedRate = bonus.attackSpeedRate,
        .hpRate = bonus.hpRate,
        .critRate = bonus.critChance(),
        .dodgeRate = bonus.dodgeChance(),
        .parryRate = bonus.parryChance(),
        .damageAddition = bonus.damageAddition,
        .damageReduce = bonus.damageReduce,
    };
}

// The units must all be on one side, because the last non-null one alone decides whose group card
// is used.
void BattleInterface::_cardTrumpBorn(const std::vector<UnitPtr>& units)
{
    CastTrumpBornPayload payload{.report = 1};
    const CFightUnit* last = nullptr;
    for (const UnitPtr& unit : units) {
        if (!unit)
            continue;
        addOnce(payload.ids, getSessionID(unit));
        last = unit.get();
    }
    // A group of nobody has no card to show, and its report would never come.
    if (last == nullptr)
        return;
    send<kCastTrumpBorn>(kPlaybackChannelID, payload);
    wait();
    const Core::DancerID trump = castTrumpOf(onDefendingSide(*last));
    // A group card has an id but no unit, so it enters the set and not m_bornList. rebuildBornSet
    // therefore drops it, while m_castTrumpsShown still remembers it for _cardMoveBack.
    m_bornSet.insert(trump);
    addOnce(m_castTrumpsShown, trump);
}

void BattleInterface::_cardMoveBack()
{
    for (const UnitPtr& unit : m_bornList) {
        if (isSkipping())
            break;
        sendCardBack(getSessionID(unit), unit->isAlive());
        wait();
    }
    // A cast trump is on the stage for its step only, as the cards are; left there, it would stand over the field
    // for the rest of the fight, its cells emptying as its cards come on alone.
    for (const Core::DancerID& trump : std::exchange(m_castTrumpsShown, {})) {
        if (isSkipping())
            break;
        send<kCardBack>(trump, ReportPayload{1});
        wait();
    }
    // Also reached when a loop broke off for a jump, so no card is carried over into the next
    // step.
    m_bornSet.clear();
    m_bornList.clear();
}

void BattleInterface::rebuildBornSet()
{
    m_bornSet.clear();
    for (const UnitPtr& unit : m_bornList)
        m_bornSet.insert(getSessionID(unit));
}

void BattleInterface::_callDeadCardBack(const std::vector<UnitPtr>& units)
{
    // An empty list stands for every unit on the field. The copy is needed because the loop erases
    // from m_bornList.
    const std::vector<UnitPtr> candidates = units.empty() ? m_bornList : units;
    for (const UnitPtr& unit : candidates) {
        if (isSkipping())
            break;
        const auto born = std::find(m_bornList.begin(), m_bornList.end(), unit);
        if (born == m_bornList.end())
            continue;
        const auto shown = m_shownAmounts.find(getSessionID(unit));
        // The shown amount decides, not the unit, which may already be dead in the fight: with 40
        // still shown the card stays. A card without an entry counts as dead.
        if (shown != m_shownAmounts.end() && shown->second.current > 0)
            continue;
        send<kCardDead>(getSessionID(unit), ReportPayload{1});
        wait();
        m_bornList.erase(born);
    }
    rebuildBornSet();
}

void BattleInterface::_callInvalidCardBack(const std::vector<UnitPtr>& units)
{
    // Here an empty list means nobody, unlike in _callDeadCardBack.
    if (units.empty())
        return;
    // The argument must not be m_bornList itself, since the erase below would invalidate this
    // loop.
    for (const UnitPtr& unit : units) {
        if (isSkipping())
            break;
        const auto born = std::find(m_bornList.begin(), m_bornList.end(), unit);
        if (born == m_bornList.end())
            continue;
        sendCardBack(getSessionID(unit), checkIsAlive(getSessionID(unit)));
        wait();
        m_bornList.erase(born);
    }
    rebuildBornSet();
}

void BattleInterface::_skillCharacterBornFor(const std::vector<UnitPtr>& units, const UnitPtr& caster)
{
    std::vector<UnitPtr> friends;
    std::vector<UnitPtr> enemies;
    friendsAndEnemies(caster, units, friends, enemies);
    sortByPlace(friends, false);
    sortByPlace(enemies, false);
    for (const std::vector<UnitPtr>* list : {&friends, &enemies}) {
        // Each side is judged alone: 6 friends and 2 enemies give one group event, then two single
        // cards with count 2 and indexes 0 and 1.
        if (list->size() >= 6) {
            _cardTrumpBorn(*list);
            continue;
        }
        for (size_t i = 0; i < list->size(); ++i)
            _cardBorn((*list)[i], static_cast<int>(list->size()), static_cast<int>(i));
    }
}
