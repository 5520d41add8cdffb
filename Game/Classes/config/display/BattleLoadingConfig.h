#pragma once

#include "config/Table.h"

#include <vector>

/// The heroes that the battle loading screen shows.
class BattleLoadingConfig : public Table<BattleLoadingConfig> {
public:
    struct HeroInfo {
        int id = 0;
        int lv = 0;
    };

    BattleLoadingConfig() { loadConfig(); }
    static BattleLoadingConfig* getInstance() { return singleton(); }

    /// Null when there are none.
    const HeroInfo* getHeroInfoRandomly() const;

    /// How many seconds a hero stays.
    float keeptime = 2.5F;

private:
    void loadConfig();

    std::vector<HeroInfo> m_heroes;
};
