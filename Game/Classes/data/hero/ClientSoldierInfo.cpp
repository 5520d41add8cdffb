/*
 * Keeps one hero's soldiers in step with the tables and the server, and derives their attributes
 * from effects. setServerData loads the kind, then the level's row, puts the attributes back to
 * base and gathers the effects of the skills. logicStateChanged, called from the hero's own fold,
 * combines those effects with the hero's and the player's. It starts from fields that it does not
 * write, so it can be repeated.
 */
#include "data/hero/ClientSoldierInfo.h"

#include "base/Saturate.h"
#include "config/buff/CBuffEffect.h"
#include "config/display/CModelConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/skill/ArmySkillConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/hero/ChangeTracker.h"
#include "data/item/ItemManager.h"
#include "data/player/CLogicStateManager.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kPlacesPerNumber = 5;

// The rounding applies to the total and not to each soldier: 10 soldiers at 0.25 make 2.5, which
// is a cost of 3 or a return of 2. A negative count is taken as 0, and whatever totals held before
// is dropped.
void multiply(const std::vector<DoubleIDValue>& perSoldier, int count, double (*round)(double),
              std::vector<NumberValue>& totals)
{
    totals.clear();
    for (const auto& [resource, amount] : perSoldier)
        totals.push_back({resource, saturate(round(std::max(count, 0) * amount))});
}

} // namespace

bool ClientSoldierInfo::initializeWithID(int id)
{
    const SoldierCfgInfo* const row = SoldierConfig::singleton()->getSoldierCfgInfo(id);
    if (!row)
        return false;

    soldierID = id;
    race = row->Race;
    armyType = row->ArmyType;
    place = row->Place;
    buildType = static_cast<BuildingType>(row->BuildType);
    moveType = row->MoveType;
    maxLevel = row->GrowMax;
    skills = row->Skill;
    skillLevels.assign(skills.size(), 0);
    setSoldierLimit(row->limits);

    const CClientGlobalConfig* const settings = CClientGlobalConfig::singleton();
    if (const UICommonIcon* const raceRow = settings->getRaceInfo(race))
        raceTid = raceRow->tid;
    if (const UICommonIcon* const typeRow = settings->getArmyTypeInfo(armyType)) {
        armyTypeTid = typeRow->tid;
        armyTypeBuild = typeRow->build;
    }
    return true;
}

bool ClientSoldierInfo::setServerData(const ArmyInfo& army, bool isOwnHero)
{
    // Compared before initializeWithID overwrites soldierID. The answer is needed again below,
    // because a new kind needs its own row even when the level number is the same.
    const bool isOtherKind = army.soldierID != soldierID;
    if (isOtherKind && !initializeWithID(army.soldierID))
        return false;

    ChangeTracker changes;
    changes.set(ownHero, isOwnHero);
    changes.set(amount, army.amount);
    // Must follow initializeWithID, which resets the levels to 0.
    changes.set(skillLevels, std::vector<int>(army.skillLevels.begin(), army.skillLevels.end()));

    if (isOtherKind || army.level != level) {
        level = army.level;
        levelEx = army.level;
        const SoldierLvCfg* const row = SoldierConfig::singleton()->getSoldierLvCfgInfo(soldierID, level);
        if (!row)
            return false;
        loadLevel(*row);
        changes.note(true);
    }
    resetAttributes(changes);
    // Needs the skill levels stored above, since effects are looked up by skill and level.
    checkEffectID();
    return changes.changed();
}

// Copies the row into the base fields and leaves the attributes after effects to resetAttributes.
// Amount and skill levels come from the server and are not touched.
void ClientSoldierInfo::loadLevel(const SoldierLvCfg& row)
{
    nameTid = row.Name;
    infoTid = row.Info;
    armyInfoTid = row.armyinfo;
    model = row.Model;
    modelID = row.ModelID;
    if (const SoldierModelInfo* const looks = CModelConfig::singleton()->getSoldierInfo(modelID)) {
        hasModel = looks->HasModel;
        iconBody = looks->IconBody;
        marchIcon = looks->march_icon;
        iconSmall = looks->IconSmall;
        effectIcon = looks->EffectIcon;
    }

    upgradeBuild = row.Upgrade_Build;
    upgradeAttribute = row.Upgrade_Attribute;
    upgradeItemID = row.upgradeItemId;
    upgradeItemNeed = row.upgradeItemCount;
    // Has to come after upgradeItemID is set, as the bag is searched by that id.
    onChipChanged();

    recruitCost = row.OneProNeed;
    fireRestore = row.OneDelRestore;
    dieRestore = row.OneDieRestore;
    recruitCostR = row.OneProNeedR;
    fireRestoreR = row.OneDelRestoreR;

    attack = row.ATK;
    baseAttack = row.ATK;
    defence = row.DEF;
    baseDefence = row.DEF;
    hp = row.HP;
    atkOrder = row.ATKOrder;
    attackSpeed = row.ATKSpeed;
    moveSpeed = row.Move_Speed;
    load = row.Load;
    upKeep = row.UpKeep;
    power = row.Power;
}

void ClientSoldierInfo::resetAttributes(ChangeTracker& changes)
{
    changes.set(hpEx, hp);
    changes.set(attackEx, attack);
    changes.set(defenceEx, defence);
    changes.set(attackSpeedEx, attackSpeed);
    changes.set(moveSpeedEx, moveSpeed);
    changes.set(levelEx, level);
    changes.note(setLoadEx(load));
}

bool ClientSoldierInfo::setSoldierLimit(const std::map<int, int>& limits)
{
    ChangeTracker changes;
    changes.set(soldierLimit, limits);
    return changes.changed();
}

bool ClientSoldierInfo::setLoadEx(float value)
{
    return std::exchange(loadEx, value) != value;
}

