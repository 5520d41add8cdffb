/*
 * Builds the soul tables from two XML files that depend on each other. The evolution file is read
 * first and gives the slot locks, the level colours and a power factor per level; loadSouls then
 * combines those factors with each soul's own power. The constructor calls _loadConfig directly
 * because its maps start empty, while initialize clears them first.
 */
#include "config/hero/SoulConfig.h"

#include "config/TableLists.h"

bool SoulConfig::initialize()
{
    m_souls.clear();
    m_locks.clear();
    m_levelColors.clear();
    return _loadConfig();
}

bool SoulConfig::_loadConfig()
{
    const TableFile file(CONFIG_SOUL_EVO_PATH, "_loadConfig");
    const TableRow root = file.root();
    // Without the evolution file there are no power factors, so the souls are not read at all.
    if (!root) {
        return false;
    }
    for (const TableRow row : root.child("SoulLock").children("list")) {
        const int slot = row.integer("HeroHole");
        m_locks[slot] = {slot, row.integer("HeroLv"), row.text("LockText")};
    }
    // Needed only while the souls are built, so it is passed on and not kept as a member.
    std::map<int, float> powerFactors;
    for (const TableRow row : root.child("SoulEvo").children("list")) {
        const int level = row.integer("Lv");
        m_levelColors[level] = row.text("Colour");
        powerFactors[level] = row.get<float>("PowerAddition");
    }
    loadSouls(powerFactors);
    return !m_souls.empty();
}

void SoulConfig::loadSouls(const std::map<int, float>& powerFactors)
{
    const TableFile file(CONFIG_FILE_PATH, "_loadConfig");
    std::map<int, std::string> qualityImages;
    for (const TableRow row : file.rows("ItemQua")) {
        qualityImages[row.integer("Quality")] = row.text("Image");
    }
    for (const TableRow row : file.rows("SoulType")) {
        const int id = row.integer("SoulId");
        // Levels and text ids are appended to this entry, so m_souls must be empty before loading
        // starts.
        SoulCfgInfo& soul = m_souls[id];
        soul.SoulId = id;
        soul.NameId = row.text("NameId");
        soul.Icon = row.text("Icon");
        soul.Power = row.get<float>("Power");
        appendAll(soul.TextId, readAllTexts(row, "TextId"));
        // A quality without an image row leaves qualityImage empty.
        if (const std::string* image = findRow(qualityImages, row.integer("Quality"))) {
            soul.qualityImage = *image;
        }
        for (const TableRow levelRow : row.children("List")) {
            SoulLvInfo& level = soul.levels.emplace_back();
            levelRow.read("Lv", level.Lv);
            for (const std::string& effect : readFilledTexts(levelRow, "CulEffect")) {
                level.CulEffect.push_back(toInt(effect));
            }
            level.Value = readAllTexts(levelRow, "Value");
            // A factor of 1.5 and a soul power of 200 give 300. A level without a factor gets 0.
            level.Power = findValue(powerFactors, level.Lv) * soul.Power;
        }
    }
}

const SoulLvInfo* SoulConfig::getSoulLvInfo(int soulId, int level) const
{
    // Works by position in the soul's list, not by comparing the Lv field.
    return rowAtLevel(findRowOrEmpty(m_souls, soulId).levels, level);
}

bool SoulConfig::isMaxLv(int soulId, int level) const
{
    const SoulCfgInfo* soul = getSoulConfigInfo(soulId);
    // Levels past the end count as the maximum too: with 10 rows, 10 and 12 give true and 9 gives
    // false.
    return soul && level >= static_cast<int>(soul->levels.size());
}
