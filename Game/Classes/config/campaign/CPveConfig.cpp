/*
 * Loads the campaign's chapters, lent and enemy armies and star rules from three tables when the
 * object is built, and answers look-ups from memory after that. Chapters are filed by difficulty
 * and then by id, and each chapter holds its own stages. A look-up needs only the id: a stage id
 * divided by 100 gives the chapter id, and that divided by 100 gives the difficulty. Monster
 * chapters share this storage but are reached by a separate method.
 */
#include "config/campaign/CPveConfig.h"

#include "config/TableLists.h"

#include <algorithm>

namespace {

constexpr int kChaptersPerDifficulty = 100;
constexpr int kStagesPerChapter = 100;
constexpr size_t kNumbersPerArmy = 11;
constexpr int kStars = 3;

/// For chapter ids from 100 on.
E_PVE_DIFFICULTY difficultyOfChapter(int chapterId)
{
    // Chapter 205 gives 205 / 100 - 1 = 1. The cap files every chapter past the playable
    // difficulties under Monsters, however high its id.
    return std::min(static_cast<E_PVE_DIFFICULTY>(chapterId / kChaptersPerDifficulty - 1), E_PVE_DIFFICULTY::Monsters);
}

/// A hint without a text of its own repeats `helpText`, that of the hint before it.
void readStage(TableRow row, CheckpointInfo& stage, std::string& helpText)
{
    stage.LengthID = row.integer("LengthID");
    stage.IfBoss = row.integer("IfBoss") > 0;
    row.read("Icon", stage.Icon);
    row.read("Preorder", stage.Preorder);
    row.read("Power", stage.Power);
    row.read("Energy", stage.Energy);
    row.read("Number", stage.Number);
    appendAll(stage.DropItemShow, row.integers("DropItemShow"));
    appendAll(stage.HeroForm, row.integers("HeroForm"));
    appendAll(stage.HeroNpc, row.integers("HeroNpc"));
    appendAll(stage.LoseReason, row.integers("LoseReason"));
    appendAll(stage.Tid, row.pieces("Tid"));
    for (const TableRow hint : row.children()) {
        const std::vector<int> heroes = hint.integers("heroId");
        hint.read("Tid", helpText);
        stage.help.push_back({std::set<int>(heroes.begin(), heroes.end()), helpText});
    }
}

} // namespace

CPveConfig::CPveConfig()
{
    loadConfig();
    loadConfigHeroInfo();
    loadConfigStar();
}

void CPveConfig::loadConfig()
{
    const TableFile file(PVE_XML_PATH);
    // Declared outside both loops, so a hint text carries over from one stage to the next and even
    // from one chapter to the next.
    std::string helpText;
    for (const TableRow row : file.rows()) {
        const int id = row.integer("Chapter");
        // Below 100 the difficulty would come out negative, so the row is dropped together with
        // its stages.
        if (id < kChaptersPerDifficulty) {
            continue;
        }
        PveInfo& chapter = m_chapters[difficultyOfChapter(id)][id];
        chapter.Chapter = id;
        row.read("Background", chapter.Background);
        row.read("FightMap", chapter.FightMap);
        chapter.Sound = row.get<int16_t>("Sound");
        for (const TableRow stage : row.children()) {
            readStage(stage, chapter.stages[stage.integer("LengthID")], helpText);
        }
    }
}

void CPveConfig::loadConfigHeroInfo()
{
    const TableFile file(PVE_HERO_XML_PATH);
    int id = 0;
    for (const TableRow row : file.rows()) {
        row.read("ID", id);
        PveHeroInfo& hero = m_heroes[id];
        if (const std::vector<int> army = readFlattened(row, "Hero"); army.size() >= kNumbersPerArmy) {
            // The list's order differs from the struct's: positions 0, 1 and 2 are the hero's id,
            // level and stars, and 4, 5 and 6 are his soldiers' id, level and number. A list that
            // is too short leaves a new entry with its zeros.
            hero = {army[0], army[1], army[4], army[5], army[2], army[6]};
        }
    }
}

