/*
 * Builds a hero record from its table row, then lays server messages over it. Initialisation fills
 * the fixed texts, looks and limits and starts the hero unowned at star 0. After that,
 * setServerInfo works in a fixed order: star, skill, level, army, souls, equipment, power and
 * finally effects, since later steps read what earlier ones stored. A ChangeTracker gathers along
 * the way whether anything differed, and that becomes the result.
 */
#include "data/hero/ClientHeroInfo.h"

#include "config/display/CModelConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/skill/SkillConfig.h"
#include "data/hero/ChangeTracker.h"
#include "data/item/ItemManager.h"
#include "net/messages/hero.h"

#include <algorithm>

namespace {

/// The wearer plays no part, and an empty slot is like no other.
bool isSamePiece(const EquipData& a, const EquipData& b)
{
    // Level and attributes count too, so a piece upgraded under the same keyID is a different one.
    return a.keyID != 0 && a.keyID == b.keyID && a.configID == b.configID && a.level == b.level &&
           a.extraAttributes == b.extraAttributes && a.rerolledAttributes == b.rerolledAttributes;
}

bool isSameSoul(const ClientSoulSlot& a, const ClientSoulSlot& b)
{
    // slotIndex is left out because setSoulSlots compares the lists position by position.
    return a.isOpen == b.isOpen && a.level == b.level && a.soulID == b.soulID;
}

} // namespace

std::unique_ptr<ClientHeroInfo> ClientHeroInfo::create(int id)
{
    auto hero = std::make_unique<ClientHeroInfo>();
    if (!hero->initializeWithID(id))
        return nullptr;
    return hero;
}

// The record is marked as not the player's own, although setServerInfo still sets isOwned. Its
// result is ignored, so a hero whose star or level has no row is returned partly filled rather
// than as null.
std::unique_ptr<ClientHeroInfo> ClientHeroInfo::create(const HeroInfo& info)
{
    std::unique_ptr<ClientHeroInfo> hero = create(info.heroID);
    if (hero)
        hero->setServerInfo(info, false);
    return hero;
}

bool ClientHeroInfo::initializeWithID(int id)
{
    const HeroCfgInfo* const row = HeroConfig::singleton()->getHeroCfgInfoByID(id);
    if (!row)
        return false;

    heroID = id;
    isOwned = false;
    race = row->Race;
    range = row->Range;
    quality = row->Quality;
    score = row->Socre;
    restore = row->Restore;
    setHeroLimit(row->heroLimit);
    loadAppearance(*row);

    lvGrowType = row->LVGrowType;
    maxLevel = row->maxLevel;
    starGrowType = row->StarGrowType;
    star = 0;
    maxStar = row->maxStar;
    bornStar = row->BornStar;
    showStar = row->ShowStar;
    pieceID = row->PieceID;
    callNeed = row->CallNeed;
    // Until a star is loaded this is the price of recruiting; loadStar then replaces it with the
    // price of the next star.
    chipNeed = row->CallNeed;

    skillID = row->Skill;
    if (const SkillCfgInfo* const skill = SkillConfig::singleton()->getSkillInfo(skillID)) {
        skillIcon = skill->Icon;
        skillNameTid = skill->Name;
    }
    soulBest = row->soulBest;
    // Soul and equipment lists get their full length here, so a hero without any server data can
    // still be read by slot.
    soulSlots.assign(ClientSoulSlot::kCount, {});
    equips.assign(kEquipSlotCount, {});

    soldierID = row->Army;
    soldierType = row->Soldier;
    populationType = row->PopulationType;
    soldier = {};
    soldier.setServerData({.soldierID = soldierID, .level = 1}, false);
    return true;
}

