#pragma once

#include "battle/tables/BattleConfigInfo.h"
#include "battle/tables/CampaignTables.h"
#include "battle/tables/EquipTables.h"
#include "battle/tables/SkillTables.h"
#include "battle/tables/UnitTables.h"

#include <map>
#include <string>
#include <unordered_map>

namespace battle {

/// The groups of tables that can be reloaded, in loading order.
enum class BattleConfigType {
    Battle,
    SkillEffect,
    Hero,
    HeroSkill,
    Army,
    ArmySkill,
    Tower,
    Trap,
    StatusEffect,
    Soul,
    Equip,
    EquipValue,
    EquipExtraBuff,
    Campaign,
};

/// The rules that battles are computed with, read from resource/xml at first use and apart from the game's other
/// tables, so that they match the server's reading. Look-ups need no lock; a row that is absent is a null pointer.
class BattleEnv {
public:
    static BattleEnv& instance();
    BattleEnv(const BattleEnv&) = delete;
    BattleEnv& operator=(const BattleEnv&) = delete;

    bool init() { return true; }
    /// Runs every loader and stops at the first that fails, which leaves the later tables empty.
    bool loadConfig();
    /// What loadConfig answered.
    bool isLoaded() const { return m_loaded; }
    /// Neither may run while a battle exists: its units and effects point into the tables.
    bool reload(BattleConfigType group);
    void clear(BattleConfigType group);

    // A loader that fails logs its file and keeps the rows it has read.
    bool loadBattleConfig();
    bool loadSkillEffectConfig();
    bool loadHeroConfig();
    bool loadHeroSkillConfig();
    bool loadArmyConfig();
    bool loadArmySkillConfig();
    bool loadTowerConfig();
    bool loadTrapConfig();
    bool loadStatusEffectConfig();
    bool loadSoulConfig();
    bool loadEquipConfig();
    bool loadEquipValue();
    bool loadEquipExtraBuff();
    bool loadPVEConfig();
    bool loadPVEMonsterConfig();
    bool loadPVEStarConfig();

    const BattleConfigInfo& getBattleConfigInfo() const { return m_battleConfig; }
    const SkillEffectConfigInfo* getSkillEffectConfigInfo(uint32_t id) const;
    const HeroSkillConfigInfo* getHeroSkillConfigInfo(uint32_t id) const;
    const ArmySkillConfigInfo* getArmySkillConfigInfo(uint32_t id) const;
    const StatusEffectConfigInfo* getStatusEffectConfigInfo(uint32_t id) const;

    const HeroConfigInfo* getHeroConfigInfo(uint32_t id) const;
    const std::map<uint32_t, HeroConfigInfo>& getAllHeroConfig() const { return m_heroes; }
    const ArmyConfigInfo* getArmyConfigInfo(uint32_t id) const;
    /// The power of one soldier; 0 for an unknown type or level.
    static float getArmySinglePower(uint32_t armyId, uint32_t level);
    const TowerFunCfg* getTowerConfigInfo(int16_t level) const;
    const TrapConstructorCostInfo* getTrapConfigInfo(uint32_t id) const;
    /// The rows of the tower and trap tables: a player holds no more towers or traps than these in one battle.
    size_t getTowerRowCount() const { return m_towers.size(); }
    size_t getTrapRowCount() const { return m_traps.size(); }

    const SoulConfigInfo* getSoulConfigInfo(uint32_t id) const;
    const EquipConfigInfo* getEquipConfigInfo(uint32_t id) const;
    uint32_t getEquipID(int32_t typeId, int32_t quality) const;
    const EquipExtraBuff* getEquipExtraBuff(uint32_t id) const;
    const IdList& getEquipEffectList(uint32_t extraBuffId) const;
    const EquipValueInfo* getEquipValueInfo(uint32_t id) const;
    int32_t getEquipEffectValue(uint32_t id, int32_t level) const;
    const std::vector<int32_t>& getEquipEffectValueEx(uint32_t id, int32_t level) const;
    /// The equipment effects of a piece: those of its extra attributes, then of its row's common and exclusive buffs.
    std::vector<const EquipValueInfo*> getEquipEffects(const EquipConfigInfo& equip, const IdList& extraAttrs) const;

    const PVELengthConfig* getPVELengthConfig(uint32_t stageId) const;
    const PVEMonsterConfig* getPVEMonsterConfig(uint32_t id) const;
    const PVEStarConfig* getPVEStarConfig(uint32_t chapter) const;
    /// The number of stages of a chapter.
    uint32_t getMaxChapterNum(uint32_t chapter) const;
    const std::vector<uint32_t>& getStarRule() const { return m_starRule; }

    // The grammar of attributes: "1,2,3" is a list, "1,2;3,4" a list of pairs. A null text is malformed. Lists are
    // appended to, and keep what came before a malformed piece.
    static bool parseValue(const std::string& text, std::vector<int32_t>& out);
    static bool parseStringToUintVec(const char* text, IdList& out);
    static bool parseString(const char* text, IntPairs& out);
    static bool parseString(const char* text, UintPairs& out);
    static bool parseString(const std::string& text, IntPairs& out);
    static bool parseAttackAi(const char* text, AttackAi& out);
    static bool parseAtkOrder(const char* text, AttackOrder& out);
    static bool parseFairy(const char* text, FairyAmount& out);
    /// Appends all pairs or none.
    static bool parseIdAndAmountString(const char* text,
                                       std::vector<ArmySkillConfigInfo::ArmySkillLevelInfo::UpgradeResource>& out);

private:
    BattleEnv();
    bool loadGroup(BattleConfigType group);

    bool m_loaded = false;
    BattleConfigInfo m_battleConfig;
    std::map<uint32_t, SkillEffectConfigInfo> m_skillEffects;
    std::map<uint32_t, HeroConfigInfo> m_heroes;
    std::map<uint32_t, HeroSkillConfigInfo> m_heroSkills;
    std::map<uint32_t, ArmyConfigInfo> m_armies;
    std::map<uint32_t, ArmySkillConfigInfo> m_armySkills;
    std::map<int16_t, TowerFunCfg> m_towers;
    std::map<uint32_t, TrapConstructorCostInfo> m_traps;
    std::unordered_map<uint32_t, StatusEffectConfigInfo> m_statusEffects;
    std::map<uint32_t, SoulConfigInfo> m_souls;
    std::map<uint32_t, EquipConfigInfo> m_equips;
    std::map<uint32_t, EquipValueInfo> m_equipValues;
    std::map<std::pair<int32_t, int32_t>, uint32_t> m_equipIdsByTypeAndQuality;
    std::map<uint32_t, EquipExtraBuff> m_extraBuffs;
    std::map<uint32_t, PVELengthConfig> m_stages;
    std::map<uint32_t, PVEMonsterConfig> m_campaignEnemies;
    std::map<uint32_t, PVEStarConfig> m_starRewards;
    std::map<uint32_t, uint32_t> m_stageCounts;
    std::vector<uint32_t> m_starRule;
};

} // namespace battle
