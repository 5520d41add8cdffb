#pragma once

#include "config/Table.h"

#include <cstdint>
#include <map>
#include <unordered_map>

struct HarborInfo {
    int ID = 0;
    int Model = 0;
    float x = 0;
    float y = 0;
};

/// The harbours of the world map, through which expeditions leave.
class CHarborConfig : public Table<CHarborConfig> {
public:
    CHarborConfig() { loadConfig(); }

    const HarborInfo* getConfig(int id) const { return findRow(m_harbors, id); }
    const HarborInfo* getConfigByPos(uint16_t x, uint16_t y) const;
    /// The way from the start through its nearest harbour to the target, plus the fixed sea passage.
    int getExpeditionDistance(int startX, int startY, int targetX, int targetY) const;

private:
    void loadConfig();

    /// Ordered, so that of two equally near harbours every device picks the same.
    std::map<int, HarborInfo> m_harbors;
    std::unordered_map<uint32_t, int> m_idsByPosition;
    int m_passRange = 0;
};
