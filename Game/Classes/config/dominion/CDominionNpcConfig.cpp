/*
 * Reads the computer-run leagues into a map by key and indexes the keys by map position. A look-up
 * by position takes two steps, first to the key and then to the league, so loadConfig has to fill
 * both maps from the same row.
 */
#include "config/dominion/CDominionNpcConfig.h"

#include "config/TableLists.h"
#include "config/map/MapPosition.h"

#include <cstdio>

namespace {

/// Unlike in other tables, a component that the text does not supply is 0.
engine::Color parseForceColor(const char* text)
{
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    // Takes at most two hex digits for each component: "FF8000" gives 255, 128, 0. Scanning stops
    // at the first character that doesn't fit, and the components from there on stay 0.
    std::sscanf(text, "%02X%02X%02X", &red, &green, &blue);
    return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

} // namespace

void CDominionNpcConfig::loadConfig()
{
    const TableFile file("resource/xml/npc_league.xml");
    for (const TableRow row : file.root().childrenFrom("NpcLeague")) {
        // Widening through int64_t keeps the sign: an ID of -1 becomes the key with all 64 bits
        // set, not 4294967295.
        const auto key = static_cast<uint64_t>(int64_t{row.integer("ID")});
        DominionNpcConfigData& league = m_leagues[key];
        row.read("ID", league.ID);
        row.read("FlagId", league.FlagId);
        row.read("FlagIcon", league.FlagIcon);
        row.read("LeagueLeaderSmallIcon", league.LeagueLeaderSmallIcon);
        row.read("LeagueLeaderBodyIconId", league.LeagueLeaderBodyIconId);
        row.read("LeagueName", league.LeagueName);
        row.read("LeagueShortName", league.LeagueShortName);
        row.read("LeagueLeader", league.LeagueLeader);
        row.read("AllianceCradle", league.AllianceCradle);
        row.read("CastleStory", league.CastleStory);
        row.read("Office", league.Office);
        row.read("OfficeIcon", league.OfficeIcon);
        row.read("Model", league.Model);
        row.read("Grid", league.Grid);
        const auto [x, y] = readPaddedPair(row, "Pos", ':');
        league.x = x;
        league.y = y;
        // Without the attribute the colour stays as it was, black for a new entry.
        if (const char* color = row.attribute("ForceColor")) {
            league.ForceColor = parseForceColor(color);
        }
        // The later row wins a shared position.
        m_keysByPosition[packMapPosition(x, y)] = key;
    }
}

const DominionNpcConfigData* CDominionNpcConfig::getInfoByPos(int x, int y) const
{
    const uint64_t* key = findRow(m_keysByPosition, packMapPosition(x, y));
    return key ? getinfo(*key) : nullptr;
}
