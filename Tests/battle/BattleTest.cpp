/*
 * Puts the small tables in place as assets, builds two sides of units and runs attacks or whole
 * fights on them. Units come first, because the battle takes both sides when it is first asked for
 * and is then kept until restart(). Reports gather in one log that launch() and fight() empty, and
 * a fixed seed lets a test count the random numbers drawn.
 */
#include "Tests/battle/BattleTest.h"

#include "Engine/io/FileSystem.h"
#include "Tests/support/TestFiles.h"
#include "battle/BattleRandom.h"
#include "battle/tables/BattleEnv.h"

#include <filesystem>

namespace battle {
namespace {

const std::string kTableDir = "resource/xml/";

bool reloadAll()
{
    BattleEnv& env = BattleEnv::instance();
    // Counts on Campaign being the last group; one added after it would not be cleared here.
    for (int group = 0; group <= static_cast<int>(BattleConfigType::Campaign); ++group) {
        env.clear(static_cast<BattleConfigType>(group));
    }
    return env.loadConfig();
}

std::filesystem::directory_iterator smallTables()
{
    // A directory iterator runs through once, so each caller needs a fresh one.
    return std::filesystem::directory_iterator(TestFiles::stored("battle/tables"));
}

} // namespace

void BattleTest::SetUp()
{
    ASSERT_TRUE(loadTables());
}

void BattleTest::TearDown()
{
    restart();
    auto& files = engine::FileSystem::instance();
    for (const auto& table : smallTables()) {
        // Removes files by the names of the small tables, so a table under another name would stay
        // behind for later tests.
        files.remove(files.assetRoots().front() + "/" + kTableDir + table.path().filename().string());
    }
    reloadAll();
}

bool BattleTest::loadTables(const std::string& replacedFile, const std::string& content)
{
    for (const auto& table : smallTables()) {
        const std::string name = table.path().filename();
        const std::string stored = engine::FileSystem::readFile(table.path().string()).value();
        // The replacement takes effect only if its name matches one of the small tables; the
        // default empty name matches none.
        TestFiles::putAsset(kTableDir + name, name == replacedFile ? content : stored);
    }
    return reloadAll();
}

void BattleTest::restart()
{
    m_battle.reset();
    m_units[0].clear();
    m_units[1].clear();
    // Taking the log empties it, so the next case starts with no old reports.
    m_log.take();
}

std::shared_ptr<CFightArmy> BattleTest::addArmy(FightCampType camp, Soldier soldier, uint32_t amount)
{
    auto army = std::make_shared<CFightArmy>(camp, 1, 1, ArmyInfo{soldier, 1, amount, {}});
    add(army);
    return army;
}

std::shared_ptr<CFightHero> BattleTest::addHero(const std::shared_ptr<CFightArmy>& army, uint32_t armyLimit)
{
    auto hero = std::make_shared<CFightHero>(army->getCampType(), 1, 1, 1, 1, 1, 0, std::vector<SoulSlot>(), armyLimit,
                                             std::vector<EquipMiniData>());
    // Army and hero must know each other, and the hero also joins the side as a unit of its own.
    hero->setArmy(army);
    army->setHero(hero);
    add(hero);
    return hero;
}

void BattleTest::add(const UnitPtr& unit)
{
    // A failed check leaves only this function; the caller runs on without the unit.
    ASSERT_FALSE(m_battle) << "the sides are fixed once the battle exists";
    m_units[isDefending(unit->getCampType())].push_back(unit);
}

CBattle& BattleTest::theBattle(BattleType type)
{
    // The type counts only in the call that makes the battle; later calls return the same battle
    // whatever they pass.
    if (!m_battle) {
        m_battle = std::make_unique<CBattle>(type, std::make_shared<CFightSide>(m_units[0]),
                                             std::make_shared<CFightSide>(m_units[1]), kSeed, 0);
        m_battle->setRecorder(&m_log);
    }
    return *m_battle;
}

CSkillEffect BattleTest::makeEffect(Type type, Timing timing, const std::string& values,
                                    std::map<std::string, std::string> attributes)
{
    const auto id = static_cast<uint32_t>(type);
    // Inserting into a map keeps keys that are already there, so the caller's attributes win over
    // these defaults.
    attributes.insert({{"ID", std::to_string(id)},
                       {"Type", std::to_string(id)},
                       {"Value", values},
                       {"time", std::to_string(static_cast<uint32_t>(timing)) + ",10000"},
                       {"trigger", "0,0"}});
    std::string row;
    for (const auto& [name, value] : attributes) {
        // Values go in unescaped, so they must not hold quotes or markup characters.
        row += " " + name + "=\"" + value + "\"";
    }
    TestFiles::putAsset(kTableDir + "skillbuff.xml", "<BUFF><buff" + row + "/></BUFF>");
    EXPECT_TRUE(BattleEnv::instance().loadSkillEffectConfig());
    // A new skill id each time keeps effects of the same kind apart; restart() does not reset it.
    return CSkillEffect(id, ++m_lastSkillId, 1);
}

void BattleTest::give(const UnitPtr& unit, Type type, Timing timing, const std::string& values,
                      std::map<std::string, std::string> attributes)
{
    EXPECT_TRUE(unit->keepEffect(makeEffect(type, timing, values, std::move(attributes))));
}

std::string BattleTest::launch(const UnitPtr& attacker)
{
    UnitSet damaged;
    theBattle().launch(attacker, damaged, 1.0, 0);
    // The attack only collects the units it hit; their losses are taken off here.
    for (const UnitPtr& unit : damaged) {
        unit->onDamage();
    }
    return m_log.take();
}

std::string BattleTest::fight(BattleType type)
{
    theBattle(type).fight(&m_log);
    return m_log.take();
}

int BattleTest::takeDraws()
{
    constexpr int kMostDraws = 100000;
    // Draws one number more, then replays the sequence from the seed until that number turns up.
    // After three draws this is the fourth number, and three others come before it. It relies on
    // the seed being kSeed and on no earlier repeat; otherwise the limit ends the search.
    const int next = battle::rand();
    battle::srand(kSeed);
    int draws = 0;
    while (battle::rand() != next && draws < kMostDraws) {
        ++draws;
    }
    // Seeds again so that the next count starts from zero.
    battle::srand(kSeed);
    return draws;
}

} // namespace battle
