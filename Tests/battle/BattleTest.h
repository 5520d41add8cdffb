#pragma once

#include "Sandbox/tools/BattleLog.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"

#include <gmock/gmock.h>

namespace battle {

/// Two sides under the small tables of Tests/battle/tables, whose round numbers can be checked by hand.
/// Units are added first; the battle is made when a test first asks for it.
class BattleTest : public testing::Test {
protected:
    enum Soldier : uint32_t { kFoot = 1, kHorse = 2, kFlyer = 3, kSiege = 4 };
    using Timing = SkillEffectTimingType;
    using Type = SkillEffectType;

    static constexpr FightCampType kAttacker = FightCampType::Attacker;
    static constexpr FightCampType kDefender = FightCampType::Defender;
    static constexpr int kSeed = 20250;

    void SetUp() override;
    void TearDown() override;
    /// Loads the small tables afresh, with one file replaced if given.
    static bool loadTables(const std::string& replacedFile = "", const std::string& content = "");
    /// Forgets the units and the battle, for the next row of a table of cases.
    void restart();

    std::shared_ptr<CFightArmy> addArmy(FightCampType camp, Soldier soldier, uint32_t amount);
    std::shared_ptr<CFightHero> addHero(const std::shared_ptr<CFightArmy>& army, uint32_t armyLimit);
    void add(const UnitPtr& unit);
    CBattle& theBattle(BattleType type = BattleType::City);

    /// An effect of a skill of its own, whose rule id is its kind's number. `attributes` may override
    /// trigger="0,0" and add others.
    CSkillEffect makeEffect(Type type, Timing timing, const std::string& values,
                            std::map<std::string, std::string> attributes = {});
    void give(const UnitPtr& unit, Type type, Timing timing, const std::string& values,
              std::map<std::string, std::string> attributes = {});

    /// One attack with its losses applied; returns what was reported.
    std::string launch(const UnitPtr& attacker);
    /// The whole fight; returns what was reported.
    std::string fight(BattleType type);
    /// The numbers drawn since the generator was last seeded with kSeed. Reseeds it.
    static int takeDraws();

    sandbox::BattleLog m_log;

private:
    UnitList m_units[2];
    std::unique_ptr<CBattle> m_battle;
    uint32_t m_lastSkillId = 1000;
};

} // namespace battle
