#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/hero/ClientSoulSlot.h"

#include <map>
#include <string>
#include <vector>

struct LVGrowTypeCfg {
    int Lv = 0;
    int Exp = 0;
    /// The town hall level needed to rise from this level.
    int LVUpNeedHome = 0;
};

struct StarGrowTypeCfg {
    int Star = 0;
    int Chipnum = 0;
    std::vector<IDValue> StarUpNeed;
};

struct SoldierPopulation {
    static constexpr int kStarCount = 5;

    int Lv = 0;
    /// Soldiers led at each star.
    std::vector<int> SoldierNum;
};

struct HeroStarLvCfg {
    int LV = 0;
    int ATK = 0;
    int DEF = 0;
};

struct HeroStarCfg {
    int Star = 0;
    int MoveSpeed = 0;
    int MoveType = 0;
    int ATKTarget = 0;
    int ATKSpeed = 0;
    int ATKOrder = 0;
    std::vector<HeroStarLvCfg> levels;
};

struct HeroCfgInfo {
    int ID = 0;
    std::string Name;
    std::string Info;
    int Quality = 0;
    int Race = 0;
    std::string Model;
    std::string MoveModel;
    /// The layout of the hero's attack points in a battle.
    std::string attack_line;
    int Projectile = 0;
    int ProjectileSpeed = 0;
    int SoundGet = 0;
    /// The soldier kind that the hero leads.
    int Army = 0;
    int Skill = 0;
    int Restore = 0;
    int LVGrowType = 0;
    int maxLevel = 0;
    int StarGrowType = 0;
    int maxStar = 0;
    /// The item id of the hero's soul chip.
    int PieceID = 0;
    /// Chips needed to recruit the hero.
    int CallNeed = 0;
    int BornStar = 0;
    int PopulationType = 0;
    int ModelID = 0;
    int ShowStar = 0;
    int Range = 0;
    std::string Source;
    float Socre = 0;
    int Soldier = 0;
    int AtkEffect = 0;
    /// The recommended souls.
    std::vector<ClientSoulSlot> soulBest;
    std::vector<NumberValue> initEquip;
    /// By UnitLimit; empty for a hero without stars.
    std::map<int, int> heroLimit;
    std::vector<HeroStarCfg> stars;
};

/// The heroes and how they grow. Levels and stars are positional, and come before the kind in every look-up.
class HeroConfig : public Table<HeroConfig> {
public:
    static constexpr const char* CONFIG_FILE_PATH = "resource/xml/hero.xml";
    static constexpr const char* CONFIG_HERO_LEVEL_GROW = "resource/xml/hero_level_grow.xml";
    static constexpr const char* CONFIG_HERO_STAR_GROW = "resource/xml/hero_star_grow.xml";
    static constexpr const char* CONFIG_SOLDIER_POPULATION = "resource/xml/soldier_population.xml";

    HeroConfig() { initialize(); }

    /// Replaces every row; true when all four files loaded.
    bool initialize();

    const HeroCfgInfo* getHeroCfgInfoByID(int id) const { return findRow(m_heroes, id); }
    const std::map<int, HeroCfgInfo>& getAllHeroCfg() const { return m_heroes; }

    const LVGrowTypeCfg* getHeroLvGrowInfo(int level, int kind) const { return rowAtLevel(m_levelGrowth, kind, level); }
    int getLvGrowExp(int level, int kind) const;
    int getLvGrowHomeLevel(int level, int kind) const;
    /// The highest level that a town hall of this level lets a hero reach; 0 when it allows none.
    int getHeroMaxLevelByHomeLevel(int castleLevel) const;

    const StarGrowTypeCfg* getHeroStarGrowInfo(int star, int kind) const
    {
        return rowAtLevel(m_starGrowth, kind, star);
    }
    int getStarGrowChipnum(int star, int kind) const;
    const std::vector<IDValue>& getStarGrowAttributeNeed(int star, int kind) const;

    int getSoldierNumByPopulationType(int level, int star, int kind) const;
    int getHeroSoldierNumByStar(int heroId, int level, int star) const;

    int _getMaxLevel(int kind) const { return static_cast<int>(findRowOrEmpty(m_levelGrowth, kind).size()); }
    int _getMaxStar(int kind) const { return static_cast<int>(findRowOrEmpty(m_starGrowth, kind).size()); }

private:
    bool _loadLevelGrowConfigData();
    bool _loadStarGrowConfigData();
    bool _loadSoldierPopulation();
    bool _loadConfigData();

    std::map<int, HeroCfgInfo> m_heroes;
    std::map<int, std::vector<LVGrowTypeCfg>> m_levelGrowth;
    std::map<int, std::vector<StarGrowTypeCfg>> m_starGrowth;
    std::map<int, std::vector<SoldierPopulation>> m_population;
    /// Town hall level to the highest hero level that may be risen from there.
    std::map<int, int> m_castleCap;
};
