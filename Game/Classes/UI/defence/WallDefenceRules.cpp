/*
 * Turns hero records and an idle-soldier count into numbers for the wall dialogs to show or send;
 * nothing here changes a hero. For a drag, projectedIdleSoldiers first sums the unsaved rows, and
 * wallSliderStop then limits the slider by that sum. The two plan functions walk a list of hero
 * ids, skip heroes that don't qualify and return counts that the caller sends. Costs come as lists
 * whose first entry is taken as the idle soldiers.
 */
#include "UI/defence/WallDefenceRules.h"

#include "UI/hero/growth/SoldierRules.h"
#include "base/Saturate.h"
#include "config/enums/AttributeNumber.h"
#include "config/settings/CGlobalConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

#include <algorithm>

namespace {

constexpr int kIdleSoldiers = static_cast<int>(AttributeNumber::ReserveSoldiers);

bool holdsIdleSoldiersFirst(const std::vector<NumberValue>& list)
{
    return !list.empty() && list.front().first == kIdleSoldiers;
}

} // namespace

int64_t firstAmount(const std::vector<NumberValue>& list)
{
    return list.empty() ? 0 : static_cast<int64_t>(list.front().second);
}

int wallDefenceMinimum(const ClientHeroInfo& hero)
{
    return defenceFloor(hero.soldierMaxAmountEx, CGlobalConfig::singleton()->CityDefendArmyRate);
}

int wallSliderStop(const ClientHeroInfo& hero, int lastValue, int wanted, std::optional<int64_t> projectedIdle)
{
    // A hero below the minimum keeps its own count as the floor: with a minimum of 200 and 50
    // soldiers the slider may rest at 50, not jump to 200.
    const int minimum = std::min(wallDefenceMinimum(hero), hero.soldierAmount);
    int value = wanted;
    if (value > lastValue) {
        // What the idle soldiers and the soldiers on the slider so far pay for, counted from none.
        ClientHeroInfo::Resources held;
        if (projectedIdle) {
            std::vector<NumberValue> onSlider;
            hero.getRecruitAmountResource(onSlider, lastValue);
            // The cap is counted from zero, so what the slider already took is put back first. At
            // one idle soldier each, 300 left and a slider at 500 make 800 to spend.
            held[kIdleSoldiers] = *projectedIdle + firstAmount(onSlider);
        }
        std::vector<NumberValue> cost;
        int cap = 0;
        hero.getAutoRecruitFullCount(held, cost, cap, hero.soldierMaxAmountEx);
        // A cap below the last value leaves the slider where it was, so dragging up can't lower
        // it.
        value = std::max(std::min(value, cap), lastValue);
    }
    return std::max(value, minimum);
}

int64_t projectedIdleSoldiers(int64_t idle, const std::vector<PendingDefender>& rows)
{
    int64_t projected = idle;
    for (const PendingDefender& row : rows)
        projected += firstAmount(row.dismissalReturn) - firstAmount(row.recruitCost);
    return projected;
}

std::map<int32_t, int32_t> WallFill::merged() const
{
    std::map<int32_t, int32_t> all = reserve;
    for (const auto& [heroId, count] : gold)
        all[heroId] += count;
    return all;
}

WallFill planWallFill(const std::vector<int32_t>& heroIds, int64_t idle)
{
    WallFill fill;
    // This stock shrinks from hero to hero, so list order decides who is served. With 100 idle and
    // two heroes lacking 80 each, at one per soldier, the first gets 80, the second 20 plus 60 in
    // gold, and needed is 160.
    ClientHeroInfo::Resources available{{kIdleSoldiers, idle}};
    for (const int32_t heroId : heroIds) {
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
        if (!hero || !hero->isOwned || !hero->isInHomeTown() || hero->getArmyPercent() >= 1)
            continue;
        std::vector<NumberValue> cost;
        int reserve = 0;
        hero->getAutoRecruitCount(available, cost, reserve);
        if (reserve >= 1)
            fill.reserve[heroId] = reserve;
        const int64_t taken = firstAmount(cost);
        available[kIdleSoldiers] -= taken;
        fill.needed += taken;
        const int rest = saturatingSubtract(saturatingSubtract(hero->soldierMaxAmountEx, hero->soldierAmount), reserve);
        if (rest >= 1) {
            std::vector<NumberValue> restCost;
            hero->getRecruitAmountResource(restCost, rest);
            fill.needed += firstAmount(restCost);
            fill.gold[heroId] = rest;
        }
    }
    return fill;
}

std::vector<std::pair<int32_t, int32_t>> planDismissAll(const std::vector<int32_t>& heroIds)
{
    std::vector<std::pair<int32_t, int32_t>> excess;
    for (const int32_t heroId : heroIds) {
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
        if (!hero || !hero->isInHomeTown() || hero->soldierAmount <= 0)
            continue;
        const int keep = wallDefenceMinimum(*hero);
        if (keep >= hero->soldierAmount)
            continue;
        const int count = hero->soldierAmount - keep;
        std::vector<NumberValue> cost;
        std::vector<NumberValue> back;
        hero->getRecruitAmountResource(cost, count);
        hero->getFireResourceRestor(back, count);
        // A hero whose cost or return doesn't start with idle soldiers is left out of the plan.
        if (holdsIdleSoldiersFirst(cost) && holdsIdleSoldiersFirst(back))
            excess.emplace_back(heroId, count);
    }
    return excess;
}
