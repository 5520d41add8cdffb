#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"
#include "config/league/LeagueCycle.h"

#include <map>
#include <vector>

/// The cycle of league wars, and what league expeditions and declarations of war cost.
class LeagueWarConfigManager : public Table<LeagueWarConfigManager> {
public:
    /// A declaration's price by the phase of the cycle and by whether the league holds a territory.
    struct DomAttackCost {
        NumberValue Battle_Time{};
        NumberValue Battle_Time_NoDominion{};
        NumberValue Peace_Time{};
        NumberValue Peace_Time_NoDominion{};
    };

    LeagueWarConfigManager() { initialize(); }
    static LeagueWarConfigManager* getInstance() { return singleton(); }

    /// The price after `count` attacks or searches; 0, 0 below the first band.
    NumberValue getAttackCost(int count) const { return findCost(m_attackCosts, count); }
    NumberValue getSearchCost(int count) const { return findCost(m_searchCosts, count); }
    /// True during a battle phase. `remaining` becomes the seconds left of whichever phase it is.
    bool getActiveRemainTime(uint32_t time, uint32_t& remaining) const;
    /// The key is the row's id less 1. An unknown one gets the file's last row, so never null.
    const DomAttackCost* getDomAttackCost(uint32_t key) const;

    /// Battle is the active phase and peace the rest.
    LeagueCycle cycle;
    int GuildAnabasis_Ratio = 0;
    int Plunder_Ratio = 0;
    int Defend_Ratio = 0;
    int Gain_time = 0;
    int Protect_time = 0;
    int Battle_Time_Def = 0;
    int Peace_Time_Def = 0;

private:
    struct CostBand {
        int threshold = 0;
        NumberValue cost{};
    };

    void initialize();
    void loadDeclarationCosts(TableRow section);
    static void readBands(TableRow section, CostBand& band, std::vector<CostBand>& out);
    static NumberValue findCost(const std::vector<CostBand>& bands, int count);

    std::vector<CostBand> m_searchCosts;
    std::vector<CostBand> m_attackCosts;
    std::map<uint32_t, DomAttackCost> m_declarationCosts;
    DomAttackCost m_lastDeclarationCost;
};
