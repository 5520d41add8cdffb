#pragma once

#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

struct SoulLockInfo {
    /// Counted from 1.
    int HeroHole = 0;
    int HeroLv = 0;
    std::string LockText;
};

struct SoulLvInfo {
    int Lv = 0;
    std::vector<int> CulEffect;
    /// What each of the soul's text ids shows at this level.
    std::vector<std::string> Value;
    float Power = 0;
};

struct SoulCfgInfo {
    int SoulId = 0;
    std::string NameId;
    /// The names of the soul's attributes.
    std::vector<std::string> TextId;
    std::string Icon;
    std::string qualityImage;
    float Power = 0;
    std::vector<SoulLvInfo> levels;
};

/// The souls that heroes carry, and the hero levels that open the slots for them.
class SoulConfig : public Table<SoulConfig> {
public:
    static constexpr const char* CONFIG_SOUL_EVO_PATH = "resource/xml/soul_evo.xml";
    static constexpr const char* CONFIG_FILE_PATH = "resource/xml/soul.xml";

    SoulConfig() { _loadConfig(); }

    /// Replaces every row; true when there is at least one soul.
    bool initialize();

    const SoulCfgInfo* getSoulConfigInfo(int soulId) const { return findRow(m_souls, soulId); }
    const SoulLvInfo* getSoulLvInfo(int soulId, int level) const;
    const SoulLockInfo* getSoulLockInfo(int slot) const { return findRow(m_locks, slot); }
    std::string getSoulNameColorTid(int level) const { return findValue(m_levelColors, level); }
    /// False for an unknown soul.
    bool isMaxLv(int soulId, int level) const;

private:
    bool _loadConfig();
    void loadSouls(const std::map<int, float>& powerFactors);

    std::map<int, SoulCfgInfo> m_souls;
    std::map<int, SoulLockInfo> m_locks;
    std::map<int, std::string> m_levelColors;
};
