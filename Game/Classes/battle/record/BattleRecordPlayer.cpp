/*
 * Builds a fight out of the text of a record and runs it on request. `init` parses and checks the
 * record, then `makeBattle` converts both groups into sides, has the effects set up on them and
 * gives them to the battle. `play` needs an `init` that succeeded; without one it answers 0, the
 * same as for a battle the attackers did not win.
 */
#include "battle/record/BattleRecordPlayer.h"

#include "Engine/core/Log.h"
#include "base/JsonDocument.h"
#include "battle/effects/CBattleEffectInit.h"
#include "battle/fight/CBattle.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "battle/units/CFightSide.h"
#include "battle/units/CFightTower.h"
#include "battle/units/CFightTrap.h"

#include <algorithm>

namespace battle {
namespace {

bool loadRecord(std::string_view text, BattleRecord& record)
{
    try {
        return base::loadJson(text, record);
    } catch (const std::exception&) {
        // A downloaded record may be too large to hold.
        return false;
    }
}

std::shared_ptr<CFightHero> makeHero(const BattleRecord::Hero& hero)
{
    std::vector<SoulSlot> slots;
    for (const BattleRecord::Hero::SoulSlot& slot : hero.slots) {
        slots.push_back({slot.slotLevel, slot.soulType});
    }
    std::vector<EquipMiniData> equips(hero.equips.begin(), hero.equips.end());
    return std::make_shared<CFightHero>(hero.camp, hero.ownerId, hero.queueId, hero.id, hero.star, hero.level,
                                        hero.skillLevel, std::move(slots), hero.maxArmyAmount, std::move(equips));
}

std::shared_ptr<CFightArmy> makeArmy(const BattleRecord::Army& army)
{
    ArmyInfo info{army.id, army.level, army.amount, {}};
    // The smaller size decides: if the army has room for four levels and the record brings six,
    // the last two are dropped; if it brings two, the other places keep their initial value.
    const size_t skillCount = std::min(army.skillLevels.size(), info.skillLevels.size());
    std::copy_n(army.skillLevels.begin(), skillCount, info.skillLevels.begin());
    return std::make_shared<CFightArmy>(army.camp, army.ownerId, army.queueId, info);
}

} // namespace

BattleRecordPlayer::BattleRecordPlayer() = default;
BattleRecordPlayer::~BattleRecordPlayer() = default;

int BattleRecordPlayer::init(std::string_view text, const BattleRecord::Limits& limits)
{
    // Both are reset before anything can fail, so that a failed call leaves no earlier battle to
    // play.
    m_battle.reset();
    m_record = BattleRecord();
    // A record of too new a version stays readable through `getRecord`, unlike one beyond the
    // limits, which is wiped below.
    if (!loadRecord(text, m_record) || m_record.version > kNewestVersion) {
        return 0;
    }
    if (!m_record.fits(limits)) {
        // Logged before the reset, which also clears the id.
        engine::log("The battle record %s is refused: a side holds more than a battle can.",
                    engine::loggable(m_record.id).c_str());
        m_record = BattleRecord();
        return 0;
    }
    m_battle = makeBattle(m_record);
    return 1;
}

int BattleRecordPlayer::play(BattleRecorderInterface* recorder)
{
    if (!m_battle) {
        return 0;
    }
    // The round counter tells whether the battle was fought: at 0 it is fought now, later the
    // stored result is returned and the recorder is left alone.
    return m_battle->getRound() == 0 ? m_battle->fight(recorder) : m_battle->getResult();
}

std::unique_ptr<CBattle> BattleRecordPlayer::makeBattle(const BattleRecord& record)
{
    const SidePtr sideOne = convertRecordToFightSide(record.attackers);
    const SidePtr sideTwo = convertRecordToFightSide(record.defenders);
    // The conversion leaves out the roles and the hero effects, so the record goes along with the
    // finished sides.
    CBattleEffectInit().initBattleEffect(sideOne, sideTwo, record);
    return std::make_unique<CBattle>(record.battleType, sideOne, sideTwo, record.battleSeed, 0);
}

SidePtr BattleRecordPlayer::convertRecordToFightSide(const BattleRecord::Group& group)
{
    UnitList units;
    for (const BattleRecord::HeroArmy& heroArmy : group.heroArmies) {
        const auto hero = makeHero(heroArmy.hero);
        const auto army = makeArmy(heroArmy.army);
        hero->setArmy(army);
        army->setHero(hero);
        units.push_back(army);
        units.push_back(hero);
    }
    for (const BattleRecord::Tower& tower : group.towers) {
        units.push_back(std::make_shared<CFightTower>(tower.camp, tower.ownerId, tower.queueId, tower.id, tower.level));
    }
    for (const BattleRecord::Trap& trap : group.traps) {
        units.push_back(
            std::make_shared<CFightTrap>(trap.camp, trap.ownerId, trap.queueId, trap.id, trap.type, trap.amount));
    }
    return std::make_shared<CFightSide>(std::move(units));
}

} // namespace battle
