/*
 * Derives which worlds touch from their grid positions, since only an id and a position are read
 * for each. One pass maps packed positions to ids, and a second looks up the four cells around
 * every world in that map. The registration's load step builds a temporary config, whose
 * constructor does the reading.
 */
#include "config/map/MapNeighbourConfig.h"

#include "Engine/core/Log.h"
#include "Engine/io/ContentLoaders.h"
#include "Engine/io/FileSystem.h"
#include "Engine/io/XmlReader.h"
#include "base/SSString.h"
#include "config/map/MapPosition.h"

#include <tinyxml2.h>
#include <vector>

namespace {

std::map<uint32_t, int> readWorldsByPosition(const tinyxml2::XMLElement* root)
{
    std::map<uint32_t, int> worlds;
    const tinyxml2::XMLElement* world = root ? root->FirstChildElement("world") : nullptr;
    for (; world; world = world->NextSiblingElement("world")) {
        int id = 0;
        std::vector<int> position;
        SSString(world->Attribute("pos")).splitTo(position, ',');
        // An entry needs a numeric id and at least two coordinates to count. When two worlds share
        // a position, the later id replaces the earlier.
        if (world->QueryIntAttribute("id", &id) == tinyxml2::XML_SUCCESS && position.size() >= 2) {
            worlds[packMapPosition(position[0], position[1])] = id;
        }
    }
    return worlds;
}

const engine::ContentLoaders::Registration neighbours({
    .name = "the worlds' neighbours",
    .file = [] { return std::string("resource/xml/map_neighbour.xml"); },
    .load = [] { const MapNeighbourConfig neighbours; },
});

} // namespace

bool MapNeighbourConfig::initialize()
{
    constexpr const char* kFile = "resource/xml/map_neighbour.xml";
    const std::optional<std::string> text = engine::FileSystem::instance().read(kFile);
    tinyxml2::XMLDocument document;
    if (!text || !engine::XmlReader::parse(document, *text)) {
        engine::log("%s cannot be read (%s); no world has neighbours", kFile,
                    text ? engine::XmlReader::reason(document).c_str() : "no such file");
        return false;
    }

    const std::map<uint32_t, int> worlds = readWorldsByPosition(document.RootElement());
    const auto link = [&worlds](int& neighbour, int x, int y) {
        if (const int* id = findRow(worlds, packMapPosition(x, y))) {
            neighbour = *id;
        }
    };
    for (const auto& [position, id] : worlds) {
        // Undoes packMapPosition: (3, 2) is packed as 2 * 65536 + 3 = 131075, whose low half gives
        // back 3 and high half 2.
        const int x = static_cast<uint16_t>(position);
        const int y = static_cast<uint16_t>(position >> 16);
        Info& info = m_worlds[id];
        // At x = 0 this asks for -1, which packs as 65535, so the field keeps its 0 unless a world
        // lies in that column.
        link(info.left, x - 1, y);
        link(info.above, x, y - 1);
        link(info.right, x + 1, y);
        link(info.below, x, y + 1);
    }
    return true;
}
