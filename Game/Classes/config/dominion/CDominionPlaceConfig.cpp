/*
 * Fills a map of places for each territory, where a repeated territory or place updates the entry
 * already there.
 */
#include "config/dominion/CDominionPlaceConfig.h"

#include "config/TableReader.h"

void CDominionPlaceConfig::loadConfig()
{
    const TableFile file(DOMIMION_PLACE_PATH);
    // A place without an id has that of the place before it.
    int placeId = 0;
    for (const TableRow dominion : file.rows()) {
        // Creates the entry even for a territory that lists no places.
        std::map<int, DominionPlace>& places = m_places[dominion.integer("ID")];
        for (const TableRow row : dominion.children()) {
            row.read("PlaceID", placeId);
            DominionPlace& place = places[placeId];
            place.PlaceID = placeId;
            row.read("TID", place.TID);
            row.read("Icon", place.Icon);
            // Replaced on each row, whereas TID and Icon go through read.
            place.EffectID = row.integers("EffectID");
        }
    }
}