void CPveConfig::loadConfigStar()
{
    const TableFile file(PVE_STAR_XML_PATH);
    const std::vector<std::string> conditions = file.root().pieces("star");
    // Surplus conditions are ignored, and a missing one stays 0, a share that every won fight
    // reaches.
    for (size_t i = 0; i < std::min(conditions.size(), m_passConditions.size()); ++i) {
        m_passConditions[i] = static_cast<float>(toDouble(conditions[i]));
    }
    int chapterId = 0;
    for (const TableRow row : file.rows()) {
        row.read("Chapter", chapterId);
        if (const std::vector<int> stars = row.integers("StarNum"); !stars.empty()) {
            m_baseValues[chapterId] = stars.front();
        }
    }
}

int CPveConfig::getIdByIndex(int difficultyIndex, unsigned chapterIndex)
{
    // Both indexes count from 0: difficulty 1 and chapter 4 give (1 + 1) * 100 + 4 + 1 = 205.
    return (difficultyIndex + 1) * kChaptersPerDifficulty + static_cast<int>(chapterIndex) + 1;
}

int CPveConfig::getDifficultyById(int stageId)
{
    // Stage 20513 gives 20513 / 10000 - 1 = 1. An id below 10000 would give a negative number and
    // is raised to 0.
    return std::max(stageId / (kChaptersPerDifficulty * kStagesPerChapter) - 1, 0);
}

int CPveConfig::getFirstPoint() const
{
    const Chapters& chapters = getPveInfo(E_PVE_DIFFICULTY::Easy);
    return chapters.empty() ? 0 : chapters.begin()->first;
}

const PveInfo* CPveConfig::getPveInfoById(int chapterId) const
{
    const E_PVE_DIFFICULTY difficulty = difficultyOfChapter(chapterId);
    // Monster chapters are held back here, which also hides their stages from getPointInfo and
    // getFightMapImagePath; getMonsterPointInfo finds them instead.
    return difficulty == E_PVE_DIFFICULTY::Monsters ? nullptr : findRow(getPveInfo(difficulty), chapterId);
}

const CheckpointInfo* CPveConfig::getPointInfo(int stageId) const
{
    const PveInfo* chapter = getPveInfoById(stageId / kStagesPerChapter);
    return chapter ? findRow(chapter->stages, stageId) : nullptr;
}

const char* CPveConfig::getFightMapImagePath(int stageId) const
{
    const PveInfo* chapter = getPveInfoById(stageId / kStagesPerChapter);
    return chapter ? chapter->FightMap.c_str() : nullptr;
}

const CheckpointInfo* CPveConfig::getMonsterPointInfo(int stageId) const
{
    const PveInfo& chapter = findRowOrEmpty(getPveInfo(E_PVE_DIFFICULTY::Monsters), stageId / kStagesPerChapter);
    return findRow(chapter.stages, stageId);
}

int CPveConfig::getBaseValue(int chapterId) const
{
    const int* stars = findRow(m_baseValues, chapterId);
    return stars ? *stars : 1;
}

float CPveConfig::getPassCondition(int index) const
{
    // A negative index turns into a huge unsigned number, so the one comparison below rejects both
    // ends.
    const auto position = static_cast<size_t>(index);
    return position < m_passConditions.size() ? m_passConditions[position] : 0;
}

int CPveConfig::getStars(bool won, uint32_t troops, uint32_t left) const
{
    if (!won)
        return 0;
    int stars = 0;
    // Each share is tested on its own, so their order does not matter. With shares of 0, 0.5 and
    // 0.75, 100 troops and 60 left, 60 reaches 0 and 50 but not 75, which makes 2 stars.
    for (int star = 0; star < kStars; ++star)
        if (static_cast<double>(left) >= getPassCondition(star) * troops)
            ++stars;
    return stars;
}
