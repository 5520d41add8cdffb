#pragma once

#include "config/Table.h"
#include "config/enums/PveDifficulty.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

inline constexpr const char* PVE_XML_PATH = "resource/xml/pve_config.xml";
inline constexpr const char* PVE_HERO_XML_PATH = "resource/xml/pve_monster.xml";
inline constexpr const char* PVE_STAR_XML_PATH = "resource/xml/pve_star.xml";

/// A hint that names the heroes that suit a stage.
struct PveHelpInfo {
    std::set<int> heroId;
    std::string Tid;
};

/// One stage. Its id is its chapter's id times 100 plus its own number.
struct CheckpointInfo {
    int LengthID = 0;
    int Power = 0;
    int Energy = 0;
    /// Attacks allowed per day.
    int Number = 0;
    /// The stage that must be passed first.
    int Preorder = 0;
    bool IfBoss = false;
    std::string Icon;
    std::vector<int> DropItemShow;
    /// PveHeroInfo ids of the enemies, and of the armies lent to the player.
    std::vector<int> HeroForm;
    std::vector<int> HeroNpc;
    /// What the enemies say.
    std::vector<std::string> Tid;
    std::vector<PveHelpInfo> help;
    std::vector<int> LoseReason;
};

/// One chapter. Its id is the difficulty (from 1) times 100 plus its own number.
struct PveInfo {
    int Chapter = 0;
    /// The layout of the chapter's map.
    std::string Background;
    std::string FightMap;
    int16_t Sound = 0;
    std::map<int, CheckpointInfo> stages;
};

struct PveHeroInfo {
    int heroId = 0;
    int heroLevel = 0;
    int soldierId = 0;
    int soldierLevel = 0;
    /// What a hero the stage lends fights with beside his level: his stars and his soldiers.
    int star = 0;
    int soldiers = 0;
};

/// The single-player campaign: chapters, stages, their armies and what a star takes.
class CPveConfig : public Table<CPveConfig> {
public:
    using Chapters = std::map<int, PveInfo>;

    CPveConfig();

    static int getIdByIndex(int difficultyIndex, unsigned chapterIndex);
    /// The E_PVE_DIFFICULTY number of a stage.
    static int getDifficultyById(int stageId);

    const Chapters& getPveInfo(E_PVE_DIFFICULTY difficulty) const { return findRowOrEmpty(m_chapters, difficulty); }
    /// The number of chapters and the first one's id, both of the lowest difficulty.
    int getPveCount() const { return static_cast<int>(getPveInfo(E_PVE_DIFFICULTY::Easy).size()); }
    int getFirstPoint() const;

    /// These three know only the three playable difficulties.
    const PveInfo* getPveInfoById(int chapterId) const;
    const CheckpointInfo* getPointInfo(int stageId) const;
    const char* getFightMapImagePath(int stageId) const;
    const CheckpointInfo* getMonsterPointInfo(int stageId) const;

    const PveHeroInfo* getHeroInfo(int id) const { return findRow(m_heroes, id); }
    /// The stars that earn a chapter's first reward; 1 for an unknown chapter.
    int getBaseValue(int chapterId) const;
    /// The share that one of the three stars asks for; 0 for any other index.
    float getPassCondition(int index) const;
    /// The stars that a fight earns: none when lost, else one for each of the three shares of its troops that it kept.
    int getStars(bool won, uint32_t troops, uint32_t left) const;

private:
    void loadConfig();
    void loadConfigHeroInfo();
    void loadConfigStar();

    std::map<E_PVE_DIFFICULTY, Chapters> m_chapters;
    std::unordered_map<int, PveHeroInfo> m_heroes;
    std::unordered_map<int, int> m_baseValues;
    std::array<float, 3> m_passConditions{};
};
