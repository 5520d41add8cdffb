#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <unordered_map>
#include <vector>

inline constexpr const char* REVENGE_PATH = "resource/xml/revenge.xml";

struct RevengeBuffInfo {
    int times = 0;
    int cost = 0;
};

/// The price of a revenge and of its boosts, and the revenge points that earn awards.
class CRevengeConfig : public Table<CRevengeConfig> {
public:
    CRevengeConfig() { loadConfig(); }

    const NumberValue& getResourceCost() const { return m_cost; }
    const std::vector<int>& getAwardPoint() const { return m_awardPoints; }
    /// The number of boosts that have a price.
    int getMaxBuffTimes() const { return static_cast<int>(m_boosts.size()); }
    int getMaxAddBuff() const { return m_maxBuff; }
    const RevengeBuffInfo* getRevengeBuffInfo(unsigned count) const { return findRow(m_boosts, count); }

private:
    void loadConfig();

    NumberValue m_cost{};
    std::unordered_map<unsigned, RevengeBuffInfo> m_boosts;
    std::vector<int> m_awardPoints;
    int m_maxBuff = 0;
};
