/*
 * Reads four XML files into the maps that battle playback looks up: skill presentations, buff
 * presentations, timeline names and screen shakes. Skills are stored under one number that
 * combines skill and level, the same number that SkillHashKey builds for lookups. Each reader
 * fills a map of its own, so none depends on another having run.
 */
#include "config/skill/VedioSkillConfig.h"

#include "config/TableLists.h"

#include <cstdlib>

namespace {

constexpr const char* kAlertTitle = "loadConfig";

// Each phase has its own column names, which the caller passes in the order of the fields: for a
// hit, hitAnim, hitEffect, rotationHE, hitTime and hitShank. A shake is on for a number other than
// 0.
ExpressionPhase readPhase(TableRow row, const char* anim, const char* effect, const char* rotation, const char* time,
                          const char* shake)
{
    return {row.integer(anim), row.integer(effect), row.integer(rotation), row.integer(time), row.integer(shake) != 0};
}

SkillExpression readSkill(TableRow row, uint64_t key)
{
    SkillExpression skill;
    skill.key = key;
    // Undoes the combination: 12003 is skill 12 at level 3. This holds for levels up to 999, as
    // 13000 reads as skill 13 at level 0 and not as skill 12 at level 1000.
    skill.skillId = static_cast<uint16_t>(key / SkillHashKey::kLevelsPerSkill);
    skill.level = static_cast<uint16_t>(key % SkillHashKey::kLevelsPerSkill);
    row.read("UpEffect", skill.UpEffect);
    row.read("DownEffect", skill.DownEffect);
    skill.pre = readPhase(row, "preAnim", "preEffect", "rotationPE", "preTime", "preShake");
    skill.casting = readPhase(row, "casttingAnim", "casttingEffect", "rotationCE", "casttingTime", "casttingShank");
    row.read("missionEffect", skill.missionEffect);
    row.read("missionTime", skill.missionTime);
    row.read("attackorder", skill.attackorder);
    skill.hit = readPhase(row, "hitAnim", "hitEffect", "rotationHE", "hitTime", "hitShank");
    skill.allHit = readPhase(row, "allHitAnim", "allHitEffect", "rotationAE", "allHitTime", "allHitShank");
    row.read("SkillName", skill.SkillName);
    return skill;
}

} // namespace

void VedioSkillConfig::loadConfig()
{
    _loadSkillInfo();
    _loadBufferInfo();
    _loadAnim();
    _loadShankEffectParams();
}

void VedioSkillConfig::reloadConfig()
{
    // The skill map has to be emptied, since its reader does not replace rows that are already
    // there. The shakes need no clearing for that, as a row read again replaces the one with its
    // id.
    m_skills.clear();
    m_buffs.clear();
    m_timelines.clear();
    loadConfig();
}

void VedioSkillConfig::_loadSkillInfo()
{
    const TableFile file(SC_SKILL_EXPRESSION_PATH, kAlertTitle);
    // Lives outside the loop so that a row with a blank id can take it over; blank rows ahead of
    // the first id get 0.
    uint64_t key = 0;
    for (const TableRow row : file.rows("List")) {
        // A blank id repeats the key of the row before.
        const std::string id = row.text("skilID");
        if (id.find_first_not_of(" \t\r\n") != std::string::npos) {
            key = std::strtoull(id.c_str(), nullptr, 10);
        }
        // If 12003 comes twice, by a blank id or a second reading, the row stored first stays.
        m_skills.try_emplace(key, readSkill(row, key));
    }
}

void VedioSkillConfig::_loadBufferInfo()
{
    const TableFile file(SC_BUFF_EXPRESSION_PATH, kAlertTitle);
    for (const TableRow row : file.rows("List")) {
        BuffExpression buff;
        row.read("UpEffect", buff.UpEffect);
        row.read("DownEffect", buff.DownEffect);
        row.read("bufferID", buff.bufferID);
        buff.bufferEffect = readFlattened(row, "bufferEffect");
        row.read("bufferTime", buff.bufferTime);
        buff.buffShake = row.integer("buffShake") != 0;
        buff.allBufferEffect = readFlattened(row, "allBufferEffect");
        row.read("allBufferTime", buff.allBufferTime);
        row.read("rotationBE", buff.rotationBE);
        row.read("bufferAnim", buff.bufferAnim);
        row.read("AddbufferAnim", buff.AddbufferAnim);
        buff.AddbufferEffect = readFlattened(row, "AddbufferEffect");
        row.read("rotationABE", buff.rotationABE);
        row.read("AddbufferTime", buff.AddbufferTime);
        buff.AddbufferShank = row.integer("AddbufferShank") != 0;
        row.read("SkillName", buff.SkillName);
        // Replaces the whole entry of an earlier row with the same bufferID; timelines and shakes
        // follow the same rule, unlike skills.
        m_buffs[buff.bufferID] = buff;
    }
}

void VedioSkillConfig::_loadAnim()
{
    const TableFile file(SC_SKILL_ANIM_PATH, kAlertTitle);
    for (const TableRow row : file.rows("List")) {
        m_timelines[row.integer("animID")] = row.text("animName");
    }
}

void VedioSkillConfig::_loadShankEffectParams()
{
    const TableFile file(SC_SHANK_EFFECT_PATH, kAlertTitle);
    for (const TableRow row : file.rows("Shank")) {
        ShankEffectParams shake;
        row.read("id", shake.id);
        row.read("piece", shake.piece);
        row.read("time", shake.time);
        row.read("move_limit_x", shake.move_limit_x);
        row.read("move_limie_y", shake.move_limie_y);
        row.read("min_limit_x_weight", shake.min_limit_x_weight);
        row.read("max_limit_x_weight", shake.max_limit_x_weight);
        row.read("min_limit_y_weight", shake.min_limit_y_weight);
        row.read("max_limit_y_weight", shake.max_limit_y_weight);
        m_shakes[shake.id] = shake;
    }
}
