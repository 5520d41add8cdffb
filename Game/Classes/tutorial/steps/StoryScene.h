#pragma once

#include "net/messages/map.h"
#include "net/messages/march.h"

#include <optional>
#include <string>
#include <vector>

class TiXmlElement;

// What the tutorial's story scenes read from the script and from the story map file, as plain data, and the mask
// they leave the player under.

/// A tile of the script, "x,y".
struct StoryTile {
    int x = 0;
    int y = 0;
};

/// The parts of a list of the script, split at commas; a text without commas is one part.
std::vector<std::string> splitStoryList(const char* text);
/// The first two parts as numbers; none when the text is missing or has fewer than two parts.
std::optional<StoryTile> storyTile(const char* text);

/// A march of the story, as a march of the server would come.
struct StoryMarch {
    SMarchSyncInfo record;
    std::vector<SMarchArmyInfo> armies;
};

/// The march that a "march" element of the script describes; none without its "id", "src" or "dst". `ownId` is
/// the player's id, which a march of the player carries.
std::optional<StoryMarch> storyMarch(const TiXmlElement& element, uint64_t ownId);

/// The castles and territories of a story map, as the server's messages would bring them.
struct StoryObjects {
    CMSG_CASTLE_SYNC castles;
    CMSG_DOMINION_SYNC dominions;
};

/// The story map of that id among the "Map" elements under `root`; none when there is no such map.
std::optional<StoryObjects> parseStoryMap(const TiXmlElement* root, int mapId);
/// The same, read from the story map file; none when the file or the map is missing.
std::optional<StoryObjects> loadStoryMap(int mapId);

/// Puts the tutorial's mask over the scene: it holds every touch, and offers its next button while the tutorial
/// may be skipped.
void showStoryMask();
