#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/item/RewardThing64.h"

#include <map>
#include <string>
#include <vector>

class TableRow;

struct DominionInfo {
    int ID = 0;
    int x = 0;
    int y = 0;
    /// The territory's grade, which never changes.
    int Lv = 0;
    int Grid = 0;
    /// The neighbouring territories.
    std::vector<int> Connect;
    std::string TID;
    std::string Icon;
    std::string MapIcon;
    std::string IconWorldtrend;
    float MapIconScale = 1;
    int Model = 0;
    /// Both are the one icon that the file gives for all territories.
    std::string commonIcon;
    std::string secondCommonIcon;
    int Attack_Cost = 0;
    int Investigation_Cost = 0;
    std::vector<RewardThing64> Specialty;
    int ResType = 0;
};

/// The territories of the world map that leagues fight over, and what they yield.
class CDominionConfig : public Table<CDominionConfig> {
public:
    struct ProfitInfo {
        std::vector<NumberValue> Profit;
        /// By the level of the territory's building.
        std::map<int, NumberValue> profitByLevel;
    };

    CDominionConfig() { loadConfig(); }

    const DominionInfo* getConfig(int id) const { return findRow(m_dominions, id); }
    const DominionInfo* getConfigByPos(int x, int y) const;
    const std::map<int, DominionInfo>& getAll() const { return m_dominions; }
    /// Territories of one grade share a row.
    const ProfitInfo* getProfitInfo(int dominionId) const;

private:
    void loadConfig();
    void loadDominion(TableRow row, const std::string& commonIcon);
    void loadProfits();

    std::map<int, DominionInfo> m_dominions;
    std::map<uint32_t, int> m_idsByPosition;
    std::map<int, ProfitInfo> m_profits;
};