void ClientHeroInfo::loadAppearance(const HeroCfgInfo& row)
{
    nameTid = row.Name;
    infoTid = row.Info;
    sourceTid = row.Source;
    model = row.Model;
    moveModel = row.MoveModel;
    modelID = row.ModelID;
    projectile = row.Projectile;
    projectileSpeed = row.ProjectileSpeed;
    soundGet = row.SoundGet;

    const CClientGlobalConfig* const settings = CClientGlobalConfig::singleton();
    const QualityInfo& qualityRow = settings->getQualityInfo(row.Quality);
    qualityImage = qualityRow.image;
    qualityGem = qualityRow.gem;
    qualityImageBig = qualityRow.imagebig;
    qualityEffectID = qualityRow.effectID;
    nameTextColor = qualityRow.nameTextColor;
    if (const UICommonIcon* const raceRow = settings->getRaceInfo(row.Race))
        raceTid = raceRow->tid;

    // The lookup uses modelID, so that must be stored first. Without a model row hasModel and the
    // icons keep their earlier values.
    if (const HeroModelInfo* const looks = CModelConfig::singleton()->getHeroInfo(modelID)) {
        hasModel = looks->HasModel;
        iconBody = looks->IconBody;
        iconHalf = looks->Iconhalf;
        iconSmall = looks->IconSmall;
        effectIcon = looks->EffectIcon;
    }
}

bool ClientHeroInfo::setServerInfo(const HeroInfo& info, bool isOwnHero)
{
    // A message for another hero changes nothing.
    if (info.heroID != heroID)
        return false;

    ChangeTracker changes;
    ownHero = isOwnHero;
    changes.set(isOwned, true);
    const HeroCfgInfo* const row = HeroConfig::singleton()->getHeroCfgInfoByID(heroID);
    if (!row)
        return changes.changed();

    // The star goes before the level because the level rows hang under the star row. Going from
    // star 2, level 10 to star 3, level 12 reads star 3 at level 10 inside loadStar, then star 3
    // at level 12 below.
    if (info.star != star) {
        changes.set(star, info.star);
        // The new star is already stored, so stopping here still reports a change.
        if (!loadStar(*row))
            return true;
    }
    applySkill(info, changes);
    if (info.level != level) {
        changes.set(level, info.level);
        if (!loadLevel(*row))
            return true;
    }
    changes.set(exp, info.exp);
    changes.set(state, info.state);
    applyArmy(info, changes);
    applySkillUpgrade();
    changes.note(applySouls(info));
    changes.note(applyEquips(info));

    // calculateHeroPower writes power itself, past the tracker, so the old value is kept for
    // comparison.
    const int powerBefore = power;
    calculateHeroPower();
    changes.note(power != powerBefore);

    // Puts the attributes back to their values before effects, so that checkEffectID starts from
    // the base and not from an earlier result.
    changes.set(attack, levelAttack);
    changes.set(defence, levelDefence);
    changes.set(attackEx, attack);
    changes.set(attackSpeedEx, attackSpeed);
    checkEffectID();
    return changes.changed();
}

bool ClientHeroInfo::loadStar(const HeroCfgInfo& row)
{
    const HeroStarCfg* const starRow = rowAtLevel(row.stars, star);
    if (!starRow)
        return false;
    moveSpeed = starRow->MoveSpeed;
    moveType = starRow->MoveType;
    atkTarget = starRow->ATKTarget;
    attackSpeed = starRow->ATKSpeed;
    attackSpeedEx = starRow->ATKSpeed;
    // A new record still has level 0, which has no row to load; its level follows in
    // setServerInfo.
    if (level >= 1 && !loadLevel(row))
        return false;

    chipNeed = HeroConfig::singleton()->getStarGrowChipnum(star, starGrowType);
    starAttributeNeed = HeroConfig::singleton()->getStarGrowAttributeNeed(star, starGrowType);
    return true;
}

bool ClientHeroInfo::loadLevel(const HeroCfgInfo& row)
{
    const HeroStarCfg* const starRow = rowAtLevel(row.stars, star);
    const HeroStarLvCfg* const levelRow = starRow ? rowAtLevel(starRow->levels, level) : nullptr;
    if (!levelRow)
        return false;
    levelAttack = levelRow->ATK;
    levelDefence = levelRow->DEF;
    // The cap is the number of level rows under the current star, replacing the one from the
    // hero's own row: 20 rows give a maxLevel of 20.
    maxLevel = static_cast<int>(starRow->levels.size());
    levelUpExp = HeroConfig::singleton()->getLvGrowExp(level, lvGrowType);
    levelUpHomeLevel = HeroConfig::singleton()->getLvGrowHomeLevel(level, lvGrowType);
    return true;
}