// Rebuilds both lists from the skills at their current levels. A skill without a row for its level
// adds nothing. The attributes do not move until logicStateChanged folds the lists.
void ClientSoldierInfo::checkEffectID()
{
    using enum EffectTarget;
    m_heroEffects.clear();
    m_soldierEffects.clear();
    for (int index = 0; index < std::ssize(skills); ++index) {
        const auto [skillId, skillLevel] = getSkillByIndex(index);
        const ArmySkillLvInfo* const row = ArmySkillConfig::singleton()->getSkillLvInfo(skillId, skillLevel);
        if (!row)
            continue;
        for (const int effectId : row->CulEffect) {
            const Buff_Effect_Data* const effect = CBuffEffect::singleton()->getBuffEffectData(effectId);
            if (!effect || effect->Range == EffectRange::EnemyMainUnits || effect->Range == EffectRange::EnemySide)
                continue;
            // An effect on the lord counts for the hero and the soldiers alike, so it enters both
            // lists; one on Heroes enters just the first.
            const bool reachesBoth = effect->Target == Lord || effect->Target == HeroesAndSoldiers;
            if (reachesBoth || effect->Target == Heroes)
                m_heroEffects.push_back(effectId);
            if (reachesBoth || effect->Target == Soldiers)
                m_soldierEffects.push_back(effectId);
        }
    }
}

// The pointer refers to a member list that the next checkEffectID rebuilds, so it should be used
// at once and not stored. An empty list is given as null, which EffectTotals::add skips.
const std::vector<int>* ClientSoldierInfo::getEffectByTargetType(EffectTarget target) const
{
    if (target != EffectTarget::Heroes && target != EffectTarget::Soldiers)
        return nullptr;
    const std::vector<int>& effects = target == EffectTarget::Heroes ? m_heroEffects : m_soldierEffects;
    return effects.empty() ? nullptr : &effects;
}

void ClientSoldierInfo::logicStateChanged(const std::vector<HeroEffectHashKey>& heroSoldierEffects)
{
    EffectTotals totals(EffectTarget::Soldiers, soldierLimit);
    totals.add(heroSoldierEffects);
    totals.add(&m_soldierEffects);
    if (ownHero)
        totals.add(CLogicStateManager::singleton()->getEffectListByTargetType(EffectTarget::Soldiers));

    maxEffect121 = totals.maxEffect121();
    maxEffect122 = totals.maxEffect122();
    hpEx = totals.applyTo(EffectTotals::Hp, hp);
    attackEx = totals.applyTo(EffectTotals::Attack, attack);
    defenceEx = totals.applyTo(EffectTotals::Defence, defence);
    attackSpeedEx = totals.applyTo(EffectTotals::AttackSpeed, attackSpeed);
    moveSpeedEx = totals.applyTo(EffectTotals::MoveSpeed, moveSpeed);
    // load is a float and so takes the overload that does not round, unlike the int attributes
    // above.
    loadEx = totals.applyTo(EffectTotals::Load, load);
    // Works from levelEx, which stays put, so repeated folds do not lower the level further: 12
    // from the server with 2 added by effects gives 10 each time.
    level = saturate(static_cast<double>(levelEx - totals.addition(EffectTotals::Level)));
}

void ClientSoldierInfo::onChipChanged()
{
    if (const ClientItem* const item = ItemManager::singleton()->getItemByID(upgradeItemID))
        upgradeItemCount = item->count;
}

// A skill that is not found yields the index skills.size(), for which getSkillByIndex returns
// zeros.
int ClientSoldierInfo::getSkillLevel(int skillID) const
{
    const auto isIt = [&](const IDValue& skill) { return skill.id == skillID; };
    const auto index = static_cast<int>(std::find_if(skills.begin(), skills.end(), isIt) - skills.begin());
    return index < ArmyInfo::kSkillCount ? getSkillByIndex(index).value : 0;
}

IDValue ClientSoldierInfo::getSkillByIndex(int index) const
{
    if (index < 0 || index >= std::ssize(skills))
        return {};
    // The levels are replaced by the server's list, which this code does not require to be as long
    // as skills. A skill past its end has level 0.
    return {skills[index].id, index < std::ssize(skillLevels) ? skillLevels[index] : 0};
}

float ClientSoldierInfo::getUpgradeItemPercent() const
{
    return upgradeItemNeed == 0 ? 0 : static_cast<float>(upgradeItemCount) / static_cast<float>(upgradeItemNeed);
}

void ClientSoldierInfo::getRecruitAmountResource(std::vector<NumberValue>& list, int count) const
{
    multiply(recruitCost, count, std::ceil, list);
}

void ClientSoldierInfo::getFireAmountResource(std::vector<NumberValue>& list, int count) const
{
    multiply(fireRestore, count, std::floor, list);
}

SSString ClientSoldierInfo::getNameText() const
{
    return TextConfigManager::singleton()->getText(nameTid);
}

SSString ClientSoldierInfo::getInfoText() const
{
    return TextConfigManager::singleton()->getText(infoTid);
}

SSString ClientSoldierInfo::getRaceText() const
{
    return TextConfigManager::singleton()->getText(raceTid);
}

SSString ClientSoldierInfo::getArmyTypeText() const
{
    return TextConfigManager::singleton()->getText(armyTypeTid);
}

SSString ClientSoldierInfo::getArmyInfoText() const
{
    return TextConfigManager::singleton()->getText(armyInfoTid);
}

SSString ClientSoldierInfo::getArmyPlaceText() const
{
    char digits[16];
    // Integer division drops the remainder, so places 35 to 39 print as 07. The width is a
    // minimum: place 500 prints as 100.
    std::snprintf(digits, sizeof digits, "%02d", place / kPlacesPerNumber);
    return digits;
}
