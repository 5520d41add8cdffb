/*
 * Keeps the places in a map inside a map, by territory and then by PlaceID, and fills both levels
 * in the constructor.
 */
#pragma once

#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

inline constexpr const char* DOMIMION_PLACE_PATH = "resource/xml/dominion_place.xml";

struct DominionPlace {
    int PlaceID = 0;
    std::string TID;
    std::string Icon;
    std::vector<int> EffectID;
};

/// The offices that a league can grant in each territory.
class CDominionPlaceConfig : public Table<CDominionPlaceConfig> {
public:
    CDominionPlaceConfig() { loadConfig(); }

    // Null means that the territory isn't in the file; one that is listed without places gives an
    // empty map. getPlaceNum gives 0 for both.
    const std::map<int, DominionPlace>* getPlaceInfoMap(int dominionId) const { return findRow(m_places, dominionId); }
    int getPlaceNum(int dominionId) const { return static_cast<int>(findRowOrEmpty(m_places, dominionId).size()); }
    const DominionPlace* getPlaceInfo(int dominionId, int placeId) const
    {
        return findRow(findRowOrEmpty(m_places, dominionId), placeId);
    }

private:
    void loadConfig();

    std::map<int, std::map<int, DominionPlace>> m_places;
};