void ClientHeroInfo::applySkill(const HeroInfo& info, ChangeTracker& changes)
{
    changes.set(skillLevel, info.skillLevel);
    changes.set(skillExp, info.skillExp);
    if (const SkillLvCfg* const row = SkillConfig::singleton()->getSkillLvInfo(skillID, skillLevel)) {
        skillCD = row->cd;
        skillRage = row->Rage;
        skillInfoTid = row->Info;
    }
}

void ClientHeroInfo::applySkillUpgrade()
{
    // Read only once the level is known to be in the table: a level beyond it keeps the upgrade's earlier texts.
    if (const SkillLvCfg* const row = SkillConfig::singleton()->getSkillLvInfo(skillID, skillLevel)) {
        skillLvUpExp = row->Exp;
        skillUpInfoTid = row->UpInfo;
    }
}

// Capacity depends on level and star, so both must be up to date before this runs.
void ClientHeroInfo::applyArmy(const HeroInfo& info, ChangeTracker& changes)
{
    const int capacity = HeroConfig::singleton()->getSoldierNumByPopulationType(level, star, populationType);
    changes.set(soldierMaxAmount, capacity);
    changes.set(soldierMaxAmountEx, capacity);
    changes.set(soldierAmount, info.army.amount);
    changes.note(soldier.setServerData(info.army, ownHero));
    soldier.maxAmount = capacity;
}

bool ClientHeroInfo::applySouls(const HeroInfo& info)
{
    std::vector<ClientSoulSlot> slots(ClientSoulSlot::kCount);
    for (int index = 0; index < ClientSoulSlot::kCount; ++index) {
        const HeroInfo::Soul& soul = info.souls[index];
        // A slot's level doubles as its lock: level 0 is closed, and level 3 with soulID 0 is open
        // but empty.
        slots[index] = {.isOpen = soul.level != 0, .level = soul.level, .soulID = soul.soulID, .slotIndex = index};
    }
    return setSoulSlots(slots);
}

bool ClientHeroInfo::setSoulSlots(const std::vector<ClientSoulSlot>& slots)
{
    // Compared before the old list is overwritten; lists of different length also count as
    // different.
    const bool same = std::equal(slots.begin(), slots.end(), soulSlots.begin(), soulSlots.end(), isSameSoul);
    soulSlots = slots;
    openSoulCount = 0;
    embeddedSoulCount = 0;
    for (const ClientSoulSlot& slot : soulSlots) {
        openSoulCount += slot.isOpen;
        // A soul in a closed slot is not counted. Levels 2, 1, 0, 0, 0 with a soul in the first
        // slot alone give 2 open and 1 embedded.
        embeddedSoulCount += slot.isOpen && slot.soulID != 0;
    }
    return !same;
}

bool ClientHeroInfo::applyEquips(const HeroInfo& info)
{
    // The hero's message only names the pieces; the rest of each comes from the equipment manager.
    std::vector<EquipData> pieces = equips;
    // Starting from the held pieces keeps the details already known, as the message carries just a
    // key for each.
    pieces.resize(kEquipSlotCount);
    for (int index = 0; index < kEquipSlotCount; ++index) {
        // Slot types start at 1, so type 1 lands at index 0. A type that the message lacks has its
        // slot emptied.
        if (const uint32_t* const keyId = findRow(info.equips, static_cast<EquipType>(index + 1))) {
            pieces[index].keyID = static_cast<int32_t>(*keyId);
            pieces[index].heroID = heroID;
        } else {
            pieces[index] = {};
        }
    }
    return setHeroEquipData(pieces);
}

bool ClientHeroInfo::setHeroEquipData(const std::vector<EquipData>& pieces)
{
    if (std::equal(pieces.begin(), pieces.end(), equips.begin(), equips.end(), isSamePiece))
        return false;
    equips = pieces;
    return true;
}

bool ClientHeroInfo::setHeroLimit(const std::map<int, int>& limits)
{
    ChangeTracker changes;
    changes.set(heroLimit, limits);
    return changes.changed();
}

// If the bag yields no item for pieceID, chipCount stays as it was; the soldiers are told either
// way.
void ClientHeroInfo::onChipChanged()
{
    if (const ClientItem* const chips = ItemManager::singleton()->getItemByID(pieceID))
        chipCount = chips->count;
    soldier.onChipChanged();
}
