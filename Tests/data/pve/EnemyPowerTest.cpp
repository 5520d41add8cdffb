/*
 * Compares the power figures stored in the monster and campaign tables with the power worked out
 * from the enemy line-ups they refer to. A monster leads to its stage through the battle tables,
 * while a campaign stage carries its own list of queue ids. Both go through one helper, so the two
 * tables are held to the same sum.
 */
#include "battle/tables/BattleEnv.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/campaign/CPveConfig.h"
#include "config/enums/PveDifficulty.h"
#include "config/hero/HeroPower.h"
#include "config/troop/MarchRules.h"
#include "config/troop/SoldierConfig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// An enemy line-up's power, as the march and stage dispatch add up a line-up of the player's: each hero's own
/// power and his soldiers'.
int64_t lineUpPower(const std::vector<int>& lineUps)
{
    int64_t power = 0;
    for (const int id : lineUps) {
        const battle::PVEMonsterConfig* queue = battle::BattleEnv::instance().getPVEMonsterConfig(id);
        // An id without a queue adds nothing, so a broken line-up shows as a power mismatch and
        // not as a crash.
        if (!queue)
            continue;
        const auto& hero = queue->hero;
        const std::vector<int32_t> skills = {static_cast<int32_t>(hero[7]), static_cast<int32_t>(hero[8]),
                                             static_cast<int32_t>(hero[9]), static_cast<int32_t>(hero[10])};
        // The row is read by position: 0 hero, 1 level, 2 star, 3 skill level, 4 soldier, 5
        // soldier level, 6 soldier count, 7 to 10 soldier skill levels. Level comes before star in
        // the row but after it here.
        const HeroPowerParts parts{.heroId = static_cast<int32_t>(hero[0]),
                                   .star = static_cast<int>(hero[2]),
                                   .level = static_cast<int>(hero[1]),
                                   .skillLevel = static_cast<int>(hero[3]),
                                   .soldierId = static_cast<int32_t>(hero[4]),
                                   .soldierSkillLevels = skills,
                                   .souls = {},
                                   .pieces = {}};
        const SoldierLvCfg* soldier =
            SoldierConfig::singleton()->getSoldierLvCfgInfo(static_cast<int>(hero[4]), static_cast<int>(hero[5]));
        // Each hero's power is rounded down before it is added, so two heroes of 10.6 give 20 and
        // not 21. A soldier level missing from the table counts as power 0.
        power += static_cast<int64_t>(std::floor(heroPower(parts))) +
                 soldiersTotal(soldier ? soldier->Power : 0, static_cast<int>(hero[6]));
    }
    return power;
}

} // namespace

TEST(EnemyPower, AMonsterCardAndAStageDialogShowTheirLineUpsPowerByTheRuleOfTheDispatch)
{
    for (const auto& [id, monster] : CMonsterConfig::singleton()->getAll()) {
        const battle::PVELengthConfig* stage =
            battle::BattleEnv::instance().getPVELengthConfig(static_cast<uint32_t>(monster.pve));
        // Must stop the test here, as the next line reads through the pointer.
        ASSERT_NE(stage, nullptr) << "monster " << id;
        EXPECT_EQ(monster.power, lineUpPower({stage->heroForm.begin(), stage->heroForm.end()})) << "monster " << id;
    }
    for (const auto difficulty : {E_PVE_DIFFICULTY::Easy, E_PVE_DIFFICULTY::Normal, E_PVE_DIFFICULTY::Hard}) {
        for (const auto& [chapterId, chapter] : CPveConfig::singleton()->getPveInfo(difficulty)) {
            for (const auto& [stageId, stage] : chapter.stages)
                EXPECT_EQ(stage.Power, lineUpPower(stage.HeroForm)) << "stage " << stageId;
        }
    }
}
