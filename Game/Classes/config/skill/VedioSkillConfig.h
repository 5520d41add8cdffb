/*
 * Holds the presentation data of battle playback and hands it out by number. A skill is made up of
 * phases, a buff of effects with their times, while timelines and shakes are looked up by ids of
 * their own. The constructor reads all four files, so the getters can be used as soon as the table
 * exists.
 */
#pragma once

#include "config/Table.h"
#include "config/skill/SkillHashKey.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

/// One phase of a skill's presentation. Rotations are degrees and times milliseconds.
struct ExpressionPhase {
    // readPhase fills these fields by position, so a new or moved field has to be matched there.
    int anim = 0;
    int effect = 0;
    int rotation = 0;
    int time = 0;
    bool shake = false;
};

struct SkillExpression {
    // Both parts are derived from key and cut to 16 bits: skill 70000 is held here as 4464, while
    // key keeps it in full.
    uint16_t skillId = 0;
    uint16_t level = 0;
    uint64_t key = 0;
    int UpEffect = 0;
    int DownEffect = 0;
    ExpressionPhase pre;
    ExpressionPhase casting;
    // The mission part has just an effect and a time, with no animation, rotation or shake, so it
    // is not a phase.
    int missionEffect = 0;
    int missionTime = 0;
    int attackorder = 0;
    ExpressionPhase hit;
    ExpressionPhase allHit;
    std::string SkillName;
};

struct BuffExpression {
    int UpEffect = 0;
    int DownEffect = 0;
    // The number under which the table stores the buff; unlike a skill's key, it has no level
    // worked in.
    int bufferID = 0;
    std::vector<int> bufferEffect;
    int bufferTime = 0;
    bool buffShake = false;
    std::vector<int> allBufferEffect;
    int allBufferTime = 0;
    int rotationBE = 0;
    int bufferAnim = 0;
    int AddbufferAnim = 0;
    std::vector<int> AddbufferEffect;
    int rotationABE = 0;
    int AddbufferTime = 0;
    bool AddbufferShank = false;
    std::string SkillName;
};

/// One screen shake.
struct ShankEffectParams {
    int id = 0;
    int piece = 0;
    float time = 0;
    float move_limit_x = 0;
    float move_limie_y = 0;
    float min_limit_x_weight = 0;
    float max_limit_x_weight = 0;
    float min_limit_y_weight = 0;
    float max_limit_y_weight = 0;
};

/// How battle playback shows skills and buffs.
class VedioSkillConfig : public Table<VedioSkillConfig> {
public:
    static constexpr const char* SC_SKILL_EXPRESSION_PATH = "resource/xml/skill_expression.xml";
    static constexpr const char* SC_BUFF_EXPRESSION_PATH = "resource/xml/skill_buff_expression.xml";
    static constexpr const char* SC_SKILL_ANIM_PATH = "resource/xml/skill_anim.xml";
    static constexpr const char* SC_SHANK_EFFECT_PATH = "resource/xml/skill_expression_shanking.xml";

    VedioSkillConfig() { loadConfig(); }

    /// Reads the files on top of what the table holds.
    void loadConfig();
    /// Forgets everything but the screen shakes first.
    void reloadConfig();

    const SkillExpression* getSkillExpression(SkillHashKey key) const
    {
        // Skill 12 at level 3 looks up 12003. SkillHashKey builds its number from unsigned parts,
        // so the cast to the map's key type does not change it.
        return findRow(m_skills, static_cast<uint64_t>(key.key));
    }
    const BuffExpression* getBuffExpression(int buffId) const { return findRow(m_buffs, buffId); }
    /// The name of a card's timeline; empty when there is none.
    const std::string& getAnimTiimline(int animId) const { return findRowOrEmpty(m_timelines, animId); }
    const ShankEffectParams* getShankEffect(int id) const { return findRow(m_shakes, id); }

private:
    void _loadSkillInfo();
    void _loadBufferInfo();
    void _loadAnim();
    void _loadShankEffectParams();

    std::unordered_map<uint64_t, SkillExpression> m_skills;
    std::unordered_map<int, BuffExpression> m_buffs;
    std::unordered_map<int, std::string> m_timelines;
    // Kept across reloadConfig, so a shake that has left the file can still be found after a
    // reload.
    std::unordered_map<int, ShankEffectParams> m_shakes;
};
