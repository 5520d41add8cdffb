#pragma once

#include "config/Table.h"
#include "data/Manager.h"
#include "net/messages/dominion.h"

#include <map>
#include <vector>

/// The building work in the own league's territories, who holds their offices, the player's offer of a critical
/// donation, and the numbered contexts of rallies aimed at territories.
class LeagueDominionDataManager : public Manager<LeagueDominionDataManager>, public IGameReloaded {
public:
    using BuildingState = CMSG_ALL_DOMINION_BUILD_INFO_RETURN::DOMINION_INFO;

    const CMSG_DOMINION_BUILD_PLAYER_INFO* getBuildPlayerInfo() const { return &m_buildPlayer; }
    /// Whether the server has reported building work of the territory: only the own league's are.
    bool isSelfLeagueDominion(uint16_t dominionId) const { return m_buildings.contains(dominionId); }
    const std::map<uint16_t, BuildingState>& getAllDominionInfo() const { return m_buildings; }
    const BuildingState* getDominionInfo(uint16_t dominionId) const { return findRow(m_buildings, dominionId); }
    const std::map<uint16_t, std::vector<SDominionOfficialInfoBase>>& getAllOfficialInfo() const { return m_offices; }

    void reqDominionInfo() const;
    void reqBuildInfo() const;
    /// One query for each territory whose building work is known.
    void reqOfficialInfo() const;
    /// Keeps the value under a new number, which a rally request carries. Numbers run on for the whole run.
    uint32_t reqBuildUpContext(uint32_t value);
    const std::map<uint32_t, uint32_t>& getBuildUpContexts() const { return m_contexts; }

    /// Contexts outlive it.
    void OnGameReloaded() override;

private:
    void init() override;
    void onSyncDominionBuildInfo(const CMSG_DOMINION_BUILD_INFO& message);
    void onSyncAllDominionBuildInfo(const CMSG_ALL_DOMINION_BUILD_INFO_RETURN& message);
    void onSyncDominionBuildPlayerInfo(const CMSG_DOMINION_BUILD_PLAYER_INFO& message);
    void onSyncDominionOfficialInfo(const CMSG_SYNC_DOMINION_OFFICIAL_INFO& message);

    CMSG_DOMINION_BUILD_PLAYER_INFO m_buildPlayer;
    std::map<uint16_t, BuildingState> m_buildings;
    std::map<uint16_t, std::vector<SDominionOfficialInfoBase>> m_offices;
    uint32_t m_nextContext = 1;
    std::map<uint32_t, uint32_t> m_contexts;
};
