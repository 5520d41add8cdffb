#pragma once

#include <cstdint>

/// One skill at one level.
struct SkillHashKey {
    static constexpr int kLevelsPerSkill = 1000;

    SkillHashKey() = default;
    SkillHashKey(uint32_t skill, uint32_t skillLevel)
        : skillId(static_cast<uint16_t>(skill)), level(static_cast<uint16_t>(skillLevel)),
          key(int64_t{skill} * kLevelsPerSkill + skillLevel)
    {}

    /// Only the combined key identifies the skill: the two parts are cut to 16 bits.
    bool operator==(const SkillHashKey& other) const { return key == other.key; }

    uint16_t skillId = 0;
    uint16_t level = 0;
    int64_t key = 0;
};
