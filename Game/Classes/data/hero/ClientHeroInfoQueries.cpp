/*
 * Answers questions about a hero without changing it: progress as fractions, texts, soldier
 * totals, and the resources that go with recruiting. Prices come from the soldier record, which
 * multiplies its values per soldier by a count. For automatic recruiting that count is first cut
 * to what the held resources can pay for, and then priced in the same way.
 */
#include "data/hero/ClientHeroInfo.h"

#include "base/Saturate.h"
#include "config/skill/SkillConfig.h"
#include "config/troop/MarchRules.h"
#include "data/city/CBuildingDataManager.h"

#include <algorithm>
#include <cmath>

namespace {

// With nothing to fill the answer is ofNothing; otherwise 30 of 120 gives 0.25. The result is not
// capped at 1.
float fraction(int part, int whole, float ofNothing = 0)
{
    return whole == 0 ? ofNothing : static_cast<float>(part) / static_cast<float>(whole);
}

int totalOf(float perSoldier, int soldiers)
{
    return soldiersTotal(perSoldier, soldiers);
}

int missingSoldiers(const ClientHeroInfo& hero)
{
    // Subtracted as doubles so that the difference cannot overflow an int. It is negative when the
    // hero leads more than its capacity, as in 120 - 150 = -30, and the callers' paths then clamp
    // the count to 0.
    return saturate(static_cast<double>(hero.soldierMaxAmountEx) - hero.soldierAmount);
}

} // namespace

bool ClientHeroInfo::canUpgreadLevel() const
{
    // False just when exp has reached levelUpExp and the highest town hall is below
    // levelUpHomeLevel. While exp is short, the town hall is not looked up.
    return exp < levelUpExp ||
           CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall) >= levelUpHomeLevel;
}

bool ClientHeroInfo::isSkillMaxLevel() const
{
    return SkillConfig::singleton()->isSkillMaxLv(skillID, skillLevel);
}

float ClientHeroInfo::getChipPercent() const
{
    return fraction(chipCount, chipNeed);
}

float ClientHeroInfo::getExpPercent() const
{
    // When no experience is needed the fraction reads 1, where the others in this group read 0.
    return fraction(exp, levelUpExp, 1);
}

float ClientHeroInfo::getArmyPercent() const
{
    return fraction(soldierAmount, soldierMaxAmountEx);
}

float ClientHeroInfo::getSkillPercent() const
{
    return fraction(skillExp, skillLvUpExp);
}

SSString ClientHeroInfo::getNameText() const
{
    return TextConfigManager::singleton()->getText(nameTid);
}

SSString ClientHeroInfo::getInfoText() const
{
    return TextConfigManager::singleton()->getText(infoTid);
}

SSString ClientHeroInfo::getRaceText() const
{
    return TextConfigManager::singleton()->getText(raceTid);
}

SSString ClientHeroInfo::getSkillNameText() const
{
    return TextConfigManager::singleton()->getText(skillNameTid);
}

SSString ClientHeroInfo::getSourceText() const
{
    return TextConfigManager::singleton()->getText(sourceTid);
}

SSString ClientHeroInfo::getSkillInfoText() const
{
    const SkillLvCfg* const row = SkillConfig::singleton()->getSkillLvInfo(skillID, skillLevel);
    return row ? row->getInfoText() : std::string();
}

SSString ClientHeroInfo::getSkillUpInfoText() const
{
    const SkillLvCfg* const row = SkillConfig::singleton()->getSkillLvInfo(skillID, skillLevel);
    return row ? row->getUpInfoText() : std::string();
}

int ClientHeroInfo::getSoldierLoad() const
{
    return totalOf(soldier.loadEx, soldier.amount);
}

int ClientHeroInfo::getSoldierPower() const
{
    return totalOf(soldier.power, soldier.amount);
}

int ClientHeroInfo::getMaxSoldierPower() const
{
    return totalOf(soldier.power, std::max(soldierMaxAmountEx, soldierAmount));
}

void ClientHeroInfo::getRecruitAmountResource(std::vector<NumberValue>& list, int count) const
{
    soldier.getRecruitAmountResource(list, count);
}

void ClientHeroInfo::getFullAmountResource(std::vector<NumberValue>& list) const
{
    soldier.getRecruitAmountResource(list, missingSoldiers(*this));
}

void ClientHeroInfo::getFireResourceRestor(std::vector<NumberValue>& list, int count) const
{
    soldier.getFireAmountResource(list, count);
}

void ClientHeroInfo::getAutoRecruitCount(const Resources& held, std::vector<NumberValue>& list, int& count) const
{
    getAutoRecruitFullCount(held, list, count, missingSoldiers(*this));
}

// Lowers the limit to what the scarcest resource allows. With a limit of 100, 250 held and a cost
// of 3 per soldier, 250 / 3 rounds down to 83, and the list then shows 249.
void ClientHeroInfo::getAutoRecruitFullCount(const Resources& held, std::vector<NumberValue>& list, int& count,
                                             int limit) const
{
    count = soldier.recruitCost.empty() ? 0 : limit;
    for (const auto& [resource, perSoldier] : soldier.recruitCost) {
        const int64_t* const amount = findRow(held, resource);
        // A resource that is absent from held stops recruiting, even if its cost is 0.
        if (!amount)
            count = 0;
        else if (perSoldier != 0)
            count = std::min(count, saturate(std::floor(static_cast<double>(*amount) / perSoldier)));
    }
    // A negative limit or a negative holding ends up as 0 here.
    count = std::max(count, 0);
    getRecruitAmountResource(list, count);
}
