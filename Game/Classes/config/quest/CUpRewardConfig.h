#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

/// The items, with their counts, given for reaching a town hall level or a lord level.
class CUpRewardConfig : public Table<CUpRewardConfig> {
public:
    CUpRewardConfig() { init(); }

    const std::vector<NumberValue>* getCityReward(int level) const { return findRow(m_cityRewards, level); }
    const std::vector<NumberValue>* getLordReward(int level) const { return findRow(m_lordRewards, level); }
    const std::string& getCityRewardIcon() const { return m_cityIcon; }

private:
    void init();

    std::map<int, std::vector<NumberValue>> m_cityRewards;
    std::map<int, std::vector<NumberValue>> m_lordRewards;
    std::string m_cityIcon;
};
