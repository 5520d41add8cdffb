/*
 * Offers the leagues by key, by map position or as a whole, all from the one map that the
 * constructor fills. The position index holds only keys, so no league is stored twice.
 */
#pragma once

#include "Engine/core/Color.h"
#include "config/Table.h"

#include <cstdint>
#include <map>
#include <string>

struct DominionNpcConfigData {
    int ID = 0;
    int FlagId = 0;
    std::string FlagIcon;
    std::string LeagueLeaderSmallIcon;
    std::string LeagueLeaderBodyIconId;
    std::string LeagueName;
    std::string LeagueShortName;
    std::string LeagueLeader;
    std::string AllianceCradle;
    std::string CastleStory;
    std::string Office;
    std::string OfficeIcon;
    int Model = 0;
    int Grid = 0;
    int x = 0;
    int y = 0;
    engine::Color ForceColor{0, 0, 0};
};

/// The leagues that the computer runs. A key is the league's id, sign-extended.
class CDominionNpcConfig : public Table<CDominionNpcConfig> {
public:
    CDominionNpcConfig() { loadConfig(); }

    // An int id converts to the right key by itself. A negative id held as uint32_t doesn't, as it
    // is widened with zeros.
    const DominionNpcConfigData* getinfo(uint64_t key) const { return findRow(m_leagues, key); }
    const DominionNpcConfigData* getInfoByPos(int x, int y) const;
    const std::map<uint64_t, DominionNpcConfigData>& getAllMap() const { return m_leagues; }

private:
    void loadConfig();

    std::map<uint32_t, uint64_t> m_keysByPosition;
    std::map<uint64_t, DominionNpcConfigData> m_leagues;
};
