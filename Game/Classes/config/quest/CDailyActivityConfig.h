#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

inline constexpr const char* pXmlDailyActivity = "resource/xml/daily_activity.xml";

struct Stu_DailyActivity {
    int ActType = 0;
    std::string ActName;
    /// How often it must be done.
    int ActNum = 0;
    std::string ActIcon;
    int ActVipLv = 0;
    std::vector<NumberValue> ActAttReward;
    std::vector<NumberValue> ActItem;
};

/// The daily tasks of each town hall level.
class CDailyActivityConfig : public Table<CDailyActivityConfig> {
public:
    CDailyActivityConfig() { loadConfig(); }

    /// Null when that very level lacks the task: a lower level does not stand in.
    const Stu_DailyActivity* getDailyActivtyConfigByType(uint16_t castleLevel, unsigned type) const
    {
        return findRow(findRowOrEmpty(m_tasks, castleLevel), type);
    }

private:
    void loadConfig();

    std::unordered_map<uint16_t, std::unordered_map<unsigned, Stu_DailyActivity>> m_tasks;
};
